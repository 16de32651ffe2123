// Raid progress across a level load on the same game instance, and a new game after a win or a loss, which is
// a new game instance and level and plays its raids from the start.
#include "RaidLog.h"
#include "WholeGameFixture.h"

#include "SampleFlow.h"
#include "SampleScripts.h"

#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "BaseDefence/WaveSpawner_CPP.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Headless/EventLog.h"
#include "Kismet/GameplayStatics.h"

#include <string>
#include <vector>

using QuillmoorSample::ESampleOutcome;
using QuillmoorSample::GetSampleOutcome;

namespace
{
	URaids_Subsystem* RaidsOf(const QuillmoorSample::FSampleGame& Game)
	{
		return Game.GetGameInstance()->GetSubsystem<URaids_Subsystem>();
	}

	TArray<AWaveSpawner_CPP*> RegisteredSpawners(const URaids_Subsystem* Raids)
	{
		TArray<AWaveSpawner_CPP*> Spawners;
		for (const TWeakObjectPtr<AWaveSpawner_CPP>& Entry : Raids->spawners)
		{
			Spawners.Add(Entry.Get());
		}
		return Spawners;
	}

	// The raids' state that a level load must keep.
	struct FRaidProgress
	{
		int32 RaidIndex = 0;
		int32 WaveIndex = 0;
		float TimeBeforeNextRaid = 0.f;
		float TimeBeforeNextWave = 0.f;
		bool bRaidStarted = false;
		bool bOngoingRaid = false;
		int32 RaidsAmount = 0;
		int32 WavesAmount = 0;

		explicit FRaidProgress(const URaids_Subsystem* Raids)
			: RaidIndex(Raids->raidIndex)
			, WaveIndex(Raids->waveIndex)
			, TimeBeforeNextRaid(Raids->timeBeforeNextRaid)
			, TimeBeforeNextWave(Raids->timeBeforeNextWave)
			, bRaidStarted(Raids->raidStarted)
			, bOngoingRaid(Raids->ongoingRaid)
			, RaidsAmount(Raids->raidsAmount)
			, WavesAmount(Raids->wavesAmount)
		{
		}

		bool operator==(const FRaidProgress&) const = default;
	};

	void PrintTo(const FRaidProgress& Progress, std::ostream* Stream)
	{
		*Stream << "raid " << Progress.RaidIndex << " wave " << Progress.WaveIndex << ", next raid in " << Progress.TimeBeforeNextRaid
				<< ", next wave in " << Progress.TimeBeforeNextWave << (Progress.bRaidStarted ? ", started" : "")
				<< (Progress.bOngoingRaid ? ", on" : "") << ", " << Progress.RaidsAmount << " raids, " << Progress.WavesAmount << " waves";
	}

	std::vector<std::string> RaidLines()
	{
		return WholeGameTest::LinesWith({"Watched:"});
	}
}

// Between raids: the countdown stands where it was, and runs on once the new level's tutorial is done.
TEST_F(FWholeGameTest, ALevelLoadBetweenRaidsKeepsTheRaidsCountdown)
{
	StartGame();
	UGameInstance* GameInstance = Game->GetGameInstance();
	URaids_Subsystem* Raids = RaidsOf(*Game);
	WholeGameTest::LogRaids(GameInstance);
	PlayUntil(30.0, WholeGameTest::DoTheTutorial);
	const FRaidProgress Before(Raids);
	ASSERT_EQ(Before.RaidIndex, 0);
	ASSERT_FALSE(Before.bOngoingRaid);
	ASSERT_GT(Before.TimeBeforeNextRaid, 20.f);
	UWorld* OldWorld = World();

	Headless::FEventLog::Get().Clear();
	Game->LoadLevel(TEXT("SampleLevel"));

	EXPECT_NE(World(), OldWorld);
	EXPECT_EQ(World()->GetGameInstance(), GameInstance);
	EXPECT_EQ(RaidsOf(*Game), Raids);
	EXPECT_EQ(FRaidProgress(Raids), Before);
	// The new level's game mode and spawners took the old ones' places.
	EXPECT_EQ(Raids->GM_ref.Get(), Cast<AGameMode_Waves_CPP>(UGameplayStatics::GetGameMode(World())));
	EXPECT_EQ(RegisteredSpawners(Raids), WholeGameTest::ActorsOf<AWaveSpawner_CPP>(World()));

	// The new level's tutorial is not done yet: the countdown waits for it.
	PlayUntil(5.0);
	EXPECT_EQ(FRaidProgress(Raids), Before);
	// Then raid 0 comes when the time left before the load has run out.
	PlayUntil(60.0, WholeGameTest::DoTheTutorial, [Raids] { return Raids->ongoingRaid; });
	EXPECT_EQ(RaidLines(), std::vector<std::string>{"Watched: raid 0 starts"});
	EXPECT_NEAR(World()->GetTimeSeconds(), 5.0 + double(Before.TimeBeforeNextRaid), 0.05);
	EXPECT_EQ(Raids->raidIndex, 0);
}

