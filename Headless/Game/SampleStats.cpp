/*
 * Totals what happens in the games of a run, by two routes into the same Counts. StartGame binds a
 * recorder to the game's broadcasts and notes the starting values; AfterFrame then compares the
 * game with what was noted at the last look. Enemies take both routes: a look finds the spawn and
 * binds the recorder to the death. AfterFrame does nothing before StartGame, and EndGame cuts the
 * recorder off and forgets the game's state but leaves Counts, so the totals run on into the next
 * game.
 */
#include "SampleStats.h"

#include "SampleActors.h"
#include "SampleStatsRecorder.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Player/HealthComponent.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	URaids_Subsystem* FindRaids(UWorld* World)
	{
		UGameInstance* GameInstance = World->GetGameInstance();
		return GameInstance ? GameInstance->GetSubsystem<URaids_Subsystem>() : nullptr;
	}

	UInventoryComponent* InventoryOf(AMainCharacter* Player)
	{
		return Player ? Player->InventoryComponent.Get() : nullptr;
	}
}

namespace QuillmoorSample
{
	void FSampleStats::StartGame(UWorld* World)
	{
		EndGame();
		Recorder = NewObject<USampleStatsRecorder>(World->GetGameInstance());
		Recorder->Counts = &Counts;
		if (URaids_Subsystem* Raids = FindRaids(World))
		{
			Raids->OnRaidEnded.AddDynamic(Recorder, &USampleStatsRecorder::OnRaidEnded);
			Raids->OnStartRaid.AddDynamic(Recorder, &USampleStatsRecorder::OnStartRaid);
			// Waves up to this index are taken as already past, so the first look adds only later
			// ones.
			Recorder->LastWave = Raids->waveIndex;
		}
		if (ABuilder* Builder = QuillmoorSample::FindFirstActor<ABuilder>(World))
		{
			Builder->onBuildingPlace.AddDynamic(Recorder, &USampleStatsRecorder::OnBuildingPlace);
			Builder->onBuildingUpgrade.AddDynamic(Recorder, &USampleStatsRecorder::OnBuildingUpgrade);
		}
		if (UInventoryComponent* Inventory = InventoryOf(PlayerLookup.Find(World, FWorldStamp::Read(World))))
		{
			Inventory->OnAddResource.AddDynamic(Recorder, &USampleStatsRecorder::OnAddResource);
			for (const TPair<EResources, int32>& Entry : Inventory->resources)
			{
				// What the player starts with is the level to measure from: starting at 10 and
				// holding 6 at the first look counts 4 spent, where a level of 0 would show no
				// fall.
				LastCounts[uint8(Entry.Key)] = Entry.Value;
			}
		}
		CountNewEnemies(World);
	}

	void FSampleStats::EndGame()
	{
		if (Recorder)
		{
			// The game's objects go with it; the recorder must count nothing more.
			Recorder->Counts = nullptr;
		}
		Recorder = nullptr;
		KnownEnemies.Reset();
		LastCounts.fill(0);
		bEnemiesCounted = false;
		PlayerLookup.Reset();
	}

	void FSampleStats::AfterFrame(UWorld* World)
	{
		if (!Recorder)
		{
			return;
		}
		CountNewEnemies(World);
		CountNewWaves(World);
		CountSpending(World);
	}

	void FSampleStats::CountNewEnemies(UWorld* World)
	{
		const FWorldStamp Stamp = FWorldStamp::Read(World);
		// The flag covers a game's first look, when no stamp of that game has been stored yet.
		if (bEnemiesCounted && Stamp == EnemiesCountedAt)
		{
			return;
		}
		bEnemiesCounted = true;
		EnemiesCountedAt = Stamp;
		// Destroyed enemies leave the set first: their memory stays readable until the world goes.
		for (auto It = KnownEnemies.CreateIterator(); It; ++It)
		{
			// A stale pointer left here would also hide a new enemy created at the same address.
			if (!IsValid(*It))
			{
				It.RemoveCurrent();
			}
		}
		for (AActor* Actor : World->GetActorsOfClass(AEnemy_CPP::StaticClass()))
		{
			AEnemy_CPP* Enemy = static_cast<AEnemy_CPP*>(Actor);
			if (!IsValid(Enemy) || KnownEnemies.Contains(Enemy))
			{
				continue;
			}
			KnownEnemies.Add(Enemy);
			++Counts.EnemiesSpawned;
			if (UHealthComponent* Health = Enemy->FindComponentByClass<UHealthComponent>())
			{
				// Reached once per enemy, as known ones are skipped above; binding the same
				// function twice is an error for a dynamic delegate.
				Health->OnDeathDelegate.AddDynamic(Recorder, &USampleStatsRecorder::OnEnemyDeath);
			}
		}
	}

	void FSampleStats::CountNewWaves(UWorld* World)
	{
		// Only a raid's first wave is broadcast; the others show in the wave index.
		const URaids_Subsystem* Raids = FindRaids(World);
		if (Raids && Raids->waveIndex > Recorder->LastWave)
		{
			// The index may move by more than one between looks: from 1 to 3 adds 2.
			Counts.WavesSpawned += Raids->waveIndex - Recorder->LastWave;
			Recorder->LastWave = Raids->waveIndex;
		}
	}

	void FSampleStats::CountSpending(UWorld* World)
	{
		// The inventory tells its removals by their weight only: the counts' falls are what was spent.
		const UInventoryComponent* Inventory = InventoryOf(PlayerLookup.Find(World, FWorldStamp::Read(World)));
		if (!Inventory)
		{
			return;
		}
		// An iterator rather than a range-for, which asks on every step whether the map changed under it.
		for (TMap<EResources, int32>::TConstIterator Entry = Inventory->resources.CreateConstIterator(); Entry; ++Entry)
		{
			int32& Last = LastCounts[uint8(Entry.Key())];
			if (Entry.Value() < Last)
			{
				Counts.ResourcesSpent += Last - Entry.Value();
			}
			// Stored after rises too, so the next fall is measured from the new height: 12 to 7
			// adds 5, 7 to 9 adds nothing, and 9 to 8 adds 1.
			Last = Entry.Value();
		}
	}

	int32 FSampleStats::CountStandingBuildings(UWorld* World)
	{
		int32 Standing = 0;
		for (AActor* Actor : World->GetActorsOfClass(ABuilding_CPP::StaticClass()))
		{
			ABuilding_CPP* Building = static_cast<ABuilding_CPP*>(Actor);
			if (!IsValid(Building) || Building->isPreview)
			{
				continue;
			}
			UHealthComponent* Health = Building->GetHealthComponent();
			// The condition as a whole picks 1 or 0; a building without a health component counts
			// as standing.
			Standing += !Health || !Health->GetIsDead() ? 1 : 0;
		}
		return Standing;
	}
}
