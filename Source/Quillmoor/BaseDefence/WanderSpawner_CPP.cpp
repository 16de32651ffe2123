/*
 * Registers with the wanderer subsystem at the start of play and swaps the old set of enemies for
 * a new one on request.
 */
#include "BaseDefence/WanderSpawner_CPP.h"

#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/WanderingEnemyController_CPP.h"
#include "BaseDefence/Wanderer_Subsystem.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"

void AWanderSpawner_CPP::BeginPlay()
{
	Super::BeginPlay();

	const UWorld* World = GetWorld();
	const UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr;
	UWanderer_Subsystem* Wanderers = UGameInstance::GetSubsystem<UWanderer_Subsystem>(GameInstance);
	if (IsValid(Wanderers))
	{
		Wanderers->AddSpawner(this);
	}
}

void AWanderSpawner_CPP::SpawnEnemies()
{
	// From the end: each destruction takes its enemy off the list at once, which leaves the lower indices alone.
	for (int32 Index = spawnedEnemies.Num() - 1; Index >= 0; --Index)
	{
		// A death may take more than one entry off the list, so the index can lie past the end.
		if (!spawnedEnemies.IsValidIndex(Index))
		{
			continue;
		}
		AEnemy_CPP* Enemy = spawnedEnemies[Index];
		if (!IsValid(Enemy))
		{
			continue;
		}
		Enemy->OnDeath();
		Enemy->Destroy();
	}
	spawnedEnemies.Empty();
	// Qualified, because this class's own SpawnEnemies hides the base overload that takes a
	// controller class.
	AEnemySpawner_CPP::SpawnEnemies(TSubclassOf<AAIController>(controller.Get()));
}
