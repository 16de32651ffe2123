// TQuat: FQuat (double). A * B applies B first, then A. The FRotator conversions use the engine's formulas.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include <type_traits>

namespace Headless::MathPrivate
{
	// Sine and cosine of an angle that is often exactly zero (the pitch and roll of a walker's rotation): there the
	// runtime would return the angle itself (a signed zero) and 1, so the call is skipped.
	template<typename T>
	void SinCosOfPossiblyZero(T* ScalarSin, T* ScalarCos, T Value)
	{
		if (Value == T(0))
		{
			*ScalarSin = Value;
			*ScalarCos = T(1);
			return;
		}
		FMath::SinCos(ScalarSin, ScalarCos, Value);
	}

	// The arctangent of Y over X where Y is often exactly zero with X positive (the roll of a turn about the up
	// axis, the yaw of no turn): there the runtime would return Y itself, a signed zero.
	template<typename T>
	T Atan2OfPossiblyZero(T Y, T X)
	{
		return Y == T(0) && X > T(0) ? Y : FMath::Atan2(Y, X);
	}
}

namespace UE::Math
{
	template<typename T>
	struct TQuat
	{
		static_assert(std::is_floating_point_v<T>, "TQuat holds float or double");

		using FReal = T;

		T X = 0;
		T Y = 0;
		T Z = 0;
		T W = 0;

		static const TQuat<T> Identity;

		constexpr TQuat() = default;
		constexpr TQuat(T InX, T InY, T InZ, T InW)
			: X(InX)
			, Y(InY)
			, Z(InZ)
			, W(InW)
		{
		}
		// ForceInit gives the identity.
		constexpr explicit TQuat(EForceInit ZeroOrNot)
			: X(0)
			, Y(0)
			, Z(0)
			, W(ZeroOrNot == ForceInitToZero ? T(0) : T(1))
		{
		}
		explicit TQuat(const TRotator<T>& R)
		{
			*this = R.Quaternion();
		}
		// AngleRad about Axis (a unit vector).
		TQuat(const TVector<T>& Axis, T AngleRad)
		{
			const T HalfAngle = T(0.5) * AngleRad;
			T S = 0;
			T C = 0;
			FMath::SinCos(&S, &C, HalfAngle);
			X = S * Axis.X;
			Y = S * Axis.Y;
			Z = S * Axis.Z;
			W = C;
		}

		template<typename FArg>
			requires(!std::is_same_v<T, FArg>)
		constexpr explicit TQuat(const TQuat<FArg>& From)
			: X(T(From.X))
			, Y(T(From.Y))
			, Z(T(From.Z))
			, W(T(From.W))
		{
		}

		// ---- Composition ---------------------------------------------------------------------------------------

		// Q applied first, then this.
		constexpr TQuat operator*(const TQuat& Q) const
		{
			return TQuat(
				W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
				W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
				W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
				W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
		}

		TQuat& operator*=(const TQuat& Q)
		{
			*this = *this * Q;
			return *this;
		}

		TVector<T> operator*(const TVector<T>& V) const { return RotateVector(V); }

		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		constexpr TQuat operator*(FArg Scale) const
		{
			return TQuat(X * T(Scale), Y * T(Scale), Z * T(Scale), W * T(Scale));
		}

		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		constexpr TQuat operator/(FArg Scale) const
		{
			const T Recip = T(1) / T(Scale);
			return TQuat(X * Recip, Y * Recip, Z * Recip, W * Recip);
		}

		constexpr TQuat operator+(const TQuat& Q) const { return TQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
		constexpr TQuat operator-(const TQuat& Q) const { return TQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
		constexpr TQuat operator-() const { return TQuat(-X, -Y, -Z, -W); }
		TQuat& operator+=(const TQuat& Q)
		{
			X += Q.X;
			Y += Q.Y;
			Z += Q.Z;
			W += Q.W;
			return *this;
		}

		constexpr bool operator==(const TQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
		constexpr bool operator!=(const TQuat& Q) const { return !(*this == Q); }
		// Dot product.
		constexpr T operator|(const TQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

		// Q and -Q are the same rotation, so both count as equal.
		bool Equals(const TQuat& Q, T Tolerance = UE_KINDA_SMALL_NUMBER) const
		{
			return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance)
				|| (FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance);
		}

		bool IsIdentity(T Tolerance = UE_SMALL_NUMBER) const { return Equals(Identity, Tolerance); }

		// ---- Size ----------------------------------------------------------------------------------------------

		T Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z + W * W); }
		constexpr T SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
		bool IsNormalized() const { return FMath::Abs(T(1) - SizeSquared()) < T(UE_THRESH_QUAT_NORMALIZED); }
		bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W); }
		void DiagnosticCheckNaN() const {}

