// The common base of the level's enemy spawners: the enemies it spawned that still exist, and the spawn that
// each kind of spawner makes when its subsystem asks.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "EnemySpawner_CPP.generated.h"

class AEnemy_CPP;

UCLASS()
class QUILLMOOR_API AEnemySpawner_CPP : public AActor
{
	GENERATED_BODY()

public:
	AEnemySpawner_CPP();

	// The spawned enemies that still exist, in spawn order; an empty list ends this spawner's share of a raid.
	UPROPERTY(VisibleAnywhere)
	TArray<TObjectPtr<AEnemy_CPP>> spawnedEnemies;

	// Spawns this spawner's enemies; the base spawner spawns none.
	virtual void SpawnEnemies();
};
