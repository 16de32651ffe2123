/*
 * Implements FString on top of one std::string, Data. Cutting functions clamp their arguments to
 * the text, whereas inserting and removing check theirs. Find is the shared search behind Split,
 * while the parsing and replacing functions walk the text themselves. Several operations come in
 * pairs, where the const one copies the string and calls the in-place one on the copy. Case is
 * folded character by character, so folding keeps lengths and indices unchanged, which the
 * case-insensitive paths depend on.
 */
#include "Containers/UnrealString.h"

#include "Headless/Fatal.h"
#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace
{
	// Takes 64-bit values so that callers can add or subtract before clamping without overflow.
	// The bounds passed in come from string lengths, so the result fits 32 bits.
	int32 ClampInt(int64 Value, int64 Min, int64 Max)
	{
		return int32(Value < Min ? Min : (Value > Max ? Max : Value));
	}

	// Case-sensitive search backwards from StartPosition, as the engine's FromEnd search.
	int32 FindFromEnd(const std::string& Haystack, const TCHAR* SubStr, int32 StartPosition)
	{
		const int32 HaystackLength = int32(Haystack.size());
		// An empty SubStr counts as one character long, so it matches at the last character rather
		// than past the end: index 2 in "abc", and INDEX_NONE in an empty string.
		const int32 SearchLength = std::max(1, FCString::Strlen(SubStr));
		if (StartPosition == INDEX_NONE || StartPosition >= HaystackLength)
		{
			StartPosition = HaystackLength;
		}
		// StartPosition is an exclusive end for the match, not its first index: "abc" in "abcabc"
		// is found at 3 from the end, but at 0 with StartPosition 5. This bound also keeps the
		// reads below inside Haystack.
		for (int32 Index = StartPosition - SearchLength; Index >= 0; --Index)
		{
			int32 Offset = 0;
			while (SubStr[Offset] && Haystack[SIZE_T(Index + Offset)] == SubStr[Offset])
			{
				++Offset;
			}
			if (!SubStr[Offset])
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
}

void FString::Empty(int32 Slack)
{
	Data.clear();
	if (Slack > 0)
	{
		Data.reserve(SIZE_T(Slack));
		return;
	}
	// Without slack the memory is offered back, which is where Empty differs from Reset.
	Data.shrink_to_fit();
}

void FString::Reset(int32 NewReservedSize)
{
	Data.clear();
	if (NewReservedSize > 0)
	{
		Data.reserve(SIZE_T(NewReservedSize));
	}
}

FString& FString::AppendInt(int32 InNum)
{
	Data += std::to_string(InNum);
	return *this;
}

FString& FString::Appendf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	Data += Headless::FormatVarArgs(Format, Args);
	va_end(Args);
	return *this;
}

FString& FString::operator/=(const FString& Path)
{
	if (Path.IsEmpty())
	{
		return *this;
	}
	// Either kind of slash counts as a separator, but '/' is the one inserted. "Game" with "Maps"
	// and "Game/" with "/Maps" both give "Game/Maps", and an empty left side gets no slash added.
	const bool bEndsWithSlash = !Data.empty() && (Data.back() == '/' || Data.back() == '\\');
	const bool bStartsWithSlash = Path.Data.front() == '/' || Path.Data.front() == '\\';
	if (!Data.empty() && !bEndsWithSlash && !bStartsWithSlash)
	{
		Data += '/';
	}
	if (bEndsWithSlash && bStartsWithSlash)
	{
		// Copies from the second character on, dropping Path's slash because Data already ends in
		// one.
		Data.append(Path.Data, 1, std::string::npos);
		return *this;
	}
	Data += Path.Data;
	return *this;
}

void FString::InsertAt(int32 Index, TCHAR Character)
{
	// Index may equal Len(), which appends.
	check(Index >= 0 && Index <= Len());
	Data.insert(SIZE_T(Index), 1, Character);
}

void FString::InsertAt(int32 Index, const FString& Characters)
{
	check(Index >= 0 && Index <= Len());
	Data.insert(SIZE_T(Index), Characters.Data);
}

void FString::RemoveAt(int32 Index, int32 Count, bool bAllowShrinking)
{
	// Has to come before the casks below: a negative value converted to SIZE_T would become huge.
	check(Index >= 0 && Count >= 0 && Index + Count <= Len());
	Data.erase(SIZE_T(Index), SIZE_T(Count));
	if (bAllowShrinking)
	{
		Data.shrink_to_fit();
	}
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	// Unequal lengths settle the answer for both case modes, as ignoring case does not change a
	// length.
	if (Data.size() != Other.Data.size())
	{
		return false;
	}
	return SearchCase == ESearchCase::CaseSensitive ? Data == Other.Data : FCString::Stricmp(*(*this), *Other) == 0;
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other) : FCString::Stricmp(**this, *Other);
}

