// FString over a narrow std::string (TCHAR is char; text is UTF-8). The engine's semantics that trip people up are
// kept: operator== and operator< ignore case while Equals and Compare default to case-sensitive; Find, Contains,
// StartsWith, EndsWith, Replace and Split default to ignoring case; StartsWith/EndsWith of an empty string are
// false; GetTypeHash ignores case, so TMap<FString, ...> keys are case-insensitive as in the engine.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"
#include "Templates/TypeHash.h"
#include <string>
#include <string_view>
#include <type_traits>

// Owns its text in one std::string and adds int32 lengths, null-tolerant C-string input and case
// rules on top. The FString overloads of Find, StartsWith, EndsWith and the RemoveFrom pair pass
// *Arg to their TCHAR* twins, so each of these has a single implementation. The slicing and
// trimming methods ending in Inline compute a new string and move it back into this object. The
// free operators after the class compare without case and build sums from Append, and the Lex
// functions turn values into text and back for generic code.
class FString
{
public:
	using ElementType = TCHAR;

	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) noexcept = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) noexcept = default;

	// Implicit, so a literal can be passed wherever an FString is expected. The null test is
	// needed because a std::string must not be built from a null pointer.
	FString(const TCHAR* InString)
		: Data(InString ? InString : "")
	{
	}

	// Copies exactly InCount characters and does not stop at a terminator, so InString must be
	// readable that far: (3, "abcdef") gives "abc". A negative count is taken as 0, and a null
	// pointer gives an empty string whatever the count.
	FString(int32 InCount, const TCHAR* InString)
		: Data(InString ? std::string(InString, SIZE_T(InCount > 0 ? InCount : 0)) : std::string())
	{
	}

	explicit FString(const std::string& InString)
		: Data(InString)
	{
	}

	explicit FString(std::string&& InString)
		: Data(std::move(InString))
	{
	}

	// Copies the viewed characters, so the view needs no terminator and may expire afterwards.
	explicit FString(std::string_view InString)
		: Data(InString)
	{
	}

	FString& operator=(const TCHAR* InString)
	{
		Data = InString ? InString : "";
		return *this;
	}

	// ---- Access --------------------------------------------------------------------------------------------------

	// Never null: an empty string gives "".
	const TCHAR* operator*() const { return Data.c_str(); }

	// Headless-only: the underlying string, for code that talks to the standard library.
	const std::string& ToStd() const { return Data; }

	// Counts bytes, not characters: "é" is two bytes in UTF-8 and gives 2. Indices and slice
	// counts are in the same unit.
	int32 Len() const { return int32(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	// For "abc" the indices 0 to 2 are valid; 3, where the terminator sits, is not.
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }

	// Gives write access to a single byte. Overwriting one byte of a multi-byte UTF-8 sequence
	// leaves the text malformed.
	TCHAR& operator[](int32 Index)
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: Index %d from a string with a length of %d"), Index, Len());
		return Data[SIZE_T(Index)];
	}

	const TCHAR& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: Index %d from a string with a length of %d"), Index, Len());
		return Data[SIZE_T(Index)];
	}

	void Empty(int32 Slack = 0);
	void Reset(int32 NewReservedSize = 0);
	// Changes the capacity only, never the length. CharacterCount must not be negative, since the
	// cast to the unsigned SIZE_T would turn -1 into the largest possible size.
	void Reserve(int32 CharacterCount) { Data.reserve(SIZE_T(CharacterCount)); }
	void Shrink() { Data.shrink_to_fit(); }

	// The pointers from begin and end go stale once the string grows or is reassigned, so don't
	// append inside a range-for over the same string.
	TCHAR* begin() { return Data.data(); }
	const TCHAR* begin() const { return Data.data(); }
	TCHAR* end() { return Data.data() + Data.size(); }
	const TCHAR* end() const { return Data.data() + Data.size(); }

	// ---- Building --------------------------------------------------------------------------------------------------

	FString& Append(const FString& Text)
	{
		Data += Text.Data;
		return *this;
	}
	FString& Append(const TCHAR* Text)
	{
		// A null pointer appends nothing.
		Data += Text ? Text : "";
		return *this;
	}
	FString& Append(const TCHAR* Text, int32 Count)
	{
		// Takes exactly Count characters, embedded terminators included. Unlike the overload
		// above, it needs a readable Text and a Count that is not negative.
		Data.append(Text, SIZE_T(Count));
		return *this;
	}
	FString& AppendChar(TCHAR InChar)
	{
		Data += InChar;
		return *this;
	}
	FString& AppendInt(int32 InNum);
	// The attribute lets the compiler check the arguments against the format. Its positions are 2
	// and 3 because the implicit this counts as argument 1; the static Printf below has no this
	// and uses 1 and 2.
	FString& Appendf(const TCHAR* Format, ...) __attribute__((format(printf, 2, 3)));

	FString& operator+=(const FString& Text) { return Append(Text); }
	FString& operator+=(const TCHAR* Text) { return Append(Text); }

	// Accepts exactly TCHAR. A plain TCHAR parameter would also take an int variable by implicit
	// conversion and append the character with that code instead of its digits.
	template<typename CharType>
		requires std::is_same_v<CharType, TCHAR>
	FString& operator+=(CharType InChar)
	{
		return AppendChar(InChar);
	}

	// Path concatenation: exactly one '/' between the parts.
	FString& operator/=(const FString& Path);
	// Wraps the pointer in an FString so that both overloads share one joining rule; a null Path
	// becomes an empty one.
	FString& operator/=(const TCHAR* Path) { return *this /= FString(Path); }

	void InsertAt(int32 Index, TCHAR Character);
	void InsertAt(int32 Index, const FString& Characters);
	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true);

	// ---- Comparison ------------------------------------------------------------------------------------------------

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	// ---- Searching -------------------------------------------------------------------------------------------------

	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		return Find(*SubStr, SearchCase, SearchDir, StartPosition);
	}

	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		// Compares with INDEX_NONE because a match at the very start is position 0, which would
		// read as false.
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(*SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	bool FindChar(TCHAR InChar, int32& Index) const;
	bool FindLastChar(TCHAR InChar, int32& Index) const;

	bool StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return StartsWith(*InPrefix, SearchCase); }
	bool EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return EndsWith(*InSuffix, SearchCase); }

	bool RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromStart(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) { return RemoveFromStart(*InPrefix, SearchCase); }
	bool RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromEnd(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) { return RemoveFromEnd(*InSuffix, SearchCase); }

	// ---- Slicing (counts are clamped, never fatal) -----------------------------------------------------------------

	FString Left(int32 Count) const;
	FString LeftChop(int32 Count) const;
	FString Right(int32 Count) const;
	FString RightChop(int32 Count) const;
	FString Mid(int32 Start, int32 Count = MAX_int32) const;

	// The slice is complete before the old text is replaced, so reading from and writing to the
	// same object is no problem. A pointer obtained earlier through operator* must not be used
	// afterwards.
	void LeftInline(int32 Count) { *this = Left(Count); }
	void LeftChopInline(int32 Count) { *this = LeftChop(Count); }
	void RightInline(int32 Count) { *this = Right(Count); }
	void RightChopInline(int32 Count) { *this = RightChop(Count); }
	// The default Count of MAX_int32 means "to the end" and relies on Mid clamping it.
	void MidInline(int32 Start, int32 Count = MAX_int32) { *this = Mid(Start, Count); }

	bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	// Splits on Delim (matched case-sensitively); empty pieces are dropped when bCullEmpty. Returns the count.
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty = true) const;
	int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelim = nullptr, bool bCullEmpty = true) const;
	int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;

	// ---- Transforming ----------------------------------------------------------------------------------------------

	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	FString ReplaceCharWithEscapedChar() const { return *this; }

	FString ToUpper() const;
	FString ToLower() const;
	void ToUpperInline();
	void ToLowerInline();

	FString TrimStart() const;
	FString TrimEnd() const;
	FString TrimStartAndEnd() const;
	void TrimStartInline() { *this = TrimStart(); }
	void TrimEndInline() { *this = TrimEnd(); }
	void TrimStartAndEndInline() { *this = TrimStartAndEnd(); }
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;

	FString Reverse() const;
	void ReverseString();

	FString LeftPad(int32 ChCount) const;
	FString RightPad(int32 ChCount) const;

	// The emptiness test comes first, so an empty string is not numeric whatever
	// FCString::IsNumeric makes of it.
	bool IsNumeric() const { return !Data.empty() && FCString::IsNumeric(Data.c_str()); }
	bool ToBool() const { return FCString::ToBool(Data.c_str()); }

	// ---- Construction helpers --------------------------------------------------------------------------------------

	// printf semantics: %s takes a const TCHAR* (pass *MyString), %d an int32, %lld an int64, %f a double.
	static FString Printf(const TCHAR* Format, ...) __attribute__((format(printf, 1, 2)));
	static FString FromInt(int32 Num);
	// "%f" with trailing zeros trimmed, keeping at least MinFractionalDigits: 2 -> "2.0", 0.5 -> "0.5".
	static FString SanitizeFloat(double InFloat, int32 InMinFractionalDigits = 1);
	// The count of 1 matters: &Ch points at a lone character with no terminator after it, so the
	// constructor that takes only a pointer would read past it.
	static FString Chr(TCHAR Ch) { return FString(1, &Ch); }
	static FString ChrN(int32 NumCharacters, TCHAR Char);

	// Works with any range whose elements operator+= accepts, such as FString, const TCHAR* or
	// TCHAR. Numbers have to be converted first, for example with LexToString.
	template<typename RangeType>
	static FString Join(const RangeType& Range, const TCHAR* Separator)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			// The separator goes before each element but the first, so {"a", "b", "c"} with ", "
			// gives "a, b, c" and an empty range gives "". A flag is used rather than a test for
			// an empty Result, so that an empty first element still gets its separator: {"", "b"}
			// with "," gives ",b".
			if (!bFirst)
			{
				Result += Separator;
			}
			Result += Element;
			bFirst = false;
		}
		return Result;
	}

	// Has to agree with operator==: "Key" and "key" compare equal, so they must hash alike or a
	// hashed lookup would miss one of them.
	friend uint32 GetTypeHash(const FString& String);

