#include "BaseDefence/Enemy_CPP.h"
#include "FlowReflection.h"
#include "Kismet/GameplayStatics.h"
#include "RaidsFixture.h"

using namespace Headless::Testing;
using FlowTest::ReflectedObject;
using FlowTest::ReflectedValue;
using RaidsTest::FRaidsTest;
using RaidsTest::KillEnemies;

namespace
{
	void ExpectDefaultSchedule(URaids_Subsystem* Raids)
	{
		EXPECT_EQ(ReflectedValue<int32>(Raids, TEXT("raidIndex")), -1);
		EXPECT_EQ(ReflectedValue<int32>(Raids, TEXT("waveIndex")), -1);
		EXPECT_EQ(ReflectedValue<float>(Raids, TEXT("timeBeforeNextRaid")), 0.3f);
		EXPECT_EQ(ReflectedValue<float>(Raids, TEXT("timeBeforeNextWave")), 90.f);
		EXPECT_FALSE(ReflectedValue<bool>(Raids, TEXT("ongoingRaid")));
		EXPECT_EQ(ReflectedValue<float>(Raids, TEXT("timeBetweenRaids")), 120.f);
		EXPECT_EQ(ReflectedValue<float>(Raids, TEXT("timeBetweenWaves")), 50.f);
		EXPECT_EQ(ReflectedValue<int32>(Raids, TEXT("raidsAmount")), 0);
		EXPECT_EQ(ReflectedValue<int32>(Raids, TEXT("wavesAmount")), 0);
		EXPECT_FALSE(Raids->raidStarted);
	}

	class FRaidsPausedInDefaultsTest : public FRaidsTest
	{
	protected:
		void SetUp() override
		{
			bPauseWaveTimerInDefaults = true;
			FRaidsTest::SetUp();
		}
	};
}

TEST_F(FRaidsTest, TheScheduleIdlesWithoutALiveGameModeAndTicksEveryUnpausedFrame)
{
	// Its class default object ticks too, and idles for the same reason.
	EXPECT_EQ(Raids->GetTickableTickType(), ETickableTickType::Always);
	EXPECT_FALSE(Raids->IsTickableWhenPaused());
	EXPECT_FALSE(Raids->IsTickableInEditor());
	EXPECT_EQ(ReflectedObject(Raids, TEXT("GM_ref")), nullptr);
	WatchRaids();

	Tick(640);
	EXPECT_RAID_LOG({});
	ExpectDefaultSchedule(Raids);
	ExpectDefaultSchedule(GetMutableDefault<URaids_Subsystem>());

	// A registered game mode that is gone stops the schedule again.
	RegisterGameMode();
	GameMode->Destroy();
	Tick(640);
	EXPECT_RAID_LOG({});
	ExpectDefaultSchedule(Raids);
}

TEST_F(FRaidsTest, TheOpeningRaidStartsAndEndsInOneFrameThenWaitsForTheTutorial)
{
	AddWanderSpawner(TEXT("Wanderers"));
	RegisterGameMode();
	WatchRaids();

	Tick(19);
	EXPECT_RAID_LOG({});
	Tick();
	// The subsystem's own handlers run first; the wanderers respawn before the content's handlers.
	EXPECT_RAID_LOG({
		"Step OnStartRaid at 0.3125: raid -1 on, wave -1/-1, next raid -0.0125",
		"Step Wanderers respawns at 0.3125, raid 0 next",
		"Step OnRaidEnded at 0.3125: raid 0 off, wave -1/-1, next raid 120",
	});
	EXPECT_TRUE(Raids->raidStarted);

	ClearLog();
	TickSeconds(600.0);
	EXPECT_RAID_LOG({});
	EXPECT_EQ(Raids->raidIndex, 0);
	EXPECT_EQ(Raids->timeBeforeNextRaid, 120.f);
	EXPECT_FALSE(Raids->ongoingRaid);
}

