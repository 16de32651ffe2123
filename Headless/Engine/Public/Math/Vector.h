// TVector: FVector (double, large-world coordinates) and FVector3f. Unreal's frame: X forward, Y right, Z up
// (left-handed). Default construction gives zero (the engine leaves it uninitialised; zero keeps headless runs
// deterministic).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include <type_traits>

namespace UE::Math
{
	// Holds three float or double components by value and derives lengths, directions,
	// projections, clamps and comparisons from them. Most methods are const and return a new
	// vector; the compound assignments, the setters, the non-const element accessors and Normalize
	// change the vector in place. Named forms such as Dot, CrossProduct and Triple run through the
	// | and ^ operators, so the formulas live in one place. The ways to get a direction differ
	// mainly in how they treat a vector of almost no length, and the caller picks by that. The
	// interpolation functions at the end keep no state: the caller passes each result back as the
	// next Current.
	template<typename T>
	struct TVector
	{
		static_assert(std::is_floating_point_v<T>, "TVector holds float or double");

		using FReal = T;

		// These initialisers are what make the default and EForceInit constructors yield zero,
		// since neither sets a component itself.
		T X = 0;
		T Y = 0;
		T Z = 0;

		static const TVector<T> ZeroVector;
		static const TVector<T> OneVector;
		static const TVector<T> UpVector;
		static const TVector<T> DownVector;
		static const TVector<T> ForwardVector;
		static const TVector<T> BackwardVector;
		static const TVector<T> RightVector;
		static const TVector<T> LeftVector;
		static const TVector<T> XAxisVector;
		static const TVector<T> YAxisVector;
		static const TVector<T> ZAxisVector;

		constexpr TVector() = default;
		constexpr TVector(T InX, T InY, T InZ)
			: X(InX)
			, Y(InY)
			, Z(InZ)
		{
		}
		// Explicit, so a bare number never silently becomes a vector with three equal components.
		constexpr explicit TVector(T InF)
			: X(InF)
			, Y(InF)
			, Z(InF)
		{
		}
		constexpr explicit TVector(EForceInit)
		{
		}
		constexpr TVector(const TVector2<T>& V, T InZ)
			: X(V.X)
			, Y(V.Y)
			, Z(InZ)
		{
		}
		// Explicit because the conversion can lose precision: a float holds whole numbers exactly
		// only up to 16777216, so 16777217 would be rounded.
		constexpr explicit TVector(FIntVector InVector)
			: X(T(InVector.X))
			, Y(T(InVector.Y))
			, Z(T(InVector.Z))
		{
		}
		constexpr explicit TVector(FIntPoint A)
			: X(T(A.X))
			, Y(T(A.Y))
			, Z(T(0))
		{
		}
		explicit TVector(const FLinearColor& InColor);

		// Float and double vectors convert explicitly, as in the engine.
		template<typename FArg>
			requires(!std::is_same_v<T, FArg>)
		constexpr explicit TVector(const TVector<FArg>& From)
			: X(T(From.X))
			, Y(T(From.Y))
			, Z(T(From.Z))
		{
		}

		// ---- Arithmetic ----------------------------------------------------------------------------------------

		constexpr TVector operator+(const TVector& V) const { return TVector(X + V.X, Y + V.Y, Z + V.Z); }
		constexpr TVector operator-(const TVector& V) const { return TVector(X - V.X, Y - V.Y, Z - V.Z); }
		constexpr TVector operator*(const TVector& V) const { return TVector(X * V.X, Y * V.Y, Z * V.Z); }
		// Divides component by component with no zero test; a zero in V gives an infinity, or NaN
		// for 0 / 0.
		constexpr TVector operator/(const TVector& V) const { return TVector(X / V.X, Y / V.Y, Z / V.Z); }
		constexpr TVector operator-() const { return TVector(-X, -Y, -Z); }

