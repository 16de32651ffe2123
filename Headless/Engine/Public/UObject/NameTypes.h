// FName: a case-insensitive identity over a global, append-only name table. The first spelling seen is the one
// that ToString() returns for every later spelling, as in the engine. "None" and the empty string are NAME_None.
// There is no number-suffix splitting: "Enemy_3" is one plain name.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/UnrealNames.h"

class FName
{
public:
	constexpr FName() = default;
	constexpr FName(EName)
		: Index(0)
	{
	}
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	explicit FName(const FString& Name, EFindName FindType = FNAME_Add)
		: FName(*Name, FindType)
	{
	}
	FName(int32 Len, const TCHAR* Name, EFindName FindType = FNAME_Add);

	FString ToString() const;
	void ToString(FString& Out) const;
	void AppendString(FString& Out) const;
	FString GetPlainNameString() const { return ToString(); }
	// The table's copy of the name; stays valid for the whole process.
	const TCHAR* GetPlainNameCString() const;

	bool IsNone() const { return Index == 0; }
	// Every FName refers to a table entry.
	bool IsValid() const { return Index >= 0; }

	// No suffix splitting, so names never carry a number.
	int32 GetNumber() const { return 0; }
	int32 GetComparisonIndex() const { return Index; }
	int32 GetDisplayIndex() const { return Index; }

	bool operator==(FName Other) const { return Index == Other.Index; }
	bool operator!=(FName Other) const { return Index != Other.Index; }
	bool operator==(EName Other) const { return Index == int32(Other); }
	bool operator!=(EName Other) const { return Index != int32(Other); }
	// Case-insensitive comparison with the spelling; never adds Other to the table.
	bool operator==(const TCHAR* Other) const;
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	// Lexical order, ignoring case (stable across runs, unlike the table order).
	bool operator<(FName Other) const { return LexicalLess(Other); }
	bool LexicalLess(FName Other) const { return Compare(Other) < 0; }
	// Table order: cheap, but only stable within one process.
	bool FastLess(FName Other) const { return Index < Other.Index; }
	int32 Compare(FName Other) const;

	friend uint32 GetTypeHash(FName Name) { return uint32(Name.Index); }

private:
	int32 Index = 0;
};

inline FString LexToString(FName Name)
{
	return Name.ToString();
}

inline void LexFromString(FName& OutValue, const TCHAR* Buffer)
{
	OutValue = FName(Buffer);
}

struct FNameLexicalLess
{
	bool operator()(FName A, FName B) const { return A.LexicalLess(B); }
};

struct FNameFastLess
{
	bool operator()(FName A, FName B) const { return A.FastLess(B); }
};
