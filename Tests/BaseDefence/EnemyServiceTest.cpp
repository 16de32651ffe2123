/*
 * Runs one behaviour tree service at a time and checks what it leaves on the blackboard and on the
 * controller. A test gives an enemy a controller whose tree waits under that service, sets the
 * state the service reads, lets frames pass, and then compares the keys or fields. State is set
 * after Possess, because the blackboard belongs to the controller running the tree. Frames last
 * 0.1 s, so a service interval translates directly into a number of frames.
 */
#include "EnemyFixture.h"

#include "BaseDefence/ChaseCooldown_Service.h"
#include "BaseDefence/HasRange_Service.h"
#include "BaseDefence/IsBuildingOnPath_Service.h"
#include "Perception/PawnSensingComponent.h"
#include "Player/MainCharacter.h"

using namespace Headless::Testing;
using Headless::TContentClass;

namespace
{
	// Just under half a second: at 0.1 s frames the service then ticks every fifth frame, half a second apart.
	constexpr float ChaseServiceInterval = 0.45f;

	// Gives null the readable name "-", so the expected results can be plain strings and a failed
	// comparison prints names instead of pointers.
	std::string NameOf(const UObject* Object)
	{
		return Object ? std::string(*Object->GetName()) : std::string("-");
	}
}

// ---- The nearest building -------------------------------------------------------------------------------------

struct FBuildingCase
{
	const char* Name;
	// Buildings placed in this order, by name and location; "Nexus" is also the game mode's Nexus.
	std::vector<std::pair<const char*, FVector>> Buildings;
	// Names of the buildings that are dead when the service ticks.
	std::vector<const char*> Dead;
	// When true, the player is both the controller's target and the blackboard's before the
	// service ticks.
	bool bTargetsPlayer;
	const char* Expected;
	// Stands last with a default so that a case only has to mention it when the game mode is to
	// have no player character.
	bool bPlayerCharacter = true;
};

class FEnemyBuildingServiceTest : public FEnemyFixture, public ::testing::WithParamInterface<FBuildingCase>
{
protected:
	void SetUp() override
	{
		// Must be set before the base SetUp, which would otherwise begin play before the
		// navigation bounds are in the world.
		bBeginPlayInSetUp = false;
		FEnemyFixture::SetUp();
		PlaceNavBounds();
		BeginPlay();
	}
};

TEST_P(FEnemyBuildingServiceTest, TheEnemyTurnsOnTheNearestStandingBuilding)
{
	const FBuildingCase& Case = GetParam();
	for (const auto& [Name, Location] : Case.Buildings)
	{
		// The class name fixes the expected names: "Tower" becomes class BP_Tower, and its first
		// instance is BP_Tower_C_0.
		ABuilding_CPP* Building = SpawnBuilding(Location, *(FString(TEXT("BP_")) + Name));
		if (FString(Name) == TEXT("Nexus"))
		{
			Waves()->nexus = Building;
		}
		// A dead building is damaged but not removed here, so the service still meets it in the
		// world and has to pass it by on account of its health.
		for (const char* Dead : Case.Dead)
		{
			if (FString(Dead) == Name)
			{
				Building->GetHealthComponent()->ApplyDamageWithoutAttacker(1000.f);
			}
		}
	}
	AEnemy_CPP* Enemy = SpawnEnemy(FVector(0.0, 0.0, 0.0));
	AWaveEnemyController_CPP* Controller = Possess<AWaveEnemyController_CPP>(Enemy, MakeServiceTree(UIsBuildingOnPath_Service::StaticClass()));
	AMainCharacter* Player = Case.bPlayerCharacter ? Spawn<AMainCharacter>(AMainCharacter::StaticClass(), FVector(300.0, 0.0, 0.0)) : nullptr;
	Waves()->playerCharacter = Player;
	// The field and the key are set together, so the enemy is after the player whichever of the
	// two the service reads.
	if (Case.bTargetsPlayer)
	{
		Controller->target = Player;
		BlackboardOf(Controller)->SetValueAsObject(TEXT("Target"), Player);
	}
	// Ten frames, enough for a service with an interval of 0.5 s to tick.
	TickSeconds(1.0);
	// The target is held in two places, the blackboard and the controller, and both must name the
	// same actor afterwards.
	EXPECT_EQ(NameOf(BlackboardOf(Controller)->GetValueAsObject(TEXT("Target"))), Case.Expected);
	EXPECT_EQ(NameOf(Controller->target), Case.Expected);
}

