// Keeps the level's wander spawners and has them replace their wanderers every time a raid ends (the opening
// raid included, which ends as play starts).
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
	// whose spawners registered, so entries of an unloaded or destroyed spawner read back as null.
	TArray<TWeakObjectPtr<AWanderSpawner_CPP>> spawners;

	// Called by a wander spawner when it begins play; a null, dying or already registered spawner is ignored.
	void AddSpawner(AWanderSpawner_CPP* Spawner);

	UFUNCTION(BlueprintCallable)
	void ClearSpawner();

	// Bound by name to the raids' end of a raid: every registered spawner respawns its wanderers.
	UFUNCTION()
	void OnRaidEnded();

	virtual void Initialize(FSubsystemCollectionBase& Collection) override;

private:
	void PruneSpawners();

	// Walks of the list in progress: a respawn runs content, which may register spawners.
	int32 SpawnerWalkDepth = 0;
};
