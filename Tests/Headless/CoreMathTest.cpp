// Math: the Windows C runtime's random sequence and the draws built on it, rotator/quaternion conventions,
// transform composition order, and the engine's edge cases (zero normals, angle wrapping, rounding).
#include "CoreMinimal.h"
#include "CorePrinters.h"
#include "Headless/Random.h"
#include "Math/RandomStream.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace
{
	// Absolute slack per component, for vectors in units and for rotators in degrees. Most
	// quaternion comparisons pass a tighter 1e-9 instead.
	constexpr double Tolerance = 1e-4;

	// The script queue and the generator are shared by the whole process. Resetting on both sides
	// keeps queued draws or a seed from passing between tests, and starts each test at the
	// beginning of the seed 1 sequence.
	class CoreRandom : public testing::Test
	{
	protected:
		void SetUp() override { Headless::FRandomScript::Reset(); }
		void TearDown() override { Headless::FRandomScript::Reset(); }
	};

	// A failure is reported at this line rather than at the caller's, so the message prints both
	// vectors to help find the case.
	void ExpectVector(const FVector& Actual, const FVector& Expected)
	{
		EXPECT_TRUE(Actual.Equals(Expected, Tolerance)) << *Actual.ToString() << " vs " << *Expected.ToString();
	}
}

// ---- Random --------------------------------------------------------------------------------------------------------

TEST_F(CoreRandom, RandIsTheWindowsRuntimeSequence)
{
	// The runtime computes State * 214013 + 2531011 and returns bits 16 to 30 of the new state.
	// From seed 1 the state becomes 2745024, and 2745024 >> 16 is 41.
	const int32 SeedOne[] = {41, 18467, 6334, 26500, 19169};
	for (const int32 Expected : SeedOne)
	{
		EXPECT_EQ(FMath::Rand(), Expected);
	}

	FMath::RandInit(7);
	const int32 SeedSeven[] = {61, 17422, 15215, 7040, 15521};
	for (const int32 Expected : SeedSeven)
	{
		EXPECT_EQ(FMath::Rand(), Expected);
	}
}

TEST_F(CoreRandom, FRandScalesByTheSinglePrecisionReciprocal)
{
	constexpr float Scale = 1.0f / 32767.0f;
	// Scripted values stand in for raw Rand() results. 0x8000 | 5 sets bit 15 above the 5, and
	// FRand must mask it off.
	Headless::FRandomScript::Push({0, 32767, 16384, 0x8000 | 5, 513});

	EXPECT_EQ(FMath::FRand(), 0.0f);
	EXPECT_EQ(FMath::FRand(), 32767 * Scale);
	EXPECT_EQ(FMath::FRand(), 16384 * Scale);
	EXPECT_EQ(FMath::FRand(), 5 * Scale) << "only the low 15 bits count";
	// Multiplying by the rounded reciprocal differs from dividing by 32767 for some draws; 513 is one.
	EXPECT_EQ(FMath::FRand(), 513 * Scale);
	// Shows that 513 really tells the two formulas apart. EXPECT_EQ is needed here, because
	// EXPECT_FLOAT_EQ accepts a few units in the last place and would hide the difference.
	EXPECT_NE(513 * Scale, 513 / 32767.0f);
}

TEST_F(CoreRandom, RangesStayInsideTheirBounds)
{
	// One value for each of the seven draws below, in order. For 3 to 7 there are five results: 0
	// gives 3, 32767 scales to a full 5 and is cut to the last step, and 16383 scales to just
	// under 2.5 and gives 3 + 2.
	Headless::FRandomScript::Push({0, 32767, 16383, 0, 32767, 32767, 0});

	EXPECT_EQ(FMath::RandRange(3, 7), 3);
	EXPECT_EQ(FMath::RandRange(3, 7), 7) << "the top draw is clamped to Max";
	EXPECT_EQ(FMath::RandRange(3, 7), 5);
	EXPECT_FLOAT_EQ(FMath::FRandRange(-2.0f, 2.0f), -2.0f);
	EXPECT_FLOAT_EQ(FMath::RandRange(10.0f, 20.0f), 20.0f);
	EXPECT_TRUE(FMath::RandBool());
	EXPECT_FALSE(FMath::RandBool());

	EXPECT_EQ(FMath::RandHelper(0), 0);
	// The queue is empty by now, so this is the generator's own first number; had RandHelper(0)
	// drawn, it would be 18467.
	EXPECT_EQ(FMath::Rand(), 41) << "RandHelper(0) draws nothing";
}

