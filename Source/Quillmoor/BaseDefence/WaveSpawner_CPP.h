// A spawner that belongs to one wave of one raid: the raids subsystem makes it spawn when that wave starts.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/EnemySpawner_CPP.h"
#include "WaveSpawner_CPP.generated.h"

class AWaveEnemyController_CPP;

UCLASS()
class QUILLMOOR_API AWaveSpawner_CPP : public AEnemySpawner_CPP
{
	GENERATED_BODY()

public:
	// The raid this spawner's wave belongs to; raids count from 0.
	UPROPERTY(EditAnywhere)
	int32 raidIndex = 0;

	// The wave within that raid; waves count from 0.
	UPROPERTY(EditAnywhere)
	int32 waveIndex = 0;

	// The controller class of the spawned enemies.
	UPROPERTY(EditDefaultsOnly)
	TSubclassOf<AWaveEnemyController_CPP> controller;

	virtual void SpawnEnemies() override;

protected:
	// Registers with the game's raids once play begins.
	virtual void BeginPlay() override;
};
