// FMath and the math constants. Overloads follow the engine: float arguments give float results and double give
// double; mixing float and double (or an integer with either) promotes to the wider type, while two different
// integer types stay ambiguous as they are in the engine.
//
// Random numbers: Rand() is the Windows C runtime's generator (state * 214013 + 2531011, bits 16..30), so a seed
// plays the same game in every build and on every platform; it never calls the C library's rand(). Tests can queue
// raw draws with Headless::FRandomScript.
#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Misc/AssertionMacros.h"
#include <cmath>
#include <type_traits>

// Supplies the numeric constants and FMath, a struct of static functions that is used like a
// namespace. Calls with mixed or integer arguments are mostly converted to one floating type and
// handed to the float or double version. Larger helpers are layered on smaller ones: ClampAngle
// and FixedTurn reduce through ClampAxisDegrees, range mapping runs from GetRangePct to
// GetRangeValue and Lerp, and the random ranges draw from FRand. Rotator functions are only
// declared, because Rotator.h includes this header and defines them once its type is complete.
#define UE_PI (3.1415926535897932f)
// A float literal: in double code it widens with its float rounding, so it is not exactly
// UE_DOUBLE_SMALL_NUMBER.
#define UE_SMALL_NUMBER (1.e-8f)
#define UE_KINDA_SMALL_NUMBER (1.e-4f)
// Slightly below UE_MAX_FLT, so it is finite, but doubling it in float overflows to infinity.
#define UE_BIG_NUMBER (3.4e+38f)
#define UE_EULERS_NUMBER (2.71828182845904523536f)
#define UE_GOLDEN_RATIO (1.6180339887498948482045868343656381f)
// 2 to the power 23: from this magnitude on, a float has no fraction bits left, so rounding cannot
// change it.
#define UE_FLOAT_NON_FRACTIONAL (8388608.f)
#define UE_MAX_FLT (3.402823466e+38F)
#define UE_INV_PI (0.31830988618f)
#define UE_HALF_PI (1.57079632679f)
#define UE_TWO_PI (6.28318530717f)
#define UE_PI_SQUARED (9.86960440108f)
#define UE_SQRT_2 (1.4142135623730950488016887242097f)
#define UE_DELTA (0.00001f)
#define UE_FLOAT_NORMAL_THRESH (0.0001f)

#define UE_DOUBLE_PI (3.141592653589793238462643383279502884197169399)
#define UE_DOUBLE_SMALL_NUMBER (1.e-8)
#define UE_DOUBLE_KINDA_SMALL_NUMBER (1.e-4)
#define UE_DOUBLE_BIG_NUMBER (3.4e+38)
#define UE_DOUBLE_INV_PI (0.31830988618379067154)
#define UE_DOUBLE_HALF_PI (1.57079632679489661923)
#define UE_DOUBLE_TWO_PI (6.28318530717958647692)
#define UE_DOUBLE_DELTA (0.00001)

#define UE_THRESH_POINT_ON_PLANE (0.10f)
#define UE_THRESH_VECTOR_NORMALIZED (0.01f)
#define UE_THRESH_QUAT_NORMALIZED (0.01f)
#define UE_THRESH_NORMALS_ARE_PARALLEL (0.999845f)
#define UE_THRESH_NORMALS_ARE_ORTHOGONAL (0.017455f)

// The 5.0 spellings.
#define PI UE_PI
#define SMALL_NUMBER UE_SMALL_NUMBER
#define KINDA_SMALL_NUMBER UE_KINDA_SMALL_NUMBER
#define BIG_NUMBER UE_BIG_NUMBER
#define EULERS_NUMBER UE_EULERS_NUMBER
#define MAX_FLT UE_MAX_FLT
#define INV_PI UE_INV_PI
#define HALF_PI UE_HALF_PI
#define TWO_PI UE_TWO_PI
#define PI_SQUARED UE_PI_SQUARED
// As macros, these short names replace every identifier spelled the same in code that includes
// this header, so a variable cannot be called DELTA or PI.
#define DELTA UE_DELTA
#define FLOAT_NORMAL_THRESH UE_FLOAT_NORMAL_THRESH
#define DOUBLE_PI UE_DOUBLE_PI
#define DOUBLE_SMALL_NUMBER UE_DOUBLE_SMALL_NUMBER
#define DOUBLE_KINDA_SMALL_NUMBER UE_DOUBLE_KINDA_SMALL_NUMBER
#define DOUBLE_BIG_NUMBER UE_DOUBLE_BIG_NUMBER
#define DOUBLE_HALF_PI UE_DOUBLE_HALF_PI
#define DOUBLE_TWO_PI UE_DOUBLE_TWO_PI
#define THRESH_POINT_ON_PLANE UE_THRESH_POINT_ON_PLANE
#define THRESH_VECTOR_NORMALIZED UE_THRESH_VECTOR_NORMALIZED
#define THRESH_QUAT_NORMALIZED UE_THRESH_QUAT_NORMALIZED
#define THRESH_NORMALS_ARE_PARALLEL UE_THRESH_NORMALS_ARE_PARALLEL
#define THRESH_NORMALS_ARE_ORTHOGONAL UE_THRESH_NORMALS_ARE_ORTHOGONAL

namespace Headless::MathPrivate
{
	// Float and double mix to double; an integer with a float type takes the float type; two integers give float.
	template<typename TA, typename TB>
	using TPromoted = std::conditional_t<
		std::is_same_v<TA, double> || std::is_same_v<TB, double> || std::is_same_v<TA, long double> || std::is_same_v<TB, long double>,
		double,
		float>;

	// Switches on the mixed versions of Max, Min and Lerp. It is false for equal types, which take
	// the plain template, and for int32 with int64, which leaves such a call without a match.
	template<typename TA, typename TB>
	inline constexpr bool bMixedFloat = std::is_arithmetic_v<TA> && std::is_arithmetic_v<TB> && !std::is_same_v<TA, TB>
		&& (std::is_floating_point_v<TA> || std::is_floating_point_v<TB>);

