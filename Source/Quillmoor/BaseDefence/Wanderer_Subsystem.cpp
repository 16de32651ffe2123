#include "BaseDefence/Wanderer_Subsystem.h"

#include "BaseDefence/WanderSpawner_CPP.h"

void UWanderer_Subsystem::AddSpawner(AWanderSpawner_CPP* Spawner)
{
	if (!IsValid(Spawner))
	{
		return;
	}
	PruneSpawners();
	spawners.AddUnique(Spawner);
}

void UWanderer_Subsystem::PruneSpawners()
{
	spawners.RemoveAll([](const TWeakObjectPtr<AWanderSpawner_CPP>& Entry) { return !Entry.IsValid(); });
}
