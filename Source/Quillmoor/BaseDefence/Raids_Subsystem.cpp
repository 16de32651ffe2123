#include "BaseDefence/Raids_Subsystem.h"

#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/Tutorial.h"
#include "BaseDefence/WaveSpawner_CPP.h"

DEFINE_LOG_CATEGORY_STATIC(LogRaids, Log, All);

void URaids_Subsystem::Initialize(FSubsystemCollectionBase& /*Collection*/)
{
	// Bound before any level object exists, so the subsystem's own handlers run first in every broadcast.
	OnRaidEnded.AddDynamic(this, &URaids_Subsystem::EndRaid);
	OnStartRaid.AddDynamic(this, &URaids_Subsystem::StartRaid);
}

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

void URaids_Subsystem::StartRaid()
{
	ongoingRaid = true;
	waveIndex = -1;
	timeBeforeNextWave = -1.f;
	wavesAmount = -1;
	raidStarted = true;

	for (const TWeakObjectPtr<AWaveSpawner_CPP>& Entry : spawners)
	{
		const AWaveSpawner_CPP* Spawner = Entry.Get();
		if (Spawner && Spawner->raidIndex == raidIndex && Spawner->waveIndex + 1 > wavesAmount)
		{
			wavesAmount = Spawner->waveIndex + 1;
		}
	}
}

void URaids_Subsystem::StartWave()
{
	BeginNextWave();
}

void URaids_Subsystem::BeginNextWave()
{
	++waveIndex;
	if (waveIndex == 0)
	{
		OnStartWave.Broadcast();
	}

	// By index: a spawner's spawn runs content, which may register further spawners or clear the list.
	++SpawnerWalkDepth;
	for (int32 Index = 0; Index < spawners.Num(); ++Index)
	{
		AWaveSpawner_CPP* Spawner = spawners[Index].Get();
		if (Spawner && Spawner->raidIndex == raidIndex && Spawner->waveIndex == waveIndex)
		{
			Spawner->SpawnEnemies();
		}
	}
	--SpawnerWalkDepth;
	PruneSpawners();

	if (waveIndex < wavesAmount - 1)
	{
		timeBeforeNextWave = timeBetweenWaves;
	}
}

void URaids_Subsystem::EndRaid()
{
	// Without any wave spawner the opening raid still closes, so building opens and the countdown runs again;
	// there is no last raid to announce then.
	++raidIndex;
	ongoingRaid = false;
	if (raidsAmount > 0 && raidIndex == raidsAmount)
	{
		OnAllRaidsEnded.Broadcast();
	}
	timeBeforeNextRaid = timeBetweenRaids;
}

void URaids_Subsystem::ClearSpawners()
{
	spawners.Empty();
	raidStarted = false;
	ongoingRaid = false;
}

void URaids_Subsystem::TriggerNextRaid()
{
	timeBeforeNextRaid = 0.f;
}

int32 URaids_Subsystem::GetRemainingEnemies() const
{
	bool bFoundStaleSpawner = false;
	return CountRaidEnemies(bFoundStaleSpawner);
}

int32 URaids_Subsystem::CountRaidEnemies(bool& bFoundStaleSpawner) const
{
	int32 Remaining = 0;
	for (const TWeakObjectPtr<AWaveSpawner_CPP>& Entry : spawners)
	{
		const AWaveSpawner_CPP* Spawner = Entry.Get();
		if (!Spawner)
		{
			bFoundStaleSpawner = true;
			continue;
		}
		if (Spawner->raidIndex == raidIndex)
		{
			Remaining += Spawner->spawnedEnemies.Num();
		}
	}
	return Remaining;
}

void URaids_Subsystem::PruneSpawners()
{
	if (SpawnerWalkDepth > 0)
	{
		return;
	}
	spawners.RemoveAll([](const TWeakObjectPtr<AWaveSpawner_CPP>& Entry) { return !Entry.IsValid(); });
}

bool URaids_Subsystem::IsTutorialDone()
{
	const ATutorial* Tutorial = GM_ref->tutorial;
	if (IsValid(Tutorial))
	{
		return Tutorial->isTutoDone;
	}
	// A level without a tutorial, or one whose tutorial is gone, would otherwise hold the raids back for good.
	if (GameModeWarnedOfNoTutorial.Get() != GM_ref.Get())
	{
		GameModeWarnedOfNoTutorial = GM_ref.Get();
		UE_LOG(LogRaids, Warning, TEXT("%s has no tutorial: the raids run without waiting for it."), *GM_ref->GetName());
	}
	return true;
}

void URaids_Subsystem::Tick(float DeltaTime)
{
	if (!IsValid(GM_ref) || GM_ref->IsGameInPause || GM_ref->PauseWaveTimer)
	{
		return;
	}

	if (!ongoingRaid)
	{
		float TimeLeft = timeBeforeNextRaid;
		if (!raidStarted || IsTutorialDone())
		{
			TimeLeft -= DeltaTime;
			timeBeforeNextRaid = TimeLeft;
		}
		// A stored 0 (TriggerNextRaid) starts the raid even while the countdown waits for the tutorial.
		if (!(TimeLeft > 0.f))
		{
			OnStartRaid.Broadcast();
		}
	}
	// The handlers of the start may have left the raid closed.
	if (!ongoingRaid)
	{
		return;
	}

	if (waveIndex < wavesAmount - 1)
	{
		timeBeforeNextWave -= DeltaTime;
		if (timeBeforeNextWave > 0.f)
		{
			return;
		}
		BeginNextWave();
		return;
	}

	bool bFoundStaleSpawner = false;
	const int32 Remaining = CountRaidEnemies(bFoundStaleSpawner);
	if (bFoundStaleSpawner)
	{
		PruneSpawners();
	}
	if (Remaining < 1)
	{
		OnRaidEnded.Broadcast();
	}
}

ETickableTickType URaids_Subsystem::GetTickableTickType() const
{
	return ETickableTickType::Always;
}

TStatId URaids_Subsystem::GetStatId() const
{
	RETURN_QUICK_DECLARE_CYCLE_STAT(URaids_Subsystem, STATGROUP_Tickables);
}

bool URaids_Subsystem::IsTickableWhenPaused() const
{
	return false;
}

bool URaids_Subsystem::IsTickableInEditor() const
{
	return false;
}