	// True for every arithmetic pair except float with float and double with double, which have
	// overloads of their own. Two equal integer types count too, so Pow(2, 3) is computed in
	// float.
	template<typename TA, typename TB>
	inline constexpr bool bNeedsPromotion = std::is_arithmetic_v<TA> && std::is_arithmetic_v<TB>
		&& !(std::is_same_v<TA, TB> && (std::is_same_v<TA, float> || std::is_same_v<TA, double>));

	void ReportFmodError(double X, double Y);
}

// The integer template is needed because an int converts equally well to float and double, which
// would make the call ambiguous. Integers are computed in float, so large values lose low digits
// before Function sees them.
#define UE_HEADLESS_MATH_UNARY(Name, Function) \
	static FORCEINLINE float Name(float Value) { return Function(Value); } \
	static FORCEINLINE double Name(double Value) { return Function(Value); } \
	template<typename T> \
		requires std::is_integral_v<T> \
	static FORCEINLINE float Name(T Value) { return Function(float(Value)); }

// The template converts both arguments to one type and calls Name again; with two floats or two
// doubles that call lands on a plain overload, so it does not recurse. Pow(2, 0.5) runs in double,
// because 0.5 is a double.
#define UE_HEADLESS_MATH_BINARY(Name, Function) \
	static FORCEINLINE float Name(float A, float B) { return Function(A, B); } \
	static FORCEINLINE double Name(double A, double B) { return Function(A, B); } \
	template<typename TA, typename TB> \
		requires Headless::MathPrivate::bNeedsPromotion<TA, TB> \
	static FORCEINLINE auto Name(TA A, TB B) \
	{ \
		using TR = Headless::MathPrivate::TPromoted<TA, TB>; \
		return Name(TR(A), TR(B)); \
	}

struct FMath
{
	// ---- Basic ---------------------------------------------------------------------------------------------------

	template<typename T>
	static constexpr FORCEINLINE T Max(const T A, const T B)
	{
		// NaN makes the comparison false and selects B, so the argument order matters: Max(NaN, 1)
		// is 1, but Max(1, NaN) is NaN.
		return (A >= B) ? A : B;
	}

	template<typename T>
	static constexpr FORCEINLINE T Min(const T A, const T B)
	{
		return (A <= B) ? A : B;
	}

	// The result has the type of A * B, so Max(1, 2.5f) is the float 2.5. Naming TR in the call
	// selects the one-type version.
	template<typename TA, typename TB>
		requires Headless::MathPrivate::bMixedFloat<TA, TB>
	static constexpr FORCEINLINE auto Max(const TA A, const TB B)
	{
		using TR = decltype(A * B);
		return Max<TR>(TR(A), TR(B));
	}

	template<typename TA, typename TB>
		requires Headless::MathPrivate::bMixedFloat<TA, TB>
	static constexpr FORCEINLINE auto Min(const TA A, const TB B)
	{
		using TR = decltype(A * B);
		return Min<TR>(TR(A), TR(B));
	}

	template<typename T>
	static constexpr FORCEINLINE T Max3(const T A, const T B, const T C)
	{
		return Max(Max(A, B), C);
	}

	template<typename T>
	static constexpr FORCEINLINE T Min3(const T A, const T B, const T C)
	{
		return Min(Min(A, B), C);
	}

