// The opening that both scripted games play, from the start on the training ground to the quarry by the base.
#include "SampleScriptPlayer.h"

#include "SampleLevel.h"

#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Player/InventoryComponent.h"
#include "Player/InventoryUI_CPP.h"
#include "Player/MainCharacter.h"
#include "Player/Quintain_Dummy.h"
#include "Player/StatsComponent.h"

namespace
{
	// Where the level's props stand, as the player sees them.
	const FVector2D TrainingTree(150.0, -200.0);
	const FVector2D TrainingRock(-150.0, -200.0);
	const FVector2D DummyStand(0.0, -120.0);
	// Half way to the base, clear of the portal.
	const FVector2D WayToBase(0.0, 700.0);
	const FVector2D QuarryRocks[] = {FVector2D(-300.0, 1250.0), FVector2D(0.0, 1250.0), FVector2D(300.0, 1250.0)};
	const FVector2D QuarryTree(600.0, 1250.0);

	FVector DummyFeet(QuillmoorSample::FScriptFrame& Frame)
	{
		const AActor* Dummy = UGameplayStatics::GetActorOfClass(Frame.World, AQuintain_Dummy::StaticClass());
		const FVector Location = Dummy ? Dummy->GetActorLocation() : FVector(0.0, -250.0, 0.0);
		return FVector(Location.X, Location.Y, 0.0);
	}
}

namespace QuillmoorSample::Script
{
	const FVector2D BuildStand(0.0, 1800.0);

	void AddOpening(FScriptedPlayer& Script)
	{
		// The movement tutorial: both axes walked.
		Script.Then(Wait(0.25))
			.Then(Say(TEXT("hold W (forward)")))
			.Then(Hold(EKeys::W, 0.5))
			.Then(Say(TEXT("hold D (right)")))
			.Then(Hold(EKeys::D, 0.5))
			.Then(Wait(0.4))
			.Then(Say([](FScriptFrame& Frame)
					  { return FString::Printf(TEXT("the player stands at %s"), *Frame.Player->GetActorLocation().ToString()); }));

		// The training dummy: the combo held on it, then the slam.
		Script.Then(Say(TEXT("walk up to the training dummy")))
			.Then(WalkTo(DummyStand))
			.Then(AimAt(DummyFeet))
			.Then(Wait(0.2))
			.Then(Say(TEXT("hold attack on the dummy (the three-hit combo)")))
			.Then(Hold(EKeys::LeftMouseButton, 1.4))
			.Then(Wait(0.3))
			.Then(Say(TEXT("press 1 (the slam)")))
			.Then(Tap(EKeys::One))
			.Then(Wait(1.2));

		// The training ground's tree and rock, then the quarry by the base.
		Script.Then(Gather(TrainingTree, TEXT("tree (axe)")))
			.Then(Gather(TrainingRock, TEXT("rock (pickaxe)")))
			.Then(Say(TEXT("press I (inventory)")))
			.Then(Tap(EKeys::I))
			.Then(Wait(0.5))
			.Then(Say(
				[](FScriptFrame& Frame)
				{
					return FString::Printf(TEXT("the inventory screen shows %s; press I again"),
										   *DescribeInventoryScreen(Frame.Player->InventoryComponent));
				}))
			.Then(Tap(EKeys::I))
			.Then(Say(TEXT("walk north to the base's quarry")))
			.Then(WalkTo(WayToBase, 60.0));
		AddQuarry(Script);
	}

	void AddQuarry(FScriptedPlayer& Script)
	{
		for (const FVector2D& Rock : QuarryRocks)
		{
			Script.Then(Gather(Rock, TEXT("quarry rock")));
		}
		Script.Then(Gather(QuarryTree, TEXT("quarry tree")));
	}
}
