// TMatrix: FMatrix, a 4x4 matrix in the engine's row-vector convention: a point transforms as P * M, so A * B
// applies A first, then B. Only what rotations and axes need.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Misc/AssertionMacros.h"

namespace UE::Math
{
	// Stores a transform as rows: three axes, then the origin, with 0, 0, 0, 1 expected in the
	// last column. Directions go through the upper 3x3 part and positions add the origin row;
	// neither reads the last column. The axis getters read rows straight back, with or without
	// their scale. Rotator() and ToQuat() are defined in the header included at the end, which
	// itself needs this template complete.
	template<typename T>
	struct TMatrix
	{
		using FReal = T;

		T M[4][4] = {};

		static const TMatrix<T> Identity;

		constexpr TMatrix() = default;
		// Gives all zeros, not the identity, unlike TQuat's ForceInit constructor.
		constexpr explicit TMatrix(EForceInit)
		{
		}
		// Rows: the three axes and the origin.
		constexpr TMatrix(const TVector<T>& InX, const TVector<T>& InY, const TVector<T>& InZ, const TVector<T>& InW)
		{
			SetRow(0, InX, T(0));
			SetRow(1, InY, T(0));
			SetRow(2, InZ, T(0));
			SetRow(3, InW, T(1));
		}

		void SetIdentity()
		{
			for (int32 Row = 0; Row < 4; ++Row)
			{
				for (int32 Column = 0; Column < 4; ++Column)
				{
					M[Row][Column] = Row == Column ? T(1) : T(0);
				}
			}
		}

		// Sums into a separate Result, so neither operand changes while it is still being read.
		// The origin of A is carried through B: origin (1, 0, 0) times a 90 degree yaw ends at (0,
		// 1, 0).
		TMatrix operator*(const TMatrix& Other) const
		{
			TMatrix Result;
			for (int32 Row = 0; Row < 4; ++Row)
			{
				for (int32 Column = 0; Column < 4; ++Column)
				{
					T Sum = 0;
					for (int32 Index = 0; Index < 4; ++Index)
					{
						Sum += M[Row][Index] * Other.M[Index][Column];
					}
					Result.M[Row][Column] = Sum;
				}
			}
			return Result;
		}

		// Exact comparison, so rounding differences count; Equals() takes a tolerance.
		bool operator==(const TMatrix& Other) const
		{
			for (int32 Row = 0; Row < 4; ++Row)
			{
				for (int32 Column = 0; Column < 4; ++Column)
				{
					if (M[Row][Column] != Other.M[Row][Column])
					{
						return false;
					}
				}
			}
			return true;
		}

		bool Equals(const TMatrix& Other, T Tolerance = UE_KINDA_SMALL_NUMBER) const
		{
			for (int32 Row = 0; Row < 4; ++Row)
			{
				for (int32 Column = 0; Column < 4; ++Column)
				{
					if (FMath::Abs(M[Row][Column] - Other.M[Row][Column]) > Tolerance)
					{
						return false;
					}
				}
			}
			return true;
		}

		// Direction: the translation row is ignored.
		TVector<T> TransformVector(const TVector<T>& V) const
		{
			// Amounts to V.X * row 0 + V.Y * row 1 + V.Z * row 2. With a 90 degree yaw, row 0 is
			// (0, 1, 0), so (1, 0, 0) becomes (0, 1, 0).
			return TVector<T>(
				V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0],
				V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1],
				V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2]);
		}

		TVector<T> TransformPosition(const TVector<T>& V) const { return TransformVector(V) + GetOrigin(); }

		// The inverse of a pure rotation.
		TVector<T> InverseTransformVector(const TVector<T>& V) const { return GetTransposed().TransformVector(V); }

		// Transposing undoes a rotation only while the axes are unit length and perpendicular.
		// With axes scaled by 2, TransformVector followed by InverseTransformVector returns the
		// vector 4 times as long. An origin moves into the last column, which TransformVector
		// doesn't read.
		TMatrix GetTransposed() const
		{
			TMatrix Result;
			for (int32 Row = 0; Row < 4; ++Row)
			{
				for (int32 Column = 0; Column < 4; ++Column)
				{
					Result.M[Row][Column] = M[Column][Row];
				}
			}
			return Result;
		}

		TVector<T> GetOrigin() const { return TVector<T>(M[3][0], M[3][1], M[3][2]); }
		void SetOrigin(const TVector<T>& NewOrigin)
		{
			M[3][0] = NewOrigin.X;
			M[3][1] = NewOrigin.Y;
			M[3][2] = NewOrigin.Z;
		}

		TVector<T> GetScaledAxis(EAxis::Type Axis) const
		{
			switch (Axis)
			{
			case EAxis::X:
				return TVector<T>(M[0][0], M[0][1], M[0][2]);
			case EAxis::Y:
				return TVector<T>(M[1][0], M[1][1], M[1][2]);
			case EAxis::Z:
				return TVector<T>(M[2][0], M[2][1], M[2][2]);
			default:
				// Only X, Y and Z name a row; any other value is a caller error.
				checkNoEntry();
			}
		}

		void GetScaledAxes(TVector<T>& X, TVector<T>& Y, TVector<T>& Z) const
		{
			X = GetScaledAxis(EAxis::X);
			Y = GetScaledAxis(EAxis::Y);
			Z = GetScaledAxis(EAxis::Z);
		}

		// Drops the scale that GetScaledAxis keeps: a row of (0, 2, 0) comes back as (0, 1, 0).
		TVector<T> GetUnitAxis(EAxis::Type Axis) const { return GetScaledAxis(Axis).GetSafeNormal(); }

		void GetUnitAxes(TVector<T>& X, TVector<T>& Y, TVector<T>& Z) const
		{
			X = GetUnitAxis(EAxis::X);
			Y = GetUnitAxis(EAxis::Y);
			Z = GetUnitAxis(EAxis::Z);
		}

		void SetAxis(int32 Index, const TVector<T>& Axis)
		{
			// Row 3 is excluded because it is the origin, which SetOrigin writes. The axis is
			// stored as given, without normalising, and the last column is left alone.
			check(Index >= 0 && Index <= 2);
			M[Index][0] = Axis.X;
			M[Index][1] = Axis.Y;
			M[Index][2] = Axis.Z;
		}

		TRotator<T> Rotator() const;
		TQuat<T> ToQuat() const;

		FString ToString() const
		{
			FString Result;
			for (int32 Row = 0; Row < 4; ++Row)
			{
				Result += FString::Printf(TEXT("[%g %g %g %g] "), double(M[Row][0]), double(M[Row][1]), double(M[Row][2]), double(M[Row][3]));
			}
			return Result;
		}

	private:
		constexpr void SetRow(int32 Row, const TVector<T>& V, T W)
		{
			M[Row][0] = V.X;
			M[Row][1] = V.Y;
			M[Row][2] = V.Z;
			M[Row][3] = W;
		}
	};

	// The axes are spelled out, so this value doesn't depend on TVector's own static constants
	// being initialised first. The constructor adds the 1 in the last corner.
	template<typename T>
	const TMatrix<T> TMatrix<T>::Identity(TVector<T>(T(1), T(0), T(0)), TVector<T>(T(0), T(1), T(0)), TVector<T>(T(0), T(0), T(1)), TVector<T>(T(0), T(0), T(0)));
}

// Rotator() and ToQuat() are defined with the rotation matrix.
#include "Math/RotationMatrix.h"
