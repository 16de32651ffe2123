// TVector2: FVector2D (double) and FVector2f. Default construction gives zero (the engine leaves it
// uninitialised; zero keeps headless runs deterministic).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/IntPoint.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include <type_traits>

namespace UE::Math
{
	// Scalars are converted to T before use, and the conversions from a single number, an integer
	// point, a 3D vector or the other precision are explicit, so none of them happens unnoticed.
	// Operators between two vectors work component by component, except | and ^, which return a
	// scalar.
	template<typename T>
	struct TVector2
	{
		// With an integer T, the reciprocal 1 / Scale in the scalar divisions would truncate to 0.
		static_assert(std::is_floating_point_v<T>, "TVector2 holds float or double");

		using FReal = T;

		T X = 0;
		T Y = 0;

		// The struct is still incomplete here, so the constants are only declared; their values
		// follow after it.
		static const TVector2<T> ZeroVector;
		static const TVector2<T> UnitVector;
		static const TVector2<T> Unit45Deg;

		constexpr TVector2() = default;
		constexpr TVector2(T InX, T InY)
			: X(InX)
			, Y(InY)
		{
		}
		constexpr explicit TVector2(T InF)
			: X(InF)
			, Y(InF)
		{
		}
		// Either tag value gives zero, through the member initialisers.
		constexpr explicit TVector2(EForceInit)
		{
		}
		constexpr explicit TVector2(FIntPoint InPos)
			: X(T(InPos.X))
			, Y(T(InPos.Y))
		{
		}
		// Drops Z.
		constexpr explicit TVector2(const TVector<T>& V);

		// Converts between the float and double versions. Explicit, because going down to float
		// can lose precision.
		template<typename FArg>
			requires(!std::is_same_v<T, FArg>)
		constexpr explicit TVector2(const TVector2<FArg>& From)
			: X(T(From.X))
			, Y(T(From.Y))
		{
		}

		// ---- Arithmetic ----------------------------------------------------------------------------------------

		constexpr TVector2 operator+(const TVector2& V) const { return TVector2(X + V.X, Y + V.Y); }
		constexpr TVector2 operator-(const TVector2& V) const { return TVector2(X - V.X, Y - V.Y); }
		constexpr TVector2 operator*(const TVector2& V) const { return TVector2(X * V.X, Y * V.Y); }
		constexpr TVector2 operator/(const TVector2& V) const { return TVector2(X / V.X, Y / V.Y); }
		constexpr TVector2 operator-() const { return TVector2(-X, -Y); }

		// Adds the scalar to both components: (1, 2) + 3 gives (4, 5).
		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		constexpr TVector2 operator+(FArg A) const
		{
			return TVector2(X + T(A), Y + T(A));
		}
		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		constexpr TVector2 operator-(FArg A) const
		{
			return TVector2(X - T(A), Y - T(A));
		}
		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		constexpr TVector2 operator*(FArg Scale) const
		{
			return TVector2(X * T(Scale), Y * T(Scale));
		}
		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		constexpr TVector2 operator/(FArg Scale) const
		{
			// One division and two multiplications, so the last bit can differ from dividing each
			// component. Scale becomes T first, which keeps integers exact: (3, 5) / 2 uses 0.5
			// and gives (1.5, 2.5). A zero Scale makes the reciprocal infinite, and a zero
			// component times that is NaN.
			const T RScale = T(1) / T(Scale);
			return TVector2(X * RScale, Y * RScale);
		}

		TVector2& operator+=(const TVector2& V)
		{
			X += V.X;
			Y += V.Y;
			return *this;
		}
		TVector2& operator-=(const TVector2& V)
		{
			X -= V.X;
			Y -= V.Y;
			return *this;
		}
		TVector2& operator*=(const TVector2& V)
		{
			X *= V.X;
			Y *= V.Y;
			return *this;
		}
		TVector2& operator/=(const TVector2& V)
		{
			X /= V.X;
			Y /= V.Y;
			return *this;
		}
		// Scale is a copy, so V *= V.X multiplies both components by the old X.
		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		TVector2& operator*=(FArg Scale)
		{
			X *= T(Scale);
			Y *= T(Scale);
			return *this;
		}
		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		TVector2& operator/=(FArg V)
		{
			// Taken before X changes; as in operator/, a zero divisor yields infinities or NaN
			// rather than an error.
			const T RV = T(1) / T(V);
			X *= RV;
			Y *= RV;
			return *this;
		}

