// Character classification. ASCII rules only: the game's text is ASCII, and locale-dependent <cctype> results
// would make tests machine-dependent.
#pragma once

#include "CoreTypes.h"

// The tests are plain range comparisons, usable at compile time. A character outside ASCII belongs
// to no class, and the case conversions return it unchanged.
template<typename CharType>
struct TChar
{
	static constexpr bool IsUpper(CharType Char) { return Char >= 'A' && Char <= 'Z'; }
	static constexpr bool IsLower(CharType Char) { return Char >= 'a' && Char <= 'z'; }
	static constexpr bool IsAlpha(CharType Char) { return IsUpper(Char) || IsLower(Char); }
	static constexpr bool IsDigit(CharType Char) { return Char >= '0' && Char <= '9'; }
	static constexpr bool IsAlnum(CharType Char) { return IsAlpha(Char) || IsDigit(Char); }
	static constexpr bool IsHexDigit(CharType Char)
	{
		return IsDigit(Char) || (Char >= 'a' && Char <= 'f') || (Char >= 'A' && Char <= 'F');
	}
	static constexpr bool IsWhitespace(CharType Char)
	{
		return Char == ' ' || Char == '\t' || Char == '\n' || Char == '\r' || Char == '\v' || Char == '\f';
	}
	// The whitespace set without space and tab.
	static constexpr bool IsLinebreak(CharType Char) { return Char == '\n' || Char == '\r' || Char == '\v' || Char == '\f'; }
	static constexpr bool IsPunct(CharType Char)
	{
		// The four ASCII ranges around the digits and letters; '_' lies in the third, so it counts
		// as punctuation too.
		return (Char >= '!' && Char <= '/') || (Char >= ':' && Char <= '@') || (Char >= '[' && Char <= '`') || (Char >= '{' && Char <= '~');
	}
	// Space counts as printable, tab and line breaks do not.
	static constexpr bool IsPrint(CharType Char) { return Char >= ' ' && Char <= '~'; }
	static constexpr bool IsUnderscore(CharType Char) { return Char == '_'; }
	// Only lower-case letters move: 'c' is 99 - 97 + 65 = 67, which is 'C'.
	static constexpr CharType ToUpper(CharType Char) { return IsLower(Char) ? CharType(Char - 'a' + 'A') : Char; }
	static constexpr CharType ToLower(CharType Char) { return IsUpper(Char) ? CharType(Char - 'A' + 'a') : Char; }
	// Does not check its input, so test IsDigit first: '7' gives 55 - 48 = 7, but 'A' would give
	// 17.
	static constexpr int32 ConvertCharDigitToInt(CharType Char) { return int32(Char) - int32('0'); }
};

using FChar = TChar<TCHAR>;
using FCharAnsi = TChar<ANSICHAR>;
