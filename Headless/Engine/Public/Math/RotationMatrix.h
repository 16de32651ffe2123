// TRotationMatrix: FRotationMatrix, the rotation of a rotator as matrix rows (X, Y, Z axes), plus the engine's
// constructors that build a frame from one or two axes.
#pragma once

#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

namespace UE::Math
{
	// Turns a rotator into axis rows, and builds perpendicular unit frames from one or two
	// directions by cross products. The frame builders normalise the main axis, pick a reference
	// that isn't parallel to it, and derive the other two in the cyclic order X ^ Y = Z, Y ^ Z =
	// X, Z ^ X = Y; swapping operands would mirror the frame. It adds no data to TMatrix, so
	// results are returned as the base type. The conversions from matrix back to rotator and
	// quaternion follow it.
	template<typename T>
	struct TRotationMatrix : public TMatrix<T>
	{
		using TMatrix<T>::M;

		explicit TRotationMatrix(const TRotator<T>& Rot)
		{
			T SP = 0;
			T SY = 0;
			T SR = 0;
			T CP = 0;
			T CY = 0;
			T CR = 0;
			FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(Rot.Pitch));
			FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(Rot.Yaw));
			FMath::SinCos(&SR, &CR, FMath::DegreesToRadians(Rot.Roll));

			// The X row has no roll term, which lets TMatrix::Rotator() read pitch and yaw from it
			// alone. A yaw of 90 gives rows (0, 1, 0), (-1, 0, 0) and (0, 0, 1).
			M[0][0] = CP * CY;
			M[0][1] = CP * SY;
			M[0][2] = SP;
			M[0][3] = T(0);

			M[1][0] = SR * SP * CY - CR * SY;
			M[1][1] = SR * SP * SY + CR * CY;
			M[1][2] = -SR * CP;
			M[1][3] = T(0);

			M[2][0] = -(CR * SP * CY + SR * SY);
			M[2][1] = CY * SR - CR * SP * SY;
			M[2][2] = CR * CP;
			M[2][3] = T(0);