TEST_F(CoreRandom, ScriptedDrawsComeFirstAndLeaveTheGeneratorAlone)
{
	Headless::FRandomScript::Push({5, 6});
	Headless::FRandomScript::Push(TArray<int32>{7});

	EXPECT_EQ(Headless::FRandomScript::NumQueued(), 3);
	EXPECT_EQ(FMath::Rand(), 5);
	EXPECT_EQ(FMath::Rand(), 6);
	EXPECT_EQ(FMath::Rand(), 7);
	// The generator's first number, so the three scripted draws did not advance it.
	EXPECT_EQ(FMath::Rand(), 41);

	Headless::FRandomScript::Push({1, 2});
	// Clear drops the queued 1 and 2 but keeps the generator's place, so its second number comes
	// next. Reset also drops the queue, and seeds the generator as well: 61 is the first number of
	// seed 7.
	Headless::FRandomScript::Clear();
	EXPECT_EQ(FMath::Rand(), 18467);

	Headless::FRandomScript::Push({1});
	Headless::FRandomScript::Reset(7);
	EXPECT_EQ(FMath::Rand(), 61);
}

TEST_F(CoreRandom, SeededDirectionsAreUnitVectors)
{
	// A fixed seed makes all 100 rounds draw the same directions on every run.
	FMath::RandInit(1234);
	for (int32 Draw = 0; Draw < 100; ++Draw)
	{
		EXPECT_NEAR(FMath::VRand().Size(), 1.0, 1e-6);
		const FVector InCone = FMath::VRandCone(FVector::ForwardVector, FMath::DegreesToRadians(10.0f));
		EXPECT_NEAR(InCone.Size(), 1.0, 1e-6);
		// For a unit vector, X is the cosine of its angle to the forward axis, so staying within
		// 10 degrees means X is at least about 0.9848.
		EXPECT_GE(InCone.X, FMath::Cos(FMath::DegreesToRadians(10.0f)) - 1e-5);
	}
}

// ---- Rotators and quaternions ----------------------------------------------------------------------------------------

TEST(CoreRotation, AxesFollowTheEngineConventions)
{
	// FRotator takes pitch, yaw, roll. Yaw 90 turns X to Y, pitch 90 lifts X to Z, and roll 90
	// takes Y to -Z. Every case goes through the rotator, its quaternion and its matrix, then
	// back, so the three forms cannot disagree on a sign.
	const struct
	{
		FRotator Rotation;
		FVector Input;
		FVector Expected;
	} Cases[] = {
		{FRotator(0, 90, 0), FVector(1, 0, 0), FVector(0, 1, 0)},
		{FRotator(90, 0, 0), FVector(1, 0, 0), FVector(0, 0, 1)},
		{FRotator(0, 0, 90), FVector(0, 1, 0), FVector(0, 0, -1)},
		{FRotator(0, 180, 0), FVector(1, 2, 3), FVector(-1, -2, 3)},
	};
	for (const auto& Case : Cases)
	{
		ExpectVector(Case.Rotation.RotateVector(Case.Input), Case.Expected);
		ExpectVector(Case.Rotation.Quaternion().RotateVector(Case.Input), Case.Expected);
		ExpectVector(FRotationMatrix(Case.Rotation).TransformVector(Case.Input), Case.Expected);
		ExpectVector(Case.Rotation.UnrotateVector(Case.Expected), Case.Input);
	}
	ExpectVector(FRotator(0, 90, 0).Vector(), FVector(0, 1, 0));
	// Pitch 30 raises the forward axis: X is cos 30 and Z is sin 30, which is 0.5.
	ExpectVector(FRotator(30, 0, 0).Vector(), FVector(FMath::Cos(FMath::DegreesToRadians(30.0)), 0, 0.5));
}

TEST(CoreRotation, RotatorQuatMatrixRoundTrips)
{
	// Every pitch stays strictly between -90 and 90. At the poles yaw and roll turn about the same
	// axis, so the angles read back could differ from those put in; -89 comes close to that.
	const FRotator Rotators[] = {
		FRotator(0, 0, 0),
		FRotator(10, 20, 30),
		FRotator(-45, 135, -60),
		FRotator(80, -170, 5),
		FRotator(-89, 1, 179),
	};
	for (const FRotator& Rotation : Rotators)
	{
		const FQuat Quat = Rotation.Quaternion();
		EXPECT_NEAR(Quat.Size(), 1.0, 1e-9);
		EXPECT_TRUE(Quat.Rotator().Equals(Rotation, Tolerance)) << *Quat.Rotator().ToString() << " vs " << *Rotation.ToString();
		EXPECT_TRUE(FQuat(Rotation).Equals(Quat, 1e-9));
		EXPECT_TRUE(FRotationMatrix(Rotation).ToQuat().Equals(Quat, 1e-9));
		EXPECT_TRUE(FRotationMatrix(Rotation).Rotator().Equals(Rotation, Tolerance));
	}
}

TEST(CoreRotation, QuatCompositionAppliesTheRightOperandFirst)
{
	const FQuat Yaw(FVector::UpVector, FMath::DegreesToRadians(90.0));
	const FQuat Pitch = FRotator(90, 0, 0).Quaternion();

	// Pitch first lifts forward to up, which the yaw leaves alone. In the other order, yaw first
	// turns forward to Y, which is the axis the pitch turns about, so it stays there.
	ExpectVector((Yaw * Pitch).RotateVector(FVector::ForwardVector), FVector(0, 0, 1));
	ExpectVector((Pitch * Yaw).RotateVector(FVector::ForwardVector), FVector(0, 1, 0));
	ExpectVector(Yaw.Inverse().RotateVector(Yaw.RotateVector(FVector(1, 2, 3))), FVector(1, 2, 3));
	ExpectVector(Yaw.GetForwardVector(), FVector(0, 1, 0));
	ExpectVector(Yaw.GetRightVector(), FVector(-1, 0, 0));
	ExpectVector(Yaw.GetUpVector(), FVector(0, 0, 1));
}

