/*
 * Checks how spawners register, choose, spawn, possess and forget enemies. Content classes with
 * fixed names stand for the Blueprints, so actor names such as BP_EnemyA_C_0 tell both the class
 * and the order of creation. Random draws are queued beforehand and used up in the order the code
 * asks for them, which lets a test prove the order of the steps as well as the choice. The event
 * log shows the order of possession, elite events and destruction; tests clear it after their
 * setup so that it holds only what the call under test caused.
 */
#include "EnemyFixture.h"

#include "BaseDefence/EnemySpawner_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "BaseDefence/WanderSpawner_CPP.h"
#include "BaseDefence/Wanderer_Subsystem.h"
#include "BaseDefence/WaveSpawner_CPP.h"
#include "Engine/GameInstance.h"

using namespace Headless::Testing;
using Headless::EEventKind;
using Headless::FRandomScript;
using Headless::TContentClass;

class FEnemySpawnerTest : public FEnemyFixture
{
protected:
	// The base SetUp comes first, and the controller classes are ready before any spawner is made,
	// since the spawners' defaults refer to them.
	void SetUp() override
	{
		FEnemyFixture::SetUp();
		WaveControllerClass = TContentClass<AWaveEnemyController_CPP>(TEXT("BP_WaveController"));
		WanderingControllerClass = TContentClass<AWanderingEnemyController_CPP>(TEXT("BP_WanderingController"));
	}

	// Gives the class a chosen letter or word instead of a running number, so that names in the
	// expected lists show which entry an enemy came from.
	UClass* EnemyClass(const TCHAR* Name)
	{
		return TContentClass<AEnemy_CPP>(*FString::Printf(TEXT("BP_Enemy%s"), Name));
	}

	// Builds one entry of a spawner's list; apart from the class and the elite flag, the
	// statistics keep their defaults.
	static FSpawnerData Entry(UClass* Class, bool bElite = false)
	{
		FSpawnerData Data;
		Data.enemy = Class;
		Data.stats.bIsElite = bElite;
		return Data;
	}

	// A spawner with a root at the location, as the level places it.
	template<typename TSpawner>
	TSpawner* SpawnSpawner(const FVector& Location, std::function<void(TSpawner*)> Content)
	{
		// NextClass starts at 0 in each test, so the first spawner's instance is BP_Spawner0_C_0,
		// the name the expected messages contain.
		TContentClass<TSpawner> SpawnerClass(*FString::Printf(TEXT("BP_Spawner%d"), NextClass++));
		// An actor without a root component has no location of its own, so the root has to be
		// added for the spawner to stand where it is placed.
		SpawnerClass.template Component<USceneComponent>(TEXT("Root")).Defaults([Content](TSpawner* Self) { Content(Self); });
		return Spawn<TSpawner>(SpawnerClass, Location);
	}

	AWaveSpawner_CPP* SpawnWaveSpawner(std::function<void(AWaveSpawner_CPP*)> Content)
	{
		// The controller is set before Content runs, so that a test can still override it, as the
		// one without a controller class does.
		return SpawnSpawner<AWaveSpawner_CPP>(FVector(300.0, 200.0, 90.0), [this, Content](AWaveSpawner_CPP* Self)
		{
			Self->controller = WaveControllerClass;
			Content(Self);
		});
	}

	// Keeps the order of the spawner's list, so comparing the result checks the order as well as
	// the members.
	static std::vector<std::string> Names(const AEnemySpawner_CPP* Spawner)
	{
		std::vector<std::string> Result;
		for (const AEnemy_CPP* Enemy : Spawner->spawnedEnemies)
		{
			Result.push_back(std::string(*Enemy->GetName()));
		}
		return Result;
	}

	// Narrows the log to possessions and elite events while keeping their order, so that one
	// comparison shows which came first.
	static FLines PossessionLines()
	{
		FLines Lines;
		for (const std::string& Line : LogLines({EEventKind::BlueprintEvent}))
		{
			if (Line.find(".ReceivePossess(") != std::string::npos || Line.find("BP_SetEliteEnemy") != std::string::npos)
			{
				Lines.push_back(Line);
			}
		}
		return Lines;
	}