// In "Nearest" the distances from the enemy are 900, 400 and 300, so the tower wins. The two equal
// walls both stand at 400, and the one placed first is chosen. The far Nexus at 400000 lies well
// outside the navigation square of half size 1000 and is still the answer, as the fallback. In
// "AfterThePlayer" a wall only 100 away does not draw the enemy off its target.
INSTANTIATE_TEST_SUITE_P(EnemyService, FEnemyBuildingServiceTest, ::testing::Values(
	FBuildingCase{"Nearest", {{"Nexus", FVector(900.0, 0.0, 0.0)}, {"Wall", FVector(0.0, 400.0, 0.0)}, {"Tower", FVector(-300.0, 0.0, 0.0)}}, {}, false,
		"BP_Tower_C_0"},
	FBuildingCase{"EqualWallsFirstInTheActorList", {{"WallB", FVector(0.0, -400.0, 0.0)}, {"WallA", FVector(400.0, 0.0, 0.0)}}, {}, false,
		"BP_WallB_C_0"},
	FBuildingCase{"OnlyTheNexus", {{"Nexus", FVector(900.0, 0.0, 0.0)}}, {}, false, "BP_Nexus_C_0"},
	FBuildingCase{"NothingWithinReachGivesTheNexus", {{"Nexus", FVector(400000.0, 0.0, 0.0)}}, {}, false, "BP_Nexus_C_0"},
	FBuildingCase{"NoBuildingNoNexus", {}, {}, false, "-"},
	FBuildingCase{"ADeadWallIsPassedBy", {{"Nexus", FVector(900.0, 0.0, 0.0)}, {"Wall", FVector(0.0, 100.0, 0.0)}}, {"Wall"}, false, "BP_Nexus_C_0"},
	FBuildingCase{"AfterThePlayer", {{"Wall", FVector(0.0, 100.0, 0.0)}}, {}, true, "MainCharacter_0"},
	// No player character and no target count as the same: the enemy is taken to be after the player.
	FBuildingCase{"NoPlayerCharacterAndNoTarget", {{"Wall", FVector(0.0, 100.0, 0.0)}}, {}, false, "-", false}),
	[](const ::testing::TestParamInfo<FBuildingCase>& Info) { return Info.param.Name; });

// Without navigation data the service leaves the target alone.
TEST_F(FEnemyFixture, WithoutNavigationTheBuildingServiceDoesNothing)
{
	SpawnBuilding(FVector(100.0, 0.0, 0.0));
	AWaveEnemyController_CPP* Controller = Possess<AWaveEnemyController_CPP>(SpawnEnemy(), MakeServiceTree(UIsBuildingOnPath_Service::StaticClass()));
	TickSeconds(1.0);
	EXPECT_EQ(Controller->target, nullptr);
}

// ---- The attack range -----------------------------------------------------------------------------------------

struct FRangeCase
{
	const char* Name;
	float Range;
	FVector TargetOffset;
	bool bExpected;
};

class FEnemyRangeServiceTest : public FEnemyFixture, public ::testing::WithParamInterface<FRangeCase>
{
};

TEST_P(FEnemyRangeServiceTest, TheTargetIsInRangeUpToTheRangeItself)
{
	const FRangeCase& Case = GetParam();
	// Away from the origin on all axes, so a distance measured from the world's origin instead of
	// from the enemy would give wrong results.
	const FVector Start(100.0, 50.0, 90.0);
	AEnemy_CPP* Enemy = SpawnEnemy(Start, [&Case](AEnemy_CPP* Self) { Self->attackRange = Case.Range; });
	AWanderingEnemyController_CPP* Controller = Possess<AWanderingEnemyController_CPP>(Enemy, MakeServiceTree(UHasRange_Service::StaticClass()));
	// Switched off so that the pawn sensing does not act on its own while the range is being
	// tested.
	Controller->pawnSensing->SetSensingUpdatesEnabled(false);
	// The key starts at the opposite of the expected value, so a service that never writes it
	// fails every case.
	BlackboardOf(Controller)->SetValueAsBool(TEXT("IsInAttackRange"), !Case.bExpected);
	BlackboardOf(Controller)->SetValueAsObject(TEXT("Target"), SpawnBuilding(Start + Case.TargetOffset));
	TickSeconds(1.0);
	EXPECT_EQ(BlackboardOf(Controller)->GetValueAsBool(TEXT("IsInAttackRange")), Case.bExpected);
}

