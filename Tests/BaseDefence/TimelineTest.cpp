// The build camera's timeline in a world: time runs one unit per second between 0 and 1, updates only strictly
// inside, the end event alone on the tick that reaches an end, reversal and pause from where it stands, and the
// curve read through Evaluate (the time itself while content has set no curve).
#include "TimelineTestTypes.h"

#include "BaseDefence/CustomTimelineComponent.h"
#include "Curves/CurveFloat.h"
#include "Headless/Reflection.h"
#include "HeadlessTest.h"
#include <string>
#include <vector>

using namespace Headless::Testing;
using Headless::FindPropertyValue;
using Headless::TContentClass;

namespace
{
	// Gives a test one timeline on a spawned actor, with a listener that turns its events into log
	// lines. The tests steer the timeline directly and compare the log, mostly frame by frame.
	class FTimelineTest : public FWorldTest
	{
	protected:
		void SetUp() override
		{
			// Quarter steps are exact in binary, so four frames land on exactly 1 and times can be
			// compared for equality.
			DeltaSeconds = 0.25f;
			FWorldTest::SetUp();
			// The component comes from content, as on the build camera.
			TContentClass<AActor> OwnerClass(TEXT("BP_TimelineOwner"));
			OwnerClass.Component<UCustomTimelineComponent>(TEXT("Timeline"));
			Timeline = Spawn<AActor>(OwnerClass)->FindComponentByClass<UCustomTimelineComponent>();
			ASSERT_NE(Timeline, nullptr);
			Listener = NewObject<UTimelineTestListener>();
			Listener->Watch(Timeline);
			// Drops whatever the set-up logged, so a test's log begins with its own first action.
			ClearLog();
		}

		float Time() const { return *FindPropertyValue<float>(Timeline, TEXT("time")); }

		// The marker is logged before the tick, so a frame's events follow its own marker, and a
		// silent frame shows as a marker alone. Numbering goes on across calls and is not reset by
		// ClearLog.
		void TickMarked(int32 Frames)
		{
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				LogStep("Frame " + std::to_string(++FrameNumber));
				Tick();
			}
		}

		UCurveFloat* MakeCurve(ERichCurveInterpMode Mode, std::initializer_list<std::pair<float, float>> Keys)
		{
			UCurveFloat* Curve = NewObject<UCurveFloat>();
			for (const std::pair<float, float>& Key : Keys)
			{
				// Only the mode is set, and the tangents stay flat as AddKey made them. The cubic
				// values expected in the curve test depend on that.
				Curve->FloatCurve.GetKey(Curve->FloatCurve.AddKey(Key.first, Key.second)).InterpMode = Mode;
			}
			return Curve;
		}

		UCustomTimelineComponent* Timeline = nullptr;
		UTimelineTestListener* Listener = nullptr;
		int32 FrameNumber = 0;
	};

	// Formats with the same call as the listener, so expected and logged numbers match as text.
	std::string Text(float Value)
	{
		return Headless::DescribeFloat(Value, true);
	}
}

// For a step of 0.25 the expected log is three updates at 0.25, 0.5 and 0.75, the end event on
// frame 4, and nothing on frame 5.
TEST_F(FTimelineTest, ForwardsFromZeroUpdatesStrictlyInsideAndEndsWithTheEndEventAlone)
{
	// Both steps are powers of two, so their sums reach 1 without rounding and 1 / Step converts
	// to exactly 4 and 64 frames.
	for (const float Step : {0.25f, 1.f / 64.f})
	{
		SCOPED_TRACE(Step);
		TearDown();
		SetUp();
		// Set after SetUp, which puts the step back to a quarter.
		DeltaSeconds = Step;
		const int32 Frames = static_cast<int32>(1.f / Step);
		FLines Expected;
		for (int32 Frame = 1; Frame < Frames; ++Frame)
		{
			const std::string Now = Text(static_cast<float>(Frame) * Step);
			Expected.insert(Expected.end(), {"Step Frame " + std::to_string(Frame), "Update at " + Now + ", value " + Now});
		}
		Expected.insert(Expected.end(), {"Step Frame " + std::to_string(Frames), "Finished forward at 1, value 1", "Step Frame " + std::to_string(Frames + 1)});

		Timeline->PlayForward();
		EXPECT_TRUE(Timeline->IsPlaying());
		// Runs one frame past the end to show that the finished timeline stays silent.
		for (int32 Frame = 0; Frame <= Frames; ++Frame)
		{
			LogStep("Frame " + std::to_string(Frame + 1));
			Tick();
		}

		EXPECT_EQ(LogLines(), Expected);
		EXPECT_FALSE(Timeline->IsPlaying());
		EXPECT_EQ(Time(), 1.f);
	}
}