		// Too short to normalise gives the identity.
		void Normalize(T Tolerance = UE_SMALL_NUMBER)
		{
			const T SquareSum = SizeSquared();
			if (SquareSum >= Tolerance)
			{
				const T Scale = FMath::InvSqrt(SquareSum);
				X *= Scale;
				Y *= Scale;
				Z *= Scale;
				W *= Scale;
				return;
			}
			*this = Identity;
		}

		TQuat GetNormalized(T Tolerance = UE_SMALL_NUMBER) const
		{
			TQuat Result(*this);
			Result.Normalize(Tolerance);
			return Result;
		}

		// For a unit quaternion.
		TQuat Inverse() const { return TQuat(-X, -Y, -Z, W); }

		// ---- Rotation ------------------------------------------------------------------------------------------

		TVector<T> RotateVector(const TVector<T>& V) const
		{
			// V' = V + w(2(Q x V)) + (Q x (2(Q x V)))
			const TVector<T> Q(X, Y, Z);
			const TVector<T> TT = TVector<T>::CrossProduct(Q, V) * T(2);
			return V + (TT * W) + TVector<T>::CrossProduct(Q, TT);
		}

		TVector<T> UnrotateVector(const TVector<T>& V) const
		{
			const TVector<T> Q(-X, -Y, -Z);
			const TVector<T> TT = TVector<T>::CrossProduct(Q, V) * T(2);
			return V + (TT * W) + TVector<T>::CrossProduct(Q, TT);
		}

		TVector<T> GetAxisX() const { return RotateVector(TVector<T>(T(1), T(0), T(0))); }
		TVector<T> GetAxisY() const { return RotateVector(TVector<T>(T(0), T(1), T(0))); }
		TVector<T> GetAxisZ() const { return RotateVector(TVector<T>(T(0), T(0), T(1))); }
		TVector<T> GetForwardVector() const { return GetAxisX(); }
		TVector<T> GetRightVector() const { return GetAxisY(); }
		TVector<T> GetUpVector() const { return GetAxisZ(); }
		TVector<T> Vector() const { return GetAxisX(); }

		// Angle in radians, [0, 2pi].
		T GetAngle() const { return T(2) * FMath::Acos(W); }

		TVector<T> GetRotationAxis() const
		{
			const T SquareSum = X * X + Y * Y + Z * Z;
			if (SquareSum < T(UE_SMALL_NUMBER))
			{
				return TVector<T>::XAxisVector;
			}
			const T Scale = FMath::InvSqrt(SquareSum);
			return TVector<T>(X * Scale, Y * Scale, Z * Scale);
		}

		void ToAxisAndAngle(TVector<T>& Axis, T& Angle) const
		{
			Angle = GetAngle();
			Axis = GetRotationAxis();
		}

		// Radians between the two rotations.
		T AngularDistance(const TQuat& Q) const
		{
			const T InnerProd = X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W;
			return FMath::Acos((T(2) * InnerProd * InnerProd) - T(1));
		}

		TRotator<T> Rotator() const;
		TVector<T> Euler() const { return Rotator().Euler(); }
		static TQuat MakeFromEuler(const TVector<T>& Euler) { return TRotator<T>::MakeFromEuler(Euler).Quaternion(); }

