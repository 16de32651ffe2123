#pragma once

#include "CoreTypes.h"
#include <limits>

// Min() of a floating type is its smallest positive normal value, as std::numeric_limits has it.
template<typename T>
struct TNumericLimits
{
	static constexpr T Min() { return std::numeric_limits<T>::min(); }
	static constexpr T Max() { return std::numeric_limits<T>::max(); }
	static constexpr T Lowest() { return std::numeric_limits<T>::lowest(); }
};

template<typename T>
struct TNumericLimits<const T> : TNumericLimits<T>
{
};
