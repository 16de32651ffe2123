// TArray: a contiguous, growable array with the engine's API and semantics. Out-of-range access is fatal,
// Remove removes every equal item keeping order, and arrays of pointers sort by their pointees.
//
// Unlike the engine, elements are moved with their move constructors rather than memcpy (std::string inside
// FString is not bitwise relocatable), and Sort is stable.
#pragma once

#include "CoreTypes.h"
#include "Containers/ContainersFwd.h"
#include "Headless/Fatal.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Sorting.h"
#include "Templates/UnrealTemplate.h"
#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>

// The iterator of range-for loops: reports (once per element type) a loop body that adds or removes elements,
// since that leaves the loop reading a stale buffer.
template<typename ElementType>
class TCheckedPointerIterator
{
public:
	// InNum is taken by reference because its address is kept: the iterator watches the array's
	// own count, so the array must outlive it. The value copied into InitialNum is the count at
	// the start of the loop.
	TCheckedPointerIterator(const int32& InNum, ElementType* InPtr)
		: Ptr(InPtr)
		, CurrentNum(&InNum)
		, InitialNum(InNum)
	{
	}

	ElementType& operator*() const { return *Ptr; }
	ElementType* operator->() const { return Ptr; }

	TCheckedPointerIterator& operator++()
	{
		++Ptr;
		return *this;
	}

	TCheckedPointerIterator& operator--()
	{
		--Ptr;
		return *this;
	}

	// Range-for evaluates this before every pass, which makes it the place to compare the live
	// count with the starting one. The ensure only reports; the result still depends on the
	// pointers alone, so the loop runs on to the end pointer it took at the start.
	bool operator!=(const TCheckedPointerIterator& Rhs) const
	{
		ensureMsgf(*CurrentNum == InitialNum, TEXT("Array has changed during ranged-for iteration!"));
		return Ptr != Rhs.Ptr;
	}

	// Written through operator!= so that an equality test makes the same check for a changed
	// count.
	bool operator==(const TCheckedPointerIterator& Rhs) const { return !(*this != Rhs); }

private:
	ElementType* Ptr;
	const int32* CurrentNum;
	int32 InitialNum;
};

// The iterator of CreateIterator(): an index into the container, so removing the current element is allowed.
template<typename ContainerType, typename ElementType, typename SizeType>
class TIndexedContainerIterator
{
public:
	// Holds a pointer to the container and an index, never an element address, so growing the
	// container's buffer does not invalidate it. StartIndex is not checked here; a bad index shows
	// up in operator bool or when the element is read.
	explicit TIndexedContainerIterator(ContainerType& InContainer, SizeType StartIndex = 0)
		: Container(&InContainer)
		, Index(StartIndex)
	{
	}

	TIndexedContainerIterator& operator++()
	{
		++Index;
		return *this;
	}
	TIndexedContainerIterator operator++(int)
	{
		TIndexedContainerIterator Previous(*this);
		++Index;
		return Previous;
	}
	TIndexedContainerIterator& operator--()
	{
		--Index;
		return *this;
	}
	TIndexedContainerIterator operator--(int)
	{
		TIndexedContainerIterator Previous(*this);
		--Index;
		return Previous;
	}
	TIndexedContainerIterator& operator+=(SizeType Offset)
	{
		Index += Offset;
		return *this;
	}
	TIndexedContainerIterator& operator-=(SizeType Offset)
	{
		Index -= Offset;
		return *this;
	}
	TIndexedContainerIterator operator+(SizeType Offset) const
	{
		TIndexedContainerIterator Result(*this);
		return Result += Offset;
	}
	TIndexedContainerIterator operator-(SizeType Offset) const
	{
		TIndexedContainerIterator Result(*this);
		return Result -= Offset;
	}

	// Goes through the container's operator[], so for a TArray reading past the end, or right
	// after removing element 0, is fatal.
	ElementType& operator*() const { return (*Container)[Index]; }
	ElementType* operator->() const { return &(*Container)[Index]; }

	// False on both sides of the valid range, so the same test ends a forward loop at Num() and a
	// backward loop at -1.
	explicit operator bool() const { return Container->IsValidIndex(Index); }
	bool operator!() const { return !(bool)*this; }

	SizeType GetIndex() const { return Index; }
	void Reset() { Index = 0; }
	// Leaves the index one past the last element, so a backward loop must decrement once before it
	// reads.
	void SetToEnd() { Index = Container->Num(); }

	// The loop's ++ then lands on the element that followed the removed one.
	void RemoveCurrent()
	{
		// Removing element 0 leaves Index at -1 until the loop's ++ brings it back to 0, so the
		// current element must not be read between the two.
		Container->RemoveAt(Index);
		--Index;
	}
	void RemoveCurrentSwap()
	{
		// The hole is filled from the end of the container, so stepping back makes the loop's ++
		// land on the element that was moved in, which has not been visited yet in a forward loop.
		Container->RemoveAtSwap(Index);
		--Index;
	}

	bool operator==(const TIndexedContainerIterator& Rhs) const { return Container == Rhs.Container && Index == Rhs.Index; }
	bool operator!=(const TIndexedContainerIterator& Rhs) const { return !(*this == Rhs); }

private:
	ContainerType* Container;
	SizeType Index;
};