	UClass* WaveControllerClass = nullptr;
	UClass* WanderingControllerClass = nullptr;
};

// ---- Registration ---------------------------------------------------------------------------------------------

class FEnemySpawnerRegistrationTest : public FEnemySpawnerTest
{
protected:
	void SetUp() override
	{
		// Holds play back so that the test can look at the subsystems before and after BeginPlay.
		bBeginPlayInSetUp = false;
		FEnemySpawnerTest::SetUp();
	}
};

TEST_F(FEnemySpawnerRegistrationTest, SpawnersRegisterOnceWithTheirSubsystemWhenPlayBegins)
{
	AWaveSpawner_CPP* Wave = SpawnWaveSpawner([](AWaveSpawner_CPP* Self) { Self->raidIndex = 2; });
	AWanderSpawner_CPP* Wander = SpawnSpawner<AWanderSpawner_CPP>(FVector::ZeroVector, [](AWanderSpawner_CPP*) {});
	URaids_Subsystem* Raids = GameInstance->GetSubsystem<URaids_Subsystem>();
	UWanderer_Subsystem* Wanderers = GameInstance->GetSubsystem<UWanderer_Subsystem>();
	ASSERT_TRUE(Raids && Wanderers);
	// Spawning alone does not register anything; the lists fill only when play begins.
	EXPECT_EQ(Raids->spawners.Num(), 0);
	BeginPlay();
	ASSERT_EQ(Raids->spawners.Num(), 1);
	EXPECT_EQ(Raids->spawners[0].Get(), Wave);
	// The raid index counts from 0, so a spawner for index 2 means three raids.
	EXPECT_EQ(Raids->raidsAmount, 3);
	ASSERT_EQ(Wanderers->spawners.Num(), 1);
	EXPECT_EQ(Wanderers->spawners[0].Get(), Wander);
}

// ---- The spawn ------------------------------------------------------------------------------------------------

// Each enemy rolls its loot inside its own spawn, so a pool draw comes after the loot draws of the enemies before
// it; the controllers' re-plan draws come once every enemy is spawned, in list order.
TEST_F(FEnemySpawnerTest, SpecificEnemiesThenPoolDrawsEachPossessedByANewControllerInListOrder)
{
	UClass* A = EnemyClass(TEXT("A"));
	UClass* B = EnemyClass(TEXT("B"));
	UClass* C = EnemyClass(TEXT("C"));
	UClass* D = EnemyClass(TEXT("D"));
	UClass* E = EnemyClass(TEXT("E"));
	// Two fixed enemies and two drawn ones make four, with the fixed ones first. The pool of three
	// is large enough to tell the first draw from the last.
	AWaveSpawner_CPP* Spawner = SpawnWaveSpawner([A, B, C, D, E](AWaveSpawner_CPP* Self)
	{
		Self->specificEnemies = {Entry(A), Entry(B)};
		Self->randomEnemies = {Entry(C), Entry(D), Entry(E)};
		Self->randomEnemiesAmount = 2;
	});
	ClearLog();
	// Loot of A and B, pool draw, loot of C, pool draw, loot of E, then the four re-plan draws.
	FRandomScript::Push({0, 10923, 0, 21845, 0, 0, 0, 32767, 0, 10923, 16384, 0, 32767, 0});
	Spawner->SpawnEnemies();
	// Nothing is left of the fourteen queued draws: two loot draws for each of four enemies, two
	// pool draws and four re-plan draws.
	EXPECT_EQ(FRandomScript::NumQueued(), 0);
	// The pool draw 0 picks the first entry, C. The draw 32767 would give index 3 of a pool of
	// three and is held to the last entry, E.
	EXPECT_EQ(Names(Spawner), (std::vector<std::string>{"BP_EnemyA_C_0", "BP_EnemyB_C_0", "BP_EnemyC_C_0", "BP_EnemyE_C_0"}));
	std::vector<int32> Bones;
	std::vector<float> Timers;
	for (AEnemy_CPP* Enemy : Spawner->spawnedEnemies)
	{
		Bones.push_back(Enemy->loot.FindRef(EResources::Res_Bone));
		Timers.push_back(Cast<AWaveEnemyController_CPP>(Enemy->GetController())->timerRecomputePath);
	}
	// Each enemy starts from one bone and adds its bonus: draws of 10923, 21845, 0 and 10923 add
	// 1, 2, 0 and 1.
	EXPECT_EQ(Bones, (std::vector<int32>{2, 3, 1, 2}));
	// The timer is the draw as a fraction of 32767: 16384 gives just over 0.5, hence the
	// tolerance, while 0 and 32767 give exactly 0 and 1.
	EXPECT_NEAR(Timers[0], 0.5f, 1e-4f);
	EXPECT_EQ(Timers[1], 0.f);
	EXPECT_EQ(Timers[2], 1.f);
	EXPECT_EQ(PossessionLines(), (FLines{"BP BP_WaveController_C_0.ReceivePossess(BP_EnemyA_C_0)", "BP BP_WaveController_C_1.ReceivePossess(BP_EnemyB_C_0)",
		"BP BP_WaveController_C_2.ReceivePossess(BP_EnemyC_C_0)", "BP BP_WaveController_C_3.ReceivePossess(BP_EnemyE_C_0)"}));
	// All of one spawner's enemies start at its root.
	EXPECT_EQ(Spawner->GetActorLocation(), FVector(300.0, 200.0, 90.0));
	for (AEnemy_CPP* Enemy : Spawner->spawnedEnemies)
	{
		EXPECT_EQ(Enemy->GetActorLocation(), FVector(300.0, 200.0, 90.0));
	}
}