			M[3][0] = T(0);
			M[3][1] = T(0);
			M[3][2] = T(0);
			M[3][3] = T(1);
		}

		static TMatrix<T> Make(const TRotator<T>& Rot) { return TRotationMatrix(Rot); }
		// Goes through Euler angles, so it takes on the pinned pitch that TQuat::Rotator() uses
		// near +-90 degrees.
		static TMatrix<T> Make(const TQuat<T>& Rot) { return TRotationMatrix(Rot.Rotator()); }

		// X along XAxis; world up (or +X when XAxis is vertical) fixes the roll.
		static TMatrix<T> MakeFromX(const TVector<T>& XAxis)
		{
			const TVector<T> NewX = XAxis.GetSafeNormal();
			const TVector<T> UpVector = FallbackUp(NewX);
			const TVector<T> NewY = (UpVector ^ NewX).GetSafeNormal();
			// Both inputs are perpendicular unit vectors, so no further normalising is needed. For
			// a vertical XAxis of (0, 0, 5), Y is (0, -1, 0) and Z is (1, 0, 0).
			const TVector<T> NewZ = NewX ^ NewY;
			return TMatrix<T>(NewX, NewY, NewZ, TVector<T>::ZeroVector);
		}

		static TMatrix<T> MakeFromY(const TVector<T>& YAxis)
		{
			const TVector<T> NewY = YAxis.GetSafeNormal();
			const TVector<T> UpVector = FallbackUp(NewY);
			// Here X, not Z, ends up nearest the up vector: a YAxis of (0, 1, 0) gives Z = (-1, 0,
			// 0) and X = (0, 0, 1).
			const TVector<T> NewZ = (UpVector ^ NewY).GetSafeNormal();
			const TVector<T> NewX = NewY ^ NewZ;
			return TMatrix<T>(NewX, NewY, NewZ, TVector<T>::ZeroVector);
		}

		static TMatrix<T> MakeFromZ(const TVector<T>& ZAxis)
		{
			const TVector<T> NewZ = ZAxis.GetSafeNormal();
			const TVector<T> UpVector = FallbackUp(NewZ);
			// World up doesn't give the identity: for (0, 0, 1) the reference is +X, so X is (0,
			// -1, 0) and Y is (1, 0, 0).
			const TVector<T> NewX = (UpVector ^ NewZ).GetSafeNormal();
			const TVector<T> NewY = NewZ ^ NewX;
			return TMatrix<T>(NewX, NewY, NewZ, TVector<T>::ZeroVector);
		}

		// X exact, Y as close to YAxis as X allows.
		static TMatrix<T> MakeFromXY(const TVector<T>& XAxis, const TVector<T>& YAxis)
		{
			const TVector<T> NewX = XAxis.GetSafeNormal();
			const TVector<T> Norm = SecondAxis(NewX, YAxis);
			const TVector<T> NewZ = (NewX ^ Norm).GetSafeNormal();
			// Rebuilding Y from Z and X removes the part of YAxis along X: axes (1, 0, 0) and (1,
			// 1, 0) give Y = (0, 1, 0).
			const TVector<T> NewY = NewZ ^ NewX;
			return TMatrix<T>(NewX, NewY, NewZ, TVector<T>::ZeroVector);
		}

		// X exact, Z as close to ZAxis as X allows.
		static TMatrix<T> MakeFromXZ(const TVector<T>& XAxis, const TVector<T>& ZAxis)
		{
			const TVector<T> NewX = XAxis.GetSafeNormal();
			const TVector<T> Norm = SecondAxis(NewX, ZAxis);
			const TVector<T> NewY = (Norm ^ NewX).GetSafeNormal();
			const TVector<T> NewZ = NewX ^ NewY;
			return TMatrix<T>(NewX, NewY, NewZ, TVector<T>::ZeroVector);
		}

		// Z exact, X as close to XAxis as Z allows.
		static TMatrix<T> MakeFromZX(const TVector<T>& ZAxis, const TVector<T>& XAxis)
		{
			const TVector<T> NewZ = ZAxis.GetSafeNormal();
			const TVector<T> Norm = SecondAxis(NewZ, XAxis);
			const TVector<T> NewY = (NewZ ^ Norm).GetSafeNormal();
			const TVector<T> NewX = NewY ^ NewZ;
			return TMatrix<T>(NewX, NewY, NewZ, TVector<T>::ZeroVector);
		}

	private:
		static TVector<T> FallbackUp(const TVector<T>& Axis)
		{
			// Expects a unit axis. The switch to +X comes within about 0.8 degrees of vertical,
			// where a cross product with world up would nearly vanish.
			return FMath::Abs(Axis.Z) < (T(1) - T(UE_KINDA_SMALL_NUMBER)) ? TVector<T>(T(0), T(0), T(1)) : TVector<T>(T(1), T(0), T(0));
		}

		// The second axis, replaced by a fallback when it is parallel to the first.
		static TVector<T> SecondAxis(const TVector<T>& First, const TVector<T>& Second)
		{
			const TVector<T> Norm = Second.GetSafeNormal();
			// The absolute value catches opposite directions as well as equal ones; either would
			// make the caller's cross product collapse.
			if (FMath::IsNearlyEqual(FMath::Abs(First | Norm), T(1)))
			{
				return FallbackUp(First);
			}
			return Norm;
		}
	};

	template<typename T>
	TRotator<T> TMatrix<T>::Rotator() const
	{
		const TVector<T> XAxis = GetScaledAxis(EAxis::X);
		const TVector<T> YAxis = GetScaledAxis(EAxis::Y);
		const TVector<T> ZAxis = GetScaledAxis(EAxis::Z);
		const T RadToDeg = T(180) / T(UE_DOUBLE_PI);
		TRotator<T> Rotator(
			FMath::Atan2(XAxis.Z, FMath::Sqrt(FMath::Square(XAxis.X) + FMath::Square(XAxis.Y))) * RadToDeg,
			FMath::Atan2(XAxis.Y, XAxis.X) * RadToDeg,
			T(0));
		// Roll is measured against the Y axis of the same pitch and yaw without roll, so pitch and
		// yaw must be set first. For a pure roll R the two dot products are sin R and cos R. Y and
		// Z need equal scale, or their ratio skews the angle.
		const TVector<T> SYAxis = TRotationMatrix<T>(Rotator).GetScaledAxis(EAxis::Y);
		Rotator.Roll = FMath::Atan2(ZAxis | SYAxis, YAxis | SYAxis) * RadToDeg;
		return Rotator;
	}

	// Expects perpendicular unit rows; apart from the near-zero test, scale is neither detected
	// nor removed.
	template<typename T>
	TQuat<T> TMatrix<T>::ToQuat() const
	{
		// A degenerate axis has no rotation to recover.
		if (GetScaledAxis(EAxis::X).IsNearlyZero() || GetScaledAxis(EAxis::Y).IsNearlyZero() || GetScaledAxis(EAxis::Z).IsNearlyZero())
		{
			return TQuat<T>::Identity;
		}
		TQuat<T> Result;
		const T Trace = M[0][0] + M[1][1] + M[2][2];
		// For a rotation the trace is 4W² - 1, so a positive one keeps W above 0.5 in size and the
		// division by it well conditioned. A 90 degree yaw has trace 1, giving W = Z = 0.7071.
		if (Trace > T(0))
		{
			const T InvS = FMath::InvSqrt(Trace + T(1));
			const T S = T(0.5) * InvS;
			Result.W = T(0.5) * (T(1) / InvS);
			Result.X = (M[1][2] - M[2][1]) * S;
			Result.Y = (M[2][0] - M[0][2]) * S;
			Result.Z = (M[0][1] - M[1][0]) * S;
			return Result;
		}
		int32 I = 0;
		if (M[1][1] > M[0][0])
		{
			I = 1;
		}
		if (M[2][2] > M[I][I])
		{
			I = 2;
		}
		constexpr int32 Next[3] = {1, 2, 0};
		const int32 J = Next[I];
		const int32 K = Next[J];
		const T InvS = FMath::InvSqrt(M[I][I] - M[J][J] - M[K][K] + T(1));
		const T S = T(0.5) * InvS;
		T Components[4] = {};
		Components[I] = T(0.5) * (T(1) / InvS);
		Components[3] = (M[J][K] - M[K][J]) * S;
		Components[J] = (M[I][J] + M[J][I]) * S;
		Components[K] = (M[I][K] + M[K][I]) * S;
		return TQuat<T>(Components[0], Components[1], Components[2], Components[3]);
	}
}
