// The comparison helpers behind TArray::Sort. Arrays of pointers sort by their pointees, as in the engine: the
// default order compares *A < *B and a custom predicate receives references to the pointees. Pointer-like handles
// can specialise TDereferenceWrapper to get the same treatment.
#pragma once

#include "CoreTypes.h"
#include <utility>

template<typename T = void>
struct TLess
{
	bool operator()(const T& A, const T& B) const { return A < B; }
};

template<>
struct TLess<void>
{
	template<typename T, typename U>
	bool operator()(T&& A, U&& B) const
	{
		return std::forward<T>(A) < std::forward<U>(B);
	}
};

template<typename T = void>
struct TGreater
{
	bool operator()(const T& A, const T& B) const { return B < A; }
};

template<>
struct TGreater<void>
{
	template<typename T, typename U>
	bool operator()(T&& A, U&& B) const
	{
		return std::forward<U>(B) < std::forward<T>(A);
	}
};

template<typename T, typename PredicateType>
struct TDereferenceWrapper
{
	const PredicateType& Predicate;

	explicit TDereferenceWrapper(const PredicateType& InPredicate)
		: Predicate(InPredicate)
	{
	}

	template<typename A, typename B>
	bool operator()(A&& Lhs, B&& Rhs) const
	{
		return Predicate(Lhs, Rhs);
	}
};

template<typename T, typename PredicateType>
struct TDereferenceWrapper<T*, PredicateType>
{
	const PredicateType& Predicate;

	explicit TDereferenceWrapper(const PredicateType& InPredicate)
		: Predicate(InPredicate)
	{
	}

	bool operator()(T* Lhs, T* Rhs) const
	{
		return Predicate(*Lhs, *Rhs);
	}
};
