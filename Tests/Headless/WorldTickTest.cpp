// The tick pass with components that come and go while it runs: an actor's components tick after it, in component
// order, if the actor owned them when its own tick returned and their tick function is registered when their turn
// comes.
#include "CorePrinters.h"
#include "WorldTestFixture.h"
#include "WorldTickTestTypes.h"
#include <functional>

using Headless::Testing::FLines;

namespace
{
	// A ticking actor A with components C1, C2 and C3 (C3 left unregistered when a case asks), then B, a plain
	// actor that cannot tick, with a ticking C1 of its own: whatever A's pass does, B's component ticks after it.
	struct FTickPassActors
	{
		AWorldTickTestActor* A = nullptr;
		UWorldTickTestComponent* C1 = nullptr;
		UWorldTickTestComponent* C2 = nullptr;
		UWorldTickTestComponent* C3 = nullptr;
	};

	UWorldTickTestComponent* AddTickComponent(AActor* Owner, const TCHAR* Name, bool bRegister = true)
	{
		UWorldTickTestComponent* Component = NewObject<UWorldTickTestComponent>(Owner, FName(Name));
		if (bRegister)
		{
			Component->RegisterComponent();
		}
		return Component;
	}
}

struct FTickPassCase
{
	const char* Name;
	bool bRegisterC3;
	std::function<void(FTickPassActors&)> Arrange;
	FLines Expected;
};

class FWorldTickPassTest : public FWorldTest, public ::testing::WithParamInterface<FTickPassCase>
{
};

TEST_P(FWorldTickPassTest, ComponentsTickAfterTheirActorAsTheyWereWhenItsTickReturned)
{
	FTickPassActors Actors;
	Actors.A = Spawn<AWorldTickTestActor>(TEXT("A"));
	Actors.C1 = AddTickComponent(Actors.A, TEXT("C1"));
	Actors.C2 = AddTickComponent(Actors.A, TEXT("C2"));
	Actors.C3 = AddTickComponent(Actors.A, TEXT("C3"), GetParam().bRegisterC3);
	AddTickComponent(Spawn<AActor>(TEXT("B")), TEXT("C1"));
	World->BeginPlay();
	GetParam().Arrange(Actors);
	Headless::FEventLog::Get().Clear();

	RunMarkedFrames(1, 2);

	EXPECT_EQ(GameLines(), Headless::Testing::WithoutMessagesInShipping(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(Changes, FWorldTickPassTest, ::testing::Values(
	FTickPassCase{"Nothing", true, [](FTickPassActors&) {},
		{"Step Frame 1", "Tick A", "TickComponent A.C1", "TickComponent A.C2", "TickComponent A.C3", "TickComponent B.C1",
		 "Step Frame 2", "Tick A", "TickComponent A.C1", "TickComponent A.C2", "TickComponent A.C3", "TickComponent B.C1"}},
	// Added before the snapshot: it ticks in the same turn, last in component order.
	FTickPassCase{"TheActorsTickAddsAComponent", true,
		[](FTickPassActors& Actors) { Actors.A->OnFirstTick = [A = Actors.A] { AddTickComponent(A, TEXT("C4")); }; },
		{"Step Frame 1", "Tick A", "TickComponent A.C1", "TickComponent A.C2", "TickComponent A.C3", "TickComponent A.C4",
		 "TickComponent B.C1", "Step Frame 2", "Tick A", "TickComponent A.C1", "TickComponent A.C2", "TickComponent A.C3",
		 "TickComponent A.C4", "TickComponent B.C1"}},
	FTickPassCase{"AComponentsTickAddsOne", true,
		[](FTickPassActors& Actors) { Actors.C1->OnFirstTick = [A = Actors.A] { AddTickComponent(A, TEXT("C4")); }; },
		{"Step Frame 1", "Tick A", "TickComponent A.C1", "TickComponent A.C2", "TickComponent A.C3", "TickComponent B.C1",
		 "Step Frame 2", "Tick A", "TickComponent A.C1", "TickComponent A.C2", "TickComponent A.C3", "TickComponent A.C4",
		 "TickComponent B.C1"}},
	FTickPassCase{"AComponentsTickDestroysALaterOne", true,
		[](FTickPassActors& Actors) { Actors.C1->OnFirstTick = [C2 = Actors.C2] { C2->DestroyComponent(); }; },
		{"Step Frame 1", "Tick A", "TickComponent A.C1", "TickComponent A.C3", "TickComponent B.C1",
		 "Step Frame 2", "Tick A", "TickComponent A.C1", "TickComponent A.C3", "TickComponent B.C1"}},
	FTickPassCase{"AComponentsTickUnregistersALaterOne", true,
		[](FTickPassActors& Actors) { Actors.C1->OnFirstTick = [C2 = Actors.C2] { C2->UnregisterComponent(); }; },
		{"Step Frame 1", "Tick A", "TickComponent A.C1", "TickComponent A.C3", "TickComponent B.C1",
		 "Step Frame 2", "Tick A", "TickComponent A.C1", "TickComponent A.C3", "TickComponent B.C1"}},
	// The new component takes the destroyed one's place in component order, and waits for the next frame in it.
	FTickPassCase{"AComponentsTickReplacesALaterOne", true,
		[](FTickPassActors& Actors)
		{
			Actors.C1->OnFirstTick = [A = Actors.A, C2 = Actors.C2]
			{
				C2->DestroyComponent();
				AddTickComponent(A, TEXT("C4"));
			};
		},
		{"Step Frame 1", "Tick A", "TickComponent A.C1", "TickComponent A.C3", "TickComponent B.C1",
		 "Step Frame 2", "Tick A", "TickComponent A.C1", "TickComponent A.C4", "TickComponent A.C3", "TickComponent B.C1"}},
	// Owned since before the actor ticked: registering it in time lets it tick in the same turn.
	FTickPassCase{"AComponentsTickRegistersALaterOne", false,
		[](FTickPassActors& Actors) { Actors.C1->OnFirstTick = [C3 = Actors.C3] { C3->RegisterComponent(); }; },
		{"Step Frame 1", "Tick A", "TickComponent A.C1", "TickComponent A.C2", "TickComponent A.C3", "TickComponent B.C1",
		 "Step Frame 2", "Tick A", "TickComponent A.C1", "TickComponent A.C2", "TickComponent A.C3", "TickComponent B.C1"}},
	FTickPassCase{"AComponentsTickDestroysItsActor", true,
		[](FTickPassActors& Actors) { Actors.C1->OnFirstTick = [A = Actors.A] { A->Destroy(); }; },
		{"Step Frame 1", "Tick A", "TickComponent A.C1", "TickComponent B.C1", "Step Frame 2", "TickComponent B.C1"}},
	FTickPassCase{"TheActorsTickDestroysItself", true,
		[](FTickPassActors& Actors) { Actors.A->OnFirstTick = [A = Actors.A] { A->Destroy(); }; },
		{"Step Frame 1", "Tick A", "TickComponent B.C1", "Step Frame 2", "TickComponent B.C1"}}),
	[](const ::testing::TestParamInfo<FTickPassCase>& Info) { return Info.param.Name; });