TEST_F(FEnemySpawnerTest, ADrawJustUnderTheMiddleOfThreeGivesTheSecond)
{
	UClass* C = EnemyClass(TEXT("C"));
	UClass* D = EnemyClass(TEXT("D"));
	UClass* E = EnemyClass(TEXT("E"));
	AWaveSpawner_CPP* Spawner = SpawnWaveSpawner([C, D, E](AWaveSpawner_CPP* Self)
	{
		Self->randomEnemies = {Entry(C), Entry(D), Entry(E)};
		Self->randomEnemiesAmount = 1;
	});
	// 16383 / 32767 * 3 is about 1.49995, cut down to index 1, which is D. Scaling by the last
	// index, 2, would give 0.99997 and so C. The draws after this one are not scripted, as the
	// test does not look at them.
	FRandomScript::Push({16383});
	Spawner->SpawnEnemies();
	EXPECT_EQ(Names(Spawner), (std::vector<std::string>{"BP_EnemyD_C_0"}));
}

// The statistics are applied with the elite event before any controller exists; armour and speed stay the class's.
TEST_F(FEnemySpawnerTest, TheEliteHearsOfItBeforeItsControllerExists)
{
	UClass* A = EnemyClass(TEXT("A"));
	UClass* Elite = EnemyClass(TEXT("Elite"));
	AWaveSpawner_CPP* Spawner = SpawnWaveSpawner([A, Elite](AWaveSpawner_CPP* Self)
	{
		// Health and maximum health differ from each other, so that swapping them would be
		// noticed.
		FSpawnerData Strong = Entry(Elite, true);
		Strong.stats.health = 250.f;
		Strong.stats.maxHealth = 300.f;
		Strong.stats.armor = 40.f;
		Self->specificEnemies = {Entry(A), Strong};
	});
	ClearLog();
	Spawner->SpawnEnemies();
	// A stands before the elite in the list, yet the elite event precedes A's possession: all
	// enemies are spawned and given their statistics before the first controller appears.
	EXPECT_EQ(PossessionLines(), (FLines{"BP BP_EnemyElite_C_0.BP_SetEliteEnemy()", "BP BP_WaveController_C_0.ReceivePossess(BP_EnemyA_C_0)",
		"BP BP_WaveController_C_1.ReceivePossess(BP_EnemyElite_C_0)"}));
	const UStatsComponent* Stats = Spawner->spawnedEnemies[1]->Stats;
	EXPECT_EQ(Stats->GetHealth(), 250.f);
	EXPECT_EQ(Stats->GetMaxHealth(), 300.f);
	// The entry asks for 40 armour, but the spawner does not pass it on.
	EXPECT_EQ(Stats->GetArmorAmount(), 0.f);
}

