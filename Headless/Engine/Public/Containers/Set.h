// TSet with the engine's ordering: elements live in a sparse array and iterate in slot order. A removal leaves a
// hole; the next add fills the most recently opened hole first, so the new element takes the removed one's place.
// Adding an element whose key is already there replaces that element in its slot. Sort compacts the holes away.
// Lookup goes through hash buckets (GetTypeHash of the key, equality by ==), so it is O(1) on average.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Headless/Fatal.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Sorting.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

// Identifies an element's slot; stays valid until that element is removed.
class FSetElementId
{
public:
	FSetElementId() = default;

	// Tells only that the id is not the INDEX_NONE that a failed lookup gives. Whether a slot
	// still holds an element is answered by TSet::IsValidId.
	bool IsValidId() const { return Index != INDEX_NONE; }
	int32 AsInteger() const { return Index; }

	static FSetElementId FromInteger(int32 Integer)
	{
		FSetElementId Id;
		Id.Index = Integer;
		return Id;
	}

	friend bool operator==(FSetElementId A, FSetElementId B) { return A.Index == B.Index; }
	friend bool operator!=(FSetElementId A, FSetElementId B) { return A.Index != B.Index; }

private:
	int32 Index = INDEX_NONE;
};

// Key functions for a plain set, where the element is its own key. Elements equal under == must
// have equal GetTypeHash values, since a lookup searches just one bucket.
template<typename InElementType, bool bInAllowDuplicateKeys>
struct DefaultKeyFuncs
{
	using KeyType = InElementType;
	using KeyInitType = const InElementType&;
	using ElementInitType = const InElementType&;
	static constexpr bool bAllowDuplicateKeys = bInAllowDuplicateKeys;

	static KeyInitType GetSetKey(ElementInitType Element) { return Element; }
	static bool Matches(KeyInitType A, KeyInitType B) { return A == B; }
	static uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
};

template<typename InElementType, typename KeyFuncs, typename Allocator>
class TSet
{
	// TMap calls the private AddElement and SortElements directly.
	template<typename, typename, typename, typename>
	friend class TMap;

public:
	using ElementType = InElementType;
	using KeyInitType = typename KeyFuncs::KeyInitType;
	using ElementInitType = typename KeyFuncs::ElementInitType;

private:
	// One place in the sparse array. It either holds an element, and is then linked into a bucket
	// chain through HashNext, or is a hole, linked into the free list through NextFree.
	struct FSlot
	{
		// Empty marks a hole.
		std::optional<ElementType> Element;
		// Kept so that unlinking and rehashing need not hash the key again, and so that a lookup
		// can reject most mismatches without calling Matches.
		uint32 KeyHash = 0;
		// Slot index of the next element in the same bucket, INDEX_NONE at the end of the chain.
		int32 HashNext = INDEX_NONE;
		// Slot index of the next hole; meaningful only while this slot is on the free list.
		int32 NextFree = INDEX_NONE;
	};

	template<bool bConst>
	class TBaseIterator
	{
	public:
		using SetType = std::conditional_t<bConst, const TSet, TSet>;
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;

		TBaseIterator(SetType& InSet, int32 StartIndex)
			: Set(&InSet)
			, Index(StartIndex)
		{
			// Slot 0 may be a hole, so a new iterator moves at once to the first element at or
			// after StartIndex.
			SkipHoles();
		}

		TBaseIterator& operator++()
		{
			++Index;
			SkipHoles();
			return *this;
		}

		explicit operator bool() const { return Index < int32(Set->Slots.size()); }
		bool operator!() const { return !(bool)*this; }

		ItElementType& operator*() const { return *Set->Slots[Index].Element; }
		ItElementType* operator->() const { return &*Set->Slots[Index].Element; }

		FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }
		int32 GetIndex() const { return Index; }

		bool operator==(const TBaseIterator& Other) const { return Set == Other.Set && Index == Other.Index; }
		bool operator!=(const TBaseIterator& Other) const { return !(*this == Other); }

	protected:
		void SkipHoles()
		{
			// The bounds test comes first, so the loop stops at the end of Slots when only holes
			// remain.
			while (Index < int32(Set->Slots.size()) && !Set->Slots[Index].Element.has_value())
			{
				++Index;
			}
		}