		// The scalar is converted to T before use, so a double passed to a float vector is rounded
		// first and the sum stays in float.
		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		constexpr TVector operator+(FArg Bias) const
		{
			return TVector(X + T(Bias), Y + T(Bias), Z + T(Bias));
		}
		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		constexpr TVector operator-(FArg Bias) const
		{
			return TVector(X - T(Bias), Y - T(Bias), Z - T(Bias));
		}
		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		constexpr TVector operator*(FArg Scale) const
		{
			return TVector(X * T(Scale), Y * T(Scale), Z * T(Scale));
		}
		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		constexpr TVector operator/(FArg Scale) const
		{
			// One division and three multiplications, so the last bit can differ from dividing
			// each component. Converting Scale before the division keeps an integer 2 at 0.5
			// instead of truncating to 0. A zero Scale makes RScale infinite, and a zero component
			// then becomes NaN.
			const T RScale = T(1) / T(Scale);
			return TVector(X * RScale, Y * RScale, Z * RScale);
		}

		TVector& operator+=(const TVector& V)
		{
			X += V.X;
			Y += V.Y;
			Z += V.Z;
			return *this;
		}
		TVector& operator-=(const TVector& V)
		{
			X -= V.X;
			Y -= V.Y;
			Z -= V.Z;
			return *this;
		}
		// Each component reads only its own counterpart in V, so V may be this same vector; the
		// result is then the squares.
		TVector& operator*=(const TVector& V)
		{
			X *= V.X;
			Y *= V.Y;
			Z *= V.Z;
			return *this;
		}
		TVector& operator/=(const TVector& V)
		{
			X /= V.X;
			Y /= V.Y;
			Z /= V.Z;
			return *this;
		}
		// Scale is taken by value, so passing one of this vector's own components, as in V *= V.X,
		// still scales Y and Z by the old X.
		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		TVector& operator*=(FArg Scale)
		{
			X *= T(Scale);
			Y *= T(Scale);
			Z *= T(Scale);
			return *this;
		}
		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		TVector& operator/=(FArg V)
		{
			const T RV = T(1) / T(V);
			X *= RV;
			Y *= RV;
			Z *= RV;
			return *this;
		}