// Length must not matter, hence inputs such as (0, -5, 0). Straight up has no heading of its own,
// and its yaw is expected to be 0.
TEST(CoreRotation, VectorRotationGivesYawAndPitchWithoutRoll)
{
	const struct
	{
		FVector Direction;
		FRotator Expected;
	} Cases[] = {
		{FVector(1, 1, 0), FRotator(0, 45, 0)},
		{FVector(-1, 0, 0), FRotator(0, 180, 0)},
		{FVector(0, -5, 0), FRotator(0, -90, 0)},
		{FVector(1, 0, -1), FRotator(-45, 0, 0)},
		{FVector(0, 0, 2), FRotator(90, 0, 0)},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_TRUE(Case.Direction.Rotation().Equals(Case.Expected, Tolerance)) << *Case.Direction.ToString();
		EXPECT_TRUE(Case.Direction.ToOrientationQuat().Equals(Case.Expected.Quaternion(), 1e-9)) << *Case.Direction.ToString();
	}
	EXPECT_TRUE(FRotationMatrix::MakeFromX(FVector(3, 3, 0)).Rotator().Equals(FRotator(0, 45, 0), Tolerance));
	ExpectVector(FRotationMatrix(FRotator(0, 90, 0)).GetScaledAxis(EAxis::X), FVector(0, 1, 0));
	// After a yaw of 90 the local Y axis points along world -X.
	ExpectVector(FRotationMatrix(FRotator(0, 90, 0)).GetUnitAxis(EAxis::Y), FVector(-1, 0, 0));
}

// Normalized angles lie in (-180, 180] and clamped ones in [0, 360), so -180 becomes 180 in both,
// while 270 becomes -90 in the first and stays 270 in the second.
TEST(CoreRotation, AxisWrapping)
{
	const struct
	{
		double Angle;
		double Normalized;
		double Clamped;
	} Cases[] = {
		{270, -90, 270},
		{180, 180, 180},
		{-180, 180, 180},
		{360, 0, 0},
		{-90, -90, 270},
		{725, 5, 5},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_DOUBLE_EQ(FRotator::NormalizeAxis(Case.Angle), Case.Normalized) << Case.Angle;
		EXPECT_DOUBLE_EQ(FRotator::ClampAxis(Case.Angle), Case.Clamped) << Case.Angle;
	}
	// -270 degrees is the same turn as 90, so the first rotator is not zero, whereas whole turns
	// are.
	EXPECT_FALSE(FRotator(360, -270, 720).IsNearlyZero());
	EXPECT_TRUE(FRotator(360, -360, 720).IsNearlyZero());
	EXPECT_TRUE(FRotator(0, 350, 0).Equals(FRotator(0, -10, 0)));
	// The plain difference is -340, which wraps to the short way round, +20.
	EXPECT_DOUBLE_EQ(FMath::FindDeltaAngleDegrees(170.0, -170.0), 20.0);
	EXPECT_DOUBLE_EQ(FMath::ClampAngle(120.0, -90.0, 90.0), 90.0);
	EXPECT_DOUBLE_EQ(FMath::ClampAngle(200.0, -90.0, 90.0), -90.0) << "200 is -160, nearer the -90 edge";
	EXPECT_DOUBLE_EQ(FMath::ClampAngle(-100.0, -90.0, 90.0), -90.0);
}