// Slots [0, ArrayNum) hold constructed elements and slots [ArrayNum, ArrayMax) are raw memory;
// methods restore this before they return, except the Uninitialized ones, which leave construction
// to the caller. InAllocatorType only distinguishes types: memory comes from std::allocator
// whatever it is, which is why arrays with different allocator types can hand buffers to each
// other.
template<typename InElementType, typename InAllocatorType>
class TArray
{
	// Lets the constructor that moves from an array with another allocator type reach that array's
	// private fields.
	template<typename, typename>
	friend class TArray;

public:
	using ElementType = InElementType;
	using AllocatorType = InAllocatorType;
	using SizeType = int32;
	using TIterator = TIndexedContainerIterator<TArray, ElementType, int32>;
	using TConstIterator = TIndexedContainerIterator<const TArray, const ElementType, int32>;
	using RangedForIteratorType = TCheckedPointerIterator<ElementType>;
	using RangedForConstIteratorType = TCheckedPointerIterator<const ElementType>;

	TArray() = default;

	// Elements of an initializer list are const, so they are copied, not moved. The same holds for
	// the other overloads that take a list.
	TArray(std::initializer_list<ElementType> InitList)
	{
		AppendCopies(InitList.begin(), int32(InitList.size()));
	}

	TArray(const ElementType* Ptr, int32 Count)
	{
		check(Ptr != nullptr || Count == 0);
		AppendCopies(Ptr, Count);
	}

	// Capacity is not copied. It follows the growth policy for the number of elements, so copying
	// 10 elements allocates room for 29.
	TArray(const TArray& Other)
	{
		AppendCopies(Other.Data, Other.ArrayNum);
	}

	TArray(const TArray& Other, int32 ExtraSlack)
	{
		// Reserve allocates exactly the requested number, so the append below finds enough room
		// and does not apply the growth policy on top.
		Reserve(Other.ArrayNum + ExtraSlack);
		AppendCopies(Other.Data, Other.ArrayNum);
	}

	// Arrays of other element types or allocators convert explicitly, as in the engine.
	template<typename OtherElementType, typename OtherAllocator>
		requires(std::is_constructible_v<InElementType, const OtherElementType&>)
	explicit TArray(const TArray<OtherElementType, OtherAllocator>& Other)
	{
		AppendCopies(Other.GetData(), Other.Num());
	}

