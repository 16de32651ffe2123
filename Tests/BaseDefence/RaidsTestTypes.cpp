/*
 * Lets raid tests see when a spawner acts and control which enemies are alive. A wave spawner
 * logs, then fills its spawnedEnemies list; each enemy's OnDestroyed is bound to ForgetTestEnemy,
 * so destroying an enemy takes it off that list.
 */
#include "RaidsTestTypes.h"

#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "EventLogMatchers.h"
#include <string>

void ARaidsTestWaveSpawner::SpawnEnemies()
{
	// Logged first and whatever the count, so a spawner set to 0 enemies still shows that its wave
	// came.
	RaidsTest::LogSpawn(this, EnemiesPerSpawn);
	RaidsTest::SpawnTestEnemies(this, EnemiesPerSpawn);
}

void ARaidsTestWaveSpawner::ForgetTestEnemy(AActor* DestroyedActor)
{
	spawnedEnemies.Remove(Cast<AEnemy_CPP>(DestroyedActor));
}

// Shows where the raids stand when the wanderers come back: after the raid's own end.
void ARaidsTestWanderSpawner::SpawnEnemies()
{
	const URaids_Subsystem* Raids = GetWorld()->GetGameInstance()->GetSubsystem<URaids_Subsystem>();
	const FString Text = FString::Printf(TEXT("%s respawns at %.4f, raid %d %s"), *GetName(), GetWorld()->GetTimeSeconds(), Raids->raidIndex,
										 Raids->ongoingRaid ? TEXT("on") : TEXT("next"));
	Headless::Testing::LogStep(std::string(*Text));
}

namespace RaidsTest
{
	void LogSpawn(const AActor* Spawner, int32 Count)
	{
		const FString Text = FString::Printf(TEXT("%s spawns %d at %.4f"), *Spawner->GetName(), Count, Spawner->GetWorld()->GetTimeSeconds());
		Headless::Testing::LogStep(std::string(*Text));
	}

	void SpawnTestEnemies(ARaidsTestWaveSpawner* Spawner, int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			AEnemy_CPP* Enemy = Spawner->GetWorld()->SpawnActor<AEnemy_CPP>(AEnemy_CPP::StaticClass(), Spawner->GetActorLocation(), FRotator::ZeroRotator);
			Enemy->OnDestroyed.AddDynamic(Spawner, &ARaidsTestWaveSpawner::ForgetTestEnemy);
			Spawner->spawnedEnemies.Add(Enemy);
		}
	}

	void KillEnemies(AEnemySpawner_CPP* Spawner, int32 Count)
	{
		// A copy is needed, because each Destroy calls ForgetTestEnemy, which shrinks the
		// spawner's own list during the loop.
		const TArray<TObjectPtr<AEnemy_CPP>> Enemies = Spawner->spawnedEnemies;
		// With five enemies and a Count of 2, indices 4 and 3 pass the test and index 2 stops the
		// loop.
		for (int32 Index = Enemies.Num() - 1; Index >= 0 && Enemies.Num() - Index <= Count; --Index)
		{
			Enemies[Index]->Destroy();
		}
	}
}
