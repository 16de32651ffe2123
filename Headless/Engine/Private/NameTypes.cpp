#include "UObject/NameTypes.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace
{
	struct FNameTable
	{
		std::mutex Mutex;
		// A deque never moves its elements, so the c_str() of an entry stays valid as the table grows.
		std::deque<std::string> Entries;
		// Open addressing over the case-folded hash of each entry, linear probing, a power-of-two size kept at most
		// half full. Names are made on every frame and most are already here: a look-up hashes the text in place
		// and compares it with the entry, with no lower-case copy and no node to chase.
		struct FSlot
		{
			uint64 Hash = 0;
			int32 Index = INDEX_NONE;
		};
		std::vector<FSlot> Slots;

		FNameTable()
		{
			Slots.resize(1024);
			Entries.emplace_back("None");
			Insert(HashOf("None", 4), 0);
		}

		static FNameTable& Get()
		{
			static FNameTable Table;
			return Table;
		}

		// FNV-1a over the lower-case characters, so every spelling of a name lands on the same slot.
		static uint64 HashOf(const TCHAR* Name, SIZE_T Length)
		{
			uint64 Hash = 14695981039346656037ull;
			for (SIZE_T Char = 0; Char < Length; ++Char)
			{
				Hash ^= uint64((unsigned char)FChar::ToLower(Name[Char]));
				Hash *= 1099511628211ull;
			}
			return Hash;
		}

		static bool SameIgnoringCase(const std::string& Entry, const TCHAR* Name, SIZE_T Length)
		{
			if (Entry.size() != Length)
			{
				return false;
			}
			for (SIZE_T Char = 0; Char < Length; ++Char)
			{
				if (FChar::ToLower(Entry[Char]) != FChar::ToLower(Name[Char]))
				{
					return false;
				}
			}
			return true;
		}

		void Insert(uint64 Hash, int32 Index)
		{
			const SIZE_T Mask = Slots.size() - 1;
			SIZE_T Place = SIZE_T(Hash) & Mask;
			while (Slots[Place].Index != INDEX_NONE)
			{
				Place = (Place + 1) & Mask;
			}
			Slots[Place] = FSlot{Hash, Index};
		}

		void GrowIfHalfFull()
		{
			if (Entries.size() * 2 < Slots.size())
			{
				return;
			}
			std::vector<FSlot> Old;
			Old.swap(Slots);
			Slots.resize(Old.size() * 2);
			for (const FSlot& Slot : Old)
			{
				if (Slot.Index != INDEX_NONE)
				{
					Insert(Slot.Hash, Slot.Index);
				}
			}
		}

		int32 FindOrAdd(const TCHAR* Name, SIZE_T Length, EFindName FindType)
		{
			if (!Name || Length == 0)
			{
				return 0;
			}
			const uint64 Hash = HashOf(Name, Length);
			std::lock_guard<std::mutex> Lock(Mutex);
			const SIZE_T Mask = Slots.size() - 1;
			for (SIZE_T Place = SIZE_T(Hash) & Mask; Slots[Place].Index != INDEX_NONE; Place = (Place + 1) & Mask)
			{
				const FSlot& Slot = Slots[Place];
				if (Slot.Hash == Hash && SameIgnoringCase(Entries[SIZE_T(Slot.Index)], Name, Length))
				{
					return Slot.Index;
				}
			}
			if (FindType == FNAME_Find)
			{
				return 0;
			}
			const int32 NewIndex = int32(Entries.size());
			Entries.emplace_back(Name, Length);
			Insert(Hash, NewIndex);
			GrowIfHalfFull();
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
