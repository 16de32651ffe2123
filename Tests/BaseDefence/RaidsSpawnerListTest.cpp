/*
 * Exercises the lists of wave and wander spawners, and shows what the raid schedule does when
 * those lists change under it. The tests add spawners through the fixture, drive the clock or
 * broadcast the raid's end by hand, then compare the log with exact lines. Logged times depend on
 * a frame of 1/64 second: the opening raid ends at 0.3125, and a raid that ends one frame after
 * 120.3125 is logged at 120.3281. Where WatchRaids and ClearLog both appear, they come after the
 * set-up, so the log holds just the stretch under test.
 */
#include "BaseDefence/Enemy_CPP.h"
#include "RaidsFixture.h"

using namespace Headless::Testing;
using RaidsTest::FRaidsTest;
using RaidsTest::KillEnemies;

// Clearing the list is not an end of the raid: no event is sent and the index does not advance, so
// the same raid is still the next one due.
TEST_F(FRaidsTest, ClearSpawnersMidRaidSaysNothingAndTheSameRaidReplaysOnTheNextFrame)
{
	AddWaveSpawner(TEXT("Wave0"), 0, 0, 2);
	AddWaveSpawner(TEXT("Wave1"), 0, 1, 1);
	RegisterGameMode();
	Tutorial->isTutoDone = true;
	RunOpening();
	// The opening set the countdown to 120 at 0.3125, so raid 0 began at 120.3125 and its second
	// wave is due at 170.3125. At 125 one wave is out and the other still pending.
	TickUntil(125.0);
	WatchRaids();
	ClearLog();

	Raids->ClearSpawners();
	EXPECT_RAID_LOG({});
	EXPECT_FALSE(Raids->ongoingRaid);
	EXPECT_FALSE(Raids->raidStarted);
	EXPECT_EQ(Raids->raidIndex, 0);
	// The raid count outlives the cleared list. This is why the replayed raid 0 still counts as
	// the last of one raid, and its end wins the game.
	EXPECT_EQ(Raids->raidsAmount, 1);
	EXPECT_EQ(Raids->spawners.Num(), 0);
	Tick();

	// The countdown has run out already and no spawner is left: the raid starts and ends in the same frame.
	EXPECT_RAID_LOG({
		"Step OnStartRaid at 125.0156: raid 0 on, wave -1/-1, next raid -0.015625",
		"BP BP_GameMode_C_0.BP_WinGame()",
		"Step OnRaidEnded at 125.0156: raid 1 off, wave -1/-1, next raid 120",
	});
}

// The raid count is the highest raid index seen plus one: Raid2 makes it 3, and Raid1, added
// later, does not lower it.
TEST_F(FRaidsTest, AddSpawnerKeepsEachLiveSpawnerOnceAndRaisesTheRaidCount)
{
	ARaidsTestWaveSpawner* Raid0 = AddWaveSpawner(TEXT("Raid0"), 0, 0);
	ARaidsTestWaveSpawner* Raid2 = AddWaveSpawner(TEXT("Raid2"), 2, 0);
	AddWaveSpawner(TEXT("Raid1"), 1, 0);
	// Made but not begun, so not registered, then destroyed: a dying spawner of a later raid.
	ARaidsTestWaveSpawner* Dying = World->SpawnActorDeferred<ARaidsTestWaveSpawner>(ARaidsTestWaveSpawner::StaticClass(), FTransform::Identity);
	// If this spawner were accepted, the raid count would jump from 3 to 7, so the checks below
	// would catch it even if the list were pruned afterwards.
	Dying->raidIndex = 6;
	Dying->Destroy();
	struct FCase
	{
		const char* Name;
		AWaveSpawner_CPP* Spawner;
	};
	const FCase Cases[] = {{"null", nullptr}, {"dying", Dying}, {"again", Raid2}, {"first again", Raid0}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Raids->AddSpawner(Case.Spawner);
		EXPECT_EQ(Raids->spawners.Num(), 3);
		EXPECT_EQ(Raids->raidsAmount, 3);
	}
	// Adding Raid0 again neither duplicates it nor moves it: it keeps its first place.
	EXPECT_TRUE(Raids->spawners[0] == Raid0);

	// A destroyed spawner leaves the list at the next registration; the raid count stays.
	Raid2->Destroy();
	// Raid0 is already listed, so this call adds nothing; it is made for the pruning that comes
	// with a registration, which takes the list from 3 to 2.
	Raids->AddSpawner(Raid0);
	ASSERT_EQ(Raids->spawners.Num(), 2);
	EXPECT_EQ(Raids->raidsAmount, 3);
}