// Angles within one turn skip the runtime's fmod; every result must still be the one fmod gives, bit for bit
// (signs of zero included: they decide between yaw 180 and -180, and print as "-0.000").
TEST(CoreRotation, AxisWrappingMatchesTheRuntimeFmodBitForBit)
{
	const auto ReferenceClamp = [](double Angle)
	{
		Angle = std::fmod(Angle, 360.0);
		return Angle < 0.0 ? Angle + 360.0 : Angle;
	};
	const auto ReferenceNormalize = [&ReferenceClamp](double Angle)
	{
		const double Clamped = ReferenceClamp(Angle);
		return Clamped > 180.0 ? Clamped - 360.0 : Clamped;
	};
	// memcmp tells 0.0 from -0.0, which == does not. Any NaN matches any other NaN, because their
	// payload bits may differ.
	const auto SameBits = [](double A, double B) { return std::memcmp(&A, &B, sizeof(double)) == 0 || (A != A && B != B); };
	// Includes the doubles right next to 180 and 360, where a wrong comparison would show. For
	// -1e-17 the sum with 360 rounds to 360 exactly, so the clamped result is 360 itself and the
	// normalized one 0; infinity gives NaN.
	const double Angles[] = {0.0, -0.0, 1e-300, -1e-300, 179.99999999999997, 180.0, -180.0, 180.00000000000003,
							 359.99999999999994, -359.99999999999994, 360.0, -360.0, 720.5, -1e-17, 1e300,
							 std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
	for (const double Angle : Angles)
	{
		EXPECT_TRUE(SameBits(FRotator::ClampAxis(Angle), ReferenceClamp(Angle))) << Angle;
		EXPECT_TRUE(SameBits(FRotator::NormalizeAxis(Angle), ReferenceNormalize(Angle))) << Angle;
		EXPECT_TRUE(SameBits(FMath::Fmod(Angle, 360.0), std::fmod(Angle, 360.0))) << Angle;
		// The result of fmod takes its sign from the angle, not from the divisor, so a negative
		// divisor must not flip it.
		EXPECT_TRUE(SameBits(FMath::Fmod(Angle, -0.75), std::fmod(Angle, -0.75))) << Angle;
		// Narrowing changes some inputs: 1e-300 becomes 0 and 179.99999999999997 becomes 180, so
		// the float overload sees exact values there.
		EXPECT_TRUE(SameBits(FMath::Fmod(float(Angle), 360.f), std::fmod(float(Angle), 360.f))) << Angle;
	}
}

// Zero pitches, rolls and yaws skip the runtime's sine, cosine and arctangent; the conversions must still give what
// the runtime gives, bit for bit, signed zeros included.
TEST(CoreRotation, ConversionsOfZeroAnglesMatchTheRuntimeBitForBit)
{
	// Compares the bytes of whole objects, a quaternion or a single angle. It needs no exception
	// for NaN, since the list below holds only finite angles.
	const auto SameBits = [](const auto& A, const auto& B) { return std::memcmp(&A, &B, sizeof(A)) == 0; };
	// Each angle is reduced to one turn and then halved, because a quaternion holds the sine and
	// cosine of half the angle. The order and signs of the terms are part of the reference:
	// regrouping them could change the last bit or the sign of a zero.
	const auto ReferenceQuat = [](const FRotator& R)
	{
		const double DegToRadHalf = UE_DOUBLE_PI / 180.0 / 2.0;
		const double SP = std::sin(std::fmod(R.Pitch, 360.0) * DegToRadHalf), CP = std::cos(std::fmod(R.Pitch, 360.0) * DegToRadHalf);
		const double SY = std::sin(std::fmod(R.Yaw, 360.0) * DegToRadHalf), CY = std::cos(std::fmod(R.Yaw, 360.0) * DegToRadHalf);
		const double SR = std::sin(std::fmod(R.Roll, 360.0) * DegToRadHalf), CR = std::cos(std::fmod(R.Roll, 360.0) * DegToRadHalf);
		return FQuat(CR * SP * SY - SR * CP * CY, -CR * SP * CY - SR * CP * SY, CR * CP * SY - SR * SP * CY, CR * CP * CY + SR * SP * SY);
	};
	// The sign of a zero first argument decides the result when the second is negative: atan2(0.0,
	// -1.0) is 180 degrees and atan2(-0.0, -1.0) is -180.
	const auto ReferenceYawAndRoll = [](const FQuat& Q)
	{
		const double RadToDeg = 180.0 / UE_DOUBLE_PI;
		return FVector2D(std::atan2(2.0 * (Q.W * Q.Z + Q.X * Q.Y), 1.0 - 2.0 * (Q.Y * Q.Y + Q.Z * Q.Z)) * RadToDeg,
						 std::atan2(-2.0 * (Q.W * Q.X + Q.Y * Q.Z), 1.0 - 2.0 * (Q.X * Q.X + Q.Y * Q.Y)) * RadToDeg);
	};
	// Mixes both signs of zero with a half turn each way, a yaw of 725 that wraps to 5, one
	// rotator with no zero angle at all, and angles of 1e-300, which are tiny but not zero.
	const FRotator Rotators[] = {FRotator(0.0, 0.0, 0.0), FRotator(-0.0, 0.0, -0.0), FRotator(0.0, -0.0, 0.0), FRotator(-0.0, 90.0, 0.0),
								 FRotator(0.0, 180.0, -0.0), FRotator(0.0, -180.0, 0.0), FRotator(0.0, 33.3, 0.0), FRotator(12.5, -71.0, 3.25),
								 FRotator(0.0, 725.0, 0.0), FRotator(1e-300, -1e-300, 0.0)};
	for (const FRotator& Rotator : Rotators)
	{
		const FQuat Quat = Rotator.Quaternion();
		EXPECT_TRUE(SameBits(Quat, ReferenceQuat(Rotator))) << *Rotator.ToString();
		const FRotator Back = Quat.Rotator();
		const FVector2D ExpectedYawAndRoll = ReferenceYawAndRoll(Quat);
		EXPECT_TRUE(SameBits(Back.Yaw, ExpectedYawAndRoll.X)) << *Rotator.ToString();
		EXPECT_TRUE(SameBits(Back.Roll, ExpectedYawAndRoll.Y)) << *Rotator.ToString();
	}
}

// A turn about the up axis alone takes the sine and cosine of the yaw only, and its quaternion (X and Y zeros)
// converts back without the pitch's arcsine: both must give what the full formulas give, bit for bit, over many
// yaws and the special values (signed zeros, wrapping, infinities, NaN).
TEST(CoreRotation, ConversionsOfTurnsAboutTheUpAxisMatchTheFullFormulasBitForBit)
{
	const auto SameBits = [](double A, double B) { return std::memcmp(&A, &B, sizeof(double)) == 0 || (A != A && B != B); };
	// Works component by component, so that NaN matches NaN; comparing all the bytes at once would
	// reject differing payloads.
	const auto SameQuat = [&SameBits](const FQuat& A, const FQuat& B)
	{
		return SameBits(A.X, B.X) && SameBits(A.Y, B.Y) && SameBits(A.Z, B.Z) && SameBits(A.W, B.W);
	};
	const auto ReferenceQuat = [](const FRotator& R)
	{
		const double DegToRadHalf = UE_DOUBLE_PI / 180.0 / 2.0;
		const double P = std::fmod(R.Pitch, 360.0) * DegToRadHalf, Y = std::fmod(R.Yaw, 360.0) * DegToRadHalf, Rl = std::fmod(R.Roll, 360.0) * DegToRadHalf;
		const double SP = std::sin(P), CP = std::cos(P), SY = std::sin(Y), CY = std::cos(Y), SR = std::sin(Rl), CR = std::cos(Rl);
		return FQuat(CR * SP * SY - SR * CP * CY, -CR * SP * CY - SR * CP * SY, CR * CP * SY - SR * SP * CY, CR * CP * CY + SR * SP * SY);
	};
	// Pitch goes through FMath::FastAsin, so a change to that function moves the reference too.
	// With finite Z and W and zero X and Y its argument is a zero, so no special case for the
	// poles is needed.
	const auto ReferenceRotator = [](const FQuat& Q)
	{
		const double RadToDeg = 180.0 / UE_DOUBLE_PI;
		return FRotator(FMath::FastAsin(2.0 * (Q.Z * Q.X - Q.W * Q.Y)) * RadToDeg,
						std::atan2(2.0 * (Q.W * Q.Z + Q.X * Q.Y), 1.0 - 2.0 * (Q.Y * Q.Y + Q.Z * Q.Z)) * RadToDeg,
						std::atan2(-2.0 * (Q.W * Q.X + Q.Y * Q.Z), 1.0 - 2.0 * (Q.X * Q.X + Q.Y * Q.Y)) * RadToDeg);
	};
	const double Inf = std::numeric_limits<double>::infinity();
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	TArray<double> Yaws = {0.0, -0.0, 90.0, -90.0, 180.0, -180.0, 359.99999999999994, 360.0, -360.0, 725.0, -1e-300, 1e300, Inf, -Inf, NaN};
	FRandomStream Stream(11);
	for (int32 Index = 0; Index < 2000; ++Index)
	{
		// The first draw spreads over -1 to 1, and the second adds up to 1e-7 to reach digits that
		// a float draw cannot hold. Even rounds cover about one turn, -180 to 180; odd rounds
		// reach 1000 either way and need wrapping.
		Yaws.Add((double(Stream.FRand()) * 2.0 - 1.0 + double(Stream.FRand()) * 1e-7) * (Index % 2 == 0 ? 180.0 : 1000.0));
	}
	const double Zeros[] = {0.0, -0.0};
	// 2015 yaws with four sign combinations make 8060 conversions. The first mismatch ends the
	// test instead of filling the output.
	for (const double Yaw : Yaws)
	{
		for (const double Pitch : Zeros)
		{
			for (const double Roll : Zeros)
			{
				const FRotator Rotator(Pitch, Yaw, Roll);
				const FQuat Quat = Rotator.Quaternion();
				ASSERT_TRUE(SameQuat(Quat, ReferenceQuat(Rotator))) << *Rotator.ToString();
				const FRotator Back = Quat.Rotator();
				// Built from Quat, not from the original angles, so this checks the conversion
				// back on its own.
				const FRotator Expected = ReferenceRotator(Quat);
				ASSERT_TRUE(SameBits(Back.Pitch, Expected.Pitch) && SameBits(Back.Yaw, Expected.Yaw) && SameBits(Back.Roll, Expected.Roll))
					<< *Rotator.ToString() << " gives " << *Back.ToString() << " vs " << *Expected.ToString();
			}
		}
	}
	// Quaternions with zero X and Y that no rotator gives: unnormalised, infinite or NaN Z and W, every sign of zero.
	const double Components[] = {0.0, -0.0, 0.5, -0.75, 1.0, 2.0, -3.0, 1e-300, Inf, -Inf, NaN};
	for (const double X : Zeros)
	{
		for (const double Y : Zeros)
		{
			for (const double Z : Components)
			{
				for (const double W : Components)
				{
					const FQuat Quat(X, Y, Z, W);
					const FRotator Back = Quat.Rotator();
					const FRotator Expected = ReferenceRotator(Quat);
					EXPECT_TRUE(SameBits(Back.Pitch, Expected.Pitch) && SameBits(Back.Yaw, Expected.Yaw) && SameBits(Back.Roll, Expected.Roll))
						<< *Quat.ToString() << " gives " << *Back.ToString() << " vs " << *Expected.ToString();
				}
			}
		}
	}
}

// ---- Transforms ----------------------------------------------------------------------------------------------------

TEST(CoreTransform, ChildRelativeTimesParentWorldIsChildWorld)
{
	const FTransform ParentWorld(FRotator(0, 90, 0), FVector(100, 0, 0), FVector(2, 2, 2));
	const FTransform ChildRelative(FRotator(0, 45, 0), FVector(10, 0, 0));

	// Scale, rotation and translation apply in that order: the child's offset (10, 0, 0) doubles
	// to 20, the parent's yaw of 90 turns it to (0, 20, 0), and adding (100, 0, 0) gives (100, 20,
	// 0). The yaws add up to 135.
	const FTransform ChildWorld = ChildRelative * ParentWorld;

	ExpectVector(ChildWorld.GetLocation(), FVector(100, 20, 0));
	EXPECT_TRUE(ChildWorld.Rotator().Equals(FRotator(0, 135, 0), Tolerance));
	ExpectVector(ChildWorld.GetScale3D(), FVector(2, 2, 2));
	ExpectVector(ChildWorld.TransformPosition(FVector(1, 0, 0)), ParentWorld.TransformPosition(ChildRelative.TransformPosition(FVector(1, 0, 0))));
	// Going back from world to relative must return the transform the test began with.
	EXPECT_TRUE(ChildWorld.GetRelativeTransform(ParentWorld).Equals(ChildRelative, Tolerance));
}

TEST(CoreTransform, InverseUndoesTheTransform)
{
	const FTransform Transform(FRotator(10, 20, 30), FVector(1, -2, 3), FVector(1, 2, 4));
	const FVector Point(5, 6, 7);

	ExpectVector(Transform.InverseTransformPosition(Transform.TransformPosition(Point)), Point);
	// Vectors take rotation and scale but no translation. Undoing the steps one at a time, last
	// first, also works for the uneven scale used here.
	ExpectVector(Transform.InverseTransformVector(Transform.TransformVector(Point)), Point);
	// Inverse() is exact only for uniform scale: a rotation-scale-translation cannot hold the inverse of a
	// non-uniform scale under rotation (the engine shares this limit).
	const FTransform Uniform(FRotator(10, 20, 30), FVector(1, -2, 3), FVector(3, 3, 3));
	ExpectVector(Uniform.Inverse().TransformPosition(Uniform.TransformPosition(Point)), Point);
	EXPECT_TRUE((Uniform * Uniform.Inverse()).Equals(FTransform::Identity, Tolerance));
	// The zero vector has nothing to rotate, so what remains is the translation.
	ExpectVector(Transform.TransformPositionNoScale(FVector::ZeroVector), FVector(1, -2, 3));
	ExpectVector(FTransform(FRotator(0, 90, 0)).GetUnitAxis(EAxis::X), FVector(0, 1, 0));
	EXPECT_TRUE(FTransform::Identity.Equals(FTransform()));
}

// ---- Vectors and scalar helpers --------------------------------------------------------------------------------------

TEST(CoreVector, NormalsOfZeroVectorsAreZero)
{
	EXPECT_EQ(FVector::ZeroVector.GetSafeNormal(), FVector::ZeroVector);
	// The squared length is 1e-10, against a default tolerance of 1e-8.
	EXPECT_EQ(FVector(1e-5, 0, 0).GetSafeNormal(), FVector::ZeroVector) << "squared length below the tolerance";
	EXPECT_EQ(FVector(0, 0, 7).GetSafeNormal2D(), FVector::ZeroVector);
	// The 2D form drops Z before measuring, so 3 and 4 are divided by 5 and the 9 vanishes.
	ExpectVector(FVector(3, 4, 9).GetSafeNormal2D(), FVector(0.6, 0.8, 0));
	ExpectVector(FVector(0, 0, -2).GetSafeNormal(), FVector::DownVector);

	FVector Zero = FVector::ZeroVector;
	// Normalize works in place and returns false when the vector is too short, leaving it as it
	// was.
	EXPECT_FALSE(Zero.Normalize());
	EXPECT_EQ(Zero, FVector::ZeroVector);
	EXPECT_TRUE(FVector2D::ZeroVector.GetSafeNormal().IsZero());
}

TEST(CoreVector, ArithmeticAndDistances)
{
	const FVector A(1, 2, 3);
	const FVector B(4, 6, 3);

	// On vectors, | is the dot product, 4 + 12 + 9 = 25, and ^ is the cross product, whose X is 2
	// * 3 - 3 * 6 = -12.
	EXPECT_DOUBLE_EQ(A | B, 25.0);
	EXPECT_EQ(A ^ B, FVector(-12, 9, -2));
	EXPECT_EQ(2 * A, A * 2.0f);
	EXPECT_EQ(-A + A, FVector::ZeroVector);
	EXPECT_DOUBLE_EQ(FVector::Dist(A, B), 5.0);
	EXPECT_DOUBLE_EQ(FVector::DistSquared2D(A, B), 25.0);
	EXPECT_DOUBLE_EQ(FVector(3, 4, 12).Size2D(), 5.0);
	// Length 50 is cut to 10 with the direction kept, so each component is divided by 5. A vector
	// already short enough would stay as it is.
	ExpectVector(FVector(30, 40, 0).GetClampedToMaxSize(10), FVector(6, 8, 0));
	ExpectVector(FVector(1, 0, 0).RotateAngleAxis(90, FVector::UpVector), FVector(0, 1, 0));
	EXPECT_TRUE(FVector(1, 2, 3).ToString().Equals(TEXT("X=1.000 Y=2.000 Z=3.000")));
	EXPECT_TRUE(FRotator(1, 2, 3).ToString().Equals(TEXT("P=1.000000 Y=2.000000 R=3.000000")));
	EXPECT_EQ(FVector3f(FVector(1.5, 2, 3)), FVector3f(1.5f, 2, 3));
}

// RoundToInt is the floor of the value plus 0.5, so -1.5 gives -1 and not -2. Floor goes down and
// Trunc goes toward zero, which is why they part on negative input.
TEST(CoreMathUtility, RoundingFollowsTheEngine)
{
	EXPECT_EQ(FMath::RoundToInt(-0.5f), 0) << "halves round up";
	EXPECT_EQ(FMath::RoundToInt(2.5), 3);
	EXPECT_EQ(FMath::RoundToInt(-1.5), -1);
	EXPECT_EQ(FMath::FloorToInt(-0.5f), -1);
	EXPECT_EQ(FMath::TruncToInt(-1.7), -1);
	EXPECT_EQ(FMath::CeilToInt(1.1f), 2);
	// Frac subtracts the floor, -1.25 + 2 = 0.75, so it is not negative; Fractional subtracts the
	// truncated value and keeps the sign.
	EXPECT_FLOAT_EQ(FMath::Frac(-1.25f), 0.75f);
	EXPECT_FLOAT_EQ(FMath::Fractional(-1.25f), -0.25f);
	EXPECT_FLOAT_EQ(FMath::Acos(1.5f), 0.0f) << "inputs are clamped";
}

TEST(CoreMathUtility, OverloadsKeepTheirPrecision)
{
	// Checked at compile time. A double among the values widens the result, but a double Alpha
	// leaves a Lerp between floats a float, and an int mixed with float bounds gives float.
	static_assert(std::is_same_v<decltype(FMath::Pow(2.0f, 3.0f)), float>);
	static_assert(std::is_same_v<decltype(FMath::Pow(2.0, 3.0)), double>);
	static_assert(std::is_same_v<decltype(FMath::Sqrt(2.0f)), float>);
	static_assert(std::is_same_v<decltype(FMath::Max(1.0f, 2.0)), double>);
	static_assert(std::is_same_v<decltype(FMath::Clamp(5, 0.0f, 1.0f)), float>);
	static_assert(std::is_same_v<decltype(FMath::Lerp(0.0f, 10.0f, 0.5)), float>);

	EXPECT_EQ(FMath::Max(3, 7), 7);
	EXPECT_DOUBLE_EQ(FMath::Clamp(1.5, 0.0, 1.0), 1.0);
	EXPECT_FLOAT_EQ(FMath::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
	EXPECT_TRUE(FMath::IsNearlyEqual(0.1f + 0.2f, 0.3f, 1e-6f));
	EXPECT_TRUE(FMath::IsNearlyZero(1e-9));
}

TEST(CoreMathUtility, Interpolation)
{
	// Moves by DeltaTime * Speed of the remaining gap, 0.1 * 5 = half of 10. That share is capped
	// at 1, so a long frame lands on the target.
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 0.1f, 5.0f), 5.0f);
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 1.0f, 5.0f), 10.0f) << "never overshoots";
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 0.1f, 0.0f), 10.0f) << "zero speed jumps";
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.0f, 10.0f, 0.5f, 4.0f), 2.0f);
	// The constant form steps by 0.5 * 4 = 2 units, more than the gap of 1, so it stops at the
	// target.
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(9.0f, 10.0f, 0.5f, 4.0f), 10.0f);
	ExpectVector(FMath::VInterpConstantTo(FVector::ZeroVector, FVector(10, 0, 0), 0.5f, 4.0f), FVector(2, 0, 0));
	ExpectVector(FMath::VInterpTo(FVector::ZeroVector, FVector(10, 0, 0), 0.1f, 5.0f), FVector(5, 0, 0));
	EXPECT_TRUE(FMath::RInterpConstantTo(FRotator(0, 170, 0), FRotator(0, -170, 0), 1.0f, 5.0f).Equals(FRotator(0, 175, 0)))
		<< "turns the short way round";
	// The short way from 170 to -170 is +20 degrees, and half of it leads to 180.
	EXPECT_TRUE(FMath::RInterpTo(FRotator(0, 170, 0), FRotator(0, -170, 0), 0.5f, 1.0f).Equals(FRotator(0, 180, 0)));
	EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0, 10), FVector2D(100, 200), 2.5f), 125.0);
	EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0, 10), FVector2D(100, 200), 20.0), 200.0);
	// 20 lies twice the input range past its start, so without clamping the result is 100 + 2 *
	// 100.
	EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueUnclamped(FVector2D(0, 10), FVector2D(100, 200), 20.0), 300.0);
}