	template<typename T>
	static constexpr FORCEINLINE T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		// NaN fails both comparisons and comes out as MaxValue, so Asin(NaN) is computed as
		// Asin(1). If the limits are swapped, the result is one of the two limits and no error is
		// raised.
		return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue);
	}

	template<typename TX, typename TMin, typename TMax>
		requires(std::is_arithmetic_v<TX> && std::is_arithmetic_v<TMin> && std::is_arithmetic_v<TMax>
			&& !(std::is_same_v<TX, TMin> && std::is_same_v<TX, TMax>)
			&& (std::is_floating_point_v<TX> || std::is_floating_point_v<TMin> || std::is_floating_point_v<TMax>))
	static constexpr FORCEINLINE auto Clamp(const TX X, const TMin MinValue, const TMax MaxValue)
	{
		using TR = decltype(X * MinValue * MaxValue);
		return Clamp<TR>(TR(X), TR(MinValue), TR(MaxValue));
	}

	// The lowest value of a signed integer type has no positive counterpart, so it must not be
	// passed in.
	template<typename T>
	static constexpr FORCEINLINE T Abs(const T A)
	{
		return (A < (T)0) ? -A : A;
	}

	// Preferred over the template for plain calls. fabs clears the sign bit, so -0.0 becomes 0.0,
	// where the template's comparison would return -0.0 as it is.
	static FORCEINLINE float Abs(const float A) { return std::fabs(A); }
	static FORCEINLINE double Abs(const double A) { return std::fabs(A); }

	template<typename T>
	static constexpr FORCEINLINE T Sign(const T A)
	{
		// Zero of either sign gives 0, and so does NaN, since both comparisons fail.
		return (A > (T)0) ? (T)1 : ((A < (T)0) ? (T)-1 : (T)0);
	}

	template<typename T>
	static constexpr FORCEINLINE T Square(const T A)
	{
		return A * A;
	}

	template<typename T>
	static constexpr FORCEINLINE T Cube(const T A)
	{
		return A * A * A;
	}

	template<typename T>
	static constexpr FORCEINLINE bool IsPowerOfTwo(T Value)
	{
		// Value - 1 flips the lowest set bit and the bits under it, so the AND clears that bit: 8
		// & 7 is 0, while 12 & 11 is 8. Zero passes as well, so a caller that must exclude it has
		// to test for it.
		return ((Value & (Value - 1)) == T(0));
	}

	template<typename T>
	static constexpr FORCEINLINE T DivideAndRoundUp(T Dividend, T Divisor)
	{
		// For integers with a non-negative dividend and a positive divisor: 10 by 4 is 13 / 4 = 3,
		// and 8 by 4 is 11 / 4 = 2. The sum must fit in T.
		return (Dividend + Divisor - 1) / Divisor;
	}

	template<typename T>
	static constexpr FORCEINLINE T DivideAndRoundDown(T Dividend, T Divisor)
	{
		// Integer division drops the fraction, so 7 by 2 is 3 and -7 by 2 is -3, towards zero.
		return Dividend / Divisor;
	}

	// ---- Powers, roots, logarithms -------------------------------------------------------------------------------

	UE_HEADLESS_MATH_UNARY(Sqrt, std::sqrt)
	UE_HEADLESS_MATH_UNARY(Exp, std::exp)
	UE_HEADLESS_MATH_UNARY(Exp2, std::exp2)
	UE_HEADLESS_MATH_UNARY(Loge, std::log)
	UE_HEADLESS_MATH_UNARY(Log2, std::log2)
	UE_HEADLESS_MATH_BINARY(Pow, std::pow)

	static FORCEINLINE float InvSqrt(float Value) { return 1.0f / std::sqrt(Value); }
	// Zero gives infinity and a negative value NaN; callers that may have a zero length need to
	// check first.
	static FORCEINLINE double InvSqrt(double Value) { return 1.0 / std::sqrt(Value); }
	// Has the full precision and cost of InvSqrt, so swapping one for the other changes no result.
	static FORCEINLINE float InvSqrtEst(float Value) { return InvSqrt(Value); }
	static FORCEINLINE double InvSqrtEst(double Value) { return InvSqrt(Value); }

	// Change of base: LogX(2, 8) is ln 8 / ln 2, about 3. A base of 1 divides by zero.
	static FORCEINLINE float LogX(float Base, float Value) { return Loge(Value) / Loge(Base); }
	static FORCEINLINE double LogX(double Base, double Value) { return Loge(Value) / Loge(Base); }

	// ---- Trigonometry --------------------------------------------------------------------------------------------

	UE_HEADLESS_MATH_UNARY(Sin, std::sin)
	UE_HEADLESS_MATH_UNARY(Cos, std::cos)
	UE_HEADLESS_MATH_UNARY(Tan, std::tan)
	UE_HEADLESS_MATH_UNARY(Atan, std::atan)
	UE_HEADLESS_MATH_UNARY(Sinh, std::sinh)
	UE_HEADLESS_MATH_BINARY(Atan2, std::atan2)

	// Out-of-range input is clamped to [-1, 1] instead of producing NaN, as in the engine.
	static FORCEINLINE float Asin(float Value) { return std::asin(Clamp(Value, -1.0f, 1.0f)); }
	static FORCEINLINE double Asin(double Value) { return std::asin(Clamp(Value, -1.0, 1.0)); }
	static FORCEINLINE float Acos(float Value) { return std::acos(Clamp(Value, -1.0f, 1.0f)); }
	static FORCEINLINE double Acos(double Value) { return std::acos(Clamp(Value, -1.0, 1.0)); }

	template<typename T>
		requires std::is_floating_point_v<T>
	static FORCEINLINE void SinCos(T* ScalarSin, T* ScalarCos, T Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}

	// The angle is converted to the output type first, so a double angle with float outputs is
	// rounded before the sine is taken.
	template<typename T, typename U>
		requires(std::is_floating_point_v<T> && std::is_arithmetic_v<U> && !std::is_same_v<T, U>)
	static FORCEINLINE void SinCos(T* ScalarSin, T* ScalarCos, U Value)
	{
		SinCos(ScalarSin, ScalarCos, T(Value));
	}

	// The engine's 7th-order minimax arcsine (error about 1e-7), which FQuat::Rotator uses.
	template<typename T>
		requires std::is_floating_point_v<T>
	static T FastAsin(T Value)
	{
		// Used both as the last polynomial term and in the final subtraction. The two must be the
		// same number for FastAsin(0) to be exactly 0, so do not replace just one with a more
		// precise half pi.
		constexpr T FastAsinHalfPi = T(1.5707963050);
		const bool bNonNegative = (Value >= T(0));
		// Arcsine is odd, so the work is done on the magnitude and the sign is restored in the
		// return.
		const T X = Abs(Value);
		T OneMinusX = T(1) - X;
		// An input a little past 1, as rounding produces, would put a negative number under the
		// root and give NaN. With 0 here the result is plus or minus half pi.
		if (OneMinusX < T(0))
		{
			OneMinusX = T(0);
		}
		const T Root = std::sqrt(OneMinusX);
		// The polynomial times sqrt(1 - X) approximates the arccosine of X; half pi minus that is
		// the arcsine.
		T Result = ((((((T(-0.0012624911) * X + T(0.0066700901)) * X - T(0.0170881256)) * X + T(0.0308918810)) * X - T(0.0501743046)) * X + T(0.0889789874)) * X - T(0.2145988016)) * X + FastAsinHalfPi;
		Result *= Root;
		return bNonNegative ? FastAsinHalfPi - Result : Result - FastAsinHalfPi;
	}

	static constexpr FORCEINLINE float RadiansToDegrees(float RadVal) { return RadVal * (180.f / UE_PI); }
	static constexpr FORCEINLINE double RadiansToDegrees(double RadVal) { return RadVal * (180.0 / UE_DOUBLE_PI); }
	static constexpr FORCEINLINE float DegreesToRadians(float DegVal) { return DegVal * (UE_PI / 180.f); }
	static constexpr FORCEINLINE double DegreesToRadians(double DegVal) { return DegVal * (UE_DOUBLE_PI / 180.0); }

	// Without this overload an integer argument would be ambiguous between float and double;
	// RadiansToDegrees(1) is about 57.3f.
	template<typename T>
		requires std::is_integral_v<T>
	static constexpr FORCEINLINE float RadiansToDegrees(T RadVal)
	{
		return RadiansToDegrees(float(RadVal));
	}

	template<typename T>
		requires std::is_integral_v<T>
	static constexpr FORCEINLINE float DegreesToRadians(T DegVal)
	{
		return DegreesToRadians(float(DegVal));
	}

	// ---- Rounding ------------------------------------------------------------------------------------------------

	static FORCEINLINE int32 TruncToInt32(float F) { return int32(F); }
	// The cast drops the fraction, so -1.7 becomes -1. The value must fit in int32: converting NaN
	// or anything out of range is undefined in C++.
	static FORCEINLINE int32 TruncToInt32(double F) { return int32(F); }
	static FORCEINLINE int64 TruncToInt64(double F) { return int64(F); }
	static FORCEINLINE int32 TruncToInt(float F) { return TruncToInt32(F); }
	static FORCEINLINE int32 TruncToInt(double F) { return TruncToInt32(F); }
	static FORCEINLINE float TruncToFloat(float F) { return std::trunc(F); }
	// The name stands for a floating-point result, not for float: a double stays a double here, as
	// in the Floor, Ceil and Round versions.
	static FORCEINLINE double TruncToFloat(double F) { return std::trunc(F); }
	static FORCEINLINE double TruncToDouble(double F) { return std::trunc(F); }

	// Differs from truncation below zero: -1.7 floors to -2, where TruncToInt32 gives -1.
	static FORCEINLINE int32 FloorToInt32(float F) { return int32(std::floor(F)); }
	static FORCEINLINE int32 FloorToInt32(double F) { return int32(std::floor(F)); }
	static FORCEINLINE int64 FloorToInt64(double F) { return int64(std::floor(F)); }
	static FORCEINLINE int32 FloorToInt(float F) { return FloorToInt32(F); }
	static FORCEINLINE int32 FloorToInt(double F) { return FloorToInt32(F); }
	static FORCEINLINE float FloorToFloat(float F) { return std::floor(F); }
	static FORCEINLINE double FloorToFloat(double F) { return std::floor(F); }
	static FORCEINLINE double FloorToDouble(double F) { return std::floor(F); }

	static FORCEINLINE int32 CeilToInt32(float F) { return int32(std::ceil(F)); }
	static FORCEINLINE int32 CeilToInt32(double F) { return int32(std::ceil(F)); }
	static FORCEINLINE int64 CeilToInt64(double F) { return int64(std::ceil(F)); }
	static FORCEINLINE int32 CeilToInt(float F) { return CeilToInt32(F); }
	static FORCEINLINE int32 CeilToInt(double F) { return CeilToInt32(F); }
	static FORCEINLINE float CeilToFloat(float F) { return std::ceil(F); }
	static FORCEINLINE double CeilToFloat(double F) { return std::ceil(F); }
	static FORCEINLINE double CeilToDouble(double F) { return std::ceil(F); }

	// Halves round up (towards +infinity), as the engine: RoundToInt(-0.5) is 0, RoundToInt(2.5) is 3.
	static FORCEINLINE int32 RoundToInt32(float F) { return FloorToInt32(F + 0.5f); }
	static FORCEINLINE int32 RoundToInt32(double F) { return FloorToInt32(F + 0.5); }
	static FORCEINLINE int64 RoundToInt64(double F) { return FloorToInt64(F + 0.5); }
	static FORCEINLINE int32 RoundToInt(float F) { return RoundToInt32(F); }
	static FORCEINLINE int32 RoundToInt(double F) { return RoundToInt32(F); }
	static FORCEINLINE float RoundToFloat(float F) { return FloorToFloat(F + 0.5f); }
	static FORCEINLINE double RoundToFloat(double F) { return FloorToFloat(F + 0.5); }
	static FORCEINLINE double RoundToDouble(double F) { return FloorToDouble(F + 0.5); }

	template<typename T>
		requires std::is_floating_point_v<T>
	static T RoundHalfFromZero(T F)
	{
		T IntegralPart = T(0);
		// modf gives both parts the sign of F: -2.5 splits into -2 and -0.5. That half goes on to
		// -3, whereas RoundToInt(-2.5) is -2.
		const T FractionalPart = std::modf(F, &IntegralPart);
		if (F >= T(0))
		{
			return FractionalPart >= T(0.5) ? IntegralPart + T(1) : IntegralPart;
		}
		return FractionalPart <= T(-0.5) ? IntegralPart - T(1) : IntegralPart;
	}

	template<typename T>
		requires std::is_floating_point_v<T>
	static T RoundHalfToZero(T F)
	{
		T IntegralPart = T(0);
		// The strict comparisons below are the only difference from RoundHalfFromZero: 2.5 gives 2
		// and -2.5 gives -2, while 2.6 still gives 3.
		const T FractionalPart = std::modf(F, &IntegralPart);
		if (F >= T(0))
		{
			return FractionalPart > T(0.5) ? IntegralPart + T(1) : IntegralPart;
		}
		return FractionalPart < T(-0.5) ? IntegralPart - T(1) : IntegralPart;
	}

	template<typename T>
		requires std::is_floating_point_v<T>
	static T RoundFromZero(T F)
	{
		// Any fraction moves outwards, not only a half: 1.1 gives 2 and -1.1 gives -2.
		return F < T(0) ? std::floor(F) : std::ceil(F);
	}

	template<typename T>
		requires std::is_floating_point_v<T>
	static T RoundToZero(T F)
	{
		return std::trunc(F);
	}

	// Value minus its floor: always in [0, 1).
	static FORCEINLINE float Frac(float Value) { return Value - FloorToFloat(Value); }
	// Below zero this is not the digits after the point: Frac(-1.25) is -1.25 + 2 = 0.75.
	static FORCEINLINE double Frac(double Value) { return Value - FloorToFloat(Value); }
	// Value minus its truncation: keeps the sign.
	static FORCEINLINE float Fractional(float Value) { return Value - TruncToFloat(Value); }
	// Fractional(-1.25) is -0.25, and adding TruncToFloat of the same value gives it back.
	static FORCEINLINE double Fractional(double Value) { return Value - TruncToFloat(Value); }

	// A divisor within 1e-8 of zero reports an error and gives 0, as in the engine.
	static float Fmod(float X, float Y)
	{
		if (std::fabs(Y) <= 1.e-8f)
		{
			Headless::MathPrivate::ReportFmodError(X, Y);
			return 0.0f;
		}
		// Already inside the divisor's range: fmod would return X itself, sign of zero included.
		return std::fabs(X) < std::fabs(Y) ? X : std::fmod(X, Y);
	}

	static double Fmod(double X, double Y)
	{
		if (std::fabs(Y) <= 1.e-8)
		{
			Headless::MathPrivate::ReportFmodError(X, Y);
			return 0.0;
		}
		// The result takes the sign of X, so Fmod(-370, 360) is -10. Code that needs a positive
		// angle has to add a turn, as ClampAxisDegrees does.
		return std::fabs(X) < std::fabs(Y) ? X : std::fmod(X, Y);
	}

	template<typename TA, typename TB>
		requires Headless::MathPrivate::bNeedsPromotion<TA, TB>
	static FORCEINLINE auto Fmod(TA X, TB Y)
	{
		using TR = Headless::MathPrivate::TPromoted<TA, TB>;
		return Fmod(TR(X), TR(Y));
	}

	template<typename T>
	static constexpr T GridSnap(T Location, T Grid)
	{
		// Adding half a cell before the floor makes this round to the nearest multiple: 26 on a
		// grid of 10 is floor(3.1) * 10 = 30. Halves go up, so 25 gives 30 and -25 gives -20. A
		// zero grid means no snapping and avoids the division.
		return (Grid == T{}) ? Location : (std::floor((Location + (Grid / T(2))) / Grid) * Grid);
	}

	// ---- Comparison ----------------------------------------------------------------------------------------------

	static FORCEINLINE bool IsNaN(float A) { return std::isnan(A); }
	static FORCEINLINE bool IsNaN(double A) { return std::isnan(A); }
	static FORCEINLINE bool IsFinite(float A) { return std::isfinite(A); }
	static FORCEINLINE bool IsFinite(double A) { return std::isfinite(A); }
	// Reads the sign bit, so -0.0 counts as negative, which A < 0 would miss.
	static FORCEINLINE bool IsNegativeOrNegativeZero(float A) { return std::signbit(A); }
	static FORCEINLINE bool IsNegativeOrNegativeZero(double A) { return std::signbit(A); }

	static constexpr FORCEINLINE bool IsNearlyEqual(float A, float B, float ErrorTolerance = UE_SMALL_NUMBER)
	{
		// Naming the template argument picks the constexpr template and not the fabs overload. The
		// tolerance is absolute: near 1000, neighbouring floats are about 0.00006 apart, so the
		// default accepts only equal values there.
		return Abs<float>(A - B) <= ErrorTolerance;
	}

	static constexpr FORCEINLINE bool IsNearlyEqual(double A, double B, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER)
	{
		return Abs<double>(A - B) <= ErrorTolerance;
	}

	// Takes the combinations the two plain overloads do not match exactly. A double tolerance
	// alone is enough to make the whole comparison run in double.
	template<typename TA, typename TB, typename TT = Headless::MathPrivate::TPromoted<TA, TB>>
		requires(std::is_arithmetic_v<TA> && std::is_arithmetic_v<TB> && std::is_arithmetic_v<TT>
			&& !((std::is_same_v<TA, float> && std::is_same_v<TB, float> && std::is_same_v<TT, float>)
				|| (std::is_same_v<TA, double> && std::is_same_v<TB, double> && std::is_same_v<TT, double>)))
	static constexpr FORCEINLINE bool IsNearlyEqual(TA A, TB B, TT ErrorTolerance = TT(UE_SMALL_NUMBER))
	{
		using TR = Headless::MathPrivate::TPromoted<Headless::MathPrivate::TPromoted<TA, TB>, TT>;
		return Abs<TR>(TR(A) - TR(B)) <= TR(ErrorTolerance);
	}

	static constexpr FORCEINLINE bool IsNearlyZero(float Value, float ErrorTolerance = UE_SMALL_NUMBER)
	{
		return Abs<float>(Value) <= ErrorTolerance;
	}

	static constexpr FORCEINLINE bool IsNearlyZero(double Value, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER)
	{
		return Abs<double>(Value) <= ErrorTolerance;
	}

	template<typename TV, typename TT>
		requires(std::is_arithmetic_v<TV> && std::is_arithmetic_v<TT> && !std::is_same_v<TV, TT>)
	static constexpr FORCEINLINE bool IsNearlyZero(TV Value, TT ErrorTolerance)
	{
		using TR = Headless::MathPrivate::TPromoted<TV, TT>;
		return Abs<TR>(TR(Value)) <= TR(ErrorTolerance);
	}

	template<typename T>
		requires std::is_integral_v<T>
	static constexpr FORCEINLINE bool IsNearlyZero(T Value)
	{
		// Integers have nothing between 0 and 1, so this is an exact test without a tolerance.
		return Value == T(0);
	}

	// ---- Interpolation -------------------------------------------------------------------------------------------

	template<typename T, typename U>
	static constexpr FORCEINLINE T Lerp(const T& A, const T& B, const U& Alpha)
	{
		// Alpha is not clamped, so 1.5 goes half the distance past B. For an integer T the cast
		// drops the fraction: from 0 to 10 at 0.25f gives 2.
		return (T)(A + Alpha * (B - A));
	}

	template<typename TA, typename TB, typename U>
		requires Headless::MathPrivate::bMixedFloat<TA, TB>
	static constexpr FORCEINLINE auto Lerp(const TA& A, const TB& B, const U& Alpha)
	{
		using TR = decltype(A * B);
		return Lerp<TR>(TR(A), TR(B), Alpha);
	}

	// Chosen over the generic Lerp for two rotators, so the difference is wrapped and the turn
	// goes the short way.
	template<typename U>
	static FRotator Lerp(const FRotator& A, const FRotator& B, const U& Alpha);

	template<typename U>
	static FQuat Lerp(const FQuat& A, const FQuat& B, const U& Alpha);

	template<typename T>
	static constexpr T LerpStable(const T& A, const T& B, double Alpha)
	{
		// Weighting each end separately reaches A at 0 and B at 1. Lerp can miss: in float, from
		// 1e8 to 1 at alpha 1, B - A rounds to -1e8 and the result is 0 instead of 1.
		return (T)((A * (1.0 - Alpha)) + (B * Alpha));
	}

	template<typename T, typename U>
	static T InterpEaseIn(const T& A, const T& B, U Alpha, float Exponent)
	{
		// With an exponent above 1 the start is slow: alpha 0.5 with exponent 2 becomes 0.25.
		// Alpha should lie in 0 to 1, since a negative base with a fractional exponent gives NaN.
		const float ModifiedAlpha = Pow(float(Alpha), Exponent);
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<typename T, typename U>
	static T InterpEaseOut(const T& A, const T& B, U Alpha, float Exponent)
	{
		// The ease-in curve turned round, so the end is slow: alpha 0.5 with exponent 2 becomes 1
		// - 0.25 = 0.75.
		const float ModifiedAlpha = 1.f - Pow(1.f - float(Alpha), Exponent);
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<typename T, typename U>
	static T InterpEaseInOut(const T& A, const T& B, U Alpha, float Exponent)
	{
		// Each half of Alpha is stretched to 0..1, eased, and squeezed into its half of the
		// output, so the curves meet at 0.5. With exponent 2, alpha 0.25 gives 0.25 * 0.5 = 0.125
		// and 0.75 gives 0.75 * 0.5 + 0.5 = 0.875.
		const float EasedAlpha = (Alpha < 0.5f) ? InterpEaseIn(0.f, 1.f, float(Alpha) * 2.f, Exponent) * 0.5f
												: InterpEaseOut(0.f, 1.f, float(Alpha) * 2.f - 1.f, Exponent) * 0.5f + 0.5f;
		return Lerp<T>(A, B, EasedAlpha);
	}

	template<typename T, typename U>
	static T SmoothStep(T A, T B, U X)
	{
		if (X < A)
		{
			return T(0);
		}
		// Together with the test above, this also guards the division: when A equals B, any
		// ordinary X has returned by now.
		if (X >= B)
		{
			return T(1);
		}
		const T InterpFraction = (X - A) / (B - A);
		// The cubic is flat at both ends. From 0 to 10 with X at 2.5, the fraction is 0.25 and the
		// result 0.0625 * 2.5 = 0.15625.
		return InterpFraction * InterpFraction * (T(3) - T(2) * InterpFraction);
	}

	// Moves Current towards Target by a fraction DeltaTime * InterpSpeed of the remaining distance.
	template<typename T1, typename T2 = T1, typename T3 = T2, typename T4 = T3>
	static auto FInterpTo(T1 Current, T2 Target, T3 DeltaTime, T4 InterpSpeed)
	{
		using RetType = decltype(T1() * T2() * T3() * T4());
		// No speed means no smoothing: the value jumps to Target, even when DeltaTime is 0.
		if (InterpSpeed <= 0.f)
		{
			return static_cast<RetType>(Target);
		}
		const RetType Dist = Target - Current;
		// The distance is squared, so this snaps once the gap is below about 0.0001. Without it
		// the value would keep closing in by fractions.
		if (Square(Dist) < UE_SMALL_NUMBER)
		{
			return static_cast<RetType>(Target);
		}
		// From 0 to 10 with speed 5 and DeltaTime 0.1, the fraction is 0.5 and the result 5, then
		// 7.5 on the next call. The cap at 1 prevents overshooting on a long frame.
		const RetType DeltaMove = Dist * Clamp<RetType>(DeltaTime * InterpSpeed, 0.f, 1.f);
		return Current + DeltaMove;
	}

	// Moves Current towards Target by at most DeltaTime * InterpSpeed.
	template<typename T1, typename T2 = T1, typename T3 = T2, typename T4 = T3>
	static auto FInterpConstantTo(T1 Current, T2 Target, T3 DeltaTime, T4 InterpSpeed)
	{
		using RetType = decltype(T1() * T2() * T3() * T4());
		const RetType Dist = Target - Current;
		if (Square(Dist) < UE_SMALL_NUMBER)
		{
			return static_cast<RetType>(Target);
		}
		// A speed of 0 makes a step of 0 and leaves Current in place, unlike FInterpTo, which
		// jumps. The step must not be negative, or the limits below swap over.
		const RetType Step = InterpSpeed * DeltaTime;
		// A gap smaller than the step is taken whole, so Target is reached and not passed: with
		// step 2, 0 moves to 2 on the way to 10, and 9 moves to 10.
		return static_cast<RetType>(Current + Clamp<RetType>(Dist, -Step, Step));
	}

	static FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FVector VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FVector2D Vector2DInterpTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed);
	static FVector2D Vector2DInterpConstantTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed);
	static FRotator RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	static FRotator RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	static FQuat QInterpTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed);
	static FLinearColor CInterpTo(const FLinearColor& Current, const FLinearColor& Target, float DeltaTime, float InterpSpeed);

	// ---- Ranges --------------------------------------------------------------------------------------------------

	template<typename T>
	static T GetRangePct(T MinValue, T MaxValue, T Value)
	{
		const T Divisor = MaxValue - MinValue;
		// An empty range cannot be divided by, so the answer becomes a step: 0 below MaxValue, 1
		// from it on.
		if (IsNearlyZero(Divisor))
		{
			return (Value >= MaxValue) ? T(1) : T(0);
		}
		// Not clamped: in 10..20 the value 25 gives 1.5. A reversed range works too, as both
		// differences change sign: from 20 to 10, the value 15 gives 0.5.
		return (Value - MinValue) / Divisor;
	}

	// X is the start of the range and Y its end. Value is converted to T before anything is
	// computed.
	template<typename T, typename U>
	static T GetRangePct(const UE::Math::TVector2<T>& Range, U Value)
	{
		return GetRangePct(Range.X, Range.Y, T(Value));
	}

	template<typename T, typename U>
	static T GetRangeValue(const UE::Math::TVector2<T>& Range, U Pct)
	{
		return Lerp<T>(Range.X, Range.Y, T(Pct));
	}

	// Maps Value from InputRange to OutputRange, clamped to OutputRange.
	template<typename T, typename U>
	static T GetMappedRangeValueClamped(const UE::Math::TVector2<T>& InputRange, const UE::Math::TVector2<T>& OutputRange, U Value)
	{
		// Clamping the fraction and not the output lets OutputRange run downwards: 150 from (0,
		// 100) to (1, 0) is 1.5, clamped to 1, which gives 0.
		const T ClampedPct = Clamp<T>(GetRangePct(InputRange, T(Value)), T(0), T(1));
		return GetRangeValue(OutputRange, ClampedPct);
	}

	template<typename T, typename U>
	static T GetMappedRangeValueUnclamped(const UE::Math::TVector2<T>& InputRange, const UE::Math::TVector2<T>& OutputRange, U Value)
	{
		// Without the clamp, values outside InputRange extrapolate: the same 150 from (0, 100) to
		// (1, 0) gives -0.5.
		return GetRangeValue(OutputRange, GetRangePct(InputRange, T(Value)));
	}

	// ---- Angles --------------------------------------------------------------------------------------------------

	// Into [0, 360).
	template<typename T>
	static T ClampAxisDegrees(T Angle)
	{
		// Most angles are already within one turn, where fmod would return them unchanged (sign of zero included).
		if (!(Angle > T(-360) && Angle < T(360)))
		{
			// The test is written negated so that NaN, which fails every comparison, also comes
			// this way and stays NaN.
			Angle = std::fmod(Angle, T(360));
		}
		// fmod keeps the sign of its input, so -450 arrives as -90 and needs one more turn to
		// become 270.
		if (Angle < T(0))
		{
			Angle += T(360);
		}
		return Angle;
	}

	// Into (-180, 180].
	template<typename T>
	static T NormalizeAxisDegrees(T Angle)
	{
		Angle = ClampAxisDegrees(Angle);
		// Strictly greater, so 180 stays 180, and -180, which arrives here as 180, also gives 180.
		// 270 becomes -90.
		if (Angle > T(180))
		{
			Angle -= T(360);
		}
		return Angle;
	}

	// Removes one turn per pass, so it suits finite angles only a few turns out. Unlike
	// NormalizeAxisDegrees, it leaves -180 as it is.
	template<typename T>
	static T UnwindDegrees(T A)
	{
		while (A > T(180))
		{
			A -= T(360);
		}
		while (A < T(-180))
		{
			A += T(360);
		}
		return A;
	}

	// The limits come from the double constants, so a double angle is unwound without float error
	// in pi.
	template<typename T>
	static T UnwindRadians(T A)
	{
		while (A > T(UE_DOUBLE_PI))
		{
			A -= T(UE_DOUBLE_TWO_PI);
		}
		while (A < T(-UE_DOUBLE_PI))
		{
			A += T(UE_DOUBLE_TWO_PI);
		}
		return A;
	}

	template<typename T1, typename T2>
	static auto FindDeltaAngleDegrees(T1 A1, T2 A2)
	{
		using TR = decltype(A1 * A2);
		// The signed turn from A1 to A2: 350 to 10 is -340, corrected to 20. One correction is
		// enough while the inputs are less than 540 apart, so wrap both into the same range first.
		TR Delta = TR(A2) - TR(A1);
		if (Delta > TR(180))
		{
			Delta = Delta - TR(360);
		}
		else if (Delta < TR(-180))
		{
			Delta = Delta + TR(360);
		}
		return Delta;
	}

	template<typename T1, typename T2>
	static auto FindDeltaAngleRadians(T1 A1, T2 A2)
	{
		using TR = decltype(A1 * A2);
		TR Delta = TR(A2) - TR(A1);
		if (Delta > TR(UE_DOUBLE_PI))
		{
			Delta = Delta - TR(UE_DOUBLE_TWO_PI);
		}
		else if (Delta < TR(-UE_DOUBLE_PI))
		{
			Delta = Delta + TR(UE_DOUBLE_TWO_PI);
		}
		return Delta;
	}

	// Clamps an angle to the arc from MinAngleDegrees to MaxAngleDegrees; the result is in (-180, 180].
	template<typename T>
	static T ClampAngle(T AngleDegrees, T MinAngleDegrees, T MaxAngleDegrees)
	{
		// Half the width of the arc, which runs upwards from Min to Max. From 350 to 10 the width
		// is -340 wrapped to 20, so this is 10 and the centre is 0. Limits a full turn apart wrap
		// to a width of 0.
		const T MaxDelta = ClampAxisDegrees(MaxAngleDegrees - MinAngleDegrees) * T(0.5);
		const T RangeCenter = ClampAxisDegrees(MinAngleDegrees + MaxDelta);
		// The signed distance from the centre decides which end is nearer: on the arc 350 to 10,
		// an angle of 30 stops at 10, and 200, which is -160 from the centre, stops at -10.
		const T DeltaFromCenter = NormalizeAxisDegrees(AngleDegrees - RangeCenter);
		if (DeltaFromCenter > MaxDelta)
		{
			return NormalizeAxisDegrees(RangeCenter + MaxDelta);
		}
		if (DeltaFromCenter < -MaxDelta)
		{
			return NormalizeAxisDegrees(RangeCenter - MaxDelta);
		}
		return NormalizeAxisDegrees(AngleDegrees);
	}

	template<typename TA, typename TB, typename TC>
		requires(!(std::is_same_v<TA, TB> && std::is_same_v<TA, TC>))
	static auto ClampAngle(TA AngleDegrees, TB MinAngleDegrees, TC MaxAngleDegrees)
	{
		using TR = decltype(AngleDegrees * MinAngleDegrees * MaxAngleDegrees);
		return ClampAngle<TR>(TR(AngleDegrees), TR(MinAngleDegrees), TR(MaxAngleDegrees));
	}

	// Turns InCurrent towards InDesired by at most InDeltaRate degrees, the short way round; result in [0, 360).
	template<typename T>
	static T FixedTurn(T InCurrent, T InDesired, T InDeltaRate)
	{
		if (InDeltaRate == T(0))
		{
			return ClampAxisDegrees(InCurrent);
		}
		// A full turn or more covers any gap, so the target is returned directly.
		if (InDeltaRate >= T(360))
		{
			return ClampAxisDegrees(InDesired);
		}
		// Both angles have to be in [0, 360) before they are compared, or the tests against 180
		// below would choose the wrong way round.
		T Result = ClampAxisDegrees(InCurrent);
		InCurrent = Result;
		InDesired = ClampAxisDegrees(InDesired);
		if (InCurrent > InDesired)
		{
			if (InCurrent - InDesired < T(180))
			{
				// Taking the smaller of the gap and the rate lands on the target and not past it.
				// Abs makes a negative rate work by its size.
				Result -= Min(InCurrent - InDesired, Abs(InDeltaRate));
			}
			else
			{
				// The short way crosses 360: from 350 to 10 the gap is 10 + 360 - 350 = 20, so a
				// rate of 5 gives 355 and a rate of 15 gives 365.
				Result += Min(InDesired + T(360) - InCurrent, Abs(InDeltaRate));
			}
		}
		else
		{
			if (InDesired - InCurrent < T(180))
			{
				Result += Min(InDesired - InCurrent, Abs(InDeltaRate));
			}
			else
			{
				// The short way crosses 0 downwards: from 10 to 350 at a rate of 15 the result is
				// -5. Angles exactly 180 apart also take this branch or its counterpart above.
				Result -= Min(InCurrent + T(360) - InDesired, Abs(InDeltaRate));
			}
		}
		// Needed because the crossing branches can leave the range: 365 becomes 5 and -5 becomes
		// 355.
		return ClampAxisDegrees(Result);
	}

	// ---- Random --------------------------------------------------------------------------------------------------

	// 0..32767, the Windows C runtime's sequence (first draws after seed 1: 41, 18467, 6334, 26500, 19169).
	static int32 Rand();
	// Reseeds Rand(), as srand(Seed).
	static void RandInit(int32 Seed);
	// Rand() scaled into [0, 1].
	static float FRand();
	// The engine's seeded stream, apart from Rand(): [0, 1), from seed 0 (per thread, like Rand's state).
	static float SRand();
	static void SRandInit(int32 Seed);
	static float FRandRange(float InMin, float InMax) { return InMin + (InMax - InMin) * FRand(); }
	// The draw itself is a float even here, so the double result has no finer steps than FRand
	// offers. FRand can be 1, so InMax can come up.
	static double FRandRange(double InMin, double InMax) { return InMin + (InMax - InMin) * FRand(); }
	// 0..A-1 (0 when A <= 0).
	static int32 RandHelper(int32 A) { return A > 0 ? Min(TruncToInt(FRand() * float(A)), A - 1) : 0; }
	// FRand can return exactly 1, which would give A itself, so the Min brings it back to A - 1.
	// The number of distinct results is limited by FRand, however large A is.
	static int64 RandHelper64(int64 A) { return A > 0 ? Min<int64>(TruncToInt64(double(FRand()) * double(A)), A - 1) : 0; }
	// Min..Max inclusive.
	static int32 RandRange(int32 Min, int32 Max) { return Min + RandHelper(Max - Min + 1); }
	// The + 1 makes Max reachable. A Max below Min gives a count of 0 or less and returns Min; Max
	// - Min + 1 must fit in the type.
	static int64 RandRange(int64 Min, int64 Max) { return Min + RandHelper64(Max - Min + 1); }
	static float RandRange(float InMin, float InMax) { return FRandRange(InMin, InMax); }
	static double RandRange(double InMin, double InMax) { return FRandRange(InMin, InMax); }
	// The integer literals select the int32 version, so this uses one draw and is true when FRand
	// gives 0.5 or more.
	static bool RandBool() { return RandRange(0, 1) == 1; }
	// A uniformly distributed unit vector.
	static FVector VRand();
	// A unit vector within ConeHalfAngleRad of Dir.
	static FVector VRandCone(const FVector& Dir, float ConeHalfAngleRad);
	static FVector2D RandPointInCircle(float CircleRadius);
	// X, then Y, then Z draw in that order.
	static FVector RandPointInBox(const FBox& Box);
};

#undef UE_HEADLESS_MATH_UNARY
#undef UE_HEADLESS_MATH_BINARY