TEST_F(FEnemySpawnerTest, AnUnsetOrNonEnemyEntryIsSkippedWhileTheOthersSpawn)
{
	UClass* A = EnemyClass(TEXT("A"));
	AWaveSpawner_CPP* Spawner = SpawnWaveSpawner([A](AWaveSpawner_CPP* Self)
	{
		FSpawnerData NotAnEnemy;
		// The compiler accepts any UClass here. TSubclassOf checks the parent class when it is
		// read and then gives null for a class that is not an enemy, so this entry behaves like
		// the unset one.
		NotAnEnemy.enemy = TSubclassOf<AEnemy_CPP>(AEnemyTestAttacker::StaticClass());
		Self->specificEnemies = {FSpawnerData(), NotAnEnemy, Entry(A)};
	});
	Spawner->SpawnEnemies();
	EXPECT_EQ(Names(Spawner), (std::vector<std::string>{"BP_EnemyA_C_0"}));
	// The wrong class must not be spawned at all, not merely be left out of the list.
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(World, AEnemyTestAttacker::StaticClass()), nullptr);
}

// One setting of the random pool, with the number of enemies and the messages it should lead to.
struct FAmountCase
{
	const char* Name;
	int32 Amount;
	bool bPool;
	int32 Spawned;
	FLines Messages;
};

class FEnemySpawnerAmountTest : public FEnemySpawnerTest, public ::testing::WithParamInterface<FAmountCase>
{
};

// No draw is made for an amount of 0 or below, nor from an empty pool, which is reported.
TEST_P(FEnemySpawnerAmountTest, OnlyAPositiveAmountFromAFilledPoolDraws)
{
	const FAmountCase& Case = GetParam();
	UClass* C = EnemyClass(TEXT("C"));
	AWaveSpawner_CPP* Spawner = SpawnWaveSpawner([&Case, C](AWaveSpawner_CPP* Self)
	{
		Self->randomEnemiesAmount = Case.Amount;
		if (Case.bPool)
		{
			Self->randomEnemies = {Entry(C)};
		}
	});
	ClearLog();
	FRandomScript::Push({5, 5, 5, 5, 5, 5, 5, 5});
	Spawner->SpawnEnemies();
	EXPECT_EQ(Spawner->spawnedEnemies.Num(), Case.Spawned);
	// Each spawned enemy uses four draws: one from the pool, two for its loot and one for its
	// controller's re-plan. One enemy leaves 8 - 4 = 4, and no enemy leaves all 8.
	EXPECT_EQ(FRandomScript::NumQueued(), 8 - Case.Spawned * 4);
	EXPECT_EQ(LogLines({EEventKind::Message}), WithoutMessagesInShipping(Case.Messages));
}

INSTANTIATE_TEST_SUITE_P(EnemySpawner, FEnemySpawnerAmountTest, ::testing::Values(
	FAmountCase{"MinusOne", -1, true, 0, {}},
	FAmountCase{"Zero", 0, true, 0, {}},
	FAmountCase{"One", 1, true, 1, {}},
	FAmountCase{"EmptyPool", 2, false, 0, {"Message [Red 5s] Random enemies on BP_Spawner0_C_0 are empty !"}}),
	[](const ::testing::TestParamInfo<FAmountCase>& Info) { return Info.param.Name; });

// Without a controller class the enemies are still spawned, listed and followed, only unpossessed.
TEST_F(FEnemySpawnerTest, WithoutAControllerClassTheEnemiesStandUnpossessed)
{
	UClass* A = EnemyClass(TEXT("A"));
	AWaveSpawner_CPP* Spawner = SpawnWaveSpawner([A](AWaveSpawner_CPP* Self)
	{
		// Overrides the wave controller that SpawnWaveSpawner has just set.
		Self->controller = nullptr;
		Self->specificEnemies = {Entry(A), Entry(A)};
	});
	ClearLog();
	Spawner->SpawnEnemies();
	ASSERT_EQ(Spawner->spawnedEnemies.Num(), 2);
	EXPECT_EQ(Spawner->spawnedEnemies[0]->GetController(), nullptr);
	EXPECT_EQ(LogLines({EEventKind::Message}), WithoutMessagesInShipping({"Message [Red 5s] Controller on BP_Spawner0_C_0 is invalid !"}));
	// Removal from the list hangs on the enemy's destruction and not on its controller, so it
	// works for an unpossessed enemy too.
	Spawner->spawnedEnemies[0]->Destroy();
	EXPECT_EQ(Names(Spawner), (std::vector<std::string>{"BP_EnemyA_C_1"}));
}

