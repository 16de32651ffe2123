// TStaticArray: a fixed-size array with checked indexing.
#pragma once

#include "CoreTypes.h"
#include "Containers/ContainersFwd.h"
#include "Misc/AssertionMacros.h"

// Holds NumElements values inside the object itself, with no heap memory and no way to grow.
// Indexing goes through a check, while GetData and the begin/end pair hand out raw pointers for
// range-for and C-style code without a bounds test. Alignment applies to the whole object, and so
// to the first element.
template<typename T, uint32 NumElements, uint32 Alignment>
class alignas(Alignment) TStaticArray
{
public:
	using ElementType = T;

	constexpr TStaticArray() = default;
	explicit TStaticArray(const T& DefaultElement)
	{
		for (T& Element : Elements)
		{
			Element = DefaultElement;
		}
	}

	T& operator[](uint32 Index)
	{
		checkf(Index < NumElements, TEXT("Array index out of bounds: %u from an array of size %u"), Index, NumElements);
		return Elements[Index];
	}
	const T& operator[](uint32 Index) const
	{
		checkf(Index < NumElements, TEXT("Array index out of bounds: %u from an array of size %u"), Index, NumElements);
		return Elements[Index];
	}

	static constexpr int32 Num() { return int32(NumElements); }
	bool IsEmpty() const { return NumElements == 0; }
	T* GetData() { return Elements; }
	const T* GetData() const { return Elements; }

	bool operator==(const TStaticArray& Other) const
	{
		for (uint32 Index = 0; Index < NumElements; ++Index)
		{
			if (!(Elements[Index] == Other.Elements[Index]))
			{
				return false;
			}
		}
		return true;
	}
	bool operator!=(const TStaticArray& Other) const { return !(*this == Other); }

	T* begin() { return Elements; }
	const T* begin() const { return Elements; }
	T* end() { return Elements + NumElements; }
	const T* end() const { return Elements + NumElements; }

private:
	// The empty braces value-initialise the elements, so a default-constructed array of int32
	// holds zeros.
	T Elements[NumElements] = {};
};
