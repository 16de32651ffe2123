// TMap: a TSet of TPair<Key, Value>, so it shares the engine's order semantics: iteration in insertion order while
// nothing is removed, a removal leaves a hole that the next Add fills (most recent hole first), and Add of a key
// that is already there replaces the pair in its slot. Range-for yields TPair<K, V>& with .Key and .Value.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Containers/Set.h"
#include "Headless/Fatal.h"
#include "Templates/Sorting.h"
#include "Templates/Tuple.h"
#include "Templates/UnrealTemplate.h"
#include <initializer_list>

// Puts a map interface over a TSet of pairs: the key functions make the set hash and compare the
// Key alone, so the Value plays no part in lookup. Adding builds a whole pair and hands it to the
// set's AddElement, which picks the slot; lookups return pointers or references into that slot.
// The set is the map's only state. Its slots live in a vector, so an add can move the pairs, and
// pointers or references taken earlier must not be used after it.
template<typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapKeyFuncs
{
	using KeyInitType = const KeyType&;
	using ElementInitType = const TPair<KeyType, ValueType>&;
	// When false, the set's AddElement first searches for a matching key and replaces that pair;
	// when true it skips the search and takes a new slot.
	static constexpr bool bAllowDuplicateKeys = bInAllowDuplicateKeys;

	static KeyInitType GetSetKey(ElementInitType Element) { return Element.Key; }
	static bool Matches(KeyInitType A, KeyInitType B) { return A == B; }
	// Has to agree with Matches: keys that are equal under == must give the same hash, or a lookup
	// walks the wrong bucket and misses the pair.
	static uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
};

template<typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapHashableKeyFuncs : TDefaultMapKeyFuncs<KeyType, ValueType, bInAllowDuplicateKeys>
{
};

template<typename InKeyType, typename InValueType, typename SetAllocator, typename KeyFuncs>
class TMap
{
	template<typename, typename, typename, typename>
	friend class TMap;

public:
	using KeyType = InKeyType;
	using ValueType = InValueType;
	using ElementType = TPair<KeyType, ValueType>;
	using KeyInitType = typename KeyFuncs::KeyInitType;
	using ValueInitType = const ValueType&;
	using ElementSetType = TSet<ElementType, KeyFuncs, SetAllocator>;

private:
	// One body for both iterators: bConst selects the set iterator to wrap and the constness of
	// what is handed out.
	template<bool bConst>
	class TBaseIterator
	{
	public:
		using SetIteratorType = std::conditional_t<bConst, typename ElementSetType::TConstIterator, typename ElementSetType::TIterator>;
		using ItKeyType = std::conditional_t<bConst, const KeyType, KeyType>;
		using ItValueType = std::conditional_t<bConst, const ValueType, ValueType>;
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;

		explicit TBaseIterator(const SetIteratorType& InElementIt)
			: ElementIt(InElementIt)
		{
		}

		TBaseIterator& operator++()
		{
			++ElementIt;
			return *this;
		}

		explicit operator bool() const { return (bool)ElementIt; }
		bool operator!() const { return !(bool)*this; }

		// The mutable form hands out a non-const key. The set keeps the hash taken when the pair
		// was added, so a key changed here to one with another hash is not found again until a
		// sort recomputes the hashes.
		ItKeyType& Key() const { return ElementIt->Key; }
		ItValueType& Value() const { return ElementIt->Value; }
		ItElementType& operator*() const { return *ElementIt; }
		ItElementType* operator->() const { return &*ElementIt; }
		FSetElementId GetId() const { return ElementIt.GetId(); }

		bool operator==(const TBaseIterator& Other) const { return ElementIt == Other.ElementIt; }
		bool operator!=(const TBaseIterator& Other) const { return ElementIt != Other.ElementIt; }

	protected:
		SetIteratorType ElementIt;
	};

public:
	class TConstIterator : public TBaseIterator<true>
	{
	public:
		explicit TConstIterator(const TMap& InMap)
			: TBaseIterator<true>(InMap.Pairs.CreateConstIterator())
		{
		}
	};

