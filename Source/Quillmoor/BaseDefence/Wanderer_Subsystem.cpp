#include "BaseDefence/Wanderer_Subsystem.h"

#include "BaseDefence/Raids_Subsystem.h"
#include "BaseDefence/WanderSpawner_CPP.h"

void UWanderer_Subsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	// The engine picks its own order of creation: asking for the raids subsystem makes it first when needed.
	URaids_Subsystem* Raids = Collection.InitializeDependency<URaids_Subsystem>();
	if (!IsValid(Raids))
	{
		return;
	}
	Raids->OnRaidEnded.AddDynamic(this, &UWanderer_Subsystem::OnRaidEnded);
}

void UWanderer_Subsystem::AddSpawner(AWanderSpawner_CPP* Spawner)
{
	if (!IsValid(Spawner))
	{
		return;
	}
	PruneSpawners();
	spawners.AddUnique(Spawner);
}

void UWanderer_Subsystem::ClearSpawner()
{
	spawners.Empty();
}

void UWanderer_Subsystem::OnRaidEnded()
{
	// By index: a respawn runs content, which may register further spawners or clear the list.
	++SpawnerWalkDepth;
	for (int32 Index = 0; Index < spawners.Num(); ++Index)
	{
		if (AWanderSpawner_CPP* Spawner = spawners[Index].Get())
		{
			Spawner->SpawnEnemies();
		}
	}
	--SpawnerWalkDepth;
	PruneSpawners();
}

void UWanderer_Subsystem::PruneSpawners()
{
	if (SpawnerWalkDepth > 0)
	{
		return;
	}
	spawners.RemoveAll([](const TWeakObjectPtr<AWanderSpawner_CPP>& Entry) { return !Entry.IsValid(); });
}