		// Dot product.
		constexpr T operator|(const TVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
		// Cross product.
		constexpr TVector operator^(const TVector& V) const
		{
			// Operand order sets the sign: (1,0,0) ^ (0,1,0) gives (0,0,1), so forward ^ right is
			// up, and swapping them gives down. Parallel inputs give zero.
			return TVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
		}
		constexpr T Dot(const TVector& V) const { return *this | V; }
		constexpr TVector Cross(const TVector& V) const { return *this ^ V; }

		// Exact comparison, so rounding differences count and a NaN component makes a vector
		// unequal even to itself. Equals is the version with a tolerance.
		constexpr bool operator==(const TVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
		constexpr bool operator!=(const TVector& V) const { return X != V.X || Y != V.Y || Z != V.Z; }

		T& operator[](int32 Index)
		{
			// The check is what rejects a bad index; the expression below maps everything except 0
			// and 1 to Z.
			check(Index >= 0 && Index < 3);
			return Index == 0 ? X : (Index == 1 ? Y : Z);
		}
		T operator[](int32 Index) const
		{
			check(Index >= 0 && Index < 3);
			return Index == 0 ? X : (Index == 1 ? Y : Z);
		}
		T& Component(int32 Index) { return (*this)[Index]; }
		T Component(int32 Index) const { return (*this)[Index]; }

		T GetComponentForAxis(EAxis::Type Axis) const
		{
			switch (Axis)
			{
			case EAxis::X:
				return X;
			case EAxis::Y:
				return Y;
			case EAxis::Z:
				return Z;
			default:
				// An axis other than X, Y or Z reads as zero here and is ignored by
				// SetComponentForAxis, with no assertion in either.
				return T(0);
			}
		}

		void SetComponentForAxis(EAxis::Type Axis, T Component)
		{
			switch (Axis)
			{
			case EAxis::X:
				X = Component;
				break;
			case EAxis::Y:
				Y = Component;
				break;
			case EAxis::Z:
				Z = Component;
				break;
			default:
				break;
			}
		}

		void Set(T InX, T InY, T InZ)
		{
			X = InX;
			Y = InY;
			Z = InZ;
		}

		// ---- Static helpers ------------------------------------------------------------------------------------

		static constexpr T DotProduct(const TVector& A, const TVector& B) { return A | B; }
		static constexpr TVector CrossProduct(const TVector& A, const TVector& B) { return A ^ B; }
		// Signed volume of the box spanned by the three vectors: 1 for forward, right, up, and -1
		// once two of them are swapped. The parameters hide the members of the same names.
		static constexpr T Triple(const TVector& X, const TVector& Y, const TVector& Z) { return X | (Y ^ Z); }
		static T Dist(const TVector& V1, const TVector& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }
		static T Distance(const TVector& V1, const TVector& V2) { return Dist(V1, V2); }
		// Leaves out the square root, so comparing against a squared radius is cheaper than
		// calling Dist.
		static constexpr T DistSquared(const TVector& V1, const TVector& V2)
		{
			return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y) + FMath::Square(V2.Z - V1.Z);
		}
		static T DistXY(const TVector& V1, const TVector& V2) { return FMath::Sqrt(DistSquaredXY(V1, V2)); }
		static T Dist2D(const TVector& V1, const TVector& V2) { return DistXY(V1, V2); }
		static constexpr T DistSquaredXY(const TVector& V1, const TVector& V2)
		{
			return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y);
		}
		static constexpr T DistSquared2D(const TVector& V1, const TVector& V2) { return DistSquaredXY(V1, V2); }
		static constexpr TVector Max(const TVector& A, const TVector& B) { return A.ComponentMax(B); }
		static constexpr TVector Min(const TVector& A, const TVector& B) { return A.ComponentMin(B); }
		// Signed distance, positive on the side PlaneNormal points to. PlaneNormal must be unit
		// length, or the result is scaled by its length. For Point (0,0,5), base (0,0,2) and
		// normal (0,0,1) it is 3, and PointPlaneProject then moves the point back by 3 to (0,0,2).
		static T PointPlaneDist(const TVector& Point, const TVector& PlaneBase, const TVector& PlaneNormal)
		{
			return (Point - PlaneBase) | PlaneNormal;
		}
		static TVector PointPlaneProject(const TVector& Point, const TVector& PlaneBase, const TVector& PlaneNormal)
		{
			return Point - PlaneNormal * PointPlaneDist(Point, PlaneBase, PlaneNormal);
		}
		// Removes the part of V along the normal and keeps the part lying in the plane.
		// PlaneNormal must be unit length, because ProjectOnToNormal does not divide by its
		// squared length.
		static TVector VectorPlaneProject(const TVector& V, const TVector& PlaneNormal)
		{
			return V - V.ProjectOnToNormal(PlaneNormal);
		}
		static bool Parallel(const TVector& Normal1, const TVector& Normal2, T ParallelCosineThreshold = UE_THRESH_NORMALS_ARE_PARALLEL)
		{
			// The absolute value makes opposite directions count as parallel. The dot product is a
			// cosine only for unit vectors, so both inputs must be normalised.
			return FMath::Abs(Normal1 | Normal2) >= ParallelCosineThreshold;
		}
		static bool Orthogonal(const TVector& Normal1, const TVector& Normal2, T OrthogonalCosineThreshold = UE_THRESH_NORMALS_ARE_ORTHOGONAL)
		{
			return FMath::Abs(Normal1 | Normal2) <= OrthogonalCosineThreshold;
		}
		static TVector RadiansToDegrees(const TVector& RadVector) { return RadVector * (T(180) / T(UE_DOUBLE_PI)); }
		static TVector DegreesToRadians(const TVector& DegVector) { return DegVector * (T(UE_DOUBLE_PI) / T(180)); }