int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	if (SubStr == nullptr)
	{
		return INDEX_NONE;
	}
	if (SearchDir == ESearchDir::FromEnd)
	{
		if (SearchCase == ESearchCase::IgnoreCase)
		{
			// Both sides are upper-cased and searched case-sensitively. The index found in the
			// upper-cased copy is valid in this string because the copy has the same length.
			return ToUpper().Find(*FString(SubStr).ToUpper(), ESearchCase::CaseSensitive, ESearchDir::FromEnd, StartPosition);
		}
		return FindFromEnd(Data, SubStr, StartPosition);
	}
	const TCHAR* Start = Data.c_str();
	// A start past the end is pulled back to the last character, so searching "abc" for "c" from
	// 10 still returns 2. Empty text is left out because its upper bound would be -1.
	if (StartPosition != INDEX_NONE && !Data.empty())
	{
		Start += ClampInt(StartPosition, 0, Len() - 1);
	}
	const TCHAR* Found = SearchCase == ESearchCase::IgnoreCase ? FCString::Stristr(Start, SubStr) : FCString::Strstr(Start, SubStr);
	// The index counts from the beginning of the text, not from StartPosition.
	return Found ? int32(Found - Data.c_str()) : INDEX_NONE;
}

bool FString::FindChar(TCHAR InChar, int32& Index) const
{
	const SIZE_T Position = Data.find(InChar);
	// Index is written on a miss too, as INDEX_NONE.
	Index = Position == std::string::npos ? INDEX_NONE : int32(Position);
	return Index != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR InChar, int32& Index) const
{
	const SIZE_T Position = Data.rfind(InChar);
	Index = Position == std::string::npos ? INDEX_NONE : int32(Position);
	return Index != INDEX_NONE;
}

bool FString::StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase) const
{
	// An empty prefix counts as no match; without this test a comparison over zero characters
	// would report one.
	if (!InPrefix || !*InPrefix)
	{
		return false;
	}
	const SIZE_T PrefixLength = SIZE_T(FCString::Strlen(InPrefix));
	if (SearchCase == ESearchCase::IgnoreCase)
	{
		return FCString::Strnicmp(Data.c_str(), InPrefix, PrefixLength) == 0;
	}
	return FCString::Strncmp(Data.c_str(), InPrefix, PrefixLength) == 0;
}

bool FString::EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase) const
{
	if (!InSuffix || !*InSuffix)
	{
		return false;
	}
	const int32 SuffixLength = FCString::Strlen(InSuffix);
	// Keeps Tail from pointing before the start of the buffer.
	if (SuffixLength > Len())
	{
		return false;
	}
	const TCHAR* Tail = Data.c_str() + Len() - SuffixLength;
	return SearchCase == ESearchCase::IgnoreCase ? FCString::Stricmp(Tail, InSuffix) == 0 : FCString::Strcmp(Tail, InSuffix) == 0;
}

bool FString::RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase)
{
	if (!StartsWith(InPrefix, SearchCase))
	{
		return false;
	}
	// The length of InPrefix is enough even when case was ignored, and one occurrence is removed
	// at most.
	Data.erase(0, SIZE_T(FCString::Strlen(InPrefix)));
	return true;
}

bool FString::RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase)
{
	if (!EndsWith(InSuffix, SearchCase))
	{
		return false;
	}
	Data.erase(Data.size() - SIZE_T(FCString::Strlen(InSuffix)));
	return true;
}

FString FString::Left(int32 Count) const
{
	return FString(ClampInt(Count, 0, Len()), Data.c_str());
}

FString FString::LeftChop(int32 Count) const
{
	// The subtraction is done in 64 bits, since a very negative Count would overflow 32. "abcdef"
	// with Count 2 leaves "abcd", and a Count beyond the length leaves nothing.
	return FString(ClampInt(int64(Len()) - Count, 0, Len()), Data.c_str());
}

FString FString::Right(int32 Count) const
{
	// Points into the text at the first character to keep and copies up to the terminator.
	return FString(Data.c_str() + Len() - ClampInt(Count, 0, Len()));
}