	TArray(TArray&& Other) noexcept
		: Data(Other.Data)
		, ArrayNum(Other.ArrayNum)
		, ArrayMax(Other.ArrayMax)
	{
		// The buffer now belongs to this array. Clearing all three fields leaves the source a
		// valid empty array whose destructor frees nothing.
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	template<typename OtherAllocator>
		requires(!std::is_same_v<OtherAllocator, InAllocatorType>)
	explicit TArray(TArray<InElementType, OtherAllocator>&& Other) noexcept
		: Data(Other.Data)
		, ArrayNum(Other.ArrayNum)
		, ArrayMax(Other.ArrayMax)
	{
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	~TArray()
	{
		// Elements go first, while the buffer still exists, and the buffer is then released with
		// the capacity it was allocated with.
		DestructRange(0, ArrayNum);
		Deallocate(Data, ArrayMax);
	}

	TArray& operator=(const TArray& Other)
	{
		if (this != &Other)
		{
			AssignCopies(Other.Data, Other.ArrayNum);
		}
		return *this;
	}

	template<typename OtherAllocator>
		requires(!std::is_same_v<OtherAllocator, InAllocatorType>)
	TArray& operator=(const TArray<InElementType, OtherAllocator>& Other)
	{
		AssignCopies(Other.GetData(), Other.Num());
		return *this;
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		// Without this test a self-move would destroy the elements and free the buffer before
		// taking it over again.
		if (this != &Other)
		{
			DestructRange(0, ArrayNum);
			Deallocate(Data, ArrayMax);
			Data = Other.Data;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.Data = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		AssignCopies(InitList.begin(), int32(InitList.size()));
		return *this;
	}

	// ---- Size and access ---------------------------------------------------------------------------------------

	FORCEINLINE int32 Num() const { return ArrayNum; }
	FORCEINLINE int32 Max() const { return ArrayMax; }
	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }
	FORCEINLINE int32 GetSlack() const { return ArrayMax - ArrayNum; }
	FORCEINLINE ElementType* GetData() { return Data; }
	FORCEINLINE const ElementType* GetData() const { return Data; }
	static constexpr uint32 GetTypeSize() { return sizeof(ElementType); }
	// Counts the whole capacity, slack included, but not memory that the elements own themselves.
	SIZE_T GetAllocatedSize() const { return SIZE_T(ArrayMax) * sizeof(ElementType); }

	void CheckInvariants() const
	{
		checkSlow((ArrayNum >= 0) & (ArrayMax >= ArrayNum));
	}

	FORCEINLINE void RangeCheck(int32 Index) const
	{
		if (UNLIKELY(!IsValidIndex(Index)))
		{
			::Headless::FatalErrorf("Array index out of bounds: %d from an array of size %d", Index, ArrayNum);
		}
	}

	FORCEINLINE ElementType& operator[](int32 Index)
	{
		RangeCheck(Index);
		return Data[Index];
	}

	FORCEINLINE const ElementType& operator[](int32 Index) const
	{
		RangeCheck(Index);
		return Data[Index];
	}

	// Counts back from the end: with 5 elements Last(0) is index 4 and Last(1) is index 3. On an
	// empty array the computed index is -1, so the range check is fatal.
	ElementType& Last(int32 IndexFromTheEnd = 0)
	{
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return Data[ArrayNum - IndexFromTheEnd - 1];
	}

	const ElementType& Last(int32 IndexFromTheEnd = 0) const
	{
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return Data[ArrayNum - IndexFromTheEnd - 1];
	}

	ElementType& Top() { return Last(); }
	const ElementType& Top() const { return Last(); }

	// ---- Adding ------------------------------------------------------------------------------------------------

	template<typename... ArgsType>
	int32 Emplace(ArgsType&&... Args)
	{
		// The index is fixed before anything is built and is also the return value. ArrayNum rises
		// only once the element is constructed.
		const int32 Index = ArrayNum;
		// With slack left nothing moves, so existing pointers into the array stay valid. Without
		// it the whole buffer is replaced and they all dangle.
		if (ArrayNum < ArrayMax)
		{
			::new ((void*)(Data + Index)) ElementType(Forward<ArgsType>(Args)...);
		}
		else
		{
			// The arguments may live in the current buffer: build the element before the old buffer goes.
			const int32 NewMax = CalculateSlackGrow(ArrayNum + 1);
			ElementType* NewData = Allocate(NewMax);
			::new ((void*)(NewData + Index)) ElementType(Forward<ArgsType>(Args)...);
			// Runs after the new element exists, since moving the old elements out would empty an
			// argument that refers to one of them.
			RelocateInto(NewData, Data, ArrayNum);
			Deallocate(Data, ArrayMax);
			Data = NewData;
			ArrayMax = NewMax;
		}
		++ArrayNum;
		return Index;
	}

	template<typename... ArgsType>
	ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		// The reference is formed from Data after the add, and it is good only until the next
		// change that moves elements or the buffer.
		const int32 Index = Emplace(Forward<ArgsType>(Args)...);
		return Data[Index];
	}

	FORCEINLINE int32 Add(const ElementType& Item) { return Emplace(Item); }
	FORCEINLINE int32 Add(ElementType&& Item) { return Emplace(MoveTempIfPossible(Item)); }
	ElementType& Add_GetRef(const ElementType& Item) { return Emplace_GetRef(Item); }
	ElementType& Add_GetRef(ElementType&& Item) { return Emplace_GetRef(MoveTempIfPossible(Item)); }
	void Push(const ElementType& Item) { Add(Item); }
	void Push(ElementType&& Item) { Add(MoveTempIfPossible(Item)); }

	// Appends only when no equal item is there; either way returns the item's index.
	int32 AddUnique(const ElementType& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}

	int32 AddUnique(ElementType&& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(MoveTempIfPossible(Item));
	}

	// Value-initialises the new elements (the engine zero-fills arithmetic types and default-initialises others).
	int32 AddDefaulted(int32 Count = 1)
	{
		const int32 Index = AddUninitialized(Count);
		for (int32 Offset = 0; Offset < Count; ++Offset)
		{
			::new ((void*)(Data + Index + Offset)) ElementType();
		}
		return Index;
	}

	// The index first: Data moves when the add grows the allocation.
	ElementType& AddDefaulted_GetRef()
	{
		const int32 Index = AddDefaulted();
		return Data[Index];
	}

	// Zero-fills plain data as the engine does; types that own resources are value-initialised instead.
	int32 AddZeroed(int32 Count = 1)
	{
		const int32 Index = AddUninitialized(Count);
		ZeroConstruct(Index, Count);
		return Index;
	}

	ElementType& AddZeroed_GetRef()
	{
		const int32 Index = AddZeroed();
		return Data[Index];
	}

	// As in the engine, the new slots hold no constructed element: the caller constructs them in place.
	int32 AddUninitialized(int32 Count = 1)
	{
		// A negative count would lower ArrayNum without destroying the elements it drops.
		check(Count >= 0);
		const int32 Index = ArrayNum;
		EnsureCapacity(ArrayNum + Count);
		// The new slots count as elements from here on, so they must be constructed before
		// anything reads, moves or destroys them.
		ArrayNum += Count;
		return Index;
	}

	template<typename... ArgsType>
	void EmplaceAt(int32 Index, ArgsType&&... Args)
	{
		// Index may equal ArrayNum, in which case nothing shifts and the element is appended.
		check((Index >= 0) & (Index <= ArrayNum));
		// Built before the gap opens because the arguments may refer to elements of this array,
		// which OpenGap moves or relocates to another buffer. The finished item is then moved into
		// the gap.
		ElementType Item(Forward<ArgsType>(Args)...);
		OpenGap(Index, 1);
		::new ((void*)(Data + Index)) ElementType(MoveTemp(Item));
	}

	template<typename... ArgsType>
	ElementType& EmplaceAt_GetRef(int32 Index, ArgsType&&... Args)
	{
		EmplaceAt(Index, Forward<ArgsType>(Args)...);
		return Data[Index];
	}

	int32 Insert(const ElementType& Item, int32 Index)
	{
		EmplaceAt(Index, Item);
		return Index;
	}

	int32 Insert(ElementType&& Item, int32 Index)
	{
		EmplaceAt(Index, MoveTempIfPossible(Item));
		return Index;
	}

	ElementType& Insert_GetRef(const ElementType& Item, int32 Index) { return EmplaceAt_GetRef(Index, Item); }
	ElementType& Insert_GetRef(ElementType&& Item, int32 Index) { return EmplaceAt_GetRef(Index, MoveTempIfPossible(Item)); }

	int32 Insert(const ElementType* Ptr, int32 Count, int32 Index)
	{
		check((Index >= 0) & (Index <= ArrayNum));
		check(Ptr != nullptr || Count == 0);
		if (Count == 0)
		{
			return Index;
		}
		// Opening the gap would move the source elements away from Ptr, so they are copied out
		// first. The copy has its own buffer, so the nested call takes the direct path.
		if (IsInsideStorage(Ptr))
		{
			const TArray Copy(Ptr, Count);
			return Insert(Copy.Data, Count, Index);
		}
		OpenGap(Index, Count);
		for (int32 Offset = 0; Offset < Count; ++Offset)
		{
			::new ((void*)(Data + Index + Offset)) ElementType(Ptr[Offset]);
		}
		return Index;
	}

	template<typename OtherAllocator>
	int32 Insert(const TArray<ElementType, OtherAllocator>& Items, int32 Index)
	{
		// The two arrays may be different types, so their addresses are compared as void pointers.
		// Inserting an array into itself is fatal.
		check((const void*)this != (const void*)&Items);
		return Insert(Items.GetData(), Items.Num(), Index);
	}

	int32 Insert(std::initializer_list<ElementType> InitList, int32 Index)
	{
		return Insert(InitList.begin(), int32(InitList.size()), Index);
	}

	int32 Insert(TArray&& Items, int32 Index)
	{
		check((Index >= 0) & (Index <= ArrayNum));
		check(&Items != this);
		const int32 Count = Items.ArrayNum;
		OpenGap(Index, Count);
		// Relocation ends the lifetime of the source elements as it moves them, so the count of
		// Items must drop to 0 without destroying them again. Items keeps its buffer as slack.
		RelocateInto(Data + Index, Items.Data, Count);
		Items.ArrayNum = 0;
		return Index;
	}

	void InsertDefaulted(int32 Index, int32 Count = 1)
	{
		check((Index >= 0) & (Index <= ArrayNum) & (Count >= 0));
		OpenGap(Index, Count);
		for (int32 Offset = 0; Offset < Count; ++Offset)
		{
			::new ((void*)(Data + Index + Offset)) ElementType();
		}
	}

	ElementType& InsertDefaulted_GetRef(int32 Index)
	{
		InsertDefaulted(Index, 1);
		return Data[Index];
	}

	void InsertZeroed(int32 Index, int32 Count = 1)
	{
		check((Index >= 0) & (Index <= ArrayNum) & (Count >= 0));
		OpenGap(Index, Count);
		ZeroConstruct(Index, Count);
	}

	ElementType& InsertZeroed_GetRef(int32 Index)
	{
		InsertZeroed(Index, 1);
		return Data[Index];
	}

	// Shifts the tail and leaves Count raw slots at Index that already count as elements. The
	// caller must construct them before using the array in any other way.
	void InsertUninitialized(int32 Index, int32 Count = 1)
	{
		check((Index >= 0) & (Index <= ArrayNum) & (Count >= 0));
		OpenGap(Index, Count);
	}

	// Appending an array to itself is fatal, as in the engine.
	template<typename OtherElementType, typename OtherAllocator>
	void Append(const TArray<OtherElementType, OtherAllocator>& Source)
	{
		check((const void*)this != (const void*)&Source);
		AppendCopies(Source.GetData(), Source.Num());
	}

	void Append(TArray&& Source)
	{
		check(this != &Source);
		EnsureCapacity(ArrayNum + Source.ArrayNum);
		RelocateInto(Data + ArrayNum, Source.Data, Source.ArrayNum);
		ArrayNum += Source.ArrayNum;
		// The source elements were already destroyed by the relocation. Setting the count to 0
		// first keeps Empty from destroying them a second time, so it only frees the buffer.
		Source.ArrayNum = 0;
		Source.Empty();
	}

	void Append(const ElementType* Ptr, int32 Count)
	{
		check(Ptr != nullptr || Count == 0);
		// Growing would free the buffer Ptr points into, so a range from this array is copied out
		// first. A null Ptr is never inside the storage.
		if (IsInsideStorage(Ptr))
		{
			const TArray Copy(Ptr, Count);
			AppendCopies(Copy.Data, Copy.ArrayNum);
			return;
		}
		AppendCopies(Ptr, Count);
	}

	void Append(std::initializer_list<ElementType> InitList)
	{
		AppendCopies(InitList.begin(), int32(InitList.size()));
	}

	template<typename OtherAllocator>
	TArray& operator+=(const TArray<ElementType, OtherAllocator>& Other)
	{
		Append(Other);
		return *this;
	}

	TArray& operator+=(TArray&& Other)
	{
		Append(MoveTemp(Other));
		return *this;
	}

	TArray& operator+=(std::initializer_list<ElementType> InitList)
	{
		Append(InitList);
		return *this;
	}

	void Init(const ElementType& Element, int32 Number)
	{
		// Element may live in this array and would be destroyed by Empty, so a copy is taken
		// first. Empty then sets the capacity to exactly Number, and the loop never reallocates.
		const ElementType Copy(Element);
		Empty(Number);
		for (int32 Index = 0; Index < Number; ++Index)
		{
			Emplace(Copy);
		}
	}

	// ---- Removing ----------------------------------------------------------------------------------------------

	ElementType Pop(bool bAllowShrinking = true)
	{
		// Makes popping an empty array fatal before the last element is touched.
		RangeCheck(0);
		// Only the value is moved out. The element left behind is still constructed, and RemoveAt
		// destroys it.
		ElementType Result = MoveTempIfPossible(Data[ArrayNum - 1]);
		RemoveAt(ArrayNum - 1, 1, bAllowShrinking);
		return Result;
	}

	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		check((Count >= 0) & (Index >= 0) & (Index + Count <= ArrayNum));
		if (Count == 0)
		{
			return;
		}
		// Once the range is destroyed its slots are raw, and the tail is moved down one element at
		// a time from the front. Front to back matters: removing 1 element at index 1 of 4 moves 2
		// to 1 and then 3 to 2, so each target is already vacant.
		DestructRange(Index, Count);
		for (int32 From = Index + Count; From < ArrayNum; ++From)
		{
			RelocateOne(Data + From - Count, Data + From);
		}
		ArrayNum -= Count;
		ShrinkIfAllowed(bAllowShrinking);
	}

