// TRotator: FRotator (double) in degrees. Pitch turns about Y (positive looks up), Yaw about Z (positive turns
// from +X towards +Y), Roll about X. Yaw 90 maps (1,0,0) to (0,1,0); Pitch 90 maps it to (0,0,1).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include <type_traits>

namespace UE::Math
{
	// Holds an orientation as three angles in degrees and leaves them unwrapped: arithmetic and ==
	// work on the raw numbers, while the tolerance tests, Clamp and Normalize bring each axis into
	// one turn first. A difference such as 10 - 350 therefore stays -340 until it is normalized to
	// 20, and the Lerp and RInterp functions at the end depend on that step to turn the short way.
	// Math/Quat.h is included last, once TRotator is complete.
	template<typename T>
	struct TRotator
	{
		static_assert(std::is_floating_point_v<T>, "TRotator holds float or double");

		using FReal = T;

		T Pitch = 0;
		T Yaw = 0;
		T Roll = 0;

		static const TRotator<T> ZeroRotator;

		constexpr TRotator() = default;
		constexpr TRotator(T InPitch, T InYaw, T InRoll)
			: Pitch(InPitch)
			, Yaw(InYaw)
			, Roll(InRoll)
		{
		}
		// Explicit, so a bare number does not turn into a rotator by itself; TRotator(90) sets all
		// three angles to 90.
		constexpr explicit TRotator(T InF)
			: Pitch(InF)
			, Yaw(InF)
			, Roll(InF)
		{
		}
		constexpr explicit TRotator(EForceInit)
		{
		}
		explicit TRotator(const TQuat<T>& Quat);

		template<typename FArg>
			requires(!std::is_same_v<T, FArg>)
		constexpr explicit TRotator(const TRotator<FArg>& From)
			: Pitch(T(From.Pitch))
			, Yaw(T(From.Yaw))
			, Roll(T(From.Roll))
		{
		}

		// ---- Arithmetic (per axis, no wrapping) ----------------------------------------------------------------

		constexpr TRotator operator+(const TRotator& R) const { return TRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
		constexpr TRotator operator-(const TRotator& R) const { return TRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
		// Negates each angle, which in general does not undo the rotation once two or more axes
		// are non-zero.
		constexpr TRotator operator-() const { return TRotator(-Pitch, -Yaw, -Roll); }

		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		constexpr TRotator operator*(FArg Scale) const
		{
			return TRotator(Pitch * T(Scale), Yaw * T(Scale), Roll * T(Scale));
		}

		template<typename FArg>
			requires std::is_arithmetic_v<FArg>
		TRotator& operator*=(FArg Scale)
		{
			Pitch *= T(Scale);
			Yaw *= T(Scale);
			Roll *= T(Scale);
			return *this;
		}

		TRotator& operator+=(const TRotator& R)
		{
			Pitch += R.Pitch;
			Yaw += R.Yaw;
			Roll += R.Roll;
			return *this;
		}

		TRotator& operator-=(const TRotator& R)
		{
			Pitch -= R.Pitch;
			Yaw -= R.Yaw;
			Roll -= R.Roll;
			return *this;
		}

		// Exact and unwrapped, so 0 and 360 differ; use Equals where whole turns should not count.
		constexpr bool operator==(const TRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
		constexpr bool operator!=(const TRotator& R) const { return !(*this == R); }

		TRotator& Add(T DeltaPitch, T DeltaYaw, T DeltaRoll)
		{
			Pitch += DeltaPitch;
			Yaw += DeltaYaw;
			Roll += DeltaRoll;
			return *this;
		}

		// ---- Tests ---------------------------------------------------------------------------------------------

		// Compares after wrapping, so 0 and 360 are nearly equal.
		bool IsNearlyZero(T Tolerance = UE_KINDA_SMALL_NUMBER) const
		{
			return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
		}
		// No tolerance: 360 and -720 wrap to 0 and pass, while 0.000001 fails.
		bool IsZero() const { return ClampAxis(Pitch) == T(0) && ClampAxis(Yaw) == T(0) && ClampAxis(Roll) == T(0); }
		// Wraps the difference and not the inputs, so 179.99999 and -179.99999 match: 359.99998
		// becomes -0.00002. Two different triples that describe the same orientation still compare
		// unequal.
		bool Equals(const TRotator& R, T Tolerance = UE_KINDA_SMALL_NUMBER) const
		{
			return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance
				&& FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
		}
		bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }
		void DiagnosticCheckNaN() const {}

		// ---- Axis wrapping -------------------------------------------------------------------------------------

		// Into [0, 360).
		static T ClampAxis(T Angle) { return FMath::ClampAxisDegrees(Angle); }
		// Into (-180, 180].
		static T NormalizeAxis(T Angle) { return FMath::NormalizeAxisDegrees(Angle); }
		// Degrees to the 16-bit "unreal units" and back.
		static uint16 CompressAxisToShort(T Angle) { return uint16(FMath::RoundToInt(Angle * T(65536) / T(360)) & 0xFFFF); }
		// One step is 360 / 65536, about 0.0055 degrees. -90 packs to 49152 and comes back as 270,
		// so normalize the result if the sign matters.
		static T DecompressAxisFromShort(uint16 Angle) { return T(Angle) * T(360) / T(65536); }

		TRotator Clamp() const { return TRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }
		TRotator GetNormalized() const
		{
			TRotator Rot = *this;
			Rot.Normalize();
			return Rot;
		}
		TRotator GetDenormalized() const { return Clamp(); }
		void Normalize()
		{
			Pitch = NormalizeAxis(Pitch);
			Yaw = NormalizeAxis(Yaw);
			Roll = NormalizeAxis(Roll);
		}

		// ---- Conversions ---------------------------------------------------------------------------------------

		// The unit vector the rotator faces (roll does not change it).
		TVector<T> Vector() const
		{
			// Dropping whole turns first keeps rounding in the radian factor from growing with the
			// angle; 730 becomes 10.
			const T PitchNoWinding = FMath::Fmod(Pitch, T(360));
			const T YawNoWinding = FMath::Fmod(Yaw, T(360));
			T CP = 0;
			T SP = 0;
			T CY = 0;
			T SY = 0;
			FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(PitchNoWinding));
			FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(YawNoWinding));
			// CP is the length left in the XY plane, which yaw then splits between X and Y; pitch
			// 30 with yaw 0 gives about (0.866, 0, 0.5).
			return TVector<T>(CP * CY, CP * SY, SP);
		}