		// Dot product.
		constexpr T operator|(const TVector2& V) const { return X * V.X + Y * V.Y; }
		// The Z of the 3D cross product.
		constexpr T operator^(const TVector2& V) const { return X * V.Y - Y * V.X; }

		// Exact comparison, and a NaN component makes a vector unequal even to itself. Use Equals
		// for computed values.
		constexpr bool operator==(const TVector2& V) const { return X == V.X && Y == V.Y; }
		constexpr bool operator!=(const TVector2& V) const { return X != V.X || Y != V.Y; }

		T& operator[](int32 Index)
		{
			// Only 0 (X) and 1 (Y) are valid; another index is fatal and does not fall through to
			// Y.
			check(Index >= 0 && Index < 2);
			return Index == 0 ? X : Y;
		}
		T operator[](int32 Index) const
		{
			check(Index >= 0 && Index < 2);
			return Index == 0 ? X : Y;
		}
		T& Component(int32 Index) { return (*this)[Index]; }
		T Component(int32 Index) const { return (*this)[Index]; }

		// ---- Static helpers ------------------------------------------------------------------------------------

		static constexpr T DotProduct(const TVector2& A, const TVector2& B) { return A | B; }
		static constexpr T CrossProduct(const TVector2& A, const TVector2& B) { return A ^ B; }
		// Avoids the square root, which is enough for comparing distances. From (1, 2) to (4, 6)
		// it is 9 + 16 = 25, where Distance gives 5.
		static constexpr T DistSquared(const TVector2& V1, const TVector2& V2) { return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y); }
		static T Distance(const TVector2& V1, const TVector2& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }
		// Works per component, so the result may be neither input: (1, 5) and (3, 2) give (3, 5).
		static constexpr TVector2 Max(const TVector2& A, const TVector2& B) { return TVector2(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y)); }
		static constexpr TVector2 Min(const TVector2& A, const TVector2& B) { return TVector2(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y)); }
		static constexpr TVector2 Clamp(const TVector2& V, const TVector2& MinValue, const TVector2& MaxValue)
		{
			return TVector2(FMath::Clamp(V.X, MinValue.X, MaxValue.X), FMath::Clamp(V.Y, MinValue.Y, MaxValue.Y));
		}

		// ---- Queries -------------------------------------------------------------------------------------------

		T Size() const { return FMath::Sqrt(X * X + Y * Y); }
		T Length() const { return Size(); }
		constexpr T SizeSquared() const { return X * X + Y * Y; }
		constexpr T SquaredLength() const { return SizeSquared(); }
		constexpr T GetMax() const { return FMath::Max(X, Y); }
		constexpr T GetMin() const { return FMath::Min(X, Y); }
		// Compares magnitudes: (-5, 3) gives 5 here, but 3 from GetMax.
		T GetAbsMax() const { return FMath::Max(FMath::Abs(X), FMath::Abs(Y)); }
		T GetAbsMin() const { return FMath::Min(FMath::Abs(X), FMath::Abs(Y)); }
		TVector2 GetAbs() const { return TVector2(FMath::Abs(X), FMath::Abs(Y)); }
		// Zero counts as positive, so each component is 1 or -1 and never 0.
		TVector2 GetSignVector() const { return TVector2(X >= 0 ? T(1) : T(-1), Y >= 0 ? T(1) : T(-1)); }
		TVector2 ComponentMin(const TVector2& Other) const { return Min(*this, Other); }
		TVector2 ComponentMax(const TVector2& Other) const { return Max(*this, Other); }

		// Each axis is tested on its own, so the accepted region is a square: with a Tolerance of
		// 1, (0.9, 0.9) passes although its length is about 1.27.
		bool IsNearlyZero(T Tolerance = UE_KINDA_SMALL_NUMBER) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance; }
		constexpr bool IsZero() const { return X == 0 && Y == 0; }
		bool Equals(const TVector2& V, T Tolerance = UE_KINDA_SMALL_NUMBER) const
		{
			// The same per-axis test on the difference; the bound itself counts as equal, and a
			// NaN fails the comparison.
			return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
		}
		// Also true for infinities, since it tests for finite values.
		bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y); }

		// Zero when the vector is too short to normalise.
		TVector2 GetSafeNormal(T Tolerance = UE_SMALL_NUMBER) const
		{
			const T SquareSum = X * X + Y * Y;
			// Tolerance is compared with the squared length: 0.01 rejects vectors up to a length
			// of 0.1. A NaN sum fails the test too and ends as the zero vector.
			if (SquareSum > Tolerance)
			{
				// For (3, 4) the sum is 25 and the scale 0.2, giving (0.6, 0.8).
				const T Scale = FMath::InvSqrt(SquareSum);
				return TVector2(X * Scale, Y * Scale);
			}
			return TVector2(T(0), T(0));
		}

		// The in-place form of GetSafeNormal with the same threshold. It returns nothing, so a
		// caller recognises a vector that was too short by its being zero afterwards.
		void Normalize(T Tolerance = UE_SMALL_NUMBER)
		{
			const T SquareSum = X * X + Y * Y;
			if (SquareSum > Tolerance)
			{
				const T Scale = FMath::InvSqrt(SquareSum);
				X *= Scale;
				Y *= Scale;
				return;
			}
			X = T(0);
			Y = T(0);
		}

		// Counter-clockwise by AngleDeg, as a rotation about +Z.
		TVector2 GetRotated(T AngleDeg) const
		{
			T S = 0;
			T C = 0;
			// The sine is written first, then the cosine. For (1, 0) and 90 degrees, S is 1 and C
			// about 0, giving roughly (0, 1).
			FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
			return TVector2(C * X - S * Y, S * X + C * Y);
		}

		// Limits both axes to one shared range, where the static Clamp takes a range per axis.
		TVector2 ClampAxes(T MinAxisVal, T MaxAxisVal) const
		{
			return TVector2(FMath::Clamp(X, MinAxisVal, MaxAxisVal), FMath::Clamp(Y, MinAxisVal, MaxAxisVal));
		}

		// Rounds each component but still returns a vector; IntPoint gives integer coordinates.
		TVector2 RoundToVector() const { return TVector2(FMath::RoundToFloat(X), FMath::RoundToFloat(Y)); }
		FIntPoint IntPoint() const { return FIntPoint(FMath::RoundToInt(X), FMath::RoundToInt(Y)); }
		FIntPoint ToIntPoint() const { return IntPoint(); }
		// Only declared here: the body needs the complete TVector, and Math/Vector.h is included
		// after this struct.
		TVector<T> SphericalToUnitCartesian() const;

		void Set(T InX, T InY)
		{
			X = InX;
			Y = InY;
		}

		// Three decimals, so different vectors can print alike: 0.0001 shows as 0.000. Not suited
		// to saving values exactly.
		FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), double(X), double(Y)); }
		void DiagnosticCheckNaN() const {}
	};

	// Static members of a template may be defined in a header that many source files include,
	// without duplicate definitions.
	template<typename T>
	const TVector2<T> TVector2<T>::ZeroVector(T(0), T(0));
	template<typename T>
	const TVector2<T> TVector2<T>::UnitVector(T(1), T(1));
	// Both components are 1 / sqrt(2), which makes the length 1.
	template<typename T>
	const TVector2<T> TVector2<T>::Unit45Deg(T(0.70710678118654752440), T(0.70710678118654752440));

	// Lets the scalar stand on the left; the member operator does the work.
	template<typename T, typename FArg>
		requires std::is_arithmetic_v<FArg>
	constexpr TVector2<T> operator*(FArg Scale, const TVector2<T>& V)
	{
		return V * Scale;
	}

	template<typename T>
	uint32 GetTypeHash(const TVector2<T>& Vector)
	{
		// The :: is needed: inside this namespace the plain name finds the vector overload, which
		// hides the global ones for float and double.
		return HashCombine(::GetTypeHash(Vector.X), ::GetTypeHash(Vector.Y));
	}
}

#include "Math/Vector.h"
