// A spawner of the enemies that roam outside the base: the wanderer subsystem makes it replace its wanderers at
// the start of play and after every raid.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/EnemySpawner_CPP.h"
#include "WanderSpawner_CPP.generated.h"

class AWanderingEnemyController_CPP;

UCLASS()
class QUILLMOOR_API AWanderSpawner_CPP : public AEnemySpawner_CPP
{
	GENERATED_BODY()

public:
	// The controller class of the spawned enemies.
	UPROPERTY(EditDefaultsOnly)
	TSubclassOf<AWanderingEnemyController_CPP> controller;

	// Replaces the wanderers: the previous ones die and go, last to first, then a fresh set is spawned.
	virtual void SpawnEnemies() override;

protected:
	// Registers with the game's wanderers once play begins.
	virtual void BeginPlay() override;
};
