#include "TickableObjectTestTypes.h"
#include "WorldTestFixture.h"

using Headless::EEventKind;

// Tickables that are objects stop ticking once destroyed, in the pass where that happens if their turn has not come
// yet; plain tickables beside them go on.
TEST_F(FWorldTest, DestroyedTickableObjectsStopTickingFromTheirNextTurn)
{
	UTickableTestObject* First = NewObject<UTickableTestObject>(nullptr, FName(TEXT("First")));
	UTickableTestObject* Second = NewObject<UTickableTestObject>(nullptr, FName(TEXT("Second")));
	const WorldTest::FRecordingTickable Plain("Plain", false);
	UTickableTestObject* Third = NewObject<UTickableTestObject>(nullptr, FName(TEXT("Third")));
	World->BeginPlay();
	Headless::FEventLog::Get().Clear();

	RunMarkedFrames(1, 1, FrameTime);
	// First's tick destroys Third, whose turn comes later in the same pass.
	First->OnNextTick = [Third]() { Third->MarkAsGarbage(); };
	RunMarkedFrames(2, 1, FrameTime);
	Second->MarkAsGarbage();
	RunMarkedFrames(3, 1, FrameTime);

	EXPECT_EVENT_LOG_OF({EEventKind::Game},
						{"Step Frame 1", "Tickable First", "Tickable Second", "Tickable Plain", "Tickable Third",
						 "Step Frame 2", "Tickable First", "Tickable Second", "Tickable Plain",
						 "Step Frame 3", "Tickable First", "Tickable Plain"});
}