private:
	// The only state. std::string keeps a terminator after the last character, which is what lets
	// operator* hand the buffer to C functions directly.
	std::string Data;
};

// ---- Equality and order: case-insensitive, as the engine ---------------------------------------------------------

inline bool operator==(const FString& Lhs, const FString& Rhs) { return Lhs.Equals(Rhs, ESearchCase::IgnoreCase); }
// A null Rhs compares as the empty string, so an empty FString equals a null pointer.
inline bool operator==(const FString& Lhs, const TCHAR* Rhs) { return FCString::Stricmp(*Lhs, Rhs ? Rhs : "") == 0; }
// Swaps the operands to reach the overload above, which also handles the null case.
inline bool operator==(const TCHAR* Lhs, const FString& Rhs) { return Rhs == Lhs; }
inline bool operator!=(const FString& Lhs, const FString& Rhs) { return !(Lhs == Rhs); }
inline bool operator!=(const FString& Lhs, const TCHAR* Rhs) { return !(Lhs == Rhs); }
inline bool operator!=(const TCHAR* Lhs, const FString& Rhs) { return !(Rhs == Lhs); }

// Ignoring case changes the order as well as equality: "apple" sorts before "Banana", although 'B'
// (66) has a lower code than 'a' (97).
inline bool operator<(const FString& Lhs, const FString& Rhs) { return FCString::Stricmp(*Lhs, *Rhs) < 0; }
inline bool operator<(const FString& Lhs, const TCHAR* Rhs) { return FCString::Stricmp(*Lhs, Rhs ? Rhs : "") < 0; }
inline bool operator<(const TCHAR* Lhs, const FString& Rhs) { return FCString::Stricmp(Lhs ? Lhs : "", *Rhs) < 0; }
// This and the next two are derived from operator< alone, which keeps them consistent: for "abc"
// and "ABC" neither is less, so both <= and >= hold.
inline bool operator>(const FString& Lhs, const FString& Rhs) { return Rhs < Lhs; }
inline bool operator<=(const FString& Lhs, const FString& Rhs) { return !(Rhs < Lhs); }
inline bool operator>=(const FString& Lhs, const FString& Rhs) { return !(Lhs < Rhs); }