		TQuat<T> Quaternion() const;
		// Ordered by the axis turned about, X, Y, Z, and not by member order; MakeFromEuler must
		// keep the same mapping.
		TVector<T> Euler() const { return TVector<T>(Roll, Pitch, Yaw); }
		static TRotator MakeFromEuler(const TVector<T>& Euler) { return TRotator(Euler.Y, Euler.Z, Euler.X); }
		TVector<T> RotateVector(const TVector<T>& V) const;
		TVector<T> UnrotateVector(const TVector<T>& V) const;
		TRotator GetInverse() const;

		// Sums raw differences, so 350 and 10 are 340 apart, not 20.
		T GetManhattanDistance(const TRotator& Rotator) const
		{
			return FMath::Abs(Yaw - Rotator.Yaw) + FMath::Abs(Pitch - Rotator.Pitch) + FMath::Abs(Roll - Rotator.Roll);
		}

		T GetComponentForAxis(EAxis::Type Axis) const
		{
			switch (Axis)
			{
			case EAxis::X:
				return Roll;
			case EAxis::Y:
				return Pitch;
			case EAxis::Z:
				return Yaw;
			default:
				return T(0);
			}
		}

		FString ToString() const { return FString::Printf(TEXT("P=%f Y=%f R=%f"), double(Pitch), double(Yaw), double(Roll)); }
		FString ToCompactString() const
		{
			if (IsNearlyZero())
			{
				return FString::Printf(TEXT("R(0)"));
			}
			return FString::Printf(TEXT("R(P=%.2f, Y=%.2f, R=%.2f)"), double(Pitch), double(Yaw), double(Roll));
		}
	};

	template<typename T>
	const TRotator<T> TRotator<T>::ZeroRotator(T(0), T(0), T(0));

	template<typename T, typename FArg>
		requires std::is_arithmetic_v<FArg>
	constexpr TRotator<T> operator*(FArg Scale, const TRotator<T>& R)
	{
		return R * Scale;
	}

	// Hashes the raw angles, in line with ==, so 0 and 360 are separate keys.
	template<typename T>
	uint32 GetTypeHash(const TRotator<T>& Rotator)
	{
		return HashCombine(HashCombine(::GetTypeHash(Rotator.Pitch), ::GetTypeHash(Rotator.Yaw)), ::GetTypeHash(Rotator.Roll));
	}

	template<typename T>
	TRotator<T> TVector<T>::ToOrientationRotator() const
	{
		TRotator<T> R;
		R.Yaw = FMath::RadiansToDegrees(FMath::Atan2(Y, X));
		// The second argument is never negative, which keeps pitch within -90 to 90; (0, 0, 5)
		// gives 90, and the vector need not be unit length.
		R.Pitch = FMath::RadiansToDegrees(FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y)));
		R.Roll = T(0);
		return R;
	}

	template<typename T>
	TRotator<T> TVector<T>::Rotation() const
	{
		return ToOrientationRotator();
	}
}

template<typename U>
FRotator FMath::Lerp(const FRotator& A, const FRotator& B, const U& Alpha)
{
	// From 350 to 10 at 0.5, the difference -340 wraps to 20 and the result is 360, left
	// unwrapped. Alpha is not clamped.
	return A + (B - A).GetNormalized() * Alpha;
}

inline FRotator FMath::RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	// A zero delta means this frame was already interpolated.
	if (DeltaTime == 0.f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const float DeltaInterpSpeed = InterpSpeed * DeltaTime;
	const FRotator Delta = (Target - Current).GetNormalized();
	// Ends the approach, which would otherwise only shrink the gap by a fraction per call.
	if (Delta.IsNearlyZero())
	{
		return Target;
	}
	// The cap at 1 stops a long frame from overshooting: speed 10 with DeltaTime 0.2 would
	// otherwise move twice the gap.
	const FRotator DeltaMove = Delta * FMath::Clamp<float>(DeltaInterpSpeed, 0.f, 1.f);
	return (Current + DeltaMove).GetNormalized();
}

inline FRotator FMath::RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	if (DeltaTime == 0.f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const FRotator::FReal DeltaInterpSpeed = InterpSpeed * DeltaTime;
	const FRotator DeltaMove = (Target - Current).GetNormalized();
	FRotator Result = Current;
	// Each axis has its own limit, so axes can arrive at different times. From 170 to -170 with a
	// step of 5, the wrapped difference is 20 and the result 175.
	Result.Pitch += FMath::Clamp(DeltaMove.Pitch, -DeltaInterpSpeed, DeltaInterpSpeed);
	Result.Yaw += FMath::Clamp(DeltaMove.Yaw, -DeltaInterpSpeed, DeltaInterpSpeed);
	Result.Roll += FMath::Clamp(DeltaMove.Roll, -DeltaInterpSpeed, DeltaInterpSpeed);
	return Result.GetNormalized();
}

#include "Math/Quat.h"