// Two spawners share wave 1, so losing one of them must leave the wave itself, and the count of
// two waves, in place.
TEST_F(FRaidsTest, DestroyedWaveSpawnersAreSkippedAndPrunedByTheRaid)
{
	ARaidsTestWaveSpawner* Wave0 = AddWaveSpawner(TEXT("Wave0"), 0, 0, 1);
	ARaidsTestWaveSpawner* Doomed = AddWaveSpawner(TEXT("Doomed"), 0, 1, 3);
	ARaidsTestWaveSpawner* Wave1 = AddWaveSpawner(TEXT("Wave1"), 0, 1, 1);
	RegisterGameMode();
	Tutorial->isTutoDone = true;
	RunOpening();
	// Gone before its wave: it neither spawns nor holds the raid.
	TickUntil(120.3125);
	Doomed->Destroy();
	WatchRaids();
	ClearLog();
	// Wave 1 is due 50 seconds after wave 0. By then the raid has dropped the destroyed spawner
	// itself, with no AddSpawner call to trigger it.
	TickUntil(170.3125);
	EXPECT_EQ(Raids->spawners.Num(), 2);
	// Wave 0's enemy is still alive here and counts too, so both waves must be emptied before the
	// raid can end on the next frame.
	KillEnemies(Wave0);
	KillEnemies(Wave1);
	Tick();

	EXPECT_RAID_LOG({
		"Step Wave1 spawns 1 at 170.3125",
		"BP BP_GameMode_C_0.BP_WinGame()",
		"Step OnRaidEnded at 170.3281: raid 1 off, wave 1/2, next raid 120",
	});
	EXPECT_EQ(Raids->spawners.Num(), 2);
}

// No game mode is registered and no frame is ticked, so the schedule stays still and the times
// read 0.0000. The raid index still advances, from -1 to 0 and then 1, because the raid's own
// handler answers the broadcast before the wanderers do.
TEST_F(FRaidsTest, WanderersRespawnOncePerRaidEndFromTheirLiveSpawnersUntilCleared)
{
	ARaidsTestWanderSpawner* North = AddWanderSpawner(TEXT("North"));
	ARaidsTestWanderSpawner* South = AddWanderSpawner(TEXT("South"));
	Wanderers->AddSpawner(North);
	Wanderers->AddSpawner(nullptr);
	EXPECT_EQ(Wanderers->spawners.Num(), 2);

	Raids->OnRaidEnded.Broadcast();
	// A marker after a broadcast shows which respawns belong to it. The third broadcast needs
	// none: after the clear it must add no line at all.
	LogStep("raid ended");
	South->Destroy();
	// A destroyed spawner is refused, so South does not come back and the second broadcast
	// respawns North alone.
	Wanderers->AddSpawner(South);
	Raids->OnRaidEnded.Broadcast();
	LogStep("raid ended");
	EXPECT_EQ(Wanderers->spawners.Num(), 1);
	Wanderers->ClearSpawner();
	Raids->OnRaidEnded.Broadcast();

	EXPECT_RAID_LOG({
		"Step North respawns at 0.0000, raid 0 next",
		"Step South respawns at 0.0000, raid 0 next",
		"Step raid ended",
		"Step North respawns at 0.0000, raid 1 next",
		"Step raid ended",
	});
	EXPECT_EQ(Wanderers->spawners.Num(), 0);
}