// ---- The list -------------------------------------------------------------------------------------------------

TEST_F(FEnemySpawnerTest, ADestroyedEnemyLeavesTheListAtOnceAndOtherActorsChangeNothing)
{
	UClass* A = EnemyClass(TEXT("A"));
	AWaveSpawner_CPP* Spawner = SpawnWaveSpawner([A](AWaveSpawner_CPP* Self) { Self->specificEnemies = {Entry(A), Entry(A), Entry(A)}; });
	Spawner->SpawnEnemies();
	Spawner->spawnedEnemies[1]->Destroy();
	EXPECT_EQ(Names(Spawner), (std::vector<std::string>{"BP_EnemyA_C_0", "BP_EnemyA_C_2"}));
	AActor* Bystander = Spawn<AActor>();
	// Calls the spawner's handler for an actor it never spawned, which must leave the list as it
	// is.
	Bystander->OnDestroyed.AddDynamic(Spawner, &AEnemySpawner_CPP::RemoveEnemy);
	Bystander->Destroy();
	EXPECT_EQ(Names(Spawner), (std::vector<std::string>{"BP_EnemyA_C_0", "BP_EnemyA_C_2"}));
}

// The wanderers die (their attached actors go) and are destroyed last to first, then a fresh set comes.
TEST_F(FEnemySpawnerTest, AWanderSpawnerReplacesItsWanderersLastToFirst)
{
	UClass* A = EnemyClass(TEXT("A"));
	AWanderSpawner_CPP* Spawner = SpawnSpawner<AWanderSpawner_CPP>(FVector::ZeroVector, [this, A](AWanderSpawner_CPP* Self)
	{
		Self->controller = WanderingControllerClass;
		Self->specificEnemies = {Entry(A), Entry(A), Entry(A)};
	});
	Spawner->SpawnEnemies();
	// The torch needs a root component, because attachment joins root components.
	UClass* TorchClass = TContentClass<AActor>(TEXT("BP_Torch")).Component<USceneComponent>(TEXT("Root"));
	// Torches are made in list order, so the torch and the wanderer of a pair carry the same
	// number in the log.
	for (AEnemy_CPP* Wanderer : Spawner->spawnedEnemies)
	{
		AActor* Torch = Spawn<AActor>(TorchClass);
		Torch->AttachToActor(Wanderer, FAttachmentTransformRules::KeepWorldTransform);
		Record(Torch->OnDestroyed, "Gone");
		Record(Wanderer->OnDestroyed, "Gone");
	}
	ClearLog();
	Spawner->SpawnEnemies();
	// The pairs go from 2 down to 0, and within a pair the torch goes first, because the death
	// that removes attached actors comes before the wanderer's own destruction.
	EXPECT_EQ(LogLines({EEventKind::Delegate}), (FLines{"Delegate Gone(BP_Torch_C_2)", "Delegate Gone(BP_EnemyA_C_2)", "Delegate Gone(BP_Torch_C_1)",
		"Delegate Gone(BP_EnemyA_C_1)", "Delegate Gone(BP_Torch_C_0)", "Delegate Gone(BP_EnemyA_C_0)"}));
	// The numbers go on from 3 to 5, which shows new actors instead of the old ones kept.
	EXPECT_EQ(Names(Spawner), (std::vector<std::string>{"BP_EnemyA_C_3", "BP_EnemyA_C_4", "BP_EnemyA_C_5"}));
	for (AEnemy_CPP* Wanderer : Spawner->spawnedEnemies)
	{
		EXPECT_TRUE(Wanderer->GetController()->IsA<AWanderingEnemyController_CPP>());
	}
}