TEST_F(FRaidsTest, WavesFollowOnTheirTimerAndTheRaidEndsWithItsLastEnemyAfterItsLastWave)
{
	// Registered out of wave order; the next raid's spawner already holds an enemy that this raid must not count.
	ARaidsTestWaveSpawner* Wave2 = AddWaveSpawner(TEXT("Wave2"), 0, 2, 1);
	ARaidsTestWaveSpawner* Wave0 = AddWaveSpawner(TEXT("Wave0"), 0, 0, 2);
	ARaidsTestWaveSpawner* Wave1 = AddWaveSpawner(TEXT("Wave1"), 0, 1, 1);
	ARaidsTestWaveSpawner* NextRaid = AddWaveSpawner(TEXT("NextRaid"), 1, 0, 1);
	RaidsTest::SpawnTestEnemies(NextRaid, 1);
	RegisterGameMode();
	RunOpening();
	WatchRaids();
	TickSeconds(10.0);
	EXPECT_EQ(Raids->timeBeforeNextRaid, 120.f);

	Tutorial->isTutoDone = true;
	TickUntil(130.3125);
	EXPECT_EQ(Raids->wavesAmount, 3);
	EXPECT_EQ(Raids->GetRemainingEnemies(), 2);
	// Wave 0's enemies live on while wave 1 comes; all but wave 2's are gone when it comes.
	TickUntil(180.3125);
	EXPECT_EQ(Raids->GetRemainingEnemies(), 3);
	KillEnemies(Wave0);
	KillEnemies(Wave1);
	TickUntil(230.3125);
	EXPECT_EQ(Raids->GetRemainingEnemies(), 1);
	TickSeconds(10.0);
	KillEnemies(Wave2);
	Tick();

	EXPECT_RAID_LOG({
		"Step OnStartRaid at 130.3125: raid 0 on, wave -1/3, next raid 0",
		"Step OnStartWave at 130.3125: raid 0 on, wave 0/3, next raid 0",
		"Step Wave0 spawns 2 at 130.3125",
		"Step Wave1 spawns 1 at 180.3125",
		"Step Wave2 spawns 1 at 230.3125",
		"Step OnRaidEnded at 240.3281: raid 1 off, wave 2/3, next raid 120",
	});
	EXPECT_EQ(Raids->GetRemainingEnemies(), 1);
	EXPECT_EQ(NextRaid->spawnedEnemies.Num(), 1);
}

TEST_F(FRaidsTest, TheLastRaidsEndWinsOnceBeforeTheWanderersRespawn)
{
	AddWaveSpawner(TEXT("Raid0"), 0, 0, 0);
	AddWaveSpawner(TEXT("Raid1"), 1, 0, 0);
	AddWanderSpawner(TEXT("Wanderers"));
	RegisterGameMode();
	Tutorial->isTutoDone = true;
	RunOpening();
	WatchRaids();
	ClearLog();

	TickSeconds(400.0);

	// Each raid ends on the frame after its last wave; the raids past the last start and end in one frame.
	EXPECT_RAID_LOG({
		"Step OnStartRaid at 120.3125: raid 0 on, wave -1/1, next raid 0",
		"Step OnStartWave at 120.3125: raid 0 on, wave 0/1, next raid 0",
		"Step Raid0 spawns 0 at 120.3125",
		"Step Wanderers respawns at 120.3281, raid 1 next",
		"Step OnRaidEnded at 120.3281: raid 1 off, wave 0/1, next raid 120",
		"Step OnStartRaid at 240.3281: raid 1 on, wave -1/1, next raid 0",
		"Step OnStartWave at 240.3281: raid 1 on, wave 0/1, next raid 0",
		"Step Raid1 spawns 0 at 240.3281",
		"BP BP_GameMode_C_0.BP_WinGame()",
		"Step Wanderers respawns at 240.3438, raid 2 next",
		"Step OnRaidEnded at 240.3438: raid 2 off, wave 0/1, next raid 120",
		"Step OnStartRaid at 360.3438: raid 2 on, wave -1/-1, next raid 0",
		"Step Wanderers respawns at 360.3438, raid 3 next",
		"Step OnRaidEnded at 360.3438: raid 3 off, wave -1/-1, next raid 120",
	});

	// Defeat is the content's event alone: the schedule goes on as it was.
	ClearLog();
	WavesGameMode()->LoseGame();
	EXPECT_RAID_LOG({"BP BP_GameMode_C_0.BP_LoseGame()"});
	EXPECT_EQ(Raids->raidIndex, 3);
	EXPECT_FALSE(Raids->ongoingRaid);
}

TEST_F(FRaidsTest, TriggerNextRaidStartsTheRaidThatTheTutorialHoldsBack)
{
	ARaidsTestWaveSpawner* Wave0 = AddWaveSpawner(TEXT("Wave0"), 0, 0, 1);
	RegisterGameMode();
	RunOpening();
	TickSeconds(10.0);
	WatchRaids();

	Raids->TriggerNextRaid();
	Tick();
	// During the raid the trigger is overwritten when the raid ends.
	Raids->TriggerNextRaid();
	Tick(64);
	KillEnemies(Wave0);
	Tick();

	EXPECT_RAID_LOG({
		"Step OnStartRaid at 10.3281: raid 0 on, wave -1/1, next raid 0",
		"Step OnStartWave at 10.3281: raid 0 on, wave 0/1, next raid 0",
		"Step Wave0 spawns 1 at 10.3281",
		"BP BP_GameMode_C_0.BP_WinGame()",
		"Step OnRaidEnded at 11.3438: raid 1 off, wave 0/1, next raid 120",
	});
	ClearLog();
	TickSeconds(200.0);
	EXPECT_RAID_LOG({});
}

