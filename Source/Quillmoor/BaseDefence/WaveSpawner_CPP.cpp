/*
 * When play begins, the spawner enrols itself with the game instance's raids subsystem; a later
 * spawn request goes to the base spawner along with this class's own wave controller class.
 */
#include "BaseDefence/WaveSpawner_CPP.h"

#include "BaseDefence/Raids_Subsystem.h"
#include "BaseDefence/WaveEnemyController_CPP.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"

void AWaveSpawner_CPP::BeginPlay()
{
	Super::BeginPlay();

	const UWorld* World = GetWorld();
	const UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr;
	// Without a world there is no game instance, and the spawner stays unregistered.
	URaids_Subsystem* Raids = UGameInstance::GetSubsystem<URaids_Subsystem>(GameInstance);
	if (IsValid(Raids))
	{
		Raids->AddSpawner(this);
	}
}

void AWaveSpawner_CPP::SpawnEnemies()
{
	AEnemySpawner_CPP::SpawnEnemies(TSubclassOf<AAIController>(controller.Get()));
}