	class TIterator : public TBaseIterator<false>
	{
	public:
		explicit TIterator(TMap& InMap)
			: TBaseIterator<false>(InMap.Pairs.CreateIterator())
		{
		}

		// The hole stays; the next ++ moves on to the following pair.
		void RemoveCurrent() { this->ElementIt.RemoveCurrent(); }
	};

	TMap() = default;
	TMap(const TMap&) = default;
	TMap(TMap&&) = default;
	TMap& operator=(const TMap&) = default;
	TMap& operator=(TMap&&) = default;

	// Pairs are added left to right, so with unique keys a later duplicate wins but keeps the
	// earlier place: {{1, A}, {2, B}, {1, C}} gives 1 with C, then 2 with B.
	TMap(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Pair : InitList)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	TMap& operator=(std::initializer_list<ElementType> InitList)
	{
		Empty();
		for (const ElementType& Pair : InitList)
		{
			Add(Pair.Key, Pair.Value);
		}
		return *this;
	}

	// ---- Size ----------------------------------------------------------------------------------------------------

	int32 Num() const { return Pairs.Num(); }
	bool IsEmpty() const { return Pairs.IsEmpty(); }
	// With zero expected elements this also asks for the slot memory back, whereas Reset keeps it
	// for refilling.
	void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
	void Reset() { Pairs.Reset(); }
	void Shrink() { Pairs.Shrink(); }
	// Compact fills holes from the end and so may change the iteration order; CompactStable keeps
	// it.
	void Compact() { Pairs.Compact(); }
	void CompactStable() { Pairs.CompactStable(); }
	void Reserve(int32 Number) { Pairs.Reserve(Number); }

	// ---- Adding --------------------------------------------------------------------------------------------------

	ValueType& Add(const KeyType& InKey, const ValueType& InValue) { return Emplace(InKey, InValue); }
	ValueType& Add(const KeyType& InKey, ValueType&& InValue) { return Emplace(InKey, MoveTempIfPossible(InValue)); }
	ValueType& Add(KeyType&& InKey, const ValueType& InValue) { return Emplace(MoveTempIfPossible(InKey), InValue); }
	ValueType& Add(KeyType&& InKey, ValueType&& InValue) { return Emplace(MoveTempIfPossible(InKey), MoveTempIfPossible(InValue)); }
	ValueType& Add(const KeyType& InKey) { return Emplace(InKey); }
	ValueType& Add(KeyType&& InKey) { return Emplace(MoveTempIfPossible(InKey)); }
	ValueType& Add(const ElementType& InKeyValue) { return Emplace(InKeyValue.Key, InKeyValue.Value); }
	ValueType& Add(ElementType&& InKeyValue) { return Emplace(MoveTempIfPossible(InKeyValue.Key), MoveTempIfPossible(InKeyValue.Value)); }

	template<typename InitKeyType, typename InitValueType>
	ValueType& Emplace(InitKeyType&& InKey, InitValueType&& InValue)
	{
		// The pair is complete before the set is touched, so InKey and InValue may refer into this
		// map even if the add reallocates the slots or replaces that very pair.
		const FSetElementId Id = Pairs.AddElement(ElementType(Forward<InitKeyType>(InKey), Forward<InitValueType>(InValue)), nullptr);
		// Looked up by id afterwards, because the pair's address is settled only once AddElement
		// has finished growing the slots.
		return Pairs[Id].Value;
	}

	// ValueType() is value-initialized, so an int32 starts at 0. On a key that is already there
	// this replaces the value with that default; use FindOrAdd to keep it.
	template<typename InitKeyType>
	ValueType& Emplace(InitKeyType&& InKey)
	{
		const FSetElementId Id = Pairs.AddElement(ElementType(Forward<InitKeyType>(InKey), ValueType()), nullptr);
		return Pairs[Id].Value;
	}

