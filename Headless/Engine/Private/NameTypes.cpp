#include "UObject/NameTypes.h"

#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace
{
	// Names are folded and hashed eight bytes at a time: a look-up happens on every frame for most names, and a
	// word-wide pass costs a few instructions per eight characters where a byte loop costs a dozen per character.
	constexpr SIZE_T WordBytes = sizeof(uint64);

	SIZE_T WordsFor(SIZE_T Length)
	{
		return (Length + WordBytes - 1) / WordBytes;
	}

	// ASCII upper case to lower case in every byte of the word at once; other bytes, non-ASCII ones included, stay
	// as they are (as FChar::ToLower leaves them).
	uint64 FoldWord(uint64 Word)
	{
		constexpr uint64 Ones = 0x0101010101010101ull;
		constexpr uint64 HighBits = 0x8080808080808080ull;
		const uint64 Heptets = Word & ~HighBits;
		// Each byte's high bit: at least 'A', then above 'Z'. No byte carries into the next.
		const uint64 FromA = Heptets + Ones * (0x80 - 'A');
		const uint64 AboveZ = Heptets + Ones * (0x80 - 'Z' - 1);
		const uint64 Upper = (FromA ^ AboveZ) & ~Word & HighBits;
		return Word | (Upper >> 2);
	}

	// The name's bytes folded to lower case, in whole words with the last one padded with zeros, and their hash.
	struct FFoldedName
	{
		static constexpr SIZE_T InlineWords = 16;

		FFoldedName(const TCHAR* Name, SIZE_T InLength)
			: Length(InLength)
		{
			const SIZE_T NumWords = WordsFor(Length);
			if (NumWords > InlineWords)
			{
				Long.resize(NumWords);
				Words = Long.data();
			}
			Words[NumWords - 1] = 0;
			std::memcpy(Words, Name, Length);
			uint64 Mixed = uint64(Length) * 0x9E3779B97F4A7C15ull;
			for (SIZE_T WordIndex = 0; WordIndex < NumWords; ++WordIndex)
			{
				Words[WordIndex] = FoldWord(Words[WordIndex]);
				Mixed = (Mixed ^ Words[WordIndex]) * 0xFF51AFD7ED558CCDull;
				Mixed ^= Mixed >> 32;
			}
			Hash = Mixed;
		}

		FFoldedName(const FFoldedName&) = delete;
		FFoldedName& operator=(const FFoldedName&) = delete;

		bool Matches(const uint64* OtherWords) const
		{
			return std::memcmp(Words, OtherWords, WordsFor(Length) * WordBytes) == 0;
		}

		SIZE_T Length;
		uint64 Hash = 0;
		uint64 Inline[InlineWords];
		std::vector<uint64> Long;
		uint64* Words = Inline;
	};

	struct FNameTable
	{
		std::mutex Mutex;
		// A deque never moves its elements, so the c_str() of an entry stays valid as the table grows. An entry
		// keeps the first spelling seen.
		std::deque<std::string> Entries;
		// Each entry folded to lower case in whole words, as FFoldedName makes them; never moved either.
		std::deque<std::vector<uint64>> FoldedEntries;
		// Open addressing over the hash of each folded entry, linear probing, a power-of-two size kept at most half
		// full, so that every spelling of a name lands on the same entry.
		struct FSlot
		{
			uint64 Hash = 0;
			int32 Index = INDEX_NONE;
			uint32 Length = 0;
			const uint64* FoldedWords = nullptr;
		};
		std::vector<FSlot> Slots;

		FNameTable()
		{
			Slots.resize(1024);
			Add(FFoldedName("None", 4), "None");
		}

		static FNameTable& Get()
		{
			static FNameTable Table;
			return Table;
		}

		void Insert(const FSlot& NewSlot)
		{
			const SIZE_T Mask = Slots.size() - 1;
			SIZE_T Place = SIZE_T(NewSlot.Hash) & Mask;
			while (Slots[Place].Index != INDEX_NONE)
			{
				Place = (Place + 1) & Mask;
			}
			Slots[Place] = NewSlot;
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
					Insert(Slot);
				}
			}
		}

		int32 Add(const FFoldedName& Folded, const TCHAR* Name)
		{
			const int32 NewIndex = int32(Entries.size());
			Entries.emplace_back(Name, Folded.Length);
			const std::vector<uint64>& Words = FoldedEntries.emplace_back(Folded.Words, Folded.Words + WordsFor(Folded.Length));
			Insert(FSlot{Folded.Hash, NewIndex, uint32(Folded.Length), Words.data()});
			GrowIfHalfFull();
			return NewIndex;
		}

		int32 FindOrAdd(const TCHAR* Name, SIZE_T Length, EFindName FindType)
		{
			if (!Name || Length == 0)
			{
				return 0;
			}
			const FFoldedName Folded(Name, Length);
			std::lock_guard<std::mutex> Lock(Mutex);
			const SIZE_T Mask = Slots.size() - 1;
			for (SIZE_T Place = SIZE_T(Folded.Hash) & Mask; Slots[Place].Index != INDEX_NONE; Place = (Place + 1) & Mask)
			{
				const FSlot& Slot = Slots[Place];
				if (Slot.Hash == Folded.Hash && Slot.Length == Length && Folded.Matches(Slot.FoldedWords))
				{
					return Slot.Index;
				}
			}
			if (FindType == FNAME_Find)
			{
				return 0;
			}
			return Add(Folded, Name);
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
