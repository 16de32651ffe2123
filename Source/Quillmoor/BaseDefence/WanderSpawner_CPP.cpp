#include "BaseDefence/WanderSpawner_CPP.h"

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
}