// ---- Concatenation -----------------------------------------------------------------------------------------------

inline FString operator+(const FString& Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	return Result.Append(Rhs);
}
// Chosen when the left side is a temporary. In A + B + C the first sum is a temporary, so C is
// appended to its buffer instead of to another copy.
inline FString operator+(FString&& Lhs, const FString& Rhs)
{
	Lhs.Append(Rhs);
	// Returned by value, so the caller owns the text and does not hold a reference to an expired
	// temporary.
	return std::move(Lhs);
}
inline FString operator+(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result(Lhs);
	return Result.Append(Rhs);
}
inline FString operator+(FString&& Lhs, const TCHAR* Rhs)
{
	Lhs.Append(Rhs);
	return std::move(Lhs);
}
inline FString operator+(const TCHAR* Lhs, const FString& Rhs)
{
	// A null Lhs starts the result as an empty string, through the constructor's null test.
	FString Result(Lhs);
	return Result.Append(Rhs);
}

// Restricted to exactly TCHAR for the same reason as operator+= above: adding an int variable
// should not compile into adding a character.
template<typename CharType>
	requires std::is_same_v<CharType, TCHAR>
inline FString operator+(const FString& Lhs, CharType Rhs)
{
	FString Result(Lhs);
	return Result.AppendChar(Rhs);
}

