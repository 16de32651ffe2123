// The scripted game that is lost: the opening, building mode opened and closed with nothing built, then the
// player keeps away from the raids while the enemies destroy the Nexus.
#include "SampleScripts.h"

#include "SampleFlow.h"
#include "SampleScriptPlayer.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_Nexus.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Player/HealthComponent.h"

namespace
{
	using namespace QuillmoorSample;
	using namespace QuillmoorSample::Script;

	// The training ground's far west corner: away from the base, the raids' way and the wanderers.
	const FVector2D Hideout(-1500.0, -1200.0);

	FString DescribeNexus(FScriptFrame& Frame)
	{
		const ABuilding_Nexus* Nexus =
			Cast<ABuilding_Nexus>(UGameplayStatics::GetActorOfClass(Frame.World, ABuilding_Nexus::StaticClass()));
		const UHealthComponent* Health = Nexus ? Nexus->GetHealthComponent() : nullptr;
		return Health ? FString::Printf(TEXT("%s has %.0f of %.0f health"), *Nexus->GetName(), Health->GetHealth(), Health->GetMaxHealth())
					  : FString(TEXT("there is no Nexus"));
	}

	FScriptedPlayer MakeUndefendedScript()
	{
		FScriptedPlayer Script;
		AddOpening(Script);
		Script.Then(WalkTo(BuildStand, 40.0))
			.Then(Say(TEXT("press B (building mode), and build nothing")))
			.Then(Tap(EKeys::B))
			.Then(Wait(1.2))
			.Then(Say(TEXT("press B (close building mode)")))
			.Then(Tap(EKeys::B))
			.Then(Wait(1.3))
			.Then(Say(TEXT("walk away from the base and keep away from the raids")))
			.Then(WalkTo(FVector2D(0.0, 700.0), 60.0))
			.Then(WalkTo(Hideout, 60.0))
			.Then(WaitUntil([](FScriptFrame& Frame) { return Frame.Raids->ongoingRaid; }, 240.0, TEXT("raid 0")))
			.Then(Say([](FScriptFrame& Frame) { return TEXT("the enemies of raid 0 march on the base; ") + DescribeNexus(Frame); }))
			.Then(WaitUntil([](FScriptFrame&) { return GetSampleOutcome().Outcome != ESampleOutcome::None; }, 600.0, TEXT("the outcome")))
			.Then(Say([](FScriptFrame& Frame) { return TEXT("the game is over; ") + DescribeNexus(Frame); }));
		return Script;
	}
}

namespace QuillmoorSample
{
	void ScriptUndefendedFrame(UWorld* World, double Time, double DeltaSeconds)
	{
		static FScriptedPlayer Script = MakeUndefendedScript();
		Script.Frame(World, Time, DeltaSeconds);
	}
}