	// Fills the hole from the end of the array instead of shifting: O(Count), order not kept.
	void RemoveAtSwap(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		check((Count >= 0) & (Index >= 0) & (Index + Count <= ArrayNum));
		if (Count == 0)
		{
			return;
		}
		DestructRange(Index, Count);
		const int32 NumAfterHole = ArrayNum - (Index + Count);
		// Moves no more than lie behind the hole. With 10 elements, removing 3 at index 2 moves
		// elements 7, 8 and 9 to 2, 3 and 4; removing 3 at index 6 leaves only element 9 behind
		// the hole, which moves to 6.
		const int32 NumToMove = NumAfterHole < Count ? NumAfterHole : Count;
		for (int32 Offset = 0; Offset < NumToMove; ++Offset)
		{
			RelocateOne(Data + Index + Offset, Data + ArrayNum - NumToMove + Offset);
		}
		ArrayNum -= Count;
		ShrinkIfAllowed(bAllowShrinking);
	}

	// Removes every element equal to Item, keeping the order of the rest; returns how many went.
	int32 Remove(const ElementType& Item)
	{
		return WithStableItem(Item, [this](const ElementType& Stable)
		{
			return RemoveAll([&Stable](const ElementType& Element) { return Element == Stable; });
		});
	}

	// Removes only the first equal item. Item is not read after the search, so it may be an
	// element of this array and needs no copy.
	int32 RemoveSingle(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	int32 RemoveSwap(const ElementType& Item, bool bAllowShrinking = true)
	{
		return WithStableItem(Item, [this, bAllowShrinking](const ElementType& Stable)
		{
			return RemoveAllSwap([&Stable](const ElementType& Element) { return Element == Stable; }, bAllowShrinking);
		});
	}

	int32 RemoveSingleSwap(const ElementType& Item, bool bAllowShrinking = true)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index, 1, bAllowShrinking);
		return 1;
	}

	// Removes the elements the predicate accepts (each is tested once, in order), keeping the order of the rest.
	template<typename PredicateType>
	int32 RemoveAll(const PredicateType& Predicate)
	{
		// Compacts in one pass: rejected elements are destroyed in place and kept ones move down
		// to WriteIndex. For {1, 2, 3, 2} without the 2s, 3 moves from index 2 to 1, the count
		// becomes 2 and 2 is returned. ArrayNum is stale and destroyed slots lie in between during
		// the pass, so the predicate must not use the array. Capacity is kept.
		const int32 OriginalNum = ArrayNum;
		int32 WriteIndex = 0;
		for (int32 ReadIndex = 0; ReadIndex < OriginalNum; ++ReadIndex)
		{
			if (Predicate(Data[ReadIndex]))
			{
				Data[ReadIndex].~ElementType();
				continue;
			}
			if (WriteIndex != ReadIndex)
			{
				RelocateOne(Data + WriteIndex, Data + ReadIndex);
			}
			++WriteIndex;
		}
		ArrayNum = WriteIndex;
		return OriginalNum - WriteIndex;
	}

	template<typename PredicateType>
	int32 RemoveAllSwap(const PredicateType& Predicate, bool bAllowShrinking = true)
	{
		const int32 OriginalNum = ArrayNum;
		for (int32 Index = 0; Index < ArrayNum;)
		{
			if (Predicate(Data[Index]))
			{
				// Index stays put because the element moved in from the end has not been tested
				// yet. Shrinking is turned off here so that the buffer is resized at most once,
				// after the loop.
				RemoveAtSwap(Index, 1, false);
				continue;
			}
			++Index;
		}
		ShrinkIfAllowed(bAllowShrinking);
		return OriginalNum - ArrayNum;
	}

	// Destroys all elements and makes the capacity exactly Slack, whether that is more or less
	// than before. With the default of 0 the buffer is freed.
	void Empty(int32 Slack = 0)
	{
		check(Slack >= 0);
		DestructRange(0, ArrayNum);
		ArrayNum = 0;
		if (ArrayMax != Slack)
		{
			ResizeTo(Slack);
		}
	}

	// Unlike Empty, keeps the present buffer when it is large enough, which suits an array that is
	// refilled repeatedly. It never reduces the capacity.
	void Reset(int32 NewSize = 0)
	{
		if (NewSize > ArrayMax)
		{
			Empty(NewSize);
			return;
		}
		DestructRange(0, ArrayNum);
		ArrayNum = 0;
	}

	// Allocates exactly Number, without the extra room of the growth policy, and never lowers the
	// capacity. The element count does not change.
	void Reserve(int32 Number)
	{
		check(Number >= 0);
		if (Number > ArrayMax)
		{
			ResizeTo(Number);
		}
	}

	void Shrink()
	{
		if (ArrayMax != ArrayNum)
		{
			ResizeTo(ArrayNum);
		}
	}

	// Growing goes through the growth policy, so SetNum(10) on an array with no buffer allocates
	// room for 29. An unchanged size ends up as a removal of 0 elements, which returns at once
	// without shrinking.
	void SetNum(int32 NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
			return;
		}
		RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
	}

	void SetNumZeroed(int32 NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
			return;
		}
		RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
	}

	// When growing, the added slots are raw and the caller must construct them. When shrinking,
	// the dropped elements are destroyed as usual.
	void SetNumUninitialized(int32 NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddUninitialized(NewNum - ArrayNum);
			return;
		}
		RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
	}

	void Swap(int32 FirstIndexToSwap, int32 SecondIndexToSwap)
	{
		check((FirstIndexToSwap >= 0) && (SecondIndexToSwap >= 0));
		check((ArrayNum > FirstIndexToSwap) && (ArrayNum > SecondIndexToSwap));
		if (FirstIndexToSwap != SecondIndexToSwap)
		{
			::Swap(Data[FirstIndexToSwap], Data[SecondIndexToSwap]);
		}
	}

	// Swaps through the elements' own swap or move operations, not byte by byte, and checks both
	// indices.
	void SwapMemory(int32 FirstIndexToSwap, int32 SecondIndexToSwap) { Swap(FirstIndexToSwap, SecondIndexToSwap); }

	// ---- Searching ---------------------------------------------------------------------------------------------

	int32 Find(const ElementType& Item) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// Index is written on failure too: it becomes INDEX_NONE.
	bool Find(const ElementType& Item, int32& Index) const
	{
		Index = Find(Item);
		return Index != INDEX_NONE;
	}

	int32 FindLast(const ElementType& Item) const
	{
		for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool FindLast(const ElementType& Item, int32& Index) const
	{
		Index = FindLast(Item);
		return Index != INDEX_NONE;
	}

	// Searches backwards through the first Count elements only, so the result is below Count.
	// Passing an earlier result as Count continues the search before that match.
	template<typename PredicateType>
	int32 FindLastByPredicate(PredicateType Predicate, int32 Count) const
	{
		check(Count >= 0 && Count <= ArrayNum);
		for (int32 Index = Count - 1; Index >= 0; --Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename PredicateType>
	int32 FindLastByPredicate(PredicateType Predicate) const
	{
		return FindLastByPredicate(Predicate, ArrayNum);
	}

	// Key may be of any type that an element can be compared with using ==, so no temporary
	// element has to be built.
	template<typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Key)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename PredicateType>
	int32 IndexOfByPredicate(PredicateType Predicate) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// The pointer refers straight into the buffer and is null when nothing matches. Adding or
	// removing elements can leave it dangling.
	template<typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const int32 Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename KeyType>
	const ElementType* FindByKey(const KeyType& Key) const
	{
		const int32 Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename PredicateType>
	ElementType* FindByPredicate(PredicateType Predicate)
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				return Data + Index;
			}
		}
		return nullptr;
	}

	template<typename PredicateType>
	const ElementType* FindByPredicate(PredicateType Predicate) const
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename ComparisonType>
	bool Contains(const ComparisonType& Item) const
	{
		return IndexOfByKey(Item) != INDEX_NONE;
	}

	template<typename PredicateType>
	bool ContainsByPredicate(PredicateType Predicate) const
	{
		return IndexOfByPredicate(Predicate) != INDEX_NONE;
	}

	// Copies the accepted elements in their present order, so the element type must be copyable.
	// This array is left unchanged.
	template<typename PredicateType>
	TArray FilterByPredicate(PredicateType Predicate) const
	{
		TArray Result;
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				Result.Add(Data[Index]);
			}
		}
		return Result;
	}

	// ---- Sorting -----------------------------------------------------------------------------------------------

	// Pointer elements sort by their pointees (*A < *B), as in the engine.
	void Sort() { Sort(TLess<>()); }

	template<typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		StableSort(Predicate);
	}

	void StableSort() { StableSort(TLess<>()); }

	template<typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		if (ArrayNum < 2)
		{
			return;
		}
		// The wrapper passes pointees instead of pointers to the predicate when elements are
		// pointers, so a predicate for such an array takes references. The predicate must be a
		// strict ordering: false for equal elements.
		std::stable_sort(Data, Data + ArrayNum, TDereferenceWrapper<ElementType, PredicateType>(Predicate));
	}

	// ---- Comparison and iteration ------------------------------------------------------------------------------

	bool operator==(const TArray& Other) const
	{
		// Only counts and elements matter; two arrays with different capacities can be equal.
		if (ArrayNum != Other.ArrayNum)
		{
			return false;
		}
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (!(Data[Index] == Other.Data[Index]))
			{
				return false;
			}
		}
		return true;
	}

	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// Passes the ArrayNum field itself, not a copy, so the iterator can see the count change
	// during the loop.
	RangedForIteratorType begin() { return RangedForIteratorType(ArrayNum, Data); }
	RangedForConstIteratorType begin() const { return RangedForConstIteratorType(ArrayNum, Data); }
	RangedForIteratorType end() { return RangedForIteratorType(ArrayNum, Data + ArrayNum); }
	RangedForConstIteratorType end() const { return RangedForConstIteratorType(ArrayNum, Data + ArrayNum); }

