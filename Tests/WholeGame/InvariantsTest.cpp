// The whole game's invariants: each one caught when a game's state is broken on purpose, and all of them holding
// through games played to their end.
#include "WholeGameFixture.h"

#include "SampleFlow.h"
#include "SampleInvariants.h"
#include "SampleLevel.h"
#include "SampleRandomPlayer.h"
#include "SampleScripts.h"

#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/EnemySpawner_CPP.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/Grid_CPP.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Headless/ContentClass.h"
#include "Headless/Reflection.h"
#include "Kismet/GameplayStatics.h"
#include "Player/HealthComponent.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"

#include <gmock/gmock.h>

#include <functional>

using QuillmoorSample::FSampleInvariants;
using ::testing::StartsWith;

namespace
{
	// Gives the first valid actor of the class, in the world's order, that passes Fits; an empty
	// Fits accepts any. The result is null when none matches, and the break cases dereference it
	// directly, so the level in play must hold such an actor.
	template<typename T>
	T* FindIn(UWorld* World, const std::function<bool(T*)>& Fits = {})
	{
		for (AActor* Actor : World->GetActorsOfClass(T::StaticClass()))
		{
			T* Typed = static_cast<T*>(Actor);
			if (IsValid(Typed) && (!Fits || Fits(Typed)))
			{
				return Typed;
			}
		}
		return nullptr;
	}

	// The index into the grid's flat tile array of the first tile holding Type, or INDEX_NONE when
	// there is none. The callers index with it at once, so the sample level needs a tile of that
	// type.
	int32 FindTile(AGrid_CPP* Grid, EBuildingType Type)
	{
		return Grid->isTileOccupied.IndexOfByKey(Type);
	}

	UInventoryComponent* Inventory(UWorld* World)
	{
		return FindIn<AMainCharacter>(World)->InventoryComponent;
	}

	// One way to break a running game. Break works on the live world and builds the expected
	// message from the state it finds there, so no tile number or weight is fixed in the table.
	struct FBreakCase
	{
		const char* Name;
		// Breaks the game's state and gives the start of the breach message expected.
		std::function<std::string(UWorld*)> Break;
	};