TEST_F(FTimelineTest, ReversingContinuesFromWhereTheTimeStands)
{
	Timeline->PlayForward();
	TickMarked(2);
	LogStep("Reverse at 0.5");
	Timeline->PlayReverse();
	// Two frames lead from 0.5 back to 0; the third shows that nothing follows the end event.
	TickMarked(3);
	LogStep("Reverse at the start");
	// Already at 0, the timeline still starts playing and reports the end again on its next tick.
	// The second PlayForward below does the same at 1.
	Timeline->PlayReverse();
	TickMarked(1);
	LogStep("Forward to the end, then forward again");
	Timeline->PlayForward();
	TickMarked(4);
	Timeline->PlayForward();
	TickMarked(1);
	LogStep("Reverse at the end, forward again at 0.75");
	Timeline->PlayReverse();
	TickMarked(1);
	// One step back from 1 stands at 0.75, so a single frame forward reaches the end again.
	Timeline->PlayForward();
	TickMarked(1);

	EXPECT_EVENT_LOG({
		"Step Frame 1", "Update at 0.25, value 0.25",
		"Step Frame 2", "Update at 0.5, value 0.5",
		"Step Reverse at 0.5",
		"Step Frame 3", "Update at 0.25, value 0.25",
		"Step Frame 4", "Finished backward at 0, value 0",
		"Step Frame 5",
		"Step Reverse at the start",
		"Step Frame 6", "Finished backward at 0, value 0",
		"Step Forward to the end, then forward again",
		"Step Frame 7", "Update at 0.25, value 0.25",
		"Step Frame 8", "Update at 0.5, value 0.5",
		"Step Frame 9", "Update at 0.75, value 0.75",
		"Step Frame 10", "Finished forward at 1, value 1",
		"Step Frame 11", "Finished forward at 1, value 1",
		"Step Reverse at the end, forward again at 0.75",
		"Step Frame 12", "Update at 0.75, value 0.75",
		"Step Frame 13", "Finished forward at 1, value 1",
	});
}

TEST_F(FTimelineTest, PauseHoldsInsideAndStopsSilentlyAtAnEnd)
{
	Timeline->PlayForward();
	TickMarked(2);
	LogStep("Pause at 0.5");
	// A pause inside the range only holds the time: the timeline still counts as playing.
	Timeline->Pause();
	TickMarked(2);
	EXPECT_TRUE(Timeline->IsPlaying());
	EXPECT_EQ(Time(), 0.5f);
	LogStep("Stopped, then forward");
	Timeline->SetIsPlaying(false);
	Timeline->PlayForward();
	// PlayForward has just set the timeline playing again, so it must be stopped once more for
	// frame 5 to be silent.
	Timeline->SetIsPlaying(false);
	TickMarked(1);
	// The time was kept while stopped, so play goes on from 0.5: an update at 0.75, then the end.
	Timeline->SetIsPlaying(true);
	TickMarked(2);
	LogStep("Pause at the end");
	Timeline->PlayReverse();
	// Paused at 1 before it could move back, the timeline stops on the tick without an event and
	// keeps its time.
	Timeline->Pause();
	TickMarked(2);

	EXPECT_EVENT_LOG({
		"Step Frame 1", "Update at 0.25, value 0.25",
		"Step Frame 2", "Update at 0.5, value 0.5",
		"Step Pause at 0.5",
		"Step Frame 3",
		"Step Frame 4",
		"Step Stopped, then forward",
		"Step Frame 5",
		"Step Frame 6", "Update at 0.75, value 0.75",
		"Step Frame 7", "Finished forward at 1, value 1",
		"Step Pause at the end",
		"Step Frame 8",
		"Step Frame 9",
	});
	EXPECT_FALSE(Timeline->IsPlaying());
	EXPECT_EQ(Time(), 1.f);

	// Paused before its first tick at the start: the same silent stop.
	Timeline->PlayReverse();
	// Four frames, 10 to 13, bring the time from 1 back to 0, which is why the next marker reads
	// 14.
	TickMarked(4);
	ClearLog();
	Timeline->PlayForward();
	Timeline->Pause();
	TickMarked(1);
	EXPECT_EVENT_LOG({"Step Frame 14"});
	EXPECT_FALSE(Timeline->IsPlaying());
	EXPECT_EQ(Time(), 0.f);
}

