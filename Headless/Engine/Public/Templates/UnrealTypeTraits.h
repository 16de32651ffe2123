// The handful of engine type traits that game code spells out; thin names over <type_traits>.
#pragma once

#include "CoreTypes.h"
#include <type_traits>

// Compile-time questions and type changes that forward to the standard traits. Answers are
// enumerators called Value and results are aliases called Type.
template<typename A, typename B>
struct TAreTypesEqual
{
	enum { Value = std::is_same_v<A, B> };
};

template<typename T>
struct TIsPointer
{
	enum { Value = std::is_pointer_v<T> };
};

template<typename T>
struct TIsArithmetic
{
	enum { Value = std::is_arithmetic_v<T> };
};

template<typename T>
struct TIsIntegral
{
	enum { Value = std::is_integral_v<T> };
};

template<typename T>
struct TIsFloatingPoint
{
	enum { Value = std::is_floating_point_v<T> };
};

template<typename T>
struct TIsEnum
{
	enum { Value = std::is_enum_v<T> };
};

// The derived type comes first, the reverse of std::is_base_of. A class counts as derived from
// itself.
template<typename DerivedType, typename BaseType>
struct TIsDerivedFrom
{
	enum { IsDerived = std::is_base_of_v<BaseType, DerivedType>, Value = IsDerived };
};

template<typename T>
struct TRemovePointer
{
	using Type = std::remove_pointer_t<T>;
};

template<typename T>
struct TRemoveReference
{
	using Type = std::remove_reference_t<T>;
};

template<typename T>
struct TRemoveCV
{
	using Type = std::remove_cv_t<T>;
};

template<typename T>
struct TDecay
{
	using Type = std::decay_t<T>;
};

// Has no Type when the condition is false, so an overload that names it drops out.
template<bool Predicate, typename Result = void>
struct TEnableIf
{
};

template<typename Result>
struct TEnableIf<true, Result>
{
	using Type = Result;
};

// Goes last in a template parameter list as an unnamed int defaulting to 0. Being variadic, it
// accepts conditions that contain commas.
#define TEMPLATE_REQUIRES(...) typename std::enable_if_t<(__VA_ARGS__), int> = 0
