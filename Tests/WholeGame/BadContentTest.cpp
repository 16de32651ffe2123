// Content that the game code mends, each case played inside the whole sample level: the game goes on, with its
// message where the code gives one, and nothing crashes.
#include "RaidLog.h"
#include "WholeGameFixture.h"

#include "SampleFlow.h"
#include "SampleScripts.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/EnemySpawner_CPP.h"
#include "BaseDefence/Tutorial.h"
#include "BaseDefence/WanderSpawner_CPP.h"
#include "BaseDefence/WaveSpawner_CPP.h"
#include "Engine/DataTable.h"
#include "Engine/World.h"
#include "EventLogMatchers.h"
#include "Headless/ContentClass.h"
#include "Kismet/GameplayStatics.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using WholeGameTest::ActorsOf;

namespace
{
	template<typename T>
	void DestroyAll(UWorld* World)
	{
		for (T* Actor : ActorsOf<T>(World))
		{
			Actor->Destroy();
		}
	}

	void RemoveGameplayRow(UWorld* World, const TCHAR* Row)
	{
		for (ABuilder* Builder : ActorsOf<ABuilder>(World))
		{
			const_cast<UDataTable*>(Builder->GetBuildingDatas())->RemoveRow(Row);
		}
	}

	// The raids' enemies become a child of their class whose loot table is empty.
	void EmptyLootTables(UWorld* World)
	{
		TMap<UClass*, UClass*> Looted;
		const auto Without = [&Looted](TSubclassOf<AEnemy_CPP>& Enemy)
		{
			UClass* Class = Enemy.Get();
			if (!Class)
			{
				return;
			}
			if (!Looted.Contains(Class))
			{
				Headless::TContentClass<AEnemy_CPP> Child(*(Class->GetName().LeftChop(2) + TEXT("_NoLoot")), Class);
				Child.Defaults([](AEnemy_CPP* Self) { Self->availableLoot.Empty(); });
				Looted.Add(Class, Child);
			}
			Enemy = Looted[Class];
		};
		for (AWaveSpawner_CPP* Spawner : ActorsOf<AWaveSpawner_CPP>(World))
		{
			for (FSpawnerData& Entry : Spawner->specificEnemies)
			{
				Without(Entry.enemy);
			}
			for (FSpawnerData& Entry : Spawner->randomEnemies)
			{
				Without(Entry.enemy);
			}
		}
	}

	void UnsetControllerClasses(UWorld* World)
	{
		for (AWaveSpawner_CPP* Spawner : ActorsOf<AWaveSpawner_CPP>(World))
		{
			Spawner->controller = nullptr;
		}
		for (AWanderSpawner_CPP* Spawner : ActorsOf<AWanderSpawner_CPP>(World))
		{
			Spawner->controller = nullptr;
		}
	}

	std::vector<std::string> Repeated(const std::string& Line, int32 Times)
	{
		return std::vector<std::string>(size_t(Times), Line);
	}

