#include "BaseDefence/WorkBench_CPP.h"

#include "BaseDefence/WorkbenchRange.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Player/HealthComponent.h"

void AWorkBench_CPP::BeginPlay()
{
	// The damageable building's start, once: the full bar and its two handlers, each bound a single time.
	Super::BeginPlay();
}

void AWorkBench_CPP::OnBuildingSpawn()
{
	if (!HealthComponent || HealthComponent->isInvincible)
	{
		return;
	}
	const UWorld* World = GetWorld();
	const APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	APawn* Pawn = PlayerController ? PlayerController->GetPawn() : nullptr;
	if (!Pawn)
	{
		return;
	}
	WorkbenchRange::MarkPlayerIfInRange(this, buildingRange, Pawn);
}
