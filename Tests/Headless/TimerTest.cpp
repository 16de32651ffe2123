#include "DelegateTestTypes.h"

#include "CoreGlobals.h"
#include "CoreMinimal.h"
#include "Headless/EventLog.h"
#include "Headless/ObjectRegistry.h"
#include "Testing/EventLogMatchers.h"
#include "TimerManager.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A timer manager driven the way the world drives it: a frame begins (GFrameCounter moves on), the frame's work
// runs, then the timer pass. Callbacks record "<Name>@<frame>".
class FTimerTest : public ::testing::Test
{
public:
	void SetUp() override { Headless::FEventLog::Get().Clear(); }

	void TearDown() override
	{
		Headless::DestroyAllObjects();
		Headless::FEventLog::Get().Clear();
	}

	// Starts a frame without its timer pass: what is set now comes before the manager has ticked this frame.
	void BeginFrame()
	{
		++GFrameCounter;
		++Frame;
	}

	void EndFrame(float DeltaTime = 0.25f) { TimerManager.Tick(DeltaTime); }

	void RunFrame(float DeltaTime = 0.25f)
	{
		BeginFrame();
		EndFrame(DeltaTime);
	}

	void RunFrames(int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			RunFrame();
		}
	}

	void Fired(const std::string& Name) { DelegateTest::Record(Name + "@" + std::to_string(Frame)); }

	TFunction<void(void)> Recorder(const std::string& Name)
	{
		return [this, Name] { Fired(Name); };
	}

	static UDelegateTestListener* MakeListener(const TCHAR* Name) { return NewObject<UDelegateTestListener>(nullptr, FName(Name)); }

	FTimerManager TimerManager;
	int32 Frame = 0;
};

