#include "BaseDefence/Raids_Subsystem.h"

#include "BaseDefence/WaveSpawner_CPP.h"

void URaids_Subsystem::AddSpawner(AWaveSpawner_CPP* Spawner)
{
	if (!IsValid(Spawner))
	{
		return;
	}
	PruneSpawners();
	spawners.AddUnique(Spawner);
	if (Spawner->raidIndex + 1 > raidsAmount)
	{
		raidsAmount = Spawner->raidIndex + 1;
	}
}

void URaids_Subsystem::PruneSpawners()
{
	spawners.RemoveAll([](const TWeakObjectPtr<AWaveSpawner_CPP>& Entry) { return !Entry.IsValid(); });
}