// The limit itself counts as in range: 200 passes and 201 does not. The diagonal offset (120, 100,
// -100) has a length of about 185.5, so it is within 200. With a range of 0 the enemy reaches only
// a target at its own location.
INSTANTIATE_TEST_SUITE_P(EnemyService, FEnemyRangeServiceTest, ::testing::Values(
	FRangeCase{"AtTheRange", 200.f, FVector(0.0, 200.0, 0.0), true},
	FRangeCase{"OneUnitBeyond", 200.f, FVector(201.0, 0.0, 0.0), false},
	FRangeCase{"DiagonalWithin", 200.f, FVector(120.0, 100.0, -100.0), true},
	FRangeCase{"RangeZeroOnTheSpot", 0.f, FVector::ZeroVector, true}),
	[](const ::testing::TestParamInfo<FRangeCase>& Info) { return Info.param.Name; });

TEST_F(FEnemyFixture, WithoutATargetTheRangeIsNotWritten)
{
	// The enemy stands at the origin with a long range, so a missing target mistaken for one at
	// the origin would read as in range.
	AEnemy_CPP* Enemy = SpawnEnemy(FVector::ZeroVector, [](AEnemy_CPP* Self) { Self->attackRange = 1000.f; });
	AWaveEnemyController_CPP* Controller = Possess<AWaveEnemyController_CPP>(Enemy, MakeServiceTree(UHasRange_Service::StaticClass()));
	TickSeconds(1.0);
	EXPECT_FALSE(BlackboardOf(Controller)->GetValueAsBool(TEXT("IsInAttackRange")));
}

// ---- The chase's end ------------------------------------------------------------------------------------------

// The timer is never clamped: every tick past the end writes the loss of sight again.
TEST_F(FEnemyFixture, TheChaseEndsOnceItsTimeRunsOutAndTheTimerKeepsFalling)
{
	AWanderingEnemyController_CPP* Controller = Possess<AWanderingEnemyController_CPP>(SpawnEnemy(),
		MakeServiceTree(UChaseCooldown_Service::StaticClass(), ChaseServiceInterval));
	Controller->pawnSensing->SetSensingUpdatesEnabled(false);
	UBlackboardComponent* BlackboardComp = BlackboardOf(Controller);
	// The first frame gets the tree and its service going. After it, each block of five frames
	// holds exactly one service tick.
	Tick(1);
	// Each service tick takes 0.5 s off, so the timer goes from 0.3 to -0.2 and then to -0.7.
	Controller->chaseTimer = 0.3f;
	BlackboardComp->SetValueAsBool(TEXT("HasLineOfSight"), true);
	std::vector<std::pair<float, bool>> Seen;
	for (int32 Tick5 = 0; Tick5 < 2; ++Tick5)
	{
		Tick(5);
		Seen.emplace_back(Controller->chaseTimer, BlackboardComp->GetValueAsBool(TEXT("HasLineOfSight")));
		// Sight is restored after each reading, so the second false can only come from a second
		// write by the service.
		BlackboardComp->SetValueAsBool(TEXT("HasLineOfSight"), true);
	}
	ASSERT_EQ(Seen.size(), 2u);
	EXPECT_NEAR(Seen[0].first, -0.2f, 1e-5f);
	EXPECT_FALSE(Seen[0].second);
	EXPECT_NEAR(Seen[1].first, -0.7f, 1e-5f);
	EXPECT_FALSE(Seen[1].second);
}

TEST_F(FEnemyFixture, AChaseWithTimeLeftKeepsItsSight)
{
	AWanderingEnemyController_CPP* Controller = Possess<AWanderingEnemyController_CPP>(SpawnEnemy(),
		MakeServiceTree(UChaseCooldown_Service::StaticClass(), ChaseServiceInterval));
	Controller->pawnSensing->SetSensingUpdatesEnabled(false);
	Controller->chaseTimer = 4.f;
	BlackboardOf(Controller)->SetValueAsBool(TEXT("HasLineOfSight"), true);
	// One starting frame and five more make a single service tick: 4.0 - 0.5 = 3.5, still above
	// zero, so sight is kept.
	Tick(6);
	EXPECT_NEAR(Controller->chaseTimer, 3.5f, 1e-5f);
	EXPECT_TRUE(BlackboardOf(Controller)->GetValueAsBool(TEXT("HasLineOfSight")));
}

// The chase service serves wandering enemies only: a wave enemy's tree carrying it changes nothing.
TEST_F(FEnemyFixture, TheChaseServiceIgnoresOtherControllers)
{
	AWaveEnemyController_CPP* Controller = Possess<AWaveEnemyController_CPP>(SpawnEnemy(), MakeServiceTree(UChaseCooldown_Service::StaticClass()));
	BlackboardOf(Controller)->SetValueAsBool(TEXT("HasLineOfSight"), true);
	// Eight frames are 0.8 s, longer than the default interval of 0.5 s, so the service has had
	// its turn.
	Tick(8);
	EXPECT_TRUE(BlackboardOf(Controller)->GetValueAsBool(TEXT("HasLineOfSight")));
}