// During a raid: the raid stays on with its wave count, and its next wave comes from the new level's spawners
// when the wave timer runs out.
TEST_F(FWholeGameTest, ALevelLoadDuringARaidKeepsTheRaidAndItsWaveTimer)
{
	StartGame();
	URaids_Subsystem* Raids = RaidsOf(*Game);
	WholeGameTest::LogRaids(Game->GetGameInstance());
	PlayUntil(70.0, WholeGameTest::DoTheTutorial);
	const FRaidProgress Before(Raids);
	ASSERT_TRUE(Before.bOngoingRaid);
	ASSERT_EQ(Before.RaidIndex, 0);
	ASSERT_EQ(Before.WaveIndex, 0);
	ASSERT_GT(Before.WavesAmount, 1);

	Headless::FEventLog::Get().Clear();
	Game->LoadLevel(TEXT("SampleLevel"));
	EXPECT_EQ(FRaidProgress(Raids), Before);

	// The old level's enemies went with it; the raid holds on until the next wave.
	const auto NextWaveSpawned = [Raids] { return Raids->waveIndex > 0; };
	PlayUntil(double(Before.TimeBeforeNextWave) + 1.0, nullptr, NextWaveSpawned);
	EXPECT_NEAR(World()->GetTimeSeconds(), double(Before.TimeBeforeNextWave), 0.05);
	EXPECT_TRUE(Raids->ongoingRaid);
	EXPECT_EQ(Raids->raidIndex, 0);
	int32 Spawned = 0;
	for (const AWaveSpawner_CPP* Spawner : WholeGameTest::ActorsOf<AWaveSpawner_CPP>(World()))
	{
		if (Spawner->raidIndex == 0 && Spawner->waveIndex == 1)
		{
			Spawned += Spawner->spawnedEnemies.Num();
		}
	}
	EXPECT_GT(Spawned, 0);
	EXPECT_EQ(Raids->GetRemainingEnemies(), Spawned);
	EXPECT_EQ(RaidLines(), std::vector<std::string>{});
}

// After the outcome, launching again is a new game instance with its own raids, from the opening raid on.
TEST_F(FWholeGameTest, ANewGameAfterAWinOrALossPlaysItsRaidsFromTheStart)
{
	struct FEnding
	{
		const char* Name;
		ESampleOutcome Outcome;
		std::function<void(UWorld*, double, double)> PlayFrame;
	};
	const FEnding Endings[] = {
		{"a win", ESampleOutcome::Won, QuillmoorSample::ScriptWinFrame},
		{"a loss", ESampleOutcome::Lost, QuillmoorSample::ScriptUndefendedFrame},
	};
	for (const FEnding& Ending : Endings)
	{
		SCOPED_TRACE(Ending.Name);
		StartGame();
		PlayUntil(900.0, Ending.PlayFrame, [] { return GetSampleOutcome().Outcome != ESampleOutcome::None; });
		ASSERT_EQ(GetSampleOutcome().Outcome, Ending.Outcome);
		ASSERT_NE(RaidsOf(*Game)->raidIndex, -1);

		StartGame();
		Headless::FEventLog::Get().Clear();
		const URaids_Subsystem* Raids = RaidsOf(*Game);
		WholeGameTest::LogRaids(Game->GetGameInstance());
		EXPECT_EQ(GetSampleOutcome().Outcome, ESampleOutcome::None);
		EXPECT_EQ(World()->GetTimeSeconds(), 0.0);
		EXPECT_EQ(Raids->raidIndex, -1);
		EXPECT_FALSE(Raids->raidStarted);
		EXPECT_FALSE(Raids->ongoingRaid);
		EXPECT_EQ(RegisteredSpawners(Raids), WholeGameTest::ActorsOf<AWaveSpawner_CPP>(World()));

		PlayUntil(65.0, WholeGameTest::DoTheTutorial);
		EXPECT_EQ(RaidLines(), (std::vector<std::string>{"Watched: raid -1 starts", "Watched: raid -1 is over", "Watched: raid 0 starts"}));
		EXPECT_EQ(GetSampleOutcome().Outcome, ESampleOutcome::None);
	}
}
