// The common base of the level's enemy spawners: the enemies it always spawns, a pool it draws further enemies
// from, and the enemies it spawned that still exist. Every enemy gets its entry's statistics, the elite event when
// it is an elite, and an AI controller of the spawner's controller class.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Player/StatsComponent.h"
#include "Templates/SubclassOf.h"
#include "EnemySpawner_CPP.generated.h"

class AAIController;
class AEnemy_CPP;
struct FActorSpawnParameters;

// One row of a spawner's lists: the enemy class and the statistics it is given.
USTRUCT(BlueprintType)
struct FSpawnerData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AEnemy_CPP> enemy;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FStatsData stats;
};

UCLASS()
class QUILLMOOR_API AEnemySpawner_CPP : public AActor
{
	GENERATED_BODY()

public:
	AEnemySpawner_CPP();

	// Spawned on every spawn, in order.
	UPROPERTY(EditAnywhere)
	TArray<FSpawnerData> specificEnemies;

	// The pool of the random draws.
	UPROPERTY(EditAnywhere)
	TArray<FSpawnerData> randomEnemies;

	// Draws from the pool on every spawn; none at 0 or below.
	UPROPERTY(EditAnywhere)
	int32 randomEnemiesAmount = 0;

	// The spawned enemies that still exist, in spawn order; an empty list ends this spawner's share of a raid.
	UPROPERTY(VisibleAnywhere)
	TArray<TObjectPtr<AEnemy_CPP>> spawnedEnemies;

	// Spawns this spawner's enemies; the base spawner spawns none.
	virtual void SpawnEnemies();

	// Bound to every spawned enemy's destruction: the enemy leaves the list at once.
	UFUNCTION()
	void RemoveEnemy(AActor* destroyedActor);

	virtual void Tick(float DeltaTime) override;

protected:
	virtual void BeginPlay() override;

	// Spawns the specific enemies and the pool's draws at the spawner, then gives each a controller of the class.
	void SpawnEnemies(TSubclassOf<AAIController> controllerClass);

	// One enemy of the entry at the spawner, with the entry's statistics; null when nothing could be spawned.
	AEnemy_CPP* SpawnEnemy(UWorld* world, const FSpawnerData& data, const FActorSpawnParameters& spawnParameters);

private:
	void SpawnRandomEnemies(UWorld* World, const FActorSpawnParameters& SpawnParameters);
	void PossessSpawnedEnemies(UWorld* World, TSubclassOf<AAIController> ControllerClass);
	void ShowSpawnerError(const FString& Text) const;
};