		// ---- Size ----------------------------------------------------------------------------------------------

		T Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
		T Length() const { return Size(); }
		constexpr T SizeSquared() const { return X * X + Y * Y + Z * Z; }
		constexpr T SquaredLength() const { return SizeSquared(); }
		T Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
		constexpr T SizeSquared2D() const { return X * X + Y * Y; }

		constexpr T GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
		constexpr T GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
		T GetAbsMax() const { return FMath::Max(FMath::Max(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
		T GetAbsMin() const { return FMath::Min(FMath::Min(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
		TVector GetAbs() const { return TVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
		constexpr TVector ComponentMin(const TVector& Other) const
		{
			return TVector(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y), FMath::Min(Z, Other.Z));
		}
		constexpr TVector ComponentMax(const TVector& Other) const
		{
			return TVector(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y), FMath::Max(Z, Other.Z));
		}
		// Zero counts as positive, so the result holds only 1 and -1, never 0.
		TVector GetSignVector() const
		{
			return TVector(X >= 0 ? T(1) : T(-1), Y >= 0 ? T(1) : T(-1), Z >= 0 ? T(1) : T(-1));
		}
		TVector Reciprocal() const
		{
			// A zero component maps to a large finite number instead of infinity, which keeps a
			// later multiplication by zero from producing NaN.
			return TVector(X != 0 ? T(1) / X : T(UE_BIG_NUMBER), Y != 0 ? T(1) / Y : T(UE_BIG_NUMBER), Z != 0 ? T(1) / Z : T(UE_BIG_NUMBER));
		}

		// ---- Tests ---------------------------------------------------------------------------------------------

		bool IsNearlyZero(T Tolerance = UE_KINDA_SMALL_NUMBER) const
		{
			return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
		}
		constexpr bool IsZero() const { return X == 0 && Y == 0 && Z == 0; }
		// The tolerance applies to the squared length, where an error shows up about doubled: a
		// length of 1.01 squares to 1.0201 and is off by 0.0201.
		bool IsUnit(T LengthSquaredTolerance = UE_KINDA_SMALL_NUMBER) const
		{
			return FMath::Abs(T(1) - SizeSquared()) < LengthSquaredTolerance;
		}
		bool IsNormalized() const { return FMath::Abs(T(1) - SizeSquared()) < T(UE_THRESH_VECTOR_NORMALIZED); }
		bool IsUniform(T Tolerance = UE_KINDA_SMALL_NUMBER) const { return AllComponentsEqual(Tolerance); }
		bool Equals(const TVector& V, T Tolerance = UE_KINDA_SMALL_NUMBER) const
		{
			return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
		}
		bool AllComponentsEqual(T Tolerance = UE_KINDA_SMALL_NUMBER) const
		{
			// All three pairs are needed because closeness does not carry over. With a tolerance
			// of 1, components (1, 0, 2) pass both tests against X but fail Y against Z.
			return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
		}
		// Also true for infinities, since it tests for finite values and not just for NaN.
		bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }
		void DiagnosticCheckNaN() const {}

		// ---- Normals -------------------------------------------------------------------------------------------

		// Normalises in place when the squared length is above Tolerance; otherwise leaves the vector alone.
		bool Normalize(T Tolerance = UE_SMALL_NUMBER)
		{
			const T SquareSum = X * X + Y * Y + Z * Z;
			// Tolerance is compared with the squared length. A NaN sum fails this test too, so
			// such a vector is left as it was and the method returns false.
			if (SquareSum > Tolerance)
			{
				const T Scale = FMath::InvSqrt(SquareSum);
				X *= Scale;
				Y *= Scale;
				Z *= Scale;
				return true;
			}
			return false;
		}

		// Has no length test, so the caller must already know the vector is not zero;
		// GetSafeNormal covers the other case.
		TVector GetUnsafeNormal() const
		{
			const T Scale = FMath::InvSqrt(X * X + Y * Y + Z * Z);
			return TVector(X * Scale, Y * Scale, Z * Scale);
		}

		// ResultIfZero (zero by default) when the squared length is below Tolerance.
		TVector GetSafeNormal(T Tolerance = UE_SMALL_NUMBER, const TVector& ResultIfZero = ZeroVector) const
		{
			const T SquareSum = X * X + Y * Y + Z * Z;
			// A vector that is already exactly unit length is returned untouched, which saves the
			// root and avoids adding rounding error.
			if (SquareSum == T(1))
			{
				return *this;
			}
			// Tolerance must be above zero for a zero vector to be caught here. Unlike in
			// Normalize, a NaN sum passes this test and carries on into the result.
			if (SquareSum < Tolerance)
			{
				return ResultIfZero;
			}
			const T Scale = FMath::InvSqrt(SquareSum);
			return TVector(X * Scale, Y * Scale, Z * Scale);
		}

		// The XY direction with Z dropped.
		TVector GetSafeNormal2D(T Tolerance = UE_SMALL_NUMBER, const TVector& ResultIfZero = ZeroVector) const
		{
			const T SquareSum = X * X + Y * Y;
			if (SquareSum == T(1))
			{
				// The XY part is already unit length, so only Z has to go: (1,0,5) becomes
				// (1,0,0).
				return Z == T(0) ? *this : TVector(X, Y, T(0));
			}
			if (SquareSum < Tolerance)
			{
				return ResultIfZero;
			}
			const T Scale = FMath::InvSqrt(SquareSum);
			return TVector(X * Scale, Y * Scale, T(0));
		}

		TVector GetUnsafeNormal2D() const
		{
			const T Scale = FMath::InvSqrt(X * X + Y * Y);
			return TVector(X * Scale, Y * Scale, T(0));
		}

		void ToDirectionAndLength(TVector& OutDir, T& OutLength) const
		{
			OutLength = Size();
			// This threshold is on the length itself, while GetSafeNormal applies its tolerance to
			// the squared length, so this method still gives a direction for some short vectors
			// that GetSafeNormal treats as zero.
			if (OutLength > T(UE_SMALL_NUMBER))
			{
				const T OneOverLength = T(1) / OutLength;
				OutDir = TVector(X * OneOverLength, Y * OneOverLength, Z * OneOverLength);
				return;
			}
			// OutLength keeps the small measured length even though the direction is reported as
			// zero.
			OutDir = ZeroVector;
		}

		// ---- Clamping ------------------------------------------------------------------------------------------

		TVector GetClampedToMaxSize(T MaxSize) const
		{
			// Must come before the squared comparison, because squaring would turn a negative
			// limit into a positive one: -5 would act like 5.
			if (MaxSize < T(UE_KINDA_SMALL_NUMBER))
			{
				return ZeroVector;
			}
			const T VSq = SizeSquared();
			if (VSq > FMath::Square(MaxSize))
			{
				// Scale is the limit divided by the current length. For (3,4,0) and MaxSize 2.5,
				// 25 exceeds 6.25, Scale is 0.5 and the result is (1.5,2,0).
				const T Scale = MaxSize * FMath::InvSqrt(VSq);
				return TVector(X * Scale, Y * Scale, Z * Scale);
			}
			return *this;
		}

		TVector GetClampedToMaxSize2D(T MaxSize) const
		{
			if (MaxSize < T(UE_KINDA_SMALL_NUMBER))
			{
				// Only the horizontal part is limited in this version, so Z survives on every
				// path.
				return TVector(T(0), T(0), Z);
			}
			const T VSq2D = SizeSquared2D();
			if (VSq2D > FMath::Square(MaxSize))
			{
				const T Scale = MaxSize * FMath::InvSqrt(VSq2D);
				return TVector(X * Scale, Y * Scale, Z);
			}
			return *this;
		}

		TVector GetClampedToSize(T Min, T Max) const
		{
			T VecSize = Size();
			// The direction is taken before the size is clamped. A vector too short to have one
			// stays zero even when Min is positive; otherwise (3,4,0) with Min 10 grows to
			// (6,8,0).
			const TVector VecDir = (VecSize > T(UE_SMALL_NUMBER)) ? (*this / VecSize) : ZeroVector;
			VecSize = FMath::Clamp(VecSize, Min, Max);
			return VecSize * VecDir;
		}

		TVector GetClampedToSize2D(T Min, T Max) const
		{
			T VecSize2D = Size2D();
			const TVector VecDir = (VecSize2D > T(UE_SMALL_NUMBER)) ? (*this / VecSize2D) : ZeroVector;
			VecSize2D = FMath::Clamp(VecSize2D, Min, Max);
			// Z comes from the original vector, not from VecDir, whose Z was divided by the XY
			// length as well.
			return TVector(VecSize2D * VecDir.X, VecSize2D * VecDir.Y, Z);
		}

		// Clamps each axis on its own, so the direction can change: (10,1,0) with Radius 2 becomes
		// (2,1,0). GetClampedToMaxSize keeps the direction. Radius must not be negative, or the
		// bounds are reversed.
		TVector BoundToCube(T Radius) const
		{
			return TVector(FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius), FMath::Clamp(Z, -Radius, Radius));
		}

		TVector BoundToBox(const TVector& Min, const TVector& Max) const
		{
			return TVector(FMath::Clamp(X, Min.X, Max.X), FMath::Clamp(Y, Min.Y, Max.Y), FMath::Clamp(Z, Min.Z, Max.Z));
		}

		TVector GridSnap(const T& GridSz) const
		{
			return TVector(FMath::GridSnap(X, GridSz), FMath::GridSnap(Y, GridSz), FMath::GridSnap(Z, GridSz));
		}

		// ---- Geometry ------------------------------------------------------------------------------------------

		TVector ProjectOnTo(const TVector& A) const { return A * ((*this | A) / (A | A)); }
		// Skips the division by the squared length that ProjectOnTo makes, so it is correct only
		// for a unit Normal. In return, a zero Normal gives zero here, where ProjectOnTo would
		// divide by zero.
		TVector ProjectOnToNormal(const TVector& Normal) const { return Normal * (*this | Normal); }
		// Takes away twice the part along the normal, which flips that part: (1,0,-1) mirrored by
		// (0,0,1) becomes (1,0,1). MirrorNormal must be unit length; its sign does not matter
		// because it enters the product twice.
		TVector MirrorByVector(const TVector& MirrorNormal) const { return *this - MirrorNormal * (T(2) * (*this | MirrorNormal)); }

		// Rotates by AngleDeg about Axis (a unit vector), right-handed about the axis.
		TVector RotateAngleAxis(T AngleDeg, const TVector& Axis) const
		{
			T S = 0;
			T C = 0;
			FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
			const T XX = Axis.X * Axis.X;
			const T YY = Axis.Y * Axis.Y;
			const T ZZ = Axis.Z * Axis.Z;
			const T XY = Axis.X * Axis.Y;
			const T YZ = Axis.Y * Axis.Z;
			const T ZX = Axis.Z * Axis.X;
			const T XS = Axis.X * S;
			const T YS = Axis.Y * S;
			const T ZS = Axis.Z * S;
			const T OMC = T(1) - C;
			// These rows are the axis-angle rotation matrix applied to the vector. For 90 degrees
			// about (0,0,1), S is 1 and C is 0, so (1,0,0) turns into (0,1,0). An Axis that is not
			// unit length distorts the result as well as rotating it.
			return TVector(
				(OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
				(OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
				(OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z);
		}

		// B is passed by value so it can be flattened and normalised here without touching the
		// caller's vector. If either input has no XY part, the result is 0, the same as for
		// perpendicular directions.
		T CosineAngle2D(TVector B) const
		{
			TVector A(*this);
			A.Z = T(0);
			B.Z = T(0);
			A.Normalize();
			B.Normalize();
			return A | B;
		}

		// Angle of the XY direction from +X, in radians.
		T HeadingAngle() const
		{
			TVector PlaneDir = *this;
			PlaneDir.Z = T(0);
			PlaneDir = PlaneDir.GetSafeNormal();
			T Angle = FMath::Acos(PlaneDir.X);
			// Acos covers only 0 to pi, so the sign of Y chooses the half: (0,-2,7) flattens to
			// (0,-1,0), Acos gives pi/2 and the result is -pi/2. A vector with no XY part reaches
			// Acos(0) and returns pi/2, not 0.
			if (PlaneDir.Y < T(0))
			{
				Angle *= T(-1);
			}
			return Angle;
		}

		// Yaw from atan2(Y, X), pitch from atan2(Z, length in XY), no roll; degrees.
		TRotator<T> ToOrientationRotator() const;
		TRotator<T> Rotation() const;
		TQuat<T> ToOrientationQuat() const;

		FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), double(X), double(Y), double(Z)); }
		FString ToCompactString() const;
	};

	// The constants are defined outside the struct because TVector is incomplete inside its own
	// body. The constexpr constructor with constant arguments sets them before dynamic
	// initialisation, so other static objects can read them at start-up.
	template<typename T>
	const TVector<T> TVector<T>::ZeroVector(T(0), T(0), T(0));
	template<typename T>
	const TVector<T> TVector<T>::OneVector(T(1), T(1), T(1));
	template<typename T>
	const TVector<T> TVector<T>::UpVector(T(0), T(0), T(1));
	template<typename T>
	const TVector<T> TVector<T>::DownVector(T(0), T(0), T(-1));
	template<typename T>
	const TVector<T> TVector<T>::ForwardVector(T(1), T(0), T(0));
	template<typename T>
	const TVector<T> TVector<T>::BackwardVector(T(-1), T(0), T(0));
	template<typename T>
	const TVector<T> TVector<T>::RightVector(T(0), T(1), T(0));
	template<typename T>
	const TVector<T> TVector<T>::LeftVector(T(0), T(-1), T(0));
	template<typename T>
	const TVector<T> TVector<T>::XAxisVector(T(1), T(0), T(0));
	template<typename T>
	const TVector<T> TVector<T>::YAxisVector(T(0), T(1), T(0));
	template<typename T>
	const TVector<T> TVector<T>::ZAxisVector(T(0), T(0), T(1));

	// Allows the scalar on the left, as in VecSize * VecDir in GetClampedToSize.
	template<typename T, typename FArg>
		requires std::is_arithmetic_v<FArg>
	constexpr TVector<T> operator*(FArg Scale, const TVector<T>& V)
	{
		return V * Scale;
	}

	template<typename T>
	uint32 GetTypeHash(const TVector<T>& Vector)
	{
		// The leading :: is needed because this function's own name hides the global overloads,
		// and float or double arguments bring in no namespace to search.
		return HashCombine(HashCombine(::GetTypeHash(Vector.X), ::GetTypeHash(Vector.Y)), ::GetTypeHash(Vector.Z));
	}

	// Defined here because it reads members of TVector, which must be complete by this point. Z is
	// dropped.
	template<typename T>
	constexpr TVector2<T>::TVector2(const TVector<T>& V)
		: X(V.X)
		, Y(V.Y)
	{
	}

	// X is the angle down from +Z and Y the angle around Z from +X, both in radians. An X of 0
	// gives (0,0,1) whatever Y is, and (pi/2, 0) gives (1,0,0) up to rounding.
	template<typename T>
	TVector<T> TVector2<T>::SphericalToUnitCartesian() const
	{
		const T SinTheta = FMath::Sin(X);
		return TVector<T>(FMath::Cos(Y) * SinTheta, FMath::Sin(Y) * SinTheta, FMath::Cos(X));
	}

	// Lists only components that are not close to zero: (1.5,0,-2) prints as V(X=1.50, Z=-2.00).
	template<typename T>
	FString TVector<T>::ToCompactString() const
	{
		// Past this test at least one component exceeds the tolerance or is NaN, so the list built
		// below is never empty.
		if (IsNearlyZero())
		{
			return FString(TEXT("V(0)"));
		}
		FString Result(TEXT("V("));
		bool bFirst = true;
		const auto AppendComponent = [&Result, &bFirst](const TCHAR* Name, T Value)
		{
			if (FMath::Abs(Value) < T(UE_KINDA_SMALL_NUMBER))
			{
				return;
			}
			Result += bFirst ? TEXT("") : TEXT(", ");
			Result += FString::Printf(TEXT("%s=%.2f"), Name, double(Value));
			// Cleared only after something was written, so skipped leading components leave no
			// stray comma.
			bFirst = false;
		};
		AppendComponent(TEXT("X"), X);
		AppendComponent(TEXT("Y"), Y);
		AppendComponent(TEXT("Z"), Z);
		Result += TEXT(")");
		return Result;
	}
}

// Moves a fraction of the remaining distance per call, so the motion slows down near Target.
inline FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	// A zero or negative speed means no smoothing: the result jumps straight to Target.
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const FVector Dist = Target - Current;
	// Shrinking steps might never land exactly, so a short remaining distance is closed in one go.
	if (Dist.SizeSquared() < UE_KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	// Capping the fraction at 1 prevents overshoot on long frames. With speed 5, a step of 0.1 s
	// covers 0.5 of the distance, so 0 towards 10 goes to 5 and then 7.5; a single step of 0.2 s
	// arrives at once. The result therefore depends on the frame rate.
	const FVector DeltaMove = Dist * FMath::Clamp<float>(DeltaTime * InterpSpeed, 0.f, 1.f);
	return Current + DeltaMove;
}

// Moves at a fixed speed in units per second: with 10 left, speed 20 and 0.25 s, it advances by 5.
inline FVector FMath::VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	const FVector Delta = Target - Current;
	const FVector::FReal DeltaM = Delta.Size();
	const FVector::FReal MaxStep = InterpSpeed * DeltaTime;
	// Lands exactly on Target when the step would reach or pass it.
	if (DeltaM <= MaxStep)
	{
		return Target;
	}
	// Zero speed holds the position here, whereas VInterpTo jumps to Target. After both tests
	// DeltaM is greater than a positive MaxStep, so the division below cannot be by zero.
	if (MaxStep <= 0.f)
	{
		return Current;
	}
	const FVector DeltaN = Delta / DeltaM;
	return Current + DeltaN * MaxStep;
}

// Same easing as VInterpTo in two dimensions, including the jump for a non-positive speed; a
// change to one usually belongs in both.
inline FVector2D FMath::Vector2DInterpTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const FVector2D Dist = Target - Current;
	if (Dist.SizeSquared() < UE_KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	const FVector2D DeltaMove = Dist * FMath::Clamp<float>(DeltaTime * InterpSpeed, 0.f, 1.f);
	return Current + DeltaMove;
}

// Two-dimensional counterpart of VInterpConstantTo, with the same order of tests protecting the
// division by DeltaM.
inline FVector2D FMath::Vector2DInterpConstantTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed)
{
	const FVector2D Delta = Target - Current;
	const FVector2D::FReal DeltaM = Delta.Size();
	const FVector2D::FReal MaxStep = InterpSpeed * DeltaTime;
	if (DeltaM <= MaxStep)
	{
		return Target;
	}
	if (MaxStep <= 0.f)
	{
		return Current;
	}
	const FVector2D DeltaN = Delta / DeltaM;
	return Current + DeltaN * MaxStep;
}

// Types whose members TVector declares (Rotation(), ToOrientationQuat(), the FLinearColor constructor).
#include "Math/Rotator.h"
#include "Math/Color.h"