		// The rotation taking unit vector A to unit vector B.
		static TQuat FindBetweenNormals(const TVector<T>& A, const TVector<T>& B)
		{
			const T NormAB = T(1);
			T WValue = NormAB + TVector<T>::DotProduct(A, B);
			TQuat Result;
			if (WValue >= T(1e-6) * NormAB)
			{
				Result = TQuat(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X, WValue);
			}
			else
			{
				// Opposite vectors: any perpendicular axis does.
				WValue = T(0);
				Result = FMath::Abs(A.X) > FMath::Abs(A.Y) ? TQuat(-A.Z, T(0), A.X, WValue) : TQuat(T(0), -A.Z, A.Y, WValue);
			}
			Result.Normalize();
			return Result;
		}

		static TQuat FindBetweenVectors(const TVector<T>& A, const TVector<T>& B)
		{
			return FindBetweenNormals(A.GetSafeNormal(), B.GetSafeNormal());
		}

		static TQuat FindBetween(const TVector<T>& A, const TVector<T>& B) { return FindBetweenVectors(A, B); }

		// Spherical interpolation along the shorter arc, not normalised.
		static TQuat Slerp_NotNormalized(const TQuat& Quat1, const TQuat& Quat2, T Slerp)
		{
			const T RawCosom = Quat1 | Quat2;
			const T Cosom = RawCosom >= T(0) ? RawCosom : -RawCosom;
			T Scale0 = T(1) - Slerp;
			T Scale1 = Slerp;
			if (Cosom < T(0.9999))
			{
				const T Omega = FMath::Acos(Cosom);
				const T InvSin = T(1) / FMath::Sin(Omega);
				Scale0 = FMath::Sin((T(1) - Slerp) * Omega) * InvSin;
				Scale1 = FMath::Sin(Slerp * Omega) * InvSin;
			}
			Scale1 = RawCosom >= T(0) ? Scale1 : -Scale1;
			return TQuat(
				Scale0 * Quat1.X + Scale1 * Quat2.X,
				Scale0 * Quat1.Y + Scale1 * Quat2.Y,
				Scale0 * Quat1.Z + Scale1 * Quat2.Z,
				Scale0 * Quat1.W + Scale1 * Quat2.W);
		}

		static TQuat Slerp(const TQuat& Quat1, const TQuat& Quat2, T Alpha)
		{
			return Slerp_NotNormalized(Quat1, Quat2, Alpha).GetNormalized();
		}

