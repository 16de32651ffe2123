/*
 * Fills a level with enemies in two passes over one shared list, spawnedEnemies. The first pass
 * sends the fixed entries, then the random draws, through SpawnEnemy, which applies the statistics
 * and appends each enemy. The second pass walks that list to bind RemoveEnemy and hand out
 * controllers, so possession starts only once the whole group stands in the world. The overload
 * without arguments does nothing here.
 */
#include "BaseDefence/EnemySpawner_CPP.h"

#include "AIController.h"
#include "BaseDefence/Enemy_CPP.h"
#include "Engine/Engine.h"
#include "Engine/World.h"

namespace
{
	// The single-precision value nearest to 1/32767: a 15-bit draw scaled to [0, 1].
	constexpr float DrawScale1 = 1.f / 32767.f;

	// Actor must not be null. An actor without a root yields the identity transform, which places
	// the spawn at the world origin.
	FTransform GetRootTransform(const AActor* Actor)
	{
		const USceneComponent* Root = Actor->GetRootComponent();
		return Root ? Root->GetComponentTransform() : FTransform::Identity;
	}
}

AEnemySpawner_CPP::AEnemySpawner_CPP()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AEnemySpawner_CPP::BeginPlay()
{
	Super::BeginPlay();
}

void AEnemySpawner_CPP::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void AEnemySpawner_CPP::SpawnEnemies()
{
}

void AEnemySpawner_CPP::SpawnEnemies(TSubclassOf<AAIController> controllerClass)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	FActorSpawnParameters SpawnParameters;
	// Enemies of one call share the spawner's transform, so they would overlap. The engine moves a
	// newcomer aside where it can and spawns it regardless.
	SpawnParameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
	for (const FSpawnerData& Entry : specificEnemies)
	{
		SpawnEnemy(World, Entry, SpawnParameters);
	}
	SpawnRandomEnemies(World, SpawnParameters);
	PossessSpawnedEnemies(World, controllerClass);
}

void AEnemySpawner_CPP::SpawnRandomEnemies(UWorld* World, const FActorSpawnParameters& SpawnParameters)
{
	if (randomEnemiesAmount <= 0)
	{
		return;
	}
	// A pool left empty by the content has nothing to draw from: no draws rather than an index of -1.
	const int32 Count = randomEnemies.Num();
	if (Count == 0)
	{
		ShowSpawnerError(FString::Printf(TEXT("Random enemies on %s are empty !"), *GetName()));
		return;
	}
	for (int32 Draw = 0; Draw < randomEnemiesAmount; ++Draw)
	{
		const int32 Value = FMath::Rand() & 0x7FFF;
		// With a pool of 4, a draw of 16384 scales to about 2.0001 and picks index 2. The top
		// draw, 32767, scales to about 4, one past the end, so the clamp brings it back to 3.
		const int32 Index = FMath::Min(static_cast<int32>(static_cast<float>(Value) * static_cast<float>(Count) * DrawScale1), Count - 1);
		SpawnEnemy(World, randomEnemies[Index], SpawnParameters);
	}
}

void AEnemySpawner_CPP::PossessSpawnedEnemies(UWorld* World, TSubclassOf<AAIController> ControllerClass)
{
	UClass* Class = ControllerClass.Get();
	// Limits the message to one per call, however many enemies go without a controller.
	bool bReported = false;
	// A copy: a possession runs content, which may destroy enemies and so edit the list.
	const TArray<TObjectPtr<AEnemy_CPP>> Enemies = spawnedEnemies;
	for (AEnemy_CPP* Enemy : Enemies)
	{
		if (!IsValid(Enemy))
		{
			continue;
		}
		Enemy->OnDestroyed.AddDynamic(this, &AEnemySpawner_CPP::RemoveEnemy);
		const FTransform Transform = GetRootTransform(Enemy);
		AAIController* Controller = Class ? Cast<AAIController>(World->SpawnActor(Class, &Transform)) : nullptr;
		// Without a controller the enemy still counts for its raid, but stands unpossessed.
		if (!Controller)
		{
			if (!bReported)
			{
				ShowSpawnerError(FString::Printf(TEXT("Controller on %s is invalid !"), *GetName()));
				bReported = true;
			}
			continue;
		}
		Controller->Possess(Enemy);
	}
}

AEnemy_CPP* AEnemySpawner_CPP::SpawnEnemy(UWorld* world, const FSpawnerData& data, const FActorSpawnParameters& spawnParameters)
{
	UClass* Class = data.enemy.Get();
	if (!world || !Class)
	{
		return nullptr;
	}
	const FTransform Transform = GetRootTransform(this);
	AEnemy_CPP* Enemy = Cast<AEnemy_CPP>(world->SpawnActor(Class, &Transform, spawnParameters));
	if (!Enemy)
	{
		return nullptr;
	}
	if (Enemy->Stats)
	{
		// The statistics go in before the elite test, because the flag is read back from the
		// component.
		Enemy->Stats->SetStats(data.stats);
		if (Enemy->Stats->GetIsElite())
		{
			Enemy->BP_SetEliteEnemy();
		}
	}
	spawnedEnemies.Add(Enemy);
	return Enemy;
}

void AEnemySpawner_CPP::RemoveEnemy(AActor* destroyedActor)
{
	if (AEnemy_CPP* Enemy = Cast<AEnemy_CPP>(destroyedActor))
	{
		// Removal keeps the order of the remaining enemies.
		spawnedEnemies.Remove(Enemy);
	}
}

void AEnemySpawner_CPP::ShowSpawnerError(const FString& Text) const
{
	if (GEngine)
	{
		// Key -1 adds a new line instead of replacing an earlier message.
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red, Text);
	}
}
