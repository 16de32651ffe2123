// The tick pass passes over ticks that would change nothing (a native class keeping the base Tick or
// TickComponent, without content); whatever a class declares itself, at any access level or through its parent,
// ticks, as do content classes and tick functions with an interval, whose clock stays visible.
#include "WorldTestFixture.h"
#include "WorldTickWorkTestTypes.h"
#include <functional>
#include <string>

using Headless::Testing::FLines;

TEST_F(FWorldTest, DeclaredTicksRunAtAnyAccessLevelAndBaseTicksOnlyForContent)
{
	Spawn<AWorldTickWorkPlainActor>(TEXT("Plain"));
	Spawn<AWorldTickWorkProtectedTickActor>(TEXT("Protected"));
	Spawn<AWorldTickWorkPrivateTickActor>(TEXT("Private"));
	Spawn<AWorldTickWorkInheritedTickActor>(TEXT("Inherited"));
	Spawn<AWorldTickWorkTickActorActor>(TEXT("OwnTickActor"));
	AActor* Holder = Spawn<AActor>(TEXT("Holder"));
	NewObject<UWorldTickWorkPlainComponent>(Holder, FName(TEXT("PlainComponent")))->RegisterComponent();
	NewObject<UWorldTickWorkPrivateTickComponent>(Holder, FName(TEXT("PrivateComponent")))->RegisterComponent();
	// The content class's tick script comes only once the world plays.
	Headless::TContentClass<AWorldTickWorkPlainActor> ScriptedClass(TEXT("BP_LateTicker"));
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Name = FName(TEXT("Scripted"));
	World->SpawnActor<AWorldTickWorkPlainActor>(ScriptedClass, SpawnParameters);
	World->BeginPlay();
	RunMarkedFrames(1, 1);
	ScriptedClass.Override(TEXT("ReceiveTick"), [](AWorldTickWorkPlainActor* Self, float /*DeltaSeconds*/)
						   { WorldTest::Record("Script tick " + std::string(*Self->GetName())); });
	Headless::FEventLog::Get().Clear();

	RunMarkedFrames(2, 1);

	EXPECT_EQ(GameLines(), FLines({"Step Frame 2", "Tick Protected", "Tick Private", "Tick Inherited", "TickActor OwnTickActor",
								   "TickComponent Holder.PrivateComponent", "Script tick Scripted"}));
}

struct FTickClockCase
{
	const char* Name;
	// The tick function of a plain actor or of a plain component on it.
	std::function<FTickFunction&(AWorldTickWorkPlainActor*, UWorldTickWorkPlainComponent*)> Function;
	std::function<void(AWorldTickWorkPlainActor*, UWorldTickWorkPlainComponent*, float)> SetInterval;
};

class FTickClockTest : public FWorldTest, public ::testing::WithParamInterface<FTickClockCase>
{
};

// Frames of a quarter second: the interval set after the first frame starts its cooldown at the next tick; the
// interval tick after it remembers its time; back to no interval, the next tick forgets it.
TEST_P(FTickClockTest, ABaseTickWithAnIntervalKeepsItsClock)
{
	AWorldTickWorkPlainActor* Actor = Spawn<AWorldTickWorkPlainActor>(TEXT("Plain"));
	UWorldTickWorkPlainComponent* Component = NewObject<UWorldTickWorkPlainComponent>(Actor, FName(TEXT("PlainComponent")));
	Component->RegisterComponent();
	World->BeginPlay();
	Headless::FEventLog::Get().Clear();
	FTickFunction& Function = GetParam().Function(Actor, Component);

	for (int32 Frame = 1; Frame <= 7; ++Frame)
	{
		RunFrames(1, 0.25f);
		WorldTest::Record("Frame " + std::to_string(Frame) + " last tick " + WorldTest::Describe(float(Function.GetLastTickGameTimeSeconds())));
		if (Frame == 1 || Frame == 6)
		{
			GetParam().SetInterval(Actor, Component, Frame == 1 ? 0.5f : 0.f);
		}
	}

	EXPECT_EQ(GameLines(), FLines({"Frame 1 last tick -1", "Frame 2 last tick -1", "Frame 3 last tick -1", "Frame 4 last tick -1",
								   "Frame 5 last tick 1.25", "Frame 6 last tick 1.25", "Frame 7 last tick -1"}));
}

INSTANTIATE_TEST_SUITE_P(Functions, FTickClockTest, ::testing::Values(
	FTickClockCase{"TheActorsOwn",
		[](AWorldTickWorkPlainActor* Actor, UWorldTickWorkPlainComponent*) -> FTickFunction& { return Actor->PrimaryActorTick; },
		[](AWorldTickWorkPlainActor* Actor, UWorldTickWorkPlainComponent*, float Interval) { Actor->SetActorTickInterval(Interval); }},
	FTickClockCase{"AComponents",
		[](AWorldTickWorkPlainActor*, UWorldTickWorkPlainComponent* Component) -> FTickFunction& { return Component->PrimaryComponentTick; },
		[](AWorldTickWorkPlainActor*, UWorldTickWorkPlainComponent* Component, float Interval) { Component->SetComponentTickInterval(Interval); }}),
	[](const ::testing::TestParamInfo<FTickClockCase>& Info) { return Info.param.Name; });