		FString ToString() const { return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), double(X), double(Y), double(Z), double(W)); }
	};

	template<typename T>
	const TQuat<T> TQuat<T>::Identity(T(0), T(0), T(0), T(1));

	template<typename T>
	TQuat<T> TRotator<T>::Quaternion() const
	{
		const T DegToRadHalf = T(UE_DOUBLE_PI) / T(180) / T(2);
		// The products of the half angles' sines and cosines, inline so that a cosine known to be 1 folds away.
		const auto Compose = [](T SP, T CP, T SY, T CY, T SR, T CR)
		{
			return TQuat<T>(
				CR * SP * SY - SR * CP * CY,
				-CR * SP * CY - SR * CP * SY,
				CR * CP * SY - SR * SP * CY,
				CR * CP * CY + SR * SP * SY);
		};
		T SY = 0;
		T CY = 0;
		Headless::MathPrivate::SinCosOfPossiblyZero(&SY, &CY, FMath::Fmod(Yaw, T(360)) * DegToRadHalf);
		// A turn about the up axis alone (a walker's facing): a zero pitch or roll stays itself through the fmod
		// and the halving, its sine is that signed zero and its cosine 1, so only the yaw's sine and cosine are taken.
		if (Pitch == T(0) && Roll == T(0))
		{
			return Compose(Pitch, T(1), SY, CY, Roll, T(1));
		}
		T SP = 0;
		T SR = 0;
		T CP = 0;
		T CR = 0;
		Headless::MathPrivate::SinCosOfPossiblyZero(&SP, &CP, FMath::Fmod(Pitch, T(360)) * DegToRadHalf);
		Headless::MathPrivate::SinCosOfPossiblyZero(&SR, &CR, FMath::Fmod(Roll, T(360)) * DegToRadHalf);
		return Compose(SP, CP, SY, CY, SR, CR);
	}

	template<typename T>
	TRotator<T> TQuat<T>::Rotator() const
	{
		const T SingularityTest = Z * X - W * Y;
		const T YawY = T(2) * (W * Z + X * Y);
		const T YawX = T(1) - T(2) * (FMath::Square(Y) + FMath::Square(Z));
		// About 89.92 degrees: past it pitch is pinned to +-90 and roll absorbs the rest.
		const T SingularityThreshold = T(0.4999995);
		const T RadToDeg = T(180) / T(UE_DOUBLE_PI);
		TRotator<T> Result;
		if (SingularityTest < -SingularityThreshold)
		{
			Result.Pitch = T(-90);
			Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
			Result.Roll = TRotator<T>::NormalizeAxis(-Result.Yaw - (T(2) * FMath::Atan2(X, W) * RadToDeg));
		}
		else if (SingularityTest > SingularityThreshold)
		{
			Result.Pitch = T(90);
			Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
			Result.Roll = TRotator<T>::NormalizeAxis(Result.Yaw - (T(2) * FMath::Atan2(X, W) * RadToDeg));
		}
		else if (X == T(0) && Y == T(0) && SingularityTest == T(0))
		{
			// A turn about the up axis alone, with a finite Z and W (the test is not NaN): the arcsine of a signed
			// zero comes out of the polynomial as +0, and the roll's arctangent of a signed zero over 1 is that zero.
			Result.Pitch = T(0);
			Result.Yaw = Headless::MathPrivate::Atan2OfPossiblyZero(YawY, YawX) * RadToDeg;
			Result.Roll = T(-2) * (W * X + Y * Z) * RadToDeg;
		}
		else
		{
			Result.Pitch = FMath::FastAsin(T(2) * SingularityTest) * RadToDeg;
			Result.Yaw = Headless::MathPrivate::Atan2OfPossiblyZero(YawY, YawX) * RadToDeg;
			Result.Roll = Headless::MathPrivate::Atan2OfPossiblyZero(T(-2) * (W * X + Y * Z), T(1) - T(2) * (FMath::Square(X) + FMath::Square(Y))) * RadToDeg;
		}
		return Result;
	}

	template<typename T>
	TRotator<T>::TRotator(const TQuat<T>& Quat)
	{
		*this = Quat.Rotator();
	}

	template<typename T>
	TVector<T> TRotator<T>::RotateVector(const TVector<T>& V) const
	{
		return Quaternion().RotateVector(V);
	}

	template<typename T>
	TVector<T> TRotator<T>::UnrotateVector(const TVector<T>& V) const
	{
		return Quaternion().UnrotateVector(V);
	}

	template<typename T>
	TRotator<T> TRotator<T>::GetInverse() const
	{
		return Quaternion().Inverse().Rotator();
	}

	template<typename T>
	TQuat<T> TVector<T>::ToOrientationQuat() const
	{
		// Vector -> Rotator -> Quat with no roll, without going through degrees.
		const T YawRad = FMath::Atan2(Y, X);
		const T PitchRad = FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y));
		T SP = 0;
		T SY = 0;
		T CP = 0;
		T CY = 0;
		FMath::SinCos(&SP, &CP, PitchRad * T(0.5));
		FMath::SinCos(&SY, &CY, YawRad * T(0.5));
		return TQuat<T>(SP * SY, -SP * CY, CP * SY, CP * CY);
	}

	template<typename T, typename FArg>
		requires std::is_arithmetic_v<FArg>
	constexpr TQuat<T> operator*(FArg Scale, const TQuat<T>& Q)
	{
		return Q * Scale;
	}
}

template<typename U>
FQuat FMath::Lerp(const FQuat& A, const FQuat& B, const U& Alpha)
{
	return FQuat::Slerp(A, B, FQuat::FReal(Alpha));
}

inline FQuat FMath::QInterpTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	if (Current.Equals(Target))
	{
		return Target;
	}
	return FQuat::Slerp(Current, Target, FMath::Clamp<FQuat::FReal>(InterpSpeed * DeltaTime, 0.0, 1.0));
}

#include "Math/Transform.h"
#include "Math/Box.h"