	// Unlike Add, an existing pair is left untouched (key spelling included).
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		// Reached only on a miss, so AddElement finds no match either and takes a fresh slot. The
		// key is hashed a second time there.
		return Emplace(Key);
	}

	ValueType& FindOrAdd(KeyType&& Key)
	{
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		return Emplace(MoveTempIfPossible(Key));
	}

	// Value is used only when the key is missing; an existing pair keeps its own.
	ValueType& FindOrAdd(const KeyType& Key, const ValueType& Value)
	{
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		return Emplace(Key, Value);
	}

	ValueType& FindOrAdd(const KeyType& Key, ValueType&& Value)
	{
		if (ValueType* Found = Find(Key))
		{
			return *Found;
		}
		return Emplace(Key, MoveTempIfPossible(Value));
	}

	// Accepts maps with another allocator or other key functions. For keys present in both, the
	// pair from OtherMap replaces this map's pair when keys are unique.
	template<typename OtherSetAllocator, typename OtherKeyFuncs>
	void Append(const TMap<KeyType, ValueType, OtherSetAllocator, OtherKeyFuncs>& OtherMap)
	{
		// The two map types may differ, so the addresses are compared as void pointers. Appending
		// a map to itself would add to it while iterating over it.
		if ((const void*)&OtherMap == (const void*)this)
		{
			return;
		}
		for (const ElementType& Pair : OtherMap)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	void Append(TMap&& OtherMap)
	{
		if (&OtherMap == this)
		{
			return;
		}
		for (ElementType& Pair : OtherMap)
		{
			Add(MoveTempIfPossible(Pair.Key), MoveTempIfPossible(Pair.Value));
		}
		// The moved-from pairs still occupy their slots in OtherMap, so they are dropped here.
		OtherMap.Reset();
	}

	// ---- Lookup --------------------------------------------------------------------------------------------------

	ValueType* Find(KeyInitType Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	const ValueType* Find(KeyInitType Key) const
	{
		const ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	// A copy of the value, or a default-constructed one when the key is missing.
	ValueType FindRef(KeyInitType Key) const
	{
		const ValueType* Found = Find(Key);
		return Found ? *Found : ValueType();
	}

	ValueType& FindChecked(KeyInitType Key)
	{
		ValueType* Found = Find(Key);
		// A missing key has to end here, because the line after this block dereferences Found.
		if (!Found)
		{
			::Headless::FatalError("Key not found in TMap (FindChecked or operator[])");
		}
		return *Found;
	}

	const ValueType& FindChecked(KeyInitType Key) const
	{
		// Casting const away is sound because the non-const overload only reads the map; it
		// differs just in the type it returns.
		return const_cast<TMap*>(this)->FindChecked(Key);
	}

	// As in the engine, operator[] does not add: a missing key is fatal.
	ValueType& operator[](KeyInitType Key) { return FindChecked(Key); }
	const ValueType& operator[](KeyInitType Key) const { return FindChecked(Key); }

	bool Contains(KeyInitType Key) const { return Pairs.Contains(Key); }

	// Goes through the pairs one by one, since values are not hashed, and returns the first match
	// in slot order, or null if there is none. ValueType needs an operator==.
	const KeyType* FindKey(ValueInitType Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	// Replaces what OutKeys held. The keys come out in iteration order, and the result is their
	// number.
	template<typename ArrayAllocator>
	int32 GetKeys(TArray<KeyType, ArrayAllocator>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	int32 GetKeys(TSet<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	template<typename ArrayAllocator>
	void GenerateKeyArray(TArray<KeyType, ArrayAllocator>& OutArray) const
	{
		// Drops the old contents and makes room for all the keys at once, so the loop need not
		// grow the array.
		OutArray.Empty(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Key);
		}
	}

	template<typename ArrayAllocator>
	void GenerateValueArray(TArray<ValueType, ArrayAllocator>& OutArray) const
	{
		OutArray.Empty(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Value);
		}
	}

	// Copies the pairs that pass into a new map. They keep their relative order, and the result
	// has no holes even if this map has some.
	template<typename PredicateType>
	TMap FilterByPredicate(PredicateType Predicate) const
	{
		TMap Result;
		for (const ElementType& Pair : Pairs)
		{
			if (Predicate(Pair))
			{
				Result.Add(Pair.Key, Pair.Value);
			}
		}
		return Result;
	}

	// ---- Removing ------------------------------------------------------------------------------------------------

	int32 Remove(KeyInitType Key) { return Pairs.Remove(Key); }

	// Returns false and leaves OutRemovedValue alone when the key is missing.
	bool RemoveAndCopyValue(KeyInitType Key, ValueType& OutRemovedValue)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		if (!Id.IsValidId())
		{
			return false;
		}
		// The value is moved out first, because Remove destroys the pair. Going by id means the
		// key is hashed once for both steps.
		OutRemovedValue = MoveTempIfPossible(Pairs[Id].Value);
		Pairs.Remove(Id);
		return true;
	}

	ValueType FindAndRemoveChecked(KeyInitType Key)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		if (!Id.IsValidId())
		{
			::Headless::FatalError("Key not found in TMap (FindAndRemoveChecked)");
		}
		// Taken out before Remove for the same reason as in RemoveAndCopyValue.
		ValueType Result = MoveTempIfPossible(Pairs[Id].Value);
		Pairs.Remove(Id);
		return Result;
	}

	// ---- Sorting (compacts the holes away) -----------------------------------------------------------------------

	// Pointer keys and values sort by their pointees, as in the engine.
	template<typename PredicateType>
	void KeySort(const PredicateType& Predicate)
	{
		const TDereferenceWrapper<KeyType, PredicateType> Wrapped(Predicate);
		// The set sorts whole pairs, so the lambda passes only the keys to the predicate. The set
		// also rebuilds its buckets, so lookups keep working after the sort.
		Pairs.SortElements([&Wrapped](const ElementType& A, const ElementType& B) { return Wrapped(A.Key, B.Key); });
	}

	template<typename PredicateType>
	void ValueSort(const PredicateType& Predicate)
	{
		const TDereferenceWrapper<ValueType, PredicateType> Wrapped(Predicate);
		Pairs.SortElements([&Wrapped](const ElementType& A, const ElementType& B) { return Wrapped(A.Value, B.Value); });
	}

	// Can simply forward, because SortElements uses std::stable_sort and KeySort is therefore
	// stable already.
	template<typename PredicateType>
	void KeyStableSort(const PredicateType& Predicate) { KeySort(Predicate); }

	template<typename PredicateType>
	void ValueStableSort(const PredicateType& Predicate) { ValueSort(Predicate); }

	// ---- Comparison and iteration --------------------------------------------------------------------------------

	// Same keys with equal values, in any order.
	bool OrderIndependentCompareEqual(const TMap& Other) const
	{
		// With equal counts and unique keys, checking this map's pairs against the other is
		// enough: the other has no room for an extra key.
		if (Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Pair : Pairs)
		{
			const ValueType* OtherValue = Other.Find(Pair.Key);
			if (!OtherValue || !(*OtherValue == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}

	bool operator==(const TMap& Other) const { return OrderIndependentCompareEqual(Other); }
	bool operator!=(const TMap& Other) const { return !OrderIndependentCompareEqual(Other); }

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// Range-for uses the set's own iterators, so its check for adds and removes in the loop body
	// covers maps too.
	auto begin() { return Pairs.begin(); }
	auto begin() const { return Pairs.begin(); }
	auto end() { return Pairs.end(); }
	auto end() const { return Pairs.end(); }

private:
	ElementSetType Pairs;
};

// Compile-time test for a TMap: the primary template answers false, and the specialization below
// matches any TMap whatever its allocator and key functions.
template<typename T>
struct TIsTMap
{
	enum { Value = false };
};

template<typename KeyType, typename ValueType, typename SetAllocator, typename KeyFuncs>
struct TIsTMap<TMap<KeyType, ValueType, SetAllocator, KeyFuncs>>
{
	enum { Value = true };
};
