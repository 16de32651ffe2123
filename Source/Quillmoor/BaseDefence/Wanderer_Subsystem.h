// Keeps the level's wander spawners and has them replace their wanderers every time a raid ends.
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Wanderer_Subsystem.generated.h"

class AWanderSpawner_CPP;

UCLASS()
class QUILLMOOR_API UWanderer_Subsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	// The registered wander spawners in registration order, each once. Held weakly: the list outlives the levels
	// whose spawners registered.
	TArray<TWeakObjectPtr<AWanderSpawner_CPP>> spawners;

	// Called by a wander spawner when it begins play; a null or dying spawner is ignored.
	void AddSpawner(AWanderSpawner_CPP* Spawner);

private:
	void PruneSpawners();
};
