#include "UObject/NameTypes.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
	struct FNameTable
	{
		std::mutex Mutex;
		// A deque never moves its elements, so the c_str() of an entry stays valid as the table grows.
		std::deque<std::string> Entries;
		std::unordered_map<std::string, int32> IndexByLowerCase;
		// The lower-case form of the name being looked up: reused, as names are made on every frame and most are
		// already in the table.
		std::string LowerScratch;

		FNameTable()
		{
			Entries.emplace_back("None");
			IndexByLowerCase.emplace("none", 0);
		}

		static FNameTable& Get()
		{
			static FNameTable Table;
			return Table;
		}

		static void ToLower(const TCHAR* Name, SIZE_T Length, std::string& OutLower)
		{
			OutLower.assign(Name, Length);
			for (TCHAR& Char : OutLower)
			{
				Char = FChar::ToLower(Char);
			}
		}

		int32 FindOrAdd(const TCHAR* Name, SIZE_T Length, EFindName FindType)
		{
			if (!Name || Length == 0)
			{
				return 0;
			}
			std::lock_guard<std::mutex> Lock(Mutex);
			ToLower(Name, Length, LowerScratch);
			const auto Found = IndexByLowerCase.find(LowerScratch);
			if (Found != IndexByLowerCase.end())
			{
				return Found->second;
			}
			if (FindType == FNAME_Find)
			{
				return 0;
			}
			const int32 NewIndex = int32(Entries.size());
			Entries.emplace_back(Name, Length);
			IndexByLowerCase.emplace(LowerScratch, NewIndex);
			return NewIndex;
		}

		const std::string& Entry(int32 Index)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			return Entries[SIZE_T(Index)];
		}
	};
}

FName::FName(const TCHAR* Name, EFindName FindType)
	: Index(FNameTable::Get().FindOrAdd(Name, Name ? std::char_traits<TCHAR>::length(Name) : 0, FindType))
{
}

FName::FName(int32 Len, const TCHAR* Name, EFindName FindType)
	: Index(FNameTable::Get().FindOrAdd(Name, Len > 0 ? SIZE_T(Len) : 0, FindType))
{
}

FString FName::ToString() const
{
	return FString(FNameTable::Get().Entry(Index));
}

void FName::ToString(FString& Out) const
{
	Out = ToString();
}

void FName::AppendString(FString& Out) const
{
	Out += GetPlainNameCString();
}

const TCHAR* FName::GetPlainNameCString() const
{
	return FNameTable::Get().Entry(Index).c_str();
}

bool FName::operator==(const TCHAR* Other) const
{
	if (!Other || !*Other)
	{
		return IsNone();
	}
	return FCString::Stricmp(GetPlainNameCString(), Other) == 0;
}

int32 FName::Compare(FName Other) const
{
	if (Index == Other.Index)
	{
		return 0;
	}
	return FCString::Stricmp(GetPlainNameCString(), Other.GetPlainNameCString());
}
