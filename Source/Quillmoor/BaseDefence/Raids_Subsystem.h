// Schedules the game's raids and the waves inside each raid, across the levels of one game.
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Raids_Subsystem.generated.h"

class AWaveSpawner_CPP;

UCLASS()
class QUILLMOOR_API URaids_Subsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	// The registered wave spawners in registration order, each once. Held weakly: the list outlives the levels
	// whose spawners registered, so entries of an unloaded or destroyed spawner read back as null.
	TArray<TWeakObjectPtr<AWaveSpawner_CPP>> spawners;

	// A raid is in progress: building mode stays closed meanwhile.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	bool ongoingRaid = false;

	// The largest raid index among the registered spawners, plus one.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	int32 raidsAmount = 0;

	// Called by a wave spawner when it begins play.
	void AddSpawner(AWaveSpawner_CPP* Spawner);

private:
	void PruneSpawners();
};