TEST_F(FRaidsTest, WithoutATutorialTheRaidsRunOnTheirTimersAfterOneWarning)
{
	struct FCase
	{
		const char* Name;
		bool bDestroyTutorialAfterOpening;
	};
	for (const FCase& Case : {FCase{"no tutorial", false}, FCase{"tutorial destroyed", true}})
	{
		SCOPED_TRACE(Case.Name);
		// Both cases run in one test body, so the fixture is rebuilt by hand to give each a fresh
		// schedule.
		TearDown();
		SetUp();
		AddWaveSpawner(TEXT("Wave0"), 0, 0, 0);
		RegisterGameMode(Case.bDestroyTutorialAfterOpening);
		RunOpening();
		if (Case.bDestroyTutorialAfterOpening)
		{
			// While the tutorial is unfinished the countdown is held at 120, so these ten seconds
			// use none of it. It starts to run when the tutorial is destroyed.
			TickSeconds(10.0);
			Tutorial->Destroy();
		}
		// The cases start their countdown at different times, 0.3125 and 10.3125, so the expected
		// times are offsets from here.
		const double Start = World->GetTimeSeconds();
		WatchRaids();
		ClearLog();
		TickSeconds(250.0);

		const FString Warning = TEXT("LogRaids Warning: BP_GameMode_C_0 has no tutorial: the raids run without waiting for it.");
		const FString RaidStart = FString::Printf(TEXT("Step OnStartRaid at %.4f: raid 0 on, wave -1/1, next raid 0"), Start + 120.0);
		// A wave of no enemies still takes one frame to end its raid, hence the extra 0.015625.
		// The countdown restarts at that end, so the next raid comes at 240.015625.
		const FString RaidEnd = FString::Printf(TEXT("Step OnRaidEnded at %.4f: raid 1 off, wave 0/1, next raid 120"), Start + 120.015625);
		const FString NextStart = FString::Printf(TEXT("Step OnStartRaid at %.4f: raid 1 on, wave -1/-1, next raid 0"), Start + 240.015625);
		const FString NextEnd = FString::Printf(TEXT("Step OnRaidEnded at %.4f: raid 2 off, wave -1/-1, next raid 120"), Start + 240.015625);
		EXPECT_RAID_LOG({
			*Warning, *RaidStart,
			*FString::Printf(TEXT("Step OnStartWave at %.4f: raid 0 on, wave 0/1, next raid 0"), Start + 120.0),
			*FString::Printf(TEXT("Step Wave0 spawns 0 at %.4f"), Start + 120.0),
			"BP BP_GameMode_C_0.BP_WinGame()", *RaidEnd, *NextStart, *NextEnd,
		});
	}
}

// With no wave spawner the raid count stays 0 and no raid wins the game. Each raid starts and ends
// in one frame, so the cycle keeps to exactly 120 seconds.
TEST_F(FRaidsTest, WithoutWaveSpawnersEachCycleEndsItsRaidOnceAndBuildingOpensAgain)
{
	AddWanderSpawner(TEXT("Wanderers"));
	RegisterGameMode();
	Tutorial->isTutoDone = true;
	WatchRaids();
	TickUntil(250.0);

	EXPECT_RAID_LOG({
		"Step OnStartRaid at 0.3125: raid -1 on, wave -1/-1, next raid -0.0125",
		"Step Wanderers respawns at 0.3125, raid 0 next",
		"Step OnRaidEnded at 0.3125: raid 0 off, wave -1/-1, next raid 120",
		"Step OnStartRaid at 120.3125: raid 0 on, wave -1/-1, next raid 0",
		"Step Wanderers respawns at 120.3125, raid 1 next",
		"Step OnRaidEnded at 120.3125: raid 1 off, wave -1/-1, next raid 120",
		"Step OnStartRaid at 240.3125: raid 1 on, wave -1/-1, next raid 0",
		"Step Wanderers respawns at 240.3125, raid 2 next",
		"Step OnRaidEnded at 240.3125: raid 2 off, wave -1/-1, next raid 120",
	});
	EXPECT_FALSE(Raids->ongoingRaid);
}

