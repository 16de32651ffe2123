// C-string helpers (FCString) and the search options of the string API.
#pragma once

#include "CoreTypes.h"
#include "Misc/Char.h"
#include <cstdlib>
#include <cstring>

namespace ESearchCase
{
	// An unscoped enum in a namespace: the values are written ESearchCase::IgnoreCase, yet still
	// convert to int.
	enum Type
	{
		CaseSensitive,
		IgnoreCase
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd
	};
}

// Most functions forward to the C library's char versions, so CharType has to be char wherever
// those are used.
template<typename CharType>
struct TCString
{
	// Null counts as an empty string here. Strcmp and Strncmp pass their pointers straight on and
	// need valid strings.
	static int32 Strlen(const CharType* String) { return String ? int32(std::strlen(String)) : 0; }

	static int32 Strcmp(const CharType* A, const CharType* B) { return std::strcmp(A, B); }
	static int32 Strncmp(const CharType* A, const CharType* B, SIZE_T Count) { return std::strncmp(A, B, Count); }

	// Folds ASCII case only, and compares as unsigned char so that bytes above 127 sort after
	// ASCII. It stops at the first difference or at a shared terminator: "abc" against "ABD" gives
	// 'c' - 'd' = -1.
	static int32 Stricmp(const CharType* A, const CharType* B)
	{
		for (;; ++A, ++B)
		{
			const int32 Lhs = (unsigned char)TChar<CharType>::ToLower(*A);
			const int32 Rhs = (unsigned char)TChar<CharType>::ToLower(*B);
			if (Lhs != Rhs || Lhs == 0)
			{
				return Lhs - Rhs;
			}
		}
	}

	// As Stricmp, but compares at most Count characters; a Count of 0 returns 0 without reading
	// either string.
	static int32 Strnicmp(const CharType* A, const CharType* B, SIZE_T Count)
	{
		for (; Count > 0; --Count, ++A, ++B)
		{
			const int32 Lhs = (unsigned char)TChar<CharType>::ToLower(*A);
			const int32 Rhs = (unsigned char)TChar<CharType>::ToLower(*B);
			if (Lhs != Rhs || Lhs == 0)
			{
				return Lhs - Rhs;
			}
		}
		return 0;
	}

	static const CharType* Strstr(const CharType* String, const CharType* Find) { return std::strstr(String, Find); }
	static CharType* Strstr(CharType* String, const CharType* Find) { return std::strstr(String, Find); }

	static const CharType* Stristr(const CharType* String, const CharType* Find)
	{
		if (!String || !Find)
		{
			return nullptr;
		}
		const SIZE_T FindLength = std::strlen(Find);
		for (const CharType* Start = String; *Start; ++Start)
		{
			// Near the end of String the comparison stops at the terminator, so it does not read
			// beyond it even when Find is longer than what remains.
			if (Strnicmp(Start, Find, FindLength) == 0)
			{
				return Start;
			}
		}
		// With an empty Find, a non-empty String has already matched at its first character, so
		// this covers an empty String.
		return FindLength == 0 ? String : nullptr;
	}

	static const CharType* Strchr(const CharType* String, CharType Char) { return std::strchr(String, Char); }
	static const CharType* Strrchr(const CharType* String, CharType Char) { return std::strrchr(String, Char); }

	// Reading stops at the first character that doesn't fit: "12abc" gives 12, and text without a
	// leading number gives 0.
	static int32 Atoi(const CharType* String) { return int32(std::strtol(String, nullptr, 10)); }
	static int64 Atoi64(const CharType* String) { return std::strtoll(String, nullptr, 10); }
	static float Atof(const CharType* String) { return float(std::strtod(String, nullptr)); }
	static double Atod(const CharType* String) { return std::strtod(String, nullptr); }
	// End receives the first unread character, or String itself if nothing was read. A Base of 0
	// picks the base from the prefix, such as 0x.
	static int32 Strtoi(const CharType* String, CharType** End, int32 Base) { return int32(std::strtol(String, End, Base)); }
	static int64 Strtoi64(const CharType* String, CharType** End, int32 Base) { return std::strtoll(String, End, Base); }
	static uint64 Strtoui64(const CharType* String, CharType** End, int32 Base) { return std::strtoull(String, End, Base); }

	// "true", "yes", "on" (any case) or a non-zero number.
	static bool ToBool(const CharType* String)
	{
		if (!String)
		{
			return false;
		}
		if (Stricmp(String, "true") == 0 || Stricmp(String, "yes") == 0 || Stricmp(String, "on") == 0)
		{
			return true;
		}
		// The words above must match the whole string. Anything else is read as an integer: "off"
		// gives 0 and so false, "-1" gives true.
		return Atoi(String) != 0;
	}

	// An optional sign, digits and at most one '.', as the engine decides "numeric".
	static bool IsNumeric(const CharType* String)
	{
		// String must not be null. No digit is required, so an empty string or a lone sign passes.
		if (*String == '-' || *String == '+')
		{
			++String;
		}
		bool bHasDot = false;
		for (; *String != '\0'; ++String)
		{
			if (*String == '.')
			{
				if (bHasDot)
				{
					// A second dot ends it: "1.2.3" is not numeric.
					return false;
				}
				bHasDot = true;
			}
			else if (!TChar<CharType>::IsDigit(*String))
			{
				return false;
			}
		}
		return true;
	}
};

using FCString = TCString<TCHAR>;
using FCStringAnsi = TCString<ANSICHAR>;