template<typename CharType>
	requires std::is_same_v<CharType, TCHAR>
inline FString operator+(CharType Lhs, const FString& Rhs)
{
	// The single character becomes a string first, so that Append can add the rest: '/' + "Game"
	// gives "/Game".
	FString Result = FString::Chr(Lhs);
	return Result.Append(Rhs);
}

inline FString operator/(const FString& Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	// Joins on a copy through operator/=, so the slash rule lives in one place and Lhs stays
	// unchanged.
	Result /= Rhs;
	return Result;
}
inline FString operator/(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result(Lhs);
	Result /= Rhs;
	return Result;
}

// ---- Lex conversions ---------------------------------------------------------------------------------------------

inline FString LexToString(const FString& Value) { return Value; }
inline FString LexToString(FString&& Value) { return std::move(Value); }
inline FString LexToString(const TCHAR* Value) { return FString(Value); }
inline FString LexToString(bool Value) { return FString(Value ? TEXT("true") : TEXT("false")); }
// Formats the small integer types as numbers, not characters: int8(65) gives "65", not "A".
inline FString LexToString(int8 Value) { return FString::Printf(TEXT("%d"), int32(Value)); }
inline FString LexToString(uint8 Value) { return FString::Printf(TEXT("%u"), uint32(Value)); }
inline FString LexToString(int16 Value) { return FString::Printf(TEXT("%d"), int32(Value)); }
inline FString LexToString(uint16 Value) { return FString::Printf(TEXT("%u"), uint32(Value)); }
inline FString LexToString(int32 Value) { return FString::Printf(TEXT("%d"), Value); }
inline FString LexToString(uint32 Value) { return FString::Printf(TEXT("%u"), Value); }
// int64 is long long in this build, which is the type %lld expects; the unsigned twin needs %llu.
inline FString LexToString(int64 Value) { return FString::Printf(TEXT("%lld"), Value); }
inline FString LexToString(uint64 Value) { return FString::Printf(TEXT("%llu"), Value); }
// "%f" prints six decimals, so 0.5 becomes "0.500000". Use LexToSanitizedString where the trailing
// zeros should go.
inline FString LexToString(float Value) { return FString::Printf(TEXT("%f"), double(Value)); }
inline FString LexToString(double Value) { return FString::Printf(TEXT("%f"), Value); }
inline FString LexToSanitizedString(float Value) { return FString::SanitizeFloat(Value); }
inline FString LexToSanitizedString(double Value) { return FString::SanitizeFloat(Value); }

// Parses as int32 and then keeps the low 8 bits, so text out of range wraps rather than
// saturating: "300" gives 300 - 256 = 44.
inline void LexFromString(int8& OutValue, const TCHAR* Buffer) { OutValue = int8(FCString::Atoi(Buffer)); }
inline void LexFromString(int16& OutValue, const TCHAR* Buffer) { OutValue = int16(FCString::Atoi(Buffer)); }
inline void LexFromString(int32& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atoi(Buffer); }
inline void LexFromString(int64& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atoi64(Buffer); }
// Negative text wraps too: "-1" gives 255.
inline void LexFromString(uint8& OutValue, const TCHAR* Buffer) { OutValue = uint8(FCString::Atoi(Buffer)); }
inline void LexFromString(uint16& OutValue, const TCHAR* Buffer) { OutValue = uint16(FCString::Atoi(Buffer)); }
// Parsed in 64 bits because the upper half of the uint32 range, such as "4000000000", does not fit
// the int32 that Atoi returns.
inline void LexFromString(uint32& OutValue, const TCHAR* Buffer) { OutValue = uint32(FCString::Atoi64(Buffer)); }
// Parsed as unsigned, since values above MAX_int64 would not fit Atoi64. The base is fixed at 10,
// so a "0x" prefix is not read as hexadecimal.
inline void LexFromString(uint64& OutValue, const TCHAR* Buffer) { OutValue = FCString::Strtoui64(Buffer, nullptr, 10); }
inline void LexFromString(float& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atof(Buffer); }
inline void LexFromString(double& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atod(Buffer); }
inline void LexFromString(bool& OutValue, const TCHAR* Buffer) { OutValue = FCString::ToBool(Buffer); }
// A null Buffer leaves OutValue empty, through the assignment operator's null test.
inline void LexFromString(FString& OutValue, const TCHAR* Buffer) { OutValue = Buffer; }

// Lets generic code take *Str of an FString or a literal alike.
inline const TCHAR* ToCStr(const FString& String) { return *String; }
// Hands the pointer back as it came, null included, whereas the FString overload never returns
// null.
inline const TCHAR* ToCStr(const TCHAR* String) { return String; }