private:
	static ElementType* Allocate(int32 Count)
	{
		// A count of 0 gives no buffer, so Data is null exactly when ArrayMax is 0. The memory
		// returned is raw.
		return Count > 0 ? std::allocator<ElementType>().allocate(SIZE_T(Count)) : nullptr;
	}

	// Count must be the capacity the buffer was allocated with, as std::allocator requires, so
	// callers pass ArrayMax before overwriting it.
	static void Deallocate(ElementType* Buffer, int32 Count)
	{
		if (Buffer)
		{
			std::allocator<ElementType>().deallocate(Buffer, SIZE_T(Count));
		}
	}

	// The engine's growth policy: 4 elements first, then about 1.375x plus 16.
	int32 CalculateSlackGrow(int32 NumElements) const
	{
		// Computed in 64 bits because the product and the sum can exceed int32 before the limit is
		// tested. Starting without a buffer, a first element gives a capacity of 4; the fifth then
		// asks for 5 + 15/8 + 16 = 22, and the 23rd for 23 + 69/8 + 16 = 47.
		constexpr int64 FirstGrow = 4;
		constexpr int64 ConstantGrow = 16;
		int64 Grow = FirstGrow;
		if (ArrayMax || NumElements > FirstGrow)
		{
			Grow = int64(NumElements) + 3 * int64(NumElements) / 8 + ConstantGrow;
		}
		if (Grow > MAX_int32)
		{
			::Headless::FatalErrorf("Trying to resize TArray to an invalid size of %lld", Grow);
		}
		return int32(Grow);
	}

	// The engine's shrink policy: give memory back only when the slack is large.
	void ShrinkIfAllowed(bool bAllowShrinking)
	{
		if (!bAllowShrinking)
		{
			return;
		}
		const int64 SlackElements = int64(ArrayMax) - ArrayNum;
		const bool bTooManySlackBytes = SlackElements * int64(sizeof(ElementType)) >= 16384;
		const bool bTooManySlackElements = 3 * int64(ArrayNum) < 2 * int64(ArrayMax);
		// Needs large slack by bytes or by proportion, and in either case more than 64 spare slots
		// unless the array is empty. With capacity 100, 30 elements leave 70 spare slots and
		// shrink to 30, while 40 leave 60 and keep the buffer. An emptied array gives its buffer
		// back at any size.
		if ((bTooManySlackBytes || bTooManySlackElements) && (SlackElements > 64 || ArrayNum == 0))
		{
			ResizeTo(ArrayNum);
		}
	}

	void EnsureCapacity(int32 RequiredNum)
	{
		if (RequiredNum > ArrayMax)
		{
			ResizeTo(CalculateSlackGrow(RequiredNum));
		}
	}

	// Never below Num(): callers destroy elements first.
	void ResizeTo(int32 NewMax)
	{
		ElementType* NewData = Allocate(NewMax);
		// Null means the new capacity is 0, when there must be no elements left to move.
		if (NewData)
		{
			RelocateInto(NewData, Data, ArrayNum);
		}
		Deallocate(Data, ArrayMax);
		Data = NewData;
		ArrayMax = NewMax;
	}

	// Moves one element into a raw slot and destroys the original, so Dest is constructed and
	// Source raw afterwards. Dest must not hold a live element, since it is overwritten without
	// being destroyed.
	static void RelocateOne(ElementType* Dest, ElementType* Source)
	{
		::new ((void*)Dest) ElementType(MoveTempIfPossible(*Source));
		Source->~ElementType();
	}

	// Dest and Source must not overlap.
	static void RelocateInto(ElementType* Dest, ElementType* Source, int32 Count)
	{
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			// Skips memcpy for an empty range, where either pointer may be null; memcpy requires
			// valid pointers even for a size of 0.
			if (Count > 0)
			{
				std::memcpy((void*)Dest, (const void*)Source, SIZE_T(Count) * sizeof(ElementType));
			}
		}
		else
		{
			for (int32 Index = 0; Index < Count; ++Index)
			{
				RelocateOne(Dest + Index, Source + Index);
			}
		}
	}

	void DestructRange(int32 Index, int32 Count)
	{
		if constexpr (!std::is_trivially_destructible_v<ElementType>)
		{
			for (int32 Offset = 0; Offset < Count; ++Offset)
			{
				Data[Index + Offset].~ElementType();
			}
		}
	}

	void ZeroConstruct(int32 Index, int32 Count)
	{
		// Only types that can be copied as bytes are filled with zeros. Others run their
		// constructor, because zero bytes need not be a valid state for them.
		if constexpr (std::is_trivially_copyable_v<ElementType> && std::is_trivially_destructible_v<ElementType>)
		{
			if (Count > 0)
			{
				std::memset((void*)(Data + Index), 0, SIZE_T(Count) * sizeof(ElementType));
			}
		}
		else
		{
			for (int32 Offset = 0; Offset < Count; ++Offset)
			{
				::new ((void*)(Data + Index + Offset)) ElementType();
			}
		}
	}

	// Moves [Index, Num) up by Count, leaving Count unconstructed slots at Index.
	void OpenGap(int32 Index, int32 Count)
	{
		EnsureCapacity(ArrayNum + Count);
		// Goes from the back so that each element lands in a slot that is raw or already vacated.
		// Opening 2 slots at index 1 of 4 elements moves 3 to 5, 2 to 4 and 1 to 3, leaving slots
		// 1 and 2 raw.
		for (int32 From = ArrayNum - 1; From >= Index; --From)
		{
			RelocateOne(Data + From + Count, Data + From);
		}
		// The gap is counted at once, so callers must construct its slots before the array is used
		// again.
		ArrayNum += Count;
	}

	// Source must not point into this array, since growing frees the old buffer before the copies
	// are made; callers that accept arbitrary pointers test for that first. Elements are converted
	// from SourceType by construction.
	template<typename SourceType>
	void AppendCopies(const SourceType* Source, int32 Count)
	{
		check(Count >= 0);
		EnsureCapacity(ArrayNum + Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			::new ((void*)(Data + ArrayNum + Index)) ElementType(Source[Index]);
		}
		ArrayNum += Count;
	}

	void AssignCopies(const ElementType* Source, int32 Count)
	{
		// A source inside this array would be destroyed before it could be copied. It goes into a
		// separate array first, whose buffer this one then takes over.
		if (IsInsideStorage(Source))
		{
			TArray Copy(Source, Count);
			*this = MoveTemp(Copy);
			return;
		}
		DestructRange(0, ArrayNum);
		ArrayNum = 0;
		if (Count > ArrayMax)
		{
			// Reserves exactly Count when the old buffer is too small, so the append does not add
			// growth slack. A large enough buffer is reused.
			ResizeTo(Count);
		}
		AppendCopies(Source, Count);
	}

	bool IsInsideStorage(const void* Pointer) const
	{
		// std::less orders pointers even when they belong to unrelated objects, which the built-in
		// < does not guarantee. The range tested covers the whole capacity, slack included.
		const std::less<const void*> Less;
		return Data && !Less(Pointer, (const void*)Data) && Less(Pointer, (const void*)(Data + ArrayMax));
	}

	// Removing "every item equal to this one" must not read an item that the removal itself moves.
	template<typename FuncType>
	int32 WithStableItem(const ElementType& Item, FuncType&& Func)
	{
		if (!IsInsideStorage(&Item))
		{
			return Func(Item);
		}
		if constexpr (std::is_copy_constructible_v<ElementType>)
		{
			// The copy lives outside the buffer, so comparisons keep reading the same value while
			// elements are destroyed and moved. Element types that cannot be copied end in the
			// fatal error instead.
			const ElementType Copy(Item);
			return Func(Copy);
		}
		else
		{
			::Headless::FatalError("Attempting to use a container element which already comes from the container being modified");
		}
	}

	ElementType* Data = nullptr;
	int32 ArrayNum = 0;
	int32 ArrayMax = 0;
};