TEST_F(FTimerTest, FirstCallComesAfterTheFirstDelayCountedFromTheEndOfTheFrame)
{
	struct FCase
	{
		const char* Name;
		float Rate;
		bool bLoop;
		float FirstDelay;
		Headless::Testing::FLines Expected;
	};
	// Set in frame 1 before its timer pass, so the delay counts from 0.25 s; frames end at 0.25 s steps, and a
	// timer due exactly at a frame's end waits for the next frame.
	const FCase Cases[] = {
		{"no first delay: one rate", 0.5f, false, -1.f, {"T@4"}},
		{"looping, no first delay", 0.5f, true, -1.f, {"T@4", "T@6", "T@8"}},
		{"a first delay, then the rate", 1.f, true, 0.25f, {"T@3", "T@7"}},
		{"a first delay of zero", 0.5f, true, 0.f, {"T@2", "T@4", "T@6", "T@8"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Headless::FEventLog::Get().Clear();
		FTimerHandle Handle;

		BeginFrame();
		TimerManager.SetTimer(Handle, Recorder("T"), Case.Rate, Case.bLoop, Case.FirstDelay);
		EndFrame();
		RunFrames(7);

		EXPECT_EQ(Headless::Testing::LogLines(), Case.Expected);
		TimerManager.ClearTimer(Handle);
		Frame = 0;
	}
}

TEST_F(FTimerTest, TimerSetBeforeTheFramesPassIsPendingUntilItsEnd)
{
	FTimerHandle Before;
	FTimerHandle After;
	BeginFrame();
	TimerManager.SetTimer(Before, Recorder("Before"), 0.5f, false);

	EXPECT_TRUE(TimerManager.IsTimerPending(Before));
	EXPECT_TRUE(TimerManager.IsTimerActive(Before));
	EXPECT_EQ(TimerManager.GetTimerRemaining(Before), 0.5f);
	EndFrame();
	TimerManager.SetTimer(After, Recorder("After"), 0.5f, false);

	EXPECT_FALSE(TimerManager.IsTimerPending(Before));
	EXPECT_FALSE(TimerManager.IsTimerPending(After));
	// Both are due at 0.75 s: the pending one from the end of the pass, the other from when it was set.
	EXPECT_EQ(TimerManager.GetTimerRemaining(Before), 0.5f);
	EXPECT_EQ(TimerManager.GetTimerRemaining(After), 0.5f);
	RunFrames(3);
	EXPECT_EVENT_LOG({"Before@4", "After@4"});
}

TEST_F(FTimerTest, TimerSetInsideACallbackWaitsForTheNextPass)
{
	FTimerHandle First;
	FTimerHandle Second;
	RunFrame();
	TimerManager.SetTimer(First, [this, &Second]
	{
		Fired("First");
		TimerManager.SetTimer(Second, Recorder("Second"), 0.25f, false);
		TimerManager.SetTimerForNextTick(Recorder("NextTick"));
		DelegateTest::Record(TimerManager.IsTimerPending(Second) ? "Second pending" : "Second not pending");
	}, 0.25f, false);

	// A long frame: neither new timer fires in the pass that set them, however far past their delay it ends.
	RunFrame(1.f);
	RunFrame(0.5f);

	EXPECT_EVENT_LOG({"First@2", "Second pending", "NextTick@3", "Second@3"});
}

TEST_F(FTimerTest, ExpiriesOfOnePassFireEarliestFirst)
{
	FTimerHandle Handles[4];
	RunFrame();
	// Set in this order; the two with equal expiry fire in the order they were set.
	TimerManager.SetTimer(Handles[0], Recorder("C"), 0.75f, false);
	TimerManager.SetTimer(Handles[1], Recorder("A"), 0.25f, false);
	TimerManager.SetTimer(Handles[2], Recorder("B1"), 0.5f, false);
	TimerManager.SetTimer(Handles[3], Recorder("B2"), 0.5f, false);

	RunFrame(1.f);

	EXPECT_EVENT_LOG({"A@2", "B1@2", "B2@2", "C@2"});
}

TEST_F(FTimerTest, LoopingTimerThatFellBehindMakesUpItsCallsInOnePass)
{
	FTimerHandle Loop;
	FTimerHandle Once;
	RunFrame();
	TimerManager.SetTimer(Loop, Recorder("Loop"), 0.25f, true);
	TimerManager.SetTimer(Once, Recorder("Once"), 0.5f, false);

	// Due at 0.5, 0.75, 1.0 and 1.25 s by the end of this frame: all four calls come at once, before the one-shot
	// due at 0.75 s.
	RunFrame(1.f);
	EXPECT_EQ(TimerManager.GetTimerRemaining(Loop), 0.25f);
	// Caught up: back to one call per period.
	RunFrame(0.125f);
	RunFrame(0.25f);

	EXPECT_EVENT_LOG({"Loop@2", "Loop@2", "Loop@2", "Loop@2", "Once@2", "Loop@4"});
}

TEST_F(FTimerTest, ClearingOrSettingTheRunningTimerStopsItsRemainingCalls)
{
	struct FCase
	{
		const char* Name;
		std::function<void(FTimerManager&, FTimerHandle&, FTimerTest&)> OnSecondCall;
		Headless::Testing::FLines Expected;
	};
	const FCase Cases[] = {
		{"cleared", [](FTimerManager& Manager, FTimerHandle& Handle, FTimerTest&) { Manager.ClearTimer(Handle); }, {"Loop@2", "Loop@2"}},
		{"set again",
			[](FTimerManager& Manager, FTimerHandle& Handle, FTimerTest& Test)
			{
				Manager.SetTimer(Handle, Test.Recorder("New"), 0.25f, false);
			},
			{"Loop@2", "Loop@2", "New@4"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Headless::FEventLog::Get().Clear();
		FTimerHandle Handle;
		int32 Calls = 0;
		RunFrame();
		TimerManager.SetTimer(Handle, [&]
		{
			Fired("Loop");
			if (++Calls == 2)
			{
				Case.OnSecondCall(TimerManager, Handle, *this);
			}
		}, 0.25f, true);

		// Four calls are due in this frame.
		RunFrame(1.f);
		RunFrames(2);

		EXPECT_EQ(Headless::Testing::LogLines(), Case.Expected);
		TimerManager.ClearTimer(Handle);
		Frame = 0;
	}
}

TEST_F(FTimerTest, TimerIsActiveInsideItsOwnCallback)
{
	FTimerHandle Handle;
	RunFrame();
	TimerManager.SetTimer(Handle, [this, &Handle]
	{
		DelegateTest::Record(TimerManager.IsTimerActive(Handle) ? "active inside" : "not active inside");
	}, 0.25f, false);

	RunFrames(2);

	EXPECT_EVENT_LOG({"active inside"});
	EXPECT_FALSE(TimerManager.IsTimerActive(Handle));
	EXPECT_FALSE(TimerManager.TimerExists(Handle));
	EXPECT_EQ(TimerManager.GetTimerRemaining(Handle), -1.f);
}

TEST_F(FTimerTest, RateOfZeroOrLessSetsNothingAndClearsTheHandlesTimer)
{
	for (const float Rate : {0.f, -1.f})
	{
		SCOPED_TRACE(Rate);
		FTimerHandle Handle;
		RunFrame();
		TimerManager.SetTimer(Handle, Recorder("Old"), 0.25f, true);

		TimerManager.SetTimer(Handle, Recorder("New"), Rate, true);
		RunFrames(3);

		EXPECT_FALSE(Handle.IsValid());
		EXPECT_EVENT_LOG({});
	}
}

TEST_F(FTimerTest, TimerOfADestroyedObjectIsDroppedWithoutFiring)
{
	struct FCase
	{
		const char* Name;
		std::function<void(FTimerManager&, FTimerHandle&, UDelegateTestListener*)> Set;
	};
	const FCase Cases[] = {
		{"object and method", [](FTimerManager& Manager, FTimerHandle& Handle, UDelegateTestListener* Listener)
			{ Manager.SetTimer(Handle, Listener, &UDelegateTestListener::OnTimer, 0.25f, true); }},
		{"native delegate by name", [](FTimerManager& Manager, FTimerHandle& Handle, UDelegateTestListener* Listener)
			{ Manager.SetTimer(Handle, FTimerDelegate::CreateUFunction(Listener, FName(TEXT("OnValue")), 1), 0.25f, true); }},
		{"weak lambda", [](FTimerManager& Manager, FTimerHandle& Handle, UDelegateTestListener* Listener)
			{ Manager.SetTimer(Handle, FTimerDelegate::CreateWeakLambda(Listener, [Listener] { Listener->OnTimer(); }), 0.25f, true); }},
		{"dynamic delegate", [](FTimerManager& Manager, FTimerHandle& Handle, UDelegateTestListener* Listener)
			{
				FTimerDynamicDelegate Delegate;
				Delegate.BindDynamic(Listener, &UDelegateTestListener::OnTimer);
				Manager.SetTimer(Handle, Delegate, 0.25f, true);
			}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FTimerHandle Handle;
		UDelegateTestListener* Listener = MakeListener(TEXT("A"));
		RunFrame();
		Case.Set(TimerManager, Handle, Listener);

		Listener->SetFlags(RF_Garbage);
		RunFrames(2);

		EXPECT_EVENT_LOG({});
		EXPECT_FALSE(TimerManager.TimerExists(Handle));
		Headless::DestroyAllObjects();
	}
}

TEST_F(FTimerTest, SetTimerCopiesTheDelegateWithItsPayload)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	FString Tag(TEXT("first"));
	FTimerDelegate Delegate;
	Delegate.BindUFunction(A, FName(TEXT("OnTagged")), 1, Tag);
	FTimerHandle Handle;
	RunFrame();

	TimerManager.SetTimer(Handle, Delegate, 0.25f, false);
	Tag = FString(TEXT("second"));
	Delegate.BindUFunction(A, FName(TEXT("OnTagged")), 2, Tag);
	RunFrames(2);

	EXPECT_EVENT_LOG({"A.OnTagged(1, first)"});
}

TEST_F(FTimerTest, PausedTimerKeepsItsRemainingTime)
{
	FTimerHandle Handle;
	RunFrame();
	TimerManager.SetTimer(Handle, Recorder("T"), 0.5f, false);
	RunFrame();

	TimerManager.PauseTimer(Handle);
	RunFrames(3);
	EXPECT_TRUE(TimerManager.IsTimerPaused(Handle));
	EXPECT_FALSE(TimerManager.IsTimerActive(Handle));
	EXPECT_EQ(TimerManager.GetTimerRemaining(Handle), 0.25f);
	TimerManager.UnPauseTimer(Handle);
	RunFrames(2);

	// Unpaused after frame 5's pass with 0.25 s left: due at the end of frame 6, so it fires in frame 7.
	EXPECT_EVENT_LOG({"T@7"});
}

TEST_F(FTimerTest, ClearAllTimersForObjectClearsOnlyThatObjectsTimers)
{
	UDelegateTestListener* A = MakeListener(TEXT("A"));
	UDelegateTestListener* B = MakeListener(TEXT("B"));
	FTimerHandle Handles[3];
	RunFrame();
	TimerManager.SetTimer(Handles[0], A, &UDelegateTestListener::OnTimer, 0.25f, false);
	TimerManager.SetTimer(Handles[1], FTimerDelegate::CreateUObject(A, &UDelegateTestListener::OnValue, 1), 0.25f, false);
	TimerManager.SetTimer(Handles[2], B, &UDelegateTestListener::OnTimer, 0.25f, false);

	TimerManager.ClearAllTimersForObject(A);
	RunFrames(2);

	EXPECT_EVENT_LOG({"B.OnTimer()"});
}

TEST_F(FTimerTest, SecondTickInTheSameFrameDoesNothing)
{
	FTimerHandle Handle;
	RunFrame();
	TimerManager.SetTimer(Handle, Recorder("T"), 0.25f, false);

	BeginFrame();
	EndFrame(0.25f);
	EndFrame(10.f);

	EXPECT_TRUE(TimerManager.HasBeenTickedThisFrame());
	EXPECT_EQ(Headless::GetTimerManagerTime(TimerManager), 0.5);
	EXPECT_EVENT_LOG({});
}
