// Float curves: each segment follows its left key's interpolation mode, cubic segments are Bezier curves shaped by
// the keys' tangents over a third of the segment, the end values hold outside the keys, no keys read as 0.
#include "WorldTestFixture.h"
#include "Curves/CurveFloat.h"
#include "Curves/RichCurve.h"
#include <vector>

namespace
{
	struct FKeySpec
	{
		float Time;
		float Value;
		ERichCurveInterpMode Mode;
		float ArriveTangent;
		float LeaveTangent;
	};

	struct FSample
	{
		float Time;
		float Expected;
	};

	class FCurveTest : public FWorldTest
	{
	protected:
		UCurveFloat* MakeCurve(const std::vector<FKeySpec>& Keys)
		{
			UCurveFloat* Curve = NewObject<UCurveFloat>();
			for (const FKeySpec& Spec : Keys)
			{
				FRichCurveKey& Key = Curve->FloatCurve.GetKey(Curve->FloatCurve.AddKey(Spec.Time, Spec.Value));
				Key.InterpMode = Spec.Mode;
				Key.ArriveTangent = Spec.ArriveTangent;
				Key.LeaveTangent = Spec.LeaveTangent;
			}
			return Curve;
		}

		static void ExpectSamples(const UCurveFloat* Curve, const std::vector<FSample>& Samples)
		{
			for (const FSample& Sample : Samples)
			{
				EXPECT_FLOAT_EQ(Curve->GetFloatValue(Sample.Time), Sample.Expected) << "at " << Sample.Time;
			}
		}
	};
}

TEST_F(FCurveTest, ACurveWithoutKeysReadsZeroAndOneKeyHoldsEverywhere)
{
	UCurveFloat* Empty = NewObject<UCurveFloat>();
	ExpectSamples(Empty, {{-1.f, 0.f}, {0.f, 0.f}, {5.f, 0.f}});
	EXPECT_EQ(Empty->FloatCurve.Eval(0.5f, 7.f), 7.f);

	ExpectSamples(MakeCurve({{2.f, 4.f, RCIM_Cubic, 1.f, 1.f}}), {{-1.f, 4.f}, {2.f, 4.f}, {9.f, 4.f}});
}

TEST_F(FCurveTest, EachSegmentFollowsItsLeftKeysModeAndTheEndsHold)
{
	struct FCase
	{
		const char* Name;
		std::vector<FKeySpec> Keys;
		std::vector<FSample> Samples;
	};
	// Ease in and out: 3a^2 - 2a^3, so a quarter of the way gives 0.15625.
	// Tangents are slopes per second: over a segment of 2 s a leave tangent of 3 lifts the first control point to 2.
	const FCase Cases[] = {
		{"linear", {{0.f, 0.f, RCIM_Linear, 0.f, 0.f}, {2.f, 10.f, RCIM_Linear, 0.f, 0.f}},
		 {{-1.f, 0.f}, {0.f, 0.f}, {0.5f, 2.5f}, {1.5f, 7.5f}, {2.f, 10.f}, {3.f, 10.f}}},
		{"constant steps on the key", {{0.f, 1.f, RCIM_Constant, 0.f, 0.f}, {1.f, 5.f, RCIM_Constant, 0.f, 0.f}, {2.f, 9.f, RCIM_Linear, 0.f, 0.f}},
		 {{0.f, 1.f}, {0.99f, 1.f}, {1.f, 5.f}, {1.5f, 5.f}, {2.f, 9.f}}},
		{"cubic with flat tangents eases", {{0.f, 0.f, RCIM_Cubic, 0.f, 0.f}, {1.f, 1.f, RCIM_Cubic, 0.f, 0.f}},
		 {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1.f, 1.f}}},
		{"cubic leave tangent over a third of the segment", {{0.f, 0.f, RCIM_Cubic, 0.f, 3.f}, {2.f, 1.f, RCIM_Cubic, 0.f, 0.f}},
		 {{1.f, 1.25f}}},
		{"cubic arrive tangent of the right key", {{0.f, 0.f, RCIM_Cubic, 5.f, 0.f}, {2.f, 1.f, RCIM_Linear, 3.f, 9.f}},
		 {{1.f, -0.25f}}},
		{"modes mixed along the curve", {{0.f, 0.f, RCIM_Constant, 0.f, 0.f}, {1.f, 10.f, RCIM_Cubic, 0.f, 0.f}, {2.f, 20.f, RCIM_Linear, 0.f, 0.f}},
		 {{0.5f, 0.f}, {1.25f, 11.5625f}, {1.5f, 15.f}, {2.5f, 20.f}}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ExpectSamples(MakeCurve(Case.Keys), Case.Samples);
	}
}

TEST_F(FCurveTest, KeysAreSortedByTimeAndTheirHandlesFollowThem)
{
	FRichCurve Curve;
	const FKeyHandle Late = Curve.AddKey(2.f, 20.f);
	const FKeyHandle Early = Curve.AddKey(0.f, 0.f);
	const FKeyHandle SameTime = Curve.AddKey(2.f, 30.f);

	ASSERT_EQ(Curve.GetNumKeys(), 3);
	EXPECT_EQ(Curve.Keys[0].Value, 0.f);
	EXPECT_EQ(Curve.Keys[1].Value, 30.f) << "a key at an existing time goes before it";
	EXPECT_EQ(Curve.Keys[2].Value, 20.f);
	EXPECT_EQ(Curve.GetKey(Late).Value, 20.f);
	EXPECT_EQ(Curve.GetKey(Early).Value, 0.f);
	EXPECT_EQ(Curve.GetKey(SameTime).Value, 30.f);
	EXPECT_FLOAT_EQ(Curve.Eval(1.f), 15.f);
	EXPECT_EQ(Curve.Eval(2.f), 20.f) << "past the segment of no length, the last key holds";
	EXPECT_FALSE(Curve.IsKeyHandleValid(FKeyHandle()));
	EXPECT_FALSE(Curve.IsKeyHandleValid(FKeyHandle::Invalid()));
}
