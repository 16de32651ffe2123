// What the program's summary counts from the game's own broadcasts: bound to the raids, the builder, the player's
// inventory and every enemy's health, it adds to counters that the summary owns. One per game: it goes with the
// game's objects when the game is quit.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/BuildingTypes.h"
#include "Player/ResourceTypes.h"
#include "UObject/Object.h"
#include "SampleStatsRecorder.generated.h"

namespace QuillmoorSample
{
	struct FSampleCounts;
}

UCLASS()
class USampleStatsRecorder : public UObject
{
	GENERATED_BODY()

public:
	// Where the broadcasts are counted; outlives the recorder.
	QuillmoorSample::FSampleCounts* Counts = nullptr;

	// The wave last seen started in the current raid; a raid's start sets it back.
	int32 LastWave = -1;

	UFUNCTION()
	void OnRaidEnded();

	UFUNCTION()
	void OnStartRaid();

	UFUNCTION()
	void OnBuildingPlace(EBuildingType type);

	UFUNCTION()
	void OnBuildingUpgrade(EBuildingType type);

	UFUNCTION()
	void OnAddResource(EResources resource, int32 curStack);

	UFUNCTION()
	void OnEnemyDeath();
};