FString FString::RightChop(int32 Count) const
{
	const int32 Clamped = ClampInt(Count, 0, Len());
	return FString(Len() - Clamped, Data.c_str() + Clamped);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	if (Count < 0)
	{
		return FString();
	}
	const int32 Length = Len();
	// The unclamped start is kept for computing the end, so positions before the text use up part
	// of Count: Mid(-2, 5) of "abcdef" ends at 3 and returns "abc".
	const int32 RequestedStart = Start;
	Start = ClampInt(Start, 0, Length);
	// A very large Count is fine, as the sum is 64-bit and then cut to the length. End is held at
	// or above Start, so the length passed on is not negative.
	const int32 End = ClampInt(int64(Count) + RequestedStart, Start, Length);
	return FString(End - Start, Data.c_str() + Start);
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	// Searching from the end splits at the last match: "a=b=c" at "=" gives "a=b" and "c", from
	// the start "a" and "b=c". Without a match both outputs keep their old contents.
	const int32 Position = Find(InS, SearchCase, SearchDir);
	if (Position < 0)
	{
		return false;
	}
	// Both halves are cut before assigning: LeftS or RightS may be this string.
	FString LeftPart = Left(Position);
	FString RightPart = Mid(Position + InS.Len());
	if (LeftS)
	{
		*LeftS = std::move(LeftPart);
	}
	if (RightS)
	{
		*RightS = std::move(RightPart);
	}
	return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty) const
{
	check(Delim);
	OutArray.Reset();
	const int32 DelimLength = FCString::Strlen(Delim);
	const TCHAR* Start = Data.c_str();
	// Empty text or an empty delimiter gives no pieces, even when empty pieces are wanted. An
	// empty delimiter would also match forever below without moving Start.
	if (*Start == '\0' || DelimLength == 0)
	{
		return OutArray.Num();
	}
	while (const TCHAR* At = FCString::Strstr(Start, Delim))
	{
		// "a,,b" cut at "," gives "a", "", "b", or just "a" and "b" when empty pieces are culled.
		if (!bCullEmpty || At - Start)
		{
			OutArray.Emplace(int32(At - Start), Start);
		}
		Start = At + DelimLength;
	}
	// What follows the last delimiter is a piece too, so "a," ends with an empty one unless
	// culled.
	if (!bCullEmpty || *Start)
	{
		OutArray.Emplace(Start);
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelim, bool bCullEmpty) const
{
	OutArray.Reset();
	const auto IsDelimiter = [ExtraDelim](TCHAR Char)
	{
		// ExtraDelim takes part when it is exactly one character long; a longer string is ignored.
		return Char == ' ' || Char == '\t' || Char == '\r' || Char == '\n' || (ExtraDelim && *ExtraDelim && Char == *ExtraDelim && !ExtraDelim[1]);
	};
	SIZE_T PieceStart = 0;
	// The index runs one past the last character so that the end of the text closes the final
	// piece. Empty text therefore yields one empty piece when culling is off, unlike
	// ParseIntoArray.
	for (SIZE_T Index = 0; Index <= Data.size(); ++Index)
	{
		if (Index < Data.size() && !IsDelimiter(Data[Index]))
		{
			continue;
		}
		if (!bCullEmpty || Index > PieceStart)
		{
			OutArray.Emplace(int32(Index - PieceStart), Data.c_str() + PieceStart);
		}
		PieceStart = Index + 1;
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
	OutArray.Reset();
	SIZE_T PieceStart = 0;
	for (SIZE_T Index = 0; Index <= Data.size(); ++Index)
	{
		if (Index < Data.size() && Data[Index] != '\n' && Data[Index] != '\r')
		{
			continue;
		}
		if (!bCullEmpty || Index > PieceStart)
		{
			OutArray.Emplace(int32(Index - PieceStart), Data.c_str() + PieceStart);
		}
		// "\r\n" is one line break.
		if (Index + 1 < Data.size() && Data[Index] == '\r' && Data[Index + 1] == '\n')
		{
			++Index;
		}
		// Set after the skip, so the next piece starts beyond the whole break: in "a\r\nb" the
		// piece "a" ends at index 1 and the next starts at 3. A trailing break leaves an empty
		// last piece unless culled.
		PieceStart = Index + 1;
	}
	return OutArray.Num();
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
	// An empty From has to stop here, because it would match without advancing Travel.
	if (!From || !*From || Data.empty())
	{
		return 0;
	}
	const SIZE_T FromLength = SIZE_T(FCString::Strlen(From));
	const std::string Source = Data;
	const TCHAR* Travel = Source.c_str();
	std::string Result;
	int32 Replaced = 0;
	// The search resumes after the matched text and does not look at inserted text: replacing "aa"
	// by "a" in "aaaa" gives "aa" and returns 2.
	while (const TCHAR* Found = SearchCase == ESearchCase::IgnoreCase ? FCString::Stristr(Travel, From) : FCString::Strstr(Travel, From))
	{
		Result.append(Travel, SIZE_T(Found - Travel));
		// A null To deletes the matches.
		Result += To ? To : "";
		Travel = Found + FromLength;
		++Replaced;
	}
	Result += Travel;
	// Data stays unchanged until here, so From and To may point into this string's own text.
	Data = std::move(Result);
	return Replaced;
}

FString FString::ToUpper() const
{
	FString Result(*this);
	Result.ToUpperInline();
	return Result;
}

FString FString::ToLower() const
{
	FString Result(*this);
	Result.ToLowerInline();
	return Result;
}

void FString::ToUpperInline()
{
	for (TCHAR& Char : Data)
	{
		Char = FChar::ToUpper(Char);
	}
}

void FString::ToLowerInline()
{
	for (TCHAR& Char : Data)
	{
		Char = FChar::ToLower(Char);
	}
}

FString FString::TrimStart() const
{
	SIZE_T First = 0;
	while (First < Data.size() && FChar::IsWhitespace(Data[First]))
	{
		++First;
	}
	// For text that is all whitespace First equals the size, which substr accepts and turns into
	// an empty string.
	return FString(Data.substr(First));
}

FString FString::TrimEnd() const
{
	SIZE_T End = Data.size();
	while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
	{
		--End;
	}
	return FString(Data.substr(0, End));
}

FString FString::TrimStartAndEnd() const
{
	return TrimStart().TrimEnd();
}

FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
	// Two characters are required so that a lone quote is not taken as both the opening and the
	// closing one. One pair is removed, and inner quotes stay.
	const bool bQuoted = Data.size() >= 2 && Data.front() == '"' && Data.back() == '"';
	if (bQuotesRemoved)
	{
		*bQuotesRemoved = bQuoted;
	}
	return bQuoted ? FString(Data.substr(1, Data.size() - 2)) : *this;
}

FString FString::Reverse() const
{
	FString Result(*this);
	Result.ReverseString();
	return Result;
}

void FString::ReverseString()
{
	std::reverse(Data.begin(), Data.end());
}

FString FString::LeftPad(int32 ChCount) const
{
	// ChCount is the total width wanted, not the number of spaces: "7" padded to 3 gets two
	// spaces, and longer text comes back uncut.
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? ChrN(Pad, ' ') + *this : *this;
}

FString FString::RightPad(int32 ChCount) const
{
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? *this + ChrN(Pad, ' ') : *this;
}

FString FString::Printf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	FString Result(Headless::FormatVarArgs(Format, Args));
	va_end(Args);
	return Result;
}