		SetType* Set;
		int32 Index;
	};

	// Range-for: reports (once) a loop body that adds or removes elements.
	template<bool bConst>
	class TRangedForIterator : public TBaseIterator<bConst>
	{
	public:
		TRangedForIterator(typename TBaseIterator<bConst>::SetType& InSet, int32 StartIndex)
			: TBaseIterator<bConst>(InSet, StartIndex)
			, InitialNum(InSet.Num())
		{
		}

		bool operator!=(const TRangedForIterator& Other) const
		{
			ensureMsgf(this->Set->Num() == InitialNum, TEXT("Container has changed during ranged-for iteration!"));
			// Comparing indexes is enough, since range-for takes both iterators from the same set.
			return this->Index != Other.Index;
		}

	private:
		int32 InitialNum;
	};

public:
	class TConstIterator : public TBaseIterator<true>
	{
	public:
		explicit TConstIterator(const TSet& InSet)
			: TBaseIterator<true>(InSet, 0)
		{
		}
	};

	class TIterator : public TBaseIterator<false>
	{
	public:
		explicit TIterator(TSet& InSet)
			: TBaseIterator<false>(InSet, 0)
		{
		}

		// The hole stays; the next ++ moves on to the following element.
		void RemoveCurrent() { this->Set->Remove(this->GetId()); }
	};

	using RangedForIteratorType = TRangedForIterator<false>;
	using RangedForConstIteratorType = TRangedForIterator<true>;

	TSet() = default;
	// Memberwise copying works because buckets, chains and the free list hold slot indexes, not
	// pointers. Holes are copied too, so the copy iterates and refills in the same order.
	TSet(const TSet&) = default;
	TSet& operator=(const TSet&) = default;

	TSet(TSet&& Other) noexcept
	{
		*this = MoveTemp(Other);
	}

	TSet& operator=(TSet&& Other) noexcept
	{
		if (this != &Other)
		{
			Slots = std::move(Other.Slots);
			Buckets = std::move(Other.Buckets);
			FirstFree = Other.FirstFree;
			NumFree = Other.NumFree;
			// A moved-from vector has unspecified contents, so both are cleared and the free list
			// is reset with them. Otherwise Num(), the slot count minus NumFree, could be wrong
			// for Other.
			Other.Slots.clear();
			Other.Buckets.clear();
			Other.FirstFree = INDEX_NONE;
			Other.NumFree = 0;
		}
		return *this;
	}

	TSet(std::initializer_list<ElementType> InitList)
	{
		Append(InitList);
	}

	template<typename ArrayAllocator>
	explicit TSet(const TArray<ElementType, ArrayAllocator>& InArray)
	{
		Append(InArray);
	}

	TSet& operator=(std::initializer_list<ElementType> InitList)
	{
		Empty();
		Append(InitList);
		return *this;
	}

	// ---- Size ----------------------------------------------------------------------------------------------------

	int32 Num() const { return int32(Slots.size()) - NumFree; }
	bool IsEmpty() const { return Num() == 0; }
	// Counts holes as well: after five adds to an empty set and two removals, Num() is 3 and this
	// is still 5.
	int32 GetMaxIndex() const { return int32(Slots.size()); }

	// True when the slot holds an element, whichever one it is. An id kept past its element's
	// removal passes again once the slot is refilled.
	bool IsValidId(FSetElementId Id) const
	{
		const int32 Index = Id.AsInteger();
		return Index >= 0 && Index < int32(Slots.size()) && Slots[Index].Element.has_value();
	}

	void Empty(int32 ExpectedNumElements = 0)
	{
		Slots.clear();
		Buckets.clear();
		FirstFree = INDEX_NONE;
		NumFree = 0;
		if (ExpectedNumElements > 0)
		{
			// Only ever raises the capacity, so a larger buffer from before the call is kept.
			Slots.reserve(SIZE_T(ExpectedNumElements));
		}
		else
		{
			// A request the vector is free to ignore.
			Slots.shrink_to_fit();
		}
	}

	void Reset()
	{
		Slots.clear();
		// Keeps the bucket count for refilling, but each chain has to be cut because the slots it
		// pointed to are gone.
		std::fill(Buckets.begin(), Buckets.end(), INDEX_NONE);
		FirstFree = INDEX_NONE;
		NumFree = 0;
	}

	void Reserve(int32 Number)
	{
		// Number is the wanted total, not an addition. Buckets are not sized here; they grow as
		// elements are added.
		if (Number > int32(Slots.size()))
		{
			Slots.reserve(SIZE_T(Number));
		}
	}

	// ---- Adding and removing -------------------------------------------------------------------------------------

	FSetElementId Add(const ElementType& InElement, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(InElement, bIsAlreadyInSetPtr);
	}

	FSetElementId Add(ElementType&& InElement, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(MoveTempIfPossible(InElement), bIsAlreadyInSetPtr);
	}

	template<typename ArgsType>
	FSetElementId Emplace(ArgsType&& Args, bool* bIsAlreadyInSetPtr = nullptr)
	{
		// Built first: the argument may be an element of this set.
		ElementType NewElement(Forward<ArgsType>(Args));
		// AddElement moves from NewElement, which is a local, so replacing an equal element or
		// reallocating Slots cannot disturb the source.
		return AddElement(MoveTemp(NewElement), bIsAlreadyInSetPtr);
	}

	template<typename ArrayAllocator>
	void Append(const TArray<ElementType, ArrayAllocator>& InElements)
	{
		for (const ElementType& Element : InElements)
		{
			Add(Element);
		}
	}

	template<typename ArrayAllocator>
	void Append(TArray<ElementType, ArrayAllocator>&& InElements)
	{
		for (ElementType& Element : InElements)
		{
			Add(MoveTempIfPossible(Element));
		}
		// The elements were moved from, so the array is emptied rather than left with hollow
		// values.
		InElements.Reset();
	}

	void Append(const TSet& OtherSet)
	{
		// Adding a set's own elements would change nothing but would write to the set while
		// iterating over it.
		if (&OtherSet == this)
		{
			return;
		}
		for (const ElementType& Element : OtherSet)
		{
			Add(Element);
		}
	}

	void Append(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	void Remove(FSetElementId ElementId)
	{
		check(IsValidId(ElementId));
		RemoveSlot(ElementId.AsInteger());
	}

	// Returns the number removed, 0 or 1. Key may refer to the element being removed, as it is not
	// read after the lookup.
	int32 Remove(KeyInitType Key)
	{
		const int32 Index = FindIndex(Key);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveSlot(Index);
		return 1;
	}

	// ---- Lookup --------------------------------------------------------------------------------------------------

	FSetElementId FindId(KeyInitType Key) const { return FSetElementId::FromInteger(FindIndex(Key)); }

	// The pointer goes into Slots, so an add that grows the vector, or a compaction or sort, makes
	// it unusable.
	ElementType* Find(KeyInitType Key)
	{
		const int32 Index = FindIndex(Key);
		return Index != INDEX_NONE ? &*Slots[Index].Element : nullptr;
	}

	const ElementType* Find(KeyInitType Key) const
	{
		const int32 Index = FindIndex(Key);
		return Index != INDEX_NONE ? &*Slots[Index].Element : nullptr;
	}

	bool Contains(KeyInitType Key) const { return FindIndex(Key) != INDEX_NONE; }

	ElementType& operator[](FSetElementId Id)
	{
		check(IsValidId(Id));
		return *Slots[Id.AsInteger()].Element;
	}

	const ElementType& operator[](FSetElementId Id) const
	{
		check(IsValidId(Id));
		return *Slots[Id.AsInteger()].Element;
	}

	ElementType& Get(FSetElementId Id) { return (*this)[Id]; }
	const ElementType& Get(FSetElementId Id) const { return (*this)[Id]; }

	// ---- Set algebra ---------------------------------------------------------------------------------------------

	TSet Union(const TSet& OtherSet) const
	{
		TSet Result;
		// An upper bound: elements found in both sets take one slot. For those, the one from
		// OtherSet, appended last, replaces the other when keys are unique.
		Result.Reserve(Num() + OtherSet.Num());
		Result.Append(*this);
		Result.Append(OtherSet);
		return Result;
	}

	// Walks the smaller set, as the engine does, so the result follows that set's order.
	TSet Intersect(const TSet& OtherSet) const
	{
		// With 5 elements here and 2 in OtherSet, OtherSet is walked and its elements are the ones
		// copied. On equal sizes this set is walked.
		const bool bOtherSmaller = Num() > OtherSet.Num();
		const TSet& Walked = bOtherSmaller ? OtherSet : *this;
		const TSet& Probed = bOtherSmaller ? *this : OtherSet;
		TSet Result;
		for (const ElementType& Element : Walked)
		{
			if (Probed.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	// Keeps this set's elements whose key OtherSet lacks, in this set's order.
	TSet Difference(const TSet& OtherSet) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (!OtherSet.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	bool Includes(const TSet& OtherSet) const
	{
		// With unique keys, a larger set cannot be contained in a smaller one, so the walk is
		// skipped.
		if (OtherSet.Num() > Num())
		{
			return false;
		}
		for (const ElementType& Element : OtherSet)
		{
			if (!Contains(KeyFuncs::GetSetKey(Element)))
			{
				return false;
			}
		}
		return true;
	}

	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(Num());
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		return Result;
	}

	// Same elements, in any order.
	bool operator==(const TSet& Other) const
	{
		// With equal counts and unique keys, containment one way implies it the other way.
		return Num() == Other.Num() && Includes(Other);
	}
	bool operator!=(const TSet& Other) const { return !(*this == Other); }

	// ---- Layout --------------------------------------------------------------------------------------------------

	// Pointer elements sort by their pointees, as TArray does.
	template<typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		SortElements(TDereferenceWrapper<ElementType, PredicateType>(Predicate));
	}

	template<typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		// Same path as Sort, which is stable as well because SortElements uses std::stable_sort.
		SortElements(TDereferenceWrapper<ElementType, PredicateType>(Predicate));
	}

	void Sort() { Sort(TLess<>()); }
	void StableSort() { StableSort(TLess<>()); }

	// The engine's compaction: walking the free list, each hole below the new end takes the last element.
	void Compact()
	{
		if (NumFree == 0)
		{
			return;
		}
		// The final size. Holes at or beyond it vanish with the resize, so only those below it
		// need filling, and there are as many of them as elements above it.
		const int32 TargetNum = Num();
		int32 EndIndex = int32(Slots.size());
		// Example: slots A _ C _ E, with slot 1 freed before slot 3, so the list runs 3, 1.
		// TargetNum is 3, so hole 3 is passed over; hole 1 takes E from slot 4, giving A E C.
		for (int32 FreeIndex = FirstFree; FreeIndex != INDEX_NONE;)
		{
			// Read before the slot is filled, so that the walk doesn't depend on what happens to
			// it.
			const int32 NextFreeIndex = Slots[FreeIndex].NextFree;
			if (FreeIndex < TargetNum)
			{
				do
				{
					--EndIndex;
				} while (!Slots[EndIndex].Element.has_value());
				Slots[FreeIndex].Element.emplace(MoveTemp(*Slots[EndIndex].Element));
				Slots[FreeIndex].KeyHash = Slots[EndIndex].KeyHash;
				Slots[EndIndex].Element.reset();
			}
			FreeIndex = NextFreeIndex;
		}
		Slots.resize(SIZE_T(TargetNum));
		FirstFree = INDEX_NONE;
		NumFree = 0;
		// Elements have changed slots, so the indexes in the buckets and chains no longer fit.
		Rehash();
	}

	// Removes the holes keeping the elements' order.
	void CompactStable()
	{
		if (NumFree == 0)
		{
			return;
		}
		// Slots below WriteIndex are packed. A _ C _ E becomes A C E: C moves from 2 to 1, then E
		// from 4 to 2.
		int32 WriteIndex = 0;
		for (int32 ReadIndex = 0; ReadIndex < int32(Slots.size()); ++ReadIndex)
		{
			if (!Slots[ReadIndex].Element.has_value())
			{
				continue;
			}
			// Before the first hole the two indexes are equal, and moving an element onto itself
			// has to be avoided.
			if (WriteIndex != ReadIndex)
			{
				Slots[WriteIndex].Element.emplace(MoveTemp(*Slots[ReadIndex].Element));
				Slots[WriteIndex].KeyHash = Slots[ReadIndex].KeyHash;
				Slots[ReadIndex].Element.reset();
			}
			++WriteIndex;
		}
		Slots.resize(SIZE_T(WriteIndex));
		FirstFree = INDEX_NONE;
		NumFree = 0;
		Rehash();
	}

	// Drops trailing holes (and only those) from the free list, as the engine does.
	void Shrink()
	{
		int32 NewSize = int32(Slots.size());
		while (NewSize > 0 && !Slots[NewSize - 1].Element.has_value())
		{
			--NewSize;
		}
		if (NewSize == int32(Slots.size()))
		{
			return;
		}
		// Link points at the index that leads to the current hole, either FirstFree or a NextFree,
		// so dropping the first hole needs no special case. The remaining holes keep their refill
		// order.
		int32* Link = &FirstFree;
		while (*Link != INDEX_NONE)
		{
			if (*Link >= NewSize)
			{
				*Link = Slots[*Link].NextFree;
				--NumFree;
				continue;
			}
			Link = &Slots[*Link].NextFree;
		}
		// No rehash is needed: the dropped slots were holes, which are in no bucket chain, and no
		// element has moved.
		Slots.resize(SIZE_T(NewSize));
		Slots.shrink_to_fit();
	}

	// ---- Iteration -----------------------------------------------------------------------------------------------

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	RangedForIteratorType begin() { return RangedForIteratorType(*this, 0); }
	RangedForConstIteratorType begin() const { return RangedForConstIteratorType(*this, 0); }
	// Past the last slot, holes included. An iterator from begin() skips trailing holes and so
	// stops at this same index.
	RangedForIteratorType end() { return RangedForIteratorType(*this, int32(Slots.size())); }
	RangedForConstIteratorType end() const { return RangedForConstIteratorType(*this, int32(Slots.size())); }

private:
	// All adds end here, the map's too. NewElement must not be part of this set, since the
	// matching element is destroyed before NewElement is moved in.
	FSetElementId AddElement(ElementType&& NewElement, bool* bIsAlreadyInSetPtr)
	{
		const uint32 KeyHash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(NewElement));
		if constexpr (!KeyFuncs::bAllowDuplicateKeys)
		{
			const int32 Existing = FindIndexByHash(KeyHash, KeyFuncs::GetSetKey(NewElement));
			if (Existing != INDEX_NONE)
			{
				// The engine relocates the new element over the old one: same slot, key and value replaced.
				Slots[Existing].Element.reset();
				// KeyHash and the chain link stay as they are, because a match requires the same
				// hash.
				Slots[Existing].Element.emplace(MoveTemp(NewElement));
				SetAlreadyInSet(bIsAlreadyInSetPtr, true);
				return FSetElementId::FromInteger(Existing);
			}
		}
		const int32 Index = AllocateSlot();
		Slots[Index].Element.emplace(MoveTemp(NewElement));
		// Has to be set before LinkIntoBucket, which picks the bucket from it.
		Slots[Index].KeyHash = KeyHash;
		LinkIntoBucket(Index);
		SetAlreadyInSet(bIsAlreadyInSetPtr, false);
		return FSetElementId::FromInteger(Index);
	}

	static void SetAlreadyInSet(bool* bIsAlreadyInSetPtr, bool bValue)
	{
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = bValue;
		}
	}

	// Most recently freed hole first.
	int32 AllocateSlot()
	{
		// Removing slot 1 and then slot 3 makes the next add use 3 and the one after it use 1.
		// Without holes a new slot goes on the end.
		if (NumFree > 0)
		{
			const int32 Index = FirstFree;
			FirstFree = Slots[Index].NextFree;
			--NumFree;
			Slots[Index].NextFree = INDEX_NONE;
			return Index;
		}
		Slots.emplace_back();
		return int32(Slots.size()) - 1;
	}

	void RemoveSlot(int32 Index)
	{
		// Must come before the element is destroyed: lookups dereference the element of each slot
		// whose hash matches, so a hole may not stay in a chain.
		UnlinkFromBucket(Index);
		Slots[Index].Element.reset();
		// Pushes the hole on the front of the free list, which is what makes the latest one be
		// filled first.
		Slots[Index].NextFree = FirstFree;
		FirstFree = Index;
		++NumFree;
	}

	int32 FindIndex(KeyInitType Key) const
	{
		// Spares hashing the key when there is nothing to find.
		if (Buckets.empty() || Num() == 0)
		{
			return INDEX_NONE;
		}
		return FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key);
	}

	int32 FindIndexByHash(uint32 KeyHash, KeyInitType Key) const
	{
		// AddElement calls this directly, and a new or emptied set has no buckets to index yet.
		if (Buckets.empty())
		{
			return INDEX_NONE;
		}
		for (int32 Index = Buckets[BucketOf(KeyHash)]; Index != INDEX_NONE; Index = Slots[Index].HashNext)
		{
			const FSlot& Slot = Slots[Index];
			// The cheap hash comparison comes first; Matches then settles keys that differ but
			// share a hash.
			if (Slot.KeyHash == KeyHash && KeyFuncs::Matches(KeyFuncs::GetSetKey(*Slot.Element), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// The mask equals a modulo only because the bucket count is a power of two: with 8 buckets,
	// hash 29 gives 29 & 7 = 5.
	SIZE_T BucketOf(uint32 KeyHash) const { return SIZE_T(KeyHash) & (Buckets.size() - 1); }

	void LinkIntoBucket(int32 Index)
	{
		// Said outright, though Num() is at least one here: the bucket index below needs buckets to exist.
		if (Buckets.empty() || SIZE_T(Num()) > Buckets.size())
		{
			// Num() already counts the new element, so the ninth one finds 8 buckets and makes
			// them 16. Rehash links every element, this one included, hence the return.
			Rehash();
			return;
		}
		const SIZE_T Bucket = BucketOf(Slots[Index].KeyHash);
		Slots[Index].HashNext = Buckets[Bucket];
		Buckets[Bucket] = Index;
	}

	void UnlinkFromBucket(int32 Index)
	{
		// Link points at the index leading to the current slot, in the bucket or in a HashNext, so
		// the head of a chain is unlinked like the rest.
		int32* Link = &Buckets[BucketOf(Slots[Index].KeyHash)];
		while (*Link != INDEX_NONE)
		{
			if (*Link == Index)
			{
				*Link = Slots[Index].HashNext;
				Slots[Index].HashNext = INDEX_NONE;
				return;
			}
			Link = &Slots[*Link].HashNext;
		}
	}

	// Buckets are a power of two, at least as many as elements.
	void Rehash()
	{
		// Starts at 8 and doubles until it covers Num(): 20 elements give 32 buckets.
		SIZE_T NumBuckets = 8;
		while (NumBuckets < SIZE_T(Num()))
		{
			NumBuckets *= 2;
		}
		Buckets.assign(NumBuckets, INDEX_NONE);
		// Uses the stored hashes, so KeyHash must be right for every element beforehand. Old
		// HashNext values are overwritten as each element goes to the front of its chain.
		for (int32 Index = 0; Index < int32(Slots.size()); ++Index)
		{
			if (!Slots[Index].Element.has_value())
			{
				continue;
			}
			const SIZE_T Bucket = BucketOf(Slots[Index].KeyHash);
			Slots[Index].HashNext = Buckets[Bucket];
			Buckets[Bucket] = Index;
		}
	}

	// Compacts, then orders the elements by a comparison of whole elements.
	template<typename ElementPredicateType>
	void SortElements(const ElementPredicateType& ElementPredicate)
	{
		// Leaves every slot filled, so the loops below can dereference each Element and match
		// Sorted to Slots index by index.
		CompactStable();
		std::vector<ElementType> Sorted;
		Sorted.reserve(Slots.size());
		for (FSlot& Slot : Slots)
		{
			Sorted.push_back(MoveTemp(*Slot.Element));
		}
		std::stable_sort(Sorted.begin(), Sorted.end(), ElementPredicate);
		for (SIZE_T Index = 0; Index < Sorted.size(); ++Index)
		{
			Slots[Index].Element.emplace(MoveTemp(Sorted[Index]));
			// The slot now holds a different element, so the hash is computed again; Rehash relies
			// on it.
			Slots[Index].KeyHash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(*Slots[Index].Element));
		}
		Rehash();
	}

	std::vector<FSlot> Slots;
	std::vector<int32> Buckets;
	// Head of the list of holes, INDEX_NONE when there are none.
	int32 FirstFree = INDEX_NONE;
	// Length of that list. Num() is derived from it, so it has to change together with the list.
	int32 NumFree = 0;
};