// False for every type except an exact TArray; a const or reference form of one also gives false.
template<typename T>
struct TIsTArray
{
	enum { Value = false };
};

template<typename ElementType, typename AllocatorType>
struct TIsTArray<TArray<ElementType, AllocatorType>>
{
	enum { Value = true };
};

// new(Array) FType(...): constructs a new last element in place, as the engine allows.
template<typename ElementType, typename AllocatorType>
inline void* operator new(SIZE_T Size, TArray<ElementType, AllocatorType>& Array)
{
	// The slot has room for exactly one ElementType, so constructing a larger type in it, such as
	// a derived class, must be stopped.
	check(Size == sizeof(ElementType));
	// The slot is counted before the constructor in the new expression runs, so that constructor
	// must not use the array. The address is taken after the add because the buffer may have
	// moved.
	const int32 Index = Array.AddUninitialized(1);
	return &Array.GetData()[Index];
}

// As above, but the new element goes in at Index and later ones shift up, as in new(Array, 2)
// FType(...).
template<typename ElementType, typename AllocatorType>
inline void* operator new(SIZE_T Size, TArray<ElementType, AllocatorType>& Array, int32 Index)
{
	check(Size == sizeof(ElementType));
	Array.InsertUninitialized(Index, 1);
	return &Array.GetData()[Index];
}