TEST_F(FRaidsTest, EveryPauseFreezesTheCountdownsAndTheEndTestWhichResumeUnchanged)
{
	struct FCase
	{
		const char* Name;
		std::function<void(bool)> Freeze;
	};
	const FCase Cases[] = {
		{"IsGameInPause", [this](bool bOn) { WavesGameMode()->IsGameInPause = bOn; }},
		{"PauseWaveTimer", [this](bool bOn) { WavesGameMode()->PauseWaveTimer = bOn; }},
		{"game paused", [this](bool bOn) { UGameplayStatics::SetGamePaused(World, bOn); }},
	};
	ARaidsTestWaveSpawner* Wave0 = AddWaveSpawner(TEXT("Wave0"), 0, 0, 1);
	AddWaveSpawner(TEXT("Wave1"), 0, 1, 0);
	RegisterGameMode();
	Tutorial->isTutoDone = true;
	RunOpening();
	const auto FrozenFor640Frames = [this](const FCase& Case)
	{
		ClearLog();
		const float RaidCountdown = Raids->timeBeforeNextRaid;
		const float WaveCountdown = Raids->timeBeforeNextWave;
		Case.Freeze(true);
		Tick(640);
		Case.Freeze(false);
		EXPECT_RAID_LOG({});
		EXPECT_EQ(Raids->timeBeforeNextRaid, RaidCountdown);
		EXPECT_EQ(Raids->timeBeforeNextWave, WaveCountdown);
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The countdown to the raid, then the wave timer, then the end test with the last enemy killed meanwhile.
		Tick(64);
		FrozenFor640Frames(Case);
		Raids->TriggerNextRaid();
		Tick(65);
		ASSERT_TRUE(Raids->ongoingRaid);
		FrozenFor640Frames(Case);
		EXPECT_EQ(Raids->timeBeforeNextWave, 49.f);
		Tick(49 * 64);
		EXPECT_EQ(Raids->waveIndex, 1);
		Tick();
		KillEnemies(Wave0);
		Case.Freeze(true);
		Tick(640);
		Case.Freeze(false);
		EXPECT_TRUE(Raids->ongoingRaid);
		Tick();
		EXPECT_FALSE(Raids->ongoingRaid);
		// The next case replays the same raid.
		Raids->raidIndex = 0;
	}
}

TEST_F(FRaidsPausedInDefaultsTest, PauseWaveTimerInTheDefaultsMeansNoRaidEver)
{
	AddWaveSpawner(TEXT("Wave0"), 0, 0);
	RegisterGameMode();
	Tutorial->isTutoDone = true;
	WatchRaids();
	TickSeconds(300.0);
	EXPECT_RAID_LOG({});
	EXPECT_EQ(Raids->raidIndex, -1);
	EXPECT_EQ(Raids->timeBeforeNextRaid, 0.3f);
}

TEST_F(FRaidsTest, AStartHandlerThatClosesTheRaidLeavesItsWavesUnstarted)
{
	AddWaveSpawner(TEXT("Wave0"), 0, 0, 1);
	RegisterGameMode();
	RunOpening();
	// The content's handler runs after StartRaid and forgets the raid it opened.
	Headless::TContentClass<UObject> CancellerClass(TEXT("BP_RaidCanceller"));
	CancellerClass.Override(TEXT("CancelRaid"), [this](UObject*) { Raids->ClearSpawners(); });
	UObject* Canceller = NewObject<UObject>(nullptr, CancellerClass);
	FScriptDelegate Binding;
	Binding.BindUFunction(Canceller, TEXT("CancelRaid"));
	Raids->OnStartRaid.Add(Binding);
	WatchRaids();
	ClearLog();

	Raids->TriggerNextRaid();
	Tick(2);

	// Without a raid on, neither the first wave nor the end test runs; the countdown, already out, starts it again.
	EXPECT_RAID_LOG({
		"Step OnStartRaid at 0.3281: raid 0 off, wave -1/1, next raid 0",
		"Step OnStartRaid at 0.3438: raid 0 off, wave -1/-1, next raid -0.015625",
	});
	EXPECT_EQ(Raids->spawners.Num(), 0);
}