	std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> Parts)
	{
		std::vector<std::string> Lines;
		for (const std::vector<std::string>& Part : Parts)
		{
			Lines.insert(Lines.end(), Part.begin(), Part.end());
		}
		return Lines;
	}

	struct FBadContentCase
	{
		const char* Name;
		std::function<void(UWorld*)> EditLevel;
		// The player: none, the scripted game, or the tutorial's steps alone.
		std::function<void(UWorld*, double, double)> PlayFrame;
		double Seconds;
		// The log's lines that hold these parts...
		std::vector<std::string> Parts;
		// ...are these, in this order.
		std::vector<std::string> Expected;
	};

	void PrintTo(const FBadContentCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	const FBadContentCase BadContentCases[] = {
		// Each wall preview shows the miss (the walls then cost nothing); the raid comes and is beaten all the same,
		// and the walls laid anew after it show the miss again.
		{"AMissingGameplayRow", [](UWorld* World) { RemoveGameplayRow(World, TEXT("Wall_lvl_1")); }, QuillmoorSample::ScriptWinFrame, 120.0,
			{"no gameplay row", "Watched:"},
			Concat({{"Watched: raid -1 starts", "Watched: raid -1 is over"}, Repeated("Message [Red 5s] Builder : no gameplay row Wall_lvl_1", 7),
				{"Watched: raid 0 starts", "Watched: raid 0 is over"}, Repeated("Message [Red 5s] Builder : no gameplay row Wall_lvl_1", 3)})},
		// The raid's enemies drop nothing when the player kills them, and the raid ends.
		{"AnEmptyLootTable", EmptyLootTables, QuillmoorSample::ScriptWinFrame, 120.0, {"no available loot", "Watched:"},
			{"Watched: raid -1 starts", "Watched: raid -1 is over", "Watched: raid 0 starts",
				"LogTemp Warning: BP_WaveEnemy_NoLoot_C_0 has no available loot: it drops nothing",
				"LogTemp Warning: BP_WaveEnemy_NoLoot_C_1 has no available loot: it drops nothing",
				"LogTemp Warning: BP_WaveEnemy_NoLoot_C_2 has no available loot: it drops nothing",
				"LogTemp Warning: BP_WaveEnemy_NoLoot_C_3 has no available loot: it drops nothing",
				"LogTemp Warning: BP_WaveEnemy_NoLoot_C_4 has no available loot: it drops nothing", "Watched: raid 0 is over"}},
		// Once per spawner that spawns; the enemies stand unpossessed and still count for their raid, which stays on.
		{"AnUnsetControllerClass", UnsetControllerClasses, QuillmoorSample::ScriptWinFrame, 120.0, {"is invalid", "Watched:"},
			{"Watched: raid -1 starts", "Message [Red 5s] Controller on BP_WanderSpawner_C_0 is invalid !", "Watched: raid -1 is over",
				"Watched: raid 0 starts", "Message [Red 5s] Controller on BP_OutpostWaveSpawner_C_0 is invalid !",
				"Message [Red 5s] Controller on BP_OutpostWaveSpawner_C_1 is invalid !"}},
		// Nobody plays the tutorial, and the raids run without it: raid 0 a minute after the opening raid.
		{"NoTutorialInTheLevel", DestroyAll<ATutorial>, nullptr, 65.0, {"has no tutorial", "Watched:"},
			{"Watched: raid -1 starts", "Watched: raid -1 is over",
				"LogRaids Warning: BP_GameMode_Waves_C_0 has no tutorial: the raids run without waiting for it.", "Watched: raid 0 starts"}},
		// Each raid starts and ends at once, with no victory to announce: there is no last raid.
		{"NoWaveSpawners", DestroyAll<AWaveSpawner_CPP>, WholeGameTest::DoTheTutorial, 65.0, {"Watched:"},
			{"Watched: raid -1 starts", "Watched: raid -1 is over", "Watched: raid 0 starts", "Watched: raid 0 is over"}},
	};
}

class FBadContentTest : public FWholeGameTest, public ::testing::WithParamInterface<FBadContentCase>
{
};

TEST_P(FBadContentTest, TheGameGoesOnWithItsMessage)
{
	const FBadContentCase& Case = GetParam();
	StartGame(1, Case.EditLevel);
	WholeGameTest::LogRaids(Game->GetGameInstance());
	PlayUntil(Case.Seconds, Case.PlayFrame);

	EXPECT_NEAR(World()->GetTimeSeconds(), Case.Seconds, 1e-3);
	// Neither won nor lost within the case's time: the game is still on.
	EXPECT_EQ(QuillmoorSample::GetSampleOutcome().Outcome, QuillmoorSample::ESampleOutcome::None);
	EXPECT_EQ(WholeGameTest::LinesWith(Case.Parts), Headless::Testing::WithoutMessagesInShipping(Case.Expected));
}

INSTANTIATE_TEST_SUITE_P(WholeGame, FBadContentTest, ::testing::ValuesIn(BadContentCases),
	[](const ::testing::TestParamInfo<FBadContentCase>& Info) { return std::string(Info.param.Name); });