FString FString::FromInt(int32 Num)
{
	return FString(std::to_string(Num));
}

FString FString::SanitizeFloat(double InFloat, int32 InMinFractionalDigits)
{
	// -0 prints as "0.0".
	if (InFloat == 0.0)
	{
		InFloat = 0.0;
	}
	// "%f" prints six decimals, so smaller fractions are rounded away: 0.0000001 ends up as "0"
	// before padding.
	FString Result = Printf(TEXT("%f"), InFloat);
	// Infinities and NaN print as words and must skip the digit handling below.
	if (!Result.IsNumeric())
	{
		return Result;
	}
	int32 DotIndex = INDEX_NONE;
	if (Result.FindChar('.', DotIndex))
	{
		SIZE_T End = Result.Data.size();
		// Stopping at the dot's index protects the zeros of the whole part: "100.000000" shrinks
		// to "100", not "1".
		while (End > SIZE_T(DotIndex) && (Result.Data[End - 1] == '0' || Result.Data[End - 1] == '.'))
		{
			--End;
		}
		Result.Data.resize(End);
	}
	if (InMinFractionalDigits <= 0)
	{
		return Result;
	}
	// Trimming may have removed the dot, so it is looked up again and added if needed. With a
	// minimum of 3, 2.5 becomes "2.500"; with 1, "100" becomes "100.0".
	if (!Result.FindChar('.', DotIndex))
	{
		DotIndex = Result.Len();
		Result += '.';
	}
	const int32 FractionalDigits = Result.Len() - DotIndex - 1;
	if (FractionalDigits < InMinFractionalDigits)
	{
		Result += ChrN(InMinFractionalDigits - FractionalDigits, '0');
	}
	return Result;
}

FString FString::ChrN(int32 NumCharacters, TCHAR Char)
{
	// A negative count would turn into a huge size in the cast, so it gives an empty string
	// instead.
	return FString(std::string(SIZE_T(NumCharacters > 0 ? NumCharacters : 0), Char));
}

uint32 GetTypeHash(const FString& String)
{
	// FNV-1a over the lower-cased text: equal-ignoring-case strings must hash alike.
	uint32 Hash = 2166136261u;
	for (const TCHAR Char : String.Data)
	{
		// Going through unsigned char stops bytes from 0x80 up from being sign-extended into the
		// upper 24 bits of the hash.
		Hash ^= uint32((unsigned char)FChar::ToLower(Char));
		Hash *= 16777619u;
	}
	return Hash;
}
