// Move, forward, swap and the scope guard, with the engine's compile-time refusals of suspicious moves.
#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTypeTraits.h"
#include <type_traits>
#include <utility>

// Moving from a const object silently copies and moving an rvalue is pointless; both are compile errors, as in the
// engine.
template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTemp(T&& Object)
{
	using CastType = std::remove_reference_t<T>;
	static_assert(std::is_lvalue_reference_v<T>, "MoveTemp called on an rvalue");
	static_assert(!std::is_const_v<CastType>, "MoveTemp called on a const object");
	return static_cast<CastType&&>(Object);
}

template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Object)
{
	return static_cast<std::remove_reference_t<T>&&>(Object);
}

template<typename T>
FORCEINLINE constexpr std::decay_t<T> CopyTemp(T&& Value)
{
	return std::decay_t<T>(std::forward<T>(Value));
}

template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>& Object)
{
	return static_cast<T&&>(Object);
}

template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>&& Object)
{
	return static_cast<T&&>(Object);
}

template<typename T>
inline void Swap(T& A, T& B)
{
	T Temp = MoveTemp(A);
	A = MoveTemp(B);
	B = MoveTemp(Temp);
}

// Sets Value to NewValue and hands back what it held.
template<typename T, typename ArgType = T>
[[nodiscard]] inline T Exchange(T& Value, ArgType&& NewValue)
{
	T OldValue = MoveTemp(Value);
	Value = std::forward<ArgType>(NewValue);
	return OldValue;
}

template<typename T>
inline constexpr const T& AsConst(T& Ref)
{
	return Ref;
}

template<typename T>
inline constexpr T Align(T Value, uint64 Alignment)
{
	return (T)(((uint64)Value + Alignment - 1) & ~(Alignment - 1));
}

// Restores a variable's value when the scope ends.
template<typename RefType, typename AssignedType = RefType>
struct TGuardValue
{
	TGuardValue(RefType& ReferenceValue, const AssignedType& NewValue)
		: RefValue(ReferenceValue)
		, OldValue(ReferenceValue)
	{
		RefValue = NewValue;
	}
	~TGuardValue()
	{
		RefValue = OldValue;
	}
	TGuardValue(const TGuardValue&) = delete;
	TGuardValue& operator=(const TGuardValue&) = delete;

	const AssignedType& operator*() const { return OldValue; }

private:
	RefType& RefValue;
	AssignedType OldValue;
};

template<typename FuncType>
struct TScopeExit
{
	explicit TScopeExit(FuncType&& InFunc)
		: Func(std::move(InFunc))
	{
	}
	~TScopeExit() { Func(); }
	TScopeExit(const TScopeExit&) = delete;
	TScopeExit& operator=(const TScopeExit&) = delete;

private:
	FuncType Func;
};