// A timeline heading forwards jumps to 1 and one heading backwards to 0, each with its end event.
// A paused one stops where it stands, at 0.25, and says nothing.
TEST_F(FTimelineTest, FinishingEndsAtOnceAtTheEndItWasHeadingFor)
{
	struct FCase
	{
		const char* Name;
		bool bReverse;
		bool bPause;
		FLines Expected;
		float EndTime;
	};
	const FCase Cases[] = {
		{"forwards", false, false, {"Finished forward at 1, value 1"}, 1.f},
		{"backwards", true, false, {"Finished backward at 0, value 0"}, 0.f},
		{"held", false, true, {}, 0.25f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		Timeline->PlayForward();
		// One frame puts the time at 0.25, away from both ends, so a jump to either can be told
		// from staying put.
		Tick();
		if (Case.bReverse)
		{
			Timeline->PlayReverse();
		}
		if (Case.bPause)
		{
			Timeline->Pause();
		}
		ClearLog();

		Timeline->FinishTimeline();
		// Four frames would cross the whole range, so a timeline still running would add events
		// here.
		Tick(4);

		EXPECT_EQ(LogLines(), Case.Expected);
		EXPECT_FALSE(Timeline->IsPlaying());
		EXPECT_EQ(Time(), Case.EndTime);
	}
}

TEST_F(FTimelineTest, EvaluateReadsTheCurveAtTheTime)
{
	struct FCase
	{
		const char* Name;
		ERichCurveInterpMode Mode;
		// Pairs of a time and the value expected there. For the cubic curve, 0.625 is a quarter of
		// the way from 0.5 to 1; the ease gives 3/16 - 2/64 = 0.15625, and 0.25 + 0.75 * 0.15625 =
		// 0.3671875.
		std::vector<std::pair<float, float>> Samples;
		FLines Expected;
	};
	// Keys at 0 (0), 0.5 (0.25) and 1 (1); a cubic key with flat tangents eases in and out of each segment.
	const FCase Cases[] = {
		{"constant", RCIM_Constant, {{0.f, 0.f}, {0.49f, 0.f}, {0.5f, 0.25f}, {0.99f, 0.25f}, {1.f, 1.f}, {2.f, 1.f}},
		 {"Update at 0.25, value 0", "Update at 0.5, value 0.25", "Update at 0.75, value 0.25", "Finished forward at 1, value 1"}},
		{"cubic", RCIM_Cubic, {{-1.f, 0.f}, {0.25f, 0.125f}, {0.5f, 0.25f}, {0.625f, 0.3671875f}, {1.f, 1.f}},
		 {"Update at 0.25, value 0.125", "Update at 0.5, value 0.25", "Update at 0.75, value 0.625", "Finished forward at 1, value 1"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		Timeline->BindCurve(MakeCurve(Case.Mode, {{0.f, 0.f}, {0.5f, 0.25f}, {1.f, 1.f}}));
		for (const std::pair<float, float>& Sample : Case.Samples)
		{
			// Read before play starts, so the argument alone decides the value. Times outside the
			// keys take the nearest end: -1 gives 0 and 2 gives 1.
			EXPECT_FLOAT_EQ(Timeline->Evaluate(Sample.first), Sample.second) << "at " << Sample.first;
		}

		Timeline->PlayForward();
		Tick(4);

		EXPECT_EQ(LogLines(), Case.Expected);
	}
}

TEST_F(FTimelineTest, WithoutACurveTheTimelineEvaluatesToItsTime)
{
	// Times outside 0 to 1 come back as they are, without clamping.
	for (const float Sample : {-0.5f, 0.f, 0.3f, 1.f, 1.5f})
	{
		EXPECT_EQ(Timeline->Evaluate(Sample), Sample);
	}
	// A constant 7 cannot be mistaken for the time, so it proves that the curve is read. Binding
	// null afterwards must bring the plain time back.
	Timeline->BindCurve(MakeCurve(RCIM_Constant, {{0.f, 7.f}}));
	EXPECT_EQ(Timeline->Evaluate(0.3f), 7.f);
	Timeline->BindCurve(nullptr);

	Timeline->PlayForward();
	Tick(2);
	Timeline->PlayReverse();
	Tick(2);

	EXPECT_EVENT_LOG({
		"Update at 0.25, value 0.25",
		"Update at 0.5, value 0.5",
		"Update at 0.25, value 0.25",
		"Finished backward at 0, value 0",
	});
	// Without an argument, Evaluate uses the current time, which the reverse has brought to 0.
	EXPECT_EQ(Timeline->Evaluate(), 0.f);
}