TEST(CoreBox, ContainmentAndIntersection)
{
	const FBox Box(FVector(0, 0, 0), FVector(10, 10, 10));

	ExpectVector(Box.GetCenter(), FVector(5, 5, 5));
	ExpectVector(Box.GetExtent(), FVector(5, 5, 5));
	EXPECT_TRUE(Box.IsInside(FVector(5, 5, 5)));
	// IsInside is strict on the faces, while IsInsideOrOn and Intersect count them. Code that
	// swaps one for another changes what happens at exact contact.
	EXPECT_FALSE(Box.IsInside(FVector(10, 5, 5))) << "faces are outside";
	EXPECT_TRUE(Box.IsInsideOrOn(FVector(10, 5, 5)));
	EXPECT_TRUE(Box.Intersect(FBox(FVector(10, 10, 10), FVector(20, 20, 20)))) << "touching counts";
	EXPECT_FALSE(Box.Intersect(FBox(FVector(11, 0, 0), FVector(20, 20, 20))));
	EXPECT_TRUE(Box.ExpandBy(1).IsInside(FVector(10.5, 5, 5)));
	// A default box holds nothing and is marked invalid; adding the first point makes it valid.
	EXPECT_FALSE(FBox().IsValid);
	EXPECT_TRUE((FBox(ForceInit) + FVector(1, 2, 3)).IsValid);
}