TEST_F(FRaidsTest, RaidProgressOutlivesALevelWhoseSpawnersGiveWayToTheNextLevels)
{
	AddWaveSpawner(TEXT("FirstWave"), 0, 0, 1);
	AddWanderSpawner(TEXT("FirstWanderers"));
	RegisterGameMode();
	Tutorial->isTutoDone = true;
	RunOpening();
	// Sixty seconds after the opening, half of the 120-second countdown is left, which the next
	// level must take over.
	TickUntil(60.3125);

	ARaidsTestWaveSpawner* SecondWave = nullptr;
	// The new level's clock starts from zero while the raid index and the countdown carry on, so
	// the raid is due at 60.0000 on the new clock.
	LoadLevel([this, &SecondWave]
	{
		SecondWave = AddWaveSpawner(TEXT("SecondWave"), 0, 0, 1);
		AddWanderSpawner(TEXT("SecondWanderers"));
	});
	// The game mode and its tutorial belong to the level, so both have to be set up again or the
	// countdown would be held.
	RegisterGameMode();
	Tutorial->isTutoDone = true;
	ASSERT_EQ(Raids->spawners.Num(), 1);
	EXPECT_TRUE(Raids->spawners[0] == SecondWave);
	ASSERT_EQ(Wanderers->spawners.Num(), 1);
	EXPECT_EQ(Wanderers->spawners[0]->GetName(), TEXT("SecondWanderers"));
	EXPECT_EQ(Raids->raidIndex, 0);
	EXPECT_EQ(Raids->timeBeforeNextRaid, 60.f);
	WatchRaids();
	ClearLog();

	TickUntil(60.0);
	KillEnemies(SecondWave);
	Tick();
	// The first level's game mode is gone: only the second one wins.
	EXPECT_RAID_LOG({
		"Step OnStartRaid at 60.0000: raid 0 on, wave -1/1, next raid 0",
		"Step OnStartWave at 60.0000: raid 0 on, wave 0/1, next raid 0",
		"Step SecondWave spawns 1 at 60.0000",
		"BP BP_GameMode_C_1.BP_WinGame()",
		"Step SecondWanderers respawns at 60.0156, raid 1 next",
		"Step OnRaidEnded at 60.0156: raid 1 off, wave 0/1, next raid 120",
	});

	// A new game, as the content starts one: the lists cleared and the schedule back to its defaults.
	Raids->ClearSpawners();
	Wanderers->ClearSpawner();
	// ClearSpawners leaves the indices, countdowns and counts alone, so a new game has to reset
	// them one by one.
	Raids->raidIndex = -1;
	Raids->waveIndex = -1;
	Raids->timeBeforeNextRaid = 0.3f;
	Raids->timeBeforeNextWave = 90.f;
	Raids->raidsAmount = 0;
	Raids->wavesAmount = 0;
	LoadLevel([this] { AddWaveSpawner(TEXT("ThirdWave"), 0, 0, 0); });
	RegisterGameMode();
	Tutorial->isTutoDone = true;
	ClearLog();
	TickUntil(121.0);
	EXPECT_RAID_LOG({
		"Step OnStartRaid at 0.3125: raid -1 on, wave -1/-1, next raid -0.0125",
		"Step OnRaidEnded at 0.3125: raid 0 off, wave -1/-1, next raid 120",
		"Step OnStartRaid at 120.3125: raid 0 on, wave -1/1, next raid 0",
		"Step OnStartWave at 120.3125: raid 0 on, wave 0/1, next raid 0",
		"Step ThirdWave spawns 0 at 120.3125",
		"BP BP_GameMode_C_2.BP_WinGame()",
		"Step OnRaidEnded at 120.3281: raid 1 off, wave 0/1, next raid 120",
	});
}
