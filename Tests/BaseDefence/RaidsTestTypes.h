// Spawners for the raid tests: each spawn logs itself and brings a set number of plain enemies, which leave the
// spawner's list when destroyed, as the game's spawners do.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/WanderSpawner_CPP.h"
#include "BaseDefence/WaveSpawner_CPP.h"
#include "RaidsTestTypes.generated.h"

class AEnemy_CPP;

UCLASS()
class ARaidsTestWaveSpawner : public AWaveSpawner_CPP
{
	GENERATED_BODY()

public:
	int32 EnemiesPerSpawn = 1;

	virtual void SpawnEnemies() override;

	UFUNCTION()
	void ForgetTestEnemy(AActor* DestroyedActor);
};

UCLASS()
class ARaidsTestWanderSpawner : public AWanderSpawner_CPP
{
	GENERATED_BODY()

public:
	virtual void SpawnEnemies() override;
};

namespace RaidsTest
{
	// "<spawner> spawns <n> at <world time>".
	void LogSpawn(const AActor* Spawner, int32 Count);
	// Spawns plain enemies into the spawner's list, each leaving it when destroyed.
	void SpawnTestEnemies(ARaidsTestWaveSpawner* Spawner, int32 Count);
	// Destroys the spawner's enemies, the last first; at most Count of them.
	void KillEnemies(AEnemySpawner_CPP* Spawner, int32 Count = MAX_int32);
}
