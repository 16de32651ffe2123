// The counters that the program's summary reports: raids survived, waves, enemies, buildings and resources,
// summed over every game of a run. Counted from what the game broadcasts, with a look after each frame for what
// it tells no one (a wave's start after the first, an enemy's spawn, the inventory's removals); only counters and
// the live enemies of the game in play are kept, so a run of any length holds the same memory.
#pragma once

#include "CoreMinimal.h"
#include "Containers/Set.h"
#include "SampleWorldStamp.h"

#include <array>

class AEnemy_CPP;
class AMainCharacter;
class USampleStatsRecorder;
class UWorld;

namespace QuillmoorSample
{
	struct FSampleCounts
	{
		int64 RaidsSurvived = 0;
		int64 WavesSpawned = 0;
		int64 EnemiesSpawned = 0;
		int64 EnemiesKilled = 0;
		int64 BuildingsPlaced = 0;
		int64 BuildingsUpgraded = 0;
		int64 ResourcesGathered = 0;
		int64 ResourcesSpent = 0;
	};

	class FSampleStats
	{
	public:
		// Binds to the game in play once its world has begun play.
		void StartGame(UWorld* World);
		// After each frame of the game in play.
		void AfterFrame(UWorld* World);
		// Before the game is quit: nothing of it is kept.
		void EndGame();

		const FSampleCounts& GetCounts() const { return Counts; }

		// Placed buildings still alive in the world (previews are not), the Nexus and the level's own included.
		static int32 CountStandingBuildings(UWorld* World);

	private:
		void CountNewEnemies(UWorld* World);
		void CountNewWaves(UWorld* World);
		void CountSpending(UWorld* World);

		FSampleCounts Counts;
		USampleStatsRecorder* Recorder = nullptr;
		// The enemies of this game seen so far that still exist.
		TSet<AEnemy_CPP*> KnownEnemies;
		// The player's counts after the last frame, by kind; a kind not seen yet counts 0. An array rather than
		// a map, as every frame reads every kind.
		std::array<int32, 256> LastCounts{};
		// The world's stamp when the enemies were last counted: the count reads only the enemies in the world's
		// list and whether they are valid, so a frame that leaves the stamp where it was has nothing new.
		bool bEnemiesCounted = false;
		FWorldStamp EnemiesCountedAt;
		TFirstActorLookup<AMainCharacter> PlayerLookup;
	};
}