	// GoogleTest finds this by argument-dependent lookup and shows the case's name in its output
	// instead of the struct's raw bytes.
	void PrintTo(const FBreakCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	const FBreakCase BreakCases[] = {
		{"a free tile taken with no building on it", [](UWorld* World)
		{
			AGrid_CPP* Grid = FindIn<AGrid_CPP>(World);
			const int32 Tile = FindTile(Grid, EBuildingType::Build_None);
			// Written straight into the array, so no building accounts for the tile.
			Grid->isTileOccupied[Tile] = EBuildingType::Build_Wall;
			return "tiles: tile " + std::to_string(Tile) + " holds Build_Wall where the placed buildings and the start-up sweep give Build_None";
		}},
		{"a blocked tile freed", [](UWorld* World)
		{
			AGrid_CPP* Grid = FindIn<AGrid_CPP>(World);
			const int32 Tile = FindTile(Grid, EBuildingType::Build_Unvalid);
			Grid->isTileOccupied[Tile] = EBuildingType::Build_None;
			return "tiles: tile " + std::to_string(Tile) + " holds Build_None where the placed buildings and the start-up sweep give Build_Unvalid";
		}},
		{"a dead building keeping its tiles", [](UWorld* World)
		{
			AGrid_CPP* Grid = FindIn<AGrid_CPP>(World);
			ABuilding_CPP* Building = FindIn<ABuilding_CPP>(World, [Grid](ABuilding_CPP* Candidate)
			{
				// The building must be placed on this grid to hold tiles, and must have a health
				// component for the flag set next.
				return !Candidate->isPreview && Candidate->m_Grid == Grid && Candidate->GetHealthComponent();
			});
			// Setting the flag through reflection runs none of the death handling, so the grid
			// still holds the tiles of a building that now counts for nothing.
			Headless::SetPropertyValue<bool>(Building->GetHealthComponent(), TEXT("isDead"), true);
			const int32 Tile = Building->GetTilesIndexOfBuilding(Grid)[0];
			return "tiles: tile " + std::to_string(Tile) + " holds " + Headless::DescribeValue(Building->m_Type) +
				   " where the placed buildings and the start-up sweep give Build_None";
		}},
		{"a building moved onto another's tiles", [](UWorld* World)
		{
			AGrid_CPP* Grid = FindIn<AGrid_CPP>(World);
			TArray<ABuilding_CPP*> Placed;
			for (AActor* Actor : World->GetActorsOfClass(ABuilding_CPP::StaticClass()))
			{
				ABuilding_CPP* Building = static_cast<ABuilding_CPP*>(Actor);
				if (!Building->isPreview && Building->m_Grid == Grid)
				{
					Placed.Add(Building);
				}
			}
			// Only the recorded position changes; the grid's array stays as it was. The overlap
			// must be the breach reported first, ahead of the tiles that the second building no
			// longer covers. At least two placed buildings are needed.
			Placed[1]->placedTilePosition = Placed[0]->placedTilePosition;
			return "tiles: " + Headless::DescribeObject(Placed[1]) + " stands on tile " +
				   std::to_string(Placed[0]->GetTilesIndexOfBuilding(Grid)[0]) + ", which another building holds";
		}},
		{"a building's type changed behind the grid's back", [](UWorld* World)
		{
			AGrid_CPP* Grid = FindIn<AGrid_CPP>(World);
			ABuilding_CPP* Building = FindIn<ABuilding_CPP>(World, [Grid](ABuilding_CPP* Candidate)
			{
				return !Candidate->isPreview && Candidate->m_Grid == Grid;
			});
			const EBuildingType Held = Building->m_Type;
			// The new type differs from the held one in every case: a tower becomes a wall, and
			// anything else becomes a tower.
			Building->m_Type = Held == EBuildingType::Build_Tower ? EBuildingType::Build_Wall : EBuildingType::Build_Tower;
			const int32 Tile = Building->GetTilesIndexOfBuilding(Grid)[0];
			return "tiles: tile " + std::to_string(Tile) + " holds " + Headless::DescribeValue(Held) + " where the placed buildings and the start-up sweep give " +
				   Headless::DescribeValue(Building->m_Type);
		}},
		{"a count below zero", [](UWorld* World)
		{
			UInventoryComponent* Held = Inventory(World);
			Held->resources[EResources::Res_Stone] = -1;
			// With a stone weighing two, -1 stone weighs -2. The weight is wrong in sign as well,
			// yet the message expected is the one about the count, so that check has to speak
			// first.
			Held->totalWeight = -2;
			return std::string("inventory: Res_Stone count is -1");
		}},
		{"a count changed behind the inventory's back", [](UWorld* World)
		{
			UInventoryComponent* Held = Inventory(World);
			// Each acacia weighs one, so three more add 3: with a running weight of 10, the
			// message says the counts weigh 13 against 10.
			Held->resources[EResources::Res_Acacia] += 3;
			return "inventory: the counts weigh " + std::to_string(Held->totalWeight + 3) + " but the inventory's running weight is " +
				   std::to_string(Held->totalWeight);
		}},
		{"a count changed behind the inventory's back, the unit weights kept in the other order", [](UWorld* World)
		{
			UInventoryComponent* Held = Inventory(World);
			TArray<TPair<EResources, int32>> Units;
			for (const TPair<EResources, int32>& Unit : Held->resourcesWeigth)
			{
				Units.Add(Unit);
			}
			// The pairs are copied out first because Reset empties the map. Adding them back from
			// last to first keeps each kind's weight but turns the order round, so a check that
			// matched weights to counts by position would get a different sum.
			Held->resourcesWeigth.Reset();
			for (int32 Index = Units.Num() - 1; Index >= 0; --Index)
			{
				Held->resourcesWeigth.Add(Units[Index].Key, Units[Index].Value);
			}
			// A stone weighs two.
			Held->resources[EResources::Res_Stone] += 3;
			// Three stones at two each add 6, while the running weight is left alone.
			return "inventory: the counts weigh " + std::to_string(Held->totalWeight + 6) + " but the inventory's running weight is " +
				   std::to_string(Held->totalWeight);
		}},
		{"a kind dropped from the inventory", [](UWorld* World)
		{
			Inventory(World)->resources.Remove(EResources::Res_Gold);
			return std::string("inventory: 10 kinds kept, not the 11 real kinds");
		}},
		{"a spawner's list following a destroyed enemy", [](UWorld* World)
		{
			AEnemySpawner_CPP* Spawner = FindIn<AEnemySpawner_CPP>(World, [](AEnemySpawner_CPP* Candidate) { return !Candidate->spawnedEnemies.IsEmpty(); });
			AEnemy_CPP* Enemy = Spawner->spawnedEnemies[0];
			// Unbound before Destroy, which broadcasts OnDestroyed: with the handler still bound,
			// the spawner would drop the enemy from its list and there would be nothing to catch.
			Enemy->OnDestroyed.RemoveDynamic(Spawner, &AEnemySpawner_CPP::RemoveEnemy);
			Enemy->Destroy();
			return "lists: " + Headless::DescribeObject(Spawner) + " enemy 0 (" + Headless::DescribeObject(Enemy) + ") is destroyed";
		}},
		{"the game ended twice", [](UWorld* World)
		{
			AGameMode_Waves_CPP* GameMode = Cast<AGameMode_Waves_CPP>(UGameplayStatics::GetGameMode(World));
			// One call of each gives the 2 endings, 1 won and 1 lost, that the message counts.
			GameMode->BP_WinGame();
			GameMode->BP_LoseGame();
			return std::string("outcome: the game ended 2 times (1 won, 1 lost)");
		}},
	};
}


class FInvariantsTest : public FWholeGameTest
{
protected:
	// Frames until the time or the game's end, the invariants checked after every one; the first breach stops
	// the game.
	FString PlayChecked(double Seconds, const std::function<void(UWorld*, double, double)>& PlayFrame)
	{
		FString Breach;
		PlayUntil(Seconds, [&](UWorld* InWorld, double Time, double DeltaSeconds)
		{
			// The check comes before the player acts, so it sees what the previous tick left.
			// After a breach the player does nothing more, but the frame under way still ticks
			// once before Stop is asked again.
			Breach = Invariants.Check(InWorld);
			if (Breach.IsEmpty() && PlayFrame)
			{
				PlayFrame(InWorld, Time, DeltaSeconds);
			}
		}, [&Breach]()
		{
			return !Breach.IsEmpty() || QuillmoorSample::GetSampleOutcome().Outcome != QuillmoorSample::ESampleOutcome::None;
		});
		// The last tick has no PlayFrame after it, so the state it left is checked here. A breach
		// already found is returned as it was, not looked for again.
		return Breach.IsEmpty() ? Invariants.Check(World()) : Breach;
	}