// ---- Colours -------------------------------------------------------------------------------------------------------

TEST(CoreColor, NamedColoursHaveTheEngineValuesAndNames)
{
	// Transparent differs from Black in alpha alone, so the name lookup has to compare alpha too.
	// The last row has no name and falls back to its components.
	const struct
	{
		FColor Color;
		FColor Expected;
		const TCHAR* Name;
	} Cases[] = {
		{FColor::White, FColor(255, 255, 255), TEXT("White")},
		{FColor::Black, FColor(0, 0, 0), TEXT("Black")},
		{FColor::Transparent, FColor(0, 0, 0, 0), TEXT("Transparent")},
		{FColor::Red, FColor(255, 0, 0), TEXT("Red")},
		{FColor::Green, FColor(0, 255, 0), TEXT("Green")},
		{FColor::Blue, FColor(0, 0, 255), TEXT("Blue")},
		{FColor::Yellow, FColor(255, 255, 0), TEXT("Yellow")},
		{FColor::Cyan, FColor(0, 255, 255), TEXT("Cyan")},
		{FColor::Magenta, FColor(255, 0, 255), TEXT("Magenta")},
		{FColor::Orange, FColor(243, 156, 18), TEXT("Orange")},
		{FColor::Purple, FColor(169, 7, 228), TEXT("Purple")},
		{FColor::Turquoise, FColor(26, 188, 156), TEXT("Turquoise")},
		{FColor::Silver, FColor(189, 195, 199), TEXT("Silver")},
		{FColor::Emerald, FColor(46, 204, 113), TEXT("Emerald")},
		{FColor(1, 2, 3, 4), FColor(1, 2, 3, 4), TEXT("R=1,G=2,B=3,A=4")},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Case.Color, Case.Expected) << Case.Name;
		EXPECT_STREQ(Headless::GetColorName(Case.Color), Case.Name);
	}
	EXPECT_TRUE(FColor::Orange.ToString().Equals(TEXT("(R=243,G=156,B=18,A=255)")));
}

TEST(CoreColor, LinearColourConvertsThroughSRGB)
{
	EXPECT_NEAR(FLinearColor(FColor(128, 128, 128)).R, 0.2158605, 1e-6) << "sRGB, not a plain /255";
	// Alpha is not gamma-encoded, so it is simply 51 / 255 = 0.2.
	EXPECT_FLOAT_EQ(FLinearColor(FColor(0, 0, 0, 51)).A, 0.2f);
	// Every byte value must survive the trip to linear and back, in the colour channels and in
	// alpha.
	for (int32 Value = 0; Value < 256; ++Value)
	{
		const FColor Color(uint8(Value), uint8(255 - Value), uint8(Value), uint8(Value));
		ASSERT_EQ(FLinearColor(Color).ToFColor(true), Color) << Value;
	}
	// Without sRGB, 0.5 * 255 = 127.5 is cut down to 127, and values outside 0 to 1 are clamped
	// first, so 2 gives 255 and -1 gives 0.
	EXPECT_EQ(FLinearColor(0.5f, 2.0f, -1.0f).ToFColor(false), FColor(127, 255, 0));
}
