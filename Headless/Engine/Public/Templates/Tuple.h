// TTuple, and TPair as its two-element form with the engine's public Key and Value members.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

// Fixed-size groups of values. The general form keeps its elements in a std::tuple, while a
// partial specialisation for two elements stores them as plain Key and Value members and adds
// conversions between pair types. MakeTuple builds a tuple of copies and Tie one of references.
// The get functions and the std specialisations at the end connect both forms to structured
// bindings through the Get members.
template<typename... Types>
struct TTuple
{
	TTuple() = default;

	// The count must match exactly and be above zero, which leaves the empty tuple to the default
	// constructor.
	template<typename... ArgTypes>
		requires(sizeof...(ArgTypes) == sizeof...(Types) && sizeof...(Types) > 0 && (std::is_constructible_v<Types, ArgTypes&&> && ...))
	explicit TTuple(ArgTypes&&... Args)
		: Values(std::forward<ArgTypes>(Args)...)
	{
	}

	template<SIZE_T Index>
	decltype(auto) Get() &
	{
		return std::get<Index>(Values);
	}
	template<SIZE_T Index>
	decltype(auto) Get() const&
	{
		return std::get<Index>(Values);
	}
	// On an expiring tuple the element comes back as an rvalue, so it can be moved out.
	template<SIZE_T Index>
	decltype(auto) Get() &&
	{
		return std::get<Index>(std::move(Values));
	}

	static constexpr SIZE_T Num() { return sizeof...(Types); }

	friend bool operator==(const TTuple& A, const TTuple& B) { return A.Values == B.Values; }
	friend bool operator!=(const TTuple& A, const TTuple& B) { return !(A == B); }
	friend bool operator<(const TTuple& A, const TTuple& B) { return A.Values < B.Values; }

	// Calls Func with the elements as arguments.
	template<typename FuncType>
	decltype(auto) ApplyAfter(FuncType&& Func) const
	{
		return std::apply(std::forward<FuncType>(Func), Values);
	}

private:
	std::tuple<Types...> Values;
};

template<typename KeyType, typename ValueType>
struct TTuple<KeyType, ValueType>
{
	KeyType Key;
	ValueType Value;

	// Value-initialises both members, so numbers and pointers start at zero instead of undefined.
	TTuple()
		: Key()
		, Value()
	{
	}

	template<typename KeyArg, typename ValueArg>
		requires(std::is_constructible_v<KeyType, KeyArg&&> && std::is_constructible_v<ValueType, ValueArg&&>)
	TTuple(KeyArg&& InKey, ValueArg&& InValue)
		: Key(std::forward<KeyArg>(InKey))
		, Value(std::forward<ValueArg>(InValue))
	{
	}

	// Leaves the same pair type to the defaulted copy and move below. Elements are copied even
	// when Other is a temporary.
	template<typename OtherKeyType, typename OtherValueType>
		requires(!std::is_same_v<TTuple<OtherKeyType, OtherValueType>, TTuple> && std::is_constructible_v<KeyType, const OtherKeyType&> && std::is_constructible_v<ValueType, const OtherValueType&>)
	TTuple(const TTuple<OtherKeyType, OtherValueType>& Other)
		: Key(Other.Key)
		, Value(Other.Value)
	{
	}

	TTuple(const TTuple&) = default;
	TTuple(TTuple&&) = default;
	TTuple& operator=(const TTuple&) = default;
	TTuple& operator=(TTuple&&) = default;

	// Lets Tie(A, B) = SomePair assign through references.
	template<typename OtherKeyType, typename OtherValueType>
		requires(!std::is_same_v<TTuple<OtherKeyType, OtherValueType>, TTuple>)
	TTuple& operator=(const TTuple<OtherKeyType, OtherValueType>& Other)
	{
		Key = Other.Key;
		Value = Other.Value;
		return *this;
	}

	template<SIZE_T Index>
	decltype(auto) Get() &
	{
		static_assert(Index < 2, "TPair has two elements");
		if constexpr (Index == 0)
		{
			// The parentheses matter: with decltype(auto) they make this a reference to the
			// member, where a bare Key would return a copy and writes through Get would be lost.
			return (Key);
		}
		else
		{
			return (Value);
		}
	}
	template<SIZE_T Index>
	decltype(auto) Get() const&
	{
		static_assert(Index < 2, "TPair has two elements");
		if constexpr (Index == 0)
		{
			return (Key);
		}
		else
		{
			return (Value);
		}
	}

	static constexpr SIZE_T Num() { return 2; }

	friend bool operator==(const TTuple& A, const TTuple& B) { return A.Key == B.Key && A.Value == B.Value; }
	friend bool operator!=(const TTuple& A, const TTuple& B) { return !(A == B); }
	// Orders by key, then by value, using only operator<. (1, 5) < (1, 7) finds neither key
	// smaller and compares 5 < 7; (2, 0) < (1, 9) stops at the second test with false.
	friend bool operator<(const TTuple& A, const TTuple& B)
	{
		if (A.Key < B.Key)
		{
			return true;
		}
		if (B.Key < A.Key)
		{
			return false;
		}
		return A.Value < B.Value;
	}

	template<typename FuncType>
	decltype(auto) ApplyAfter(FuncType&& Func) const
	{
		return std::forward<FuncType>(Func)(Key, Value);
	}
};

template<typename KeyType, typename ValueType>
using TPair = TTuple<KeyType, ValueType>;

// Decaying the types makes the tuple hold its own values: references are dropped and a string
// literal is stored as a const char pointer.
template<typename... Types>
inline TTuple<std::decay_t<Types>...> MakeTuple(Types&&... Args)
{
	return TTuple<std::decay_t<Types>...>(std::forward<Types>(Args)...);
}

// Holds references, so the variables must outlive the result. With two arguments, assigning a pair
// of values writes Key into the first variable and Value into the second.
template<typename... Types>
inline TTuple<Types&...> Tie(Types&... Args)
{
	return TTuple<Types&...>(Args...);
}

// HashCombine depends on argument order, so swapping key and value generally changes the hash.
template<typename KeyType, typename ValueType>
inline uint32 GetTypeHash(const TTuple<KeyType, ValueType>& Pair)
{
	return HashCombine(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value));
}

// Structured bindings: auto& [Key, Value] = Pair.
template<SIZE_T Index, typename... Types>
decltype(auto) get(TTuple<Types...>& Tuple)
{
	return Tuple.template Get<Index>();
}
template<SIZE_T Index, typename... Types>
decltype(auto) get(const TTuple<Types...>& Tuple)
{
	return Tuple.template Get<Index>();
}

namespace std
{
	// Structured bindings read the element count and types from these two specialisations, then
	// call get, found through the tuple's namespace.
	template<typename... Types>
	struct tuple_size<TTuple<Types...>> : std::integral_constant<std::size_t, sizeof...(Types)>
	{
	};

	template<std::size_t Index, typename... Types>
	struct tuple_element<Index, TTuple<Types...>>
	{
		using type = std::tuple_element_t<Index, std::tuple<Types...>>;
	};
}