	// One checker lasts the whole test, so a test that launches another game calls its StartGame
	// before checking that game.
	FSampleInvariants Invariants;
};

class FInvariantBreachParamTest : public FInvariantsTest, public ::testing::WithParamInterface<FBreakCase>
{
};

// Each invariant names itself and what broke it, on the first check after the break.
TEST_P(FInvariantBreachParamTest, IsCaughtOnTheFirstCheckAfterTheBreak)
{
	StartGame();
	PlayUntil(1.0);
	// A sound state before the break shows that the breach found afterwards comes from the break.
	ASSERT_EQ(Invariants.Check(World()), FString());
	const std::string Expected = GetParam().Break(World());
	EXPECT_THAT(std::string(*Invariants.Check(World())), StartsWith(Expected));
}

INSTANTIATE_TEST_SUITE_P(WholeGame, FInvariantBreachParamTest, ::testing::ValuesIn(BreakCases));

// A destroyed actor left in the world's list: the world never leaves one, so the test puts it there by hand.
TEST_F(FInvariantsTest, ADestroyedActorInTheWorldsListIsCaught)
{
	StartGame();
	PlayUntil(0.5);
	AActor* Gone = World()->SpawnActor<AActor>(AActor::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	Gone->Destroy();
	TArray<AActor*>& Actors = const_cast<TArray<AActor*>&>(World()->GetActors());
	// Appended last, so its index in the message is Num() - 1. GetActors gives a const list, hence
	// the cast.
	Actors.Add(Gone);
	EXPECT_THAT(std::string(*Invariants.Check(World())), StartsWith("world: actor " + std::to_string(Actors.Num() - 1) + " of the world's list ("));
	// Taken out again before TearDown quits the game.
	Actors.Pop();
}

// A list that takes in an actor destroyed earlier changes nothing the world itself keeps count of: the checks
// after the destroy found everything sound, and the next one must still look at the list.
TEST_F(FInvariantsTest, AnEnemyDestroyedEarlierPutBackInASpawnersListIsCaught)
{
	StartGame();
	PlayUntil(1.0);
	// Two enemies at least, so that one is still alive in the list after the first is destroyed.
	AEnemySpawner_CPP* Spawner = FindIn<AEnemySpawner_CPP>(World(), [](AEnemySpawner_CPP* Candidate) { return Candidate->spawnedEnemies.Num() >= 2; });
	ASSERT_NE(Spawner, nullptr);
	AEnemy_CPP* Enemy = Spawner->spawnedEnemies[0];
	Enemy->Destroy();
	// Here the spawner's handler is still bound, so destroying the enemy takes it off the list.
	ASSERT_FALSE(Spawner->spawnedEnemies.Contains(Enemy));
	ASSERT_EQ(Invariants.Check(World()), FString());
	ASSERT_EQ(Invariants.Check(World()), FString());
	// In the place of a live one, so that the list keeps its length.
	AEnemy_CPP* Live = Spawner->spawnedEnemies[0];
	Spawner->spawnedEnemies[0] = Enemy;
	EXPECT_THAT(std::string(*Invariants.Check(World())),
		StartsWith("lists: " + Headless::DescribeObject(Spawner) + " enemy 0 (" + Headless::DescribeObject(Enemy) + ") is destroyed"));
	Spawner->spawnedEnemies[0] = Live;
}

// The scripted games, won and lost, to their end, and random play over several games.
TEST_F(FInvariantsTest, HoldThroughPlayedGames)
{
	StartGame();
	// 900 seconds is only a limit. The outcome tested next shows that the game reached its end and
	// did not just run out of time.
	EXPECT_EQ(PlayChecked(900.0, &QuillmoorSample::ScriptWinFrame), FString());
	EXPECT_EQ(QuillmoorSample::GetSampleOutcome().Outcome, QuillmoorSample::ESampleOutcome::Won);
	StartGame();
	Invariants.StartGame();
	EXPECT_EQ(PlayChecked(900.0, &QuillmoorSample::ScriptUndefendedFrame), FString());
	EXPECT_EQ(QuillmoorSample::GetSampleOutcome().Outcome, QuillmoorSample::ESampleOutcome::Lost);

	QuillmoorSample::FSampleRandomPlayer Player(1);
	for (int32 Game = 0; Game < 3; ++Game)
	{
		// The games are seeded 1, 2 and 3, while the same player object goes through them all.
		StartGame(Game + 1);
		Invariants.StartGame();
		Player.StartGame();
		// Up to 200 seconds, about 12,000 frames, or until an outcome. Either way of stopping will
		// do: only a breach fails the game.
		EXPECT_EQ(PlayChecked(200.0, [&Player](UWorld* InWorld, double Time, double DeltaSeconds) { Player.PlayFrame(InWorld, Time, DeltaSeconds); }),
			FString()) << "game " << Game;
	}
}
