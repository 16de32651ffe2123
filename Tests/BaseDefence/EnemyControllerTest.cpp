/*
 * Spawns enemies, lets a wave or wandering controller possess them, and checks what possession,
 * hits, death, sensing and re-planning leave in the controller's fields and on its blackboard. The
 * base fixture here supplies the animated enemy, the one-line blackboard description and the hit;
 * the derived fixtures add a player, a navigable level or a sensing set-up. Random values are
 * scripted before possession, since the controller draws its first re-plan countdown there.
 * Handlers are reached through real damage and ticks in some tests and called directly in others,
 * where a single reaction has to be isolated.
 */
#include "EnemyFixture.h"

#include "GameFramework/PlayerController.h"
#include "NavigationSystem.h"
#include "Perception/PawnSensingComponent.h"

using namespace Headless::Testing;
using Headless::EEventKind;
using Headless::FRandomScript;
using Headless::TContentClass;

class FEnemyControllerTest : public FEnemyFixture
{
protected:
	// An enemy with both montages, hit from now on by whoever deals it damage.
	AEnemy_CPP* SpawnAnimatedEnemy(const FVector& Location = FVector::ZeroVector, float AttackRange = 0.f)
	{
		// The montage names matter: Describe prints them, and the expected blackboard lines
		// contain AM_Hit and AM_Death.
		UAnimMontage* Hit = MakeMontage(TEXT("AM_Hit"));
		UAnimMontage* Death = MakeMontage(TEXT("AM_Death"));
		return SpawnEnemy(Location, [Hit, Death, AttackRange](AEnemy_CPP* Self)
		{
			Self->hitAnim = Hit;
			Self->deathAnim = Death;
			Self->attackRange = AttackRange;
		});
	}

	// Reads the keys in a fixed order into one comparable line, flags as 0 or 1 and objects by
	// name, with "-" for an unset object, so a single comparison also catches a key that changed
	// unexpectedly.
	static FString Describe(UBlackboardComponent* BlackboardComp)
	{
		FString Text;
		for (const TCHAR* Key : {TEXT("IsDead"), TEXT("GotHit"), TEXT("HasLineOfSight")})
		{
			Text += FString::Printf(TEXT("%s=%d "), Key, BlackboardComp->GetValueAsBool(Key) ? 1 : 0);
		}
		for (const TCHAR* Key : {TEXT("Target"), TEXT("Nexus"), TEXT("HitAnim"), TEXT("DeathAnim")})
		{
			const UObject* Value = BlackboardComp->GetValueAsObject(Key);
			Text += FString::Printf(TEXT("%s=%s "), Key, Value ? *Value->GetName() : TEXT("-"));
		}
		// Each entry ends in a space, so the last one is trimmed to match the expected text.
		return Text.TrimEnd();
	}

	void Hit(AEnemy_CPP* Enemy, AActor* Attacker)
	{
		// Goes through the damage interface, so the controller learns of the hit from the enemy
		// rather than from the test.
		IDamageable::Execute_ApplyDamage(Enemy, TScriptInterface<IDamager>(Attacker), 1.f);
	}
};

// ---- Possession -----------------------------------------------------------------------------------------------

TEST_F(FEnemyControllerTest, AWaveEnemyIsToldItsAnimationsAndTheNexusAndHearsItsHitsAndDeath)
{
	Waves()->nexus = SpawnBuilding(FVector(1000.0, 0.0, 0.0), TEXT("BP_Nexus"));
	AEnemy_CPP* Enemy = SpawnAnimatedEnemy();
	// Pushed before possession, which consumes it: 16384 gives a first countdown of about 0.5,
	// hence the tolerance in the check.
	FRandomScript::Push({16384});
	AWaveEnemyController_CPP* Controller = Possess<AWaveEnemyController_CPP>(Enemy, MakeWaitTree());
	EXPECT_NEAR(Controller->timerRecomputePath, 0.5f, 1e-4f);
	EXPECT_EQ(Describe(BlackboardOf(Controller)), "IsDead=0 GotHit=0 HasLineOfSight=0 Target=- Nexus=BP_Nexus_C_0 HitAnim=AM_Hit DeathAnim=AM_Death");
	Hit(Enemy, SpawnAttacker());
	// Death comes without an attacker, so the Target expected below can only stem from the hit
	// before it.
	Enemy->healthComponent->ApplyDamageWithoutAttacker(1000.f);
	EXPECT_EQ(Describe(BlackboardOf(Controller)),
		"IsDead=1 GotHit=1 HasLineOfSight=0 Target=EnemyTestAttacker_0 Nexus=BP_Nexus_C_0 HitAnim=AM_Hit DeathAnim=AM_Death");
}

// An enemy possessed before the Nexus registers has no Nexus on its blackboard; one without a tree has no
// blackboard at all, yet hears its hits.
TEST_F(FEnemyControllerTest, WithoutANexusOrATreeTheBlackboardWritesAreSkipped)
{
	AWaveEnemyController_CPP* Early = Possess<AWaveEnemyController_CPP>(SpawnAnimatedEnemy(), MakeWaitTree());
	EXPECT_EQ(Describe(BlackboardOf(Early)), "IsDead=0 GotHit=0 HasLineOfSight=0 Target=- Nexus=- HitAnim=AM_Hit DeathAnim=AM_Death");
	AEnemy_CPP* Enemy = SpawnAnimatedEnemy();
	AWaveEnemyController_CPP* Treeless = Possess<AWaveEnemyController_CPP>(Enemy, nullptr);
	EXPECT_EQ(BlackboardOf(Treeless), nullptr);
	AEnemyTestAttacker* Attacker = SpawnAttacker();
	Hit(Enemy, Attacker);
	// With a blackboard the attacker would become the target; without one the hit passes and the
	// target stays null.
	EXPECT_EQ(Treeless->target, nullptr);
}

TEST_F(FEnemyControllerTest, AWanderingEnemyRemembersWhereItStartedAndHearsItsHitsAndDeath)
{
	// Three different coordinates, so a swapped or dropped axis in the remembered origin would
	// show.
	AEnemy_CPP* Enemy = SpawnAnimatedEnemy(FVector(300.0, -200.0, 90.0));
	AWanderingEnemyController_CPP* Controller = Possess<AWanderingEnemyController_CPP>(Enemy, MakeWaitTree());
	EXPECT_EQ(Controller->patrolOrigin, FVector(300.0, -200.0, 90.0));
	EXPECT_EQ(Describe(BlackboardOf(Controller)), "IsDead=0 GotHit=0 HasLineOfSight=0 Target=- Nexus=- HitAnim=AM_Hit DeathAnim=AM_Death");
	Hit(Enemy, SpawnAttacker());
	Enemy->healthComponent->ApplyDamageWithoutAttacker(1000.f);
	// The wandering enemy does not turn on its attacker: only sensing the player gives it a target.
	EXPECT_EQ(Describe(BlackboardOf(Controller)), "IsDead=1 GotHit=1 HasLineOfSight=0 Target=- Nexus=- HitAnim=AM_Hit DeathAnim=AM_Death");
}

// One sight set-up: the enemy's attack range, the radius configured on the sensing component, and
// the radius expected once the controller has possessed the enemy.
struct FSightCase
{
	const char* Name;
	float AttackRange;
	float SightRadius;
	float Expected;
};

class FEnemySightTest : public FEnemyControllerTest, public ::testing::WithParamInterface<FSightCase>
{
};

TEST_P(FEnemySightTest, TheSightReachesAtLeastAsFarAsTheAttack)
{
	const FSightCase& Case = GetParam();
	AWanderingEnemyController_CPP* Controller = Possess<AWanderingEnemyController_CPP>(SpawnAnimatedEnemy(FVector::ZeroVector, Case.AttackRange),
		MakeWaitTree(), [&Case](AWanderingEnemyController_CPP* Self) { Self->pawnSensing->SightRadius = Case.SightRadius; });
	// The larger of the two ranges wins: 800 against 500 gives 800, while 800 against 1000 leaves
	// 1000. The result is one of the inputs unchanged, so exact comparison works.
	EXPECT_EQ(Controller->pawnSensing->SightRadius, Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(EnemyController, FEnemySightTest, ::testing::Values(
	FSightCase{"RaisedToTheAttackRange", 800.f, 500.f, 800.f},
	FSightCase{"KeptWhenFarther", 800.f, 1000.f, 1000.f}),
	[](const ::testing::TestParamInfo<FSightCase>& Info) { return Info.param.Name; });

// ---- The wave enemy's re-planning period ----------------------------------------------------------------------

TEST_F(FEnemyControllerTest, TheReplanCountdownRestartsWholeOnceItRunsOut)
{
	AEnemy_CPP* Enemy = SpawnAnimatedEnemy();
	// The countdown starts at about 0.5, which the fixture's frame length uses up on the sixth
	// frame, not the fifth. Changing either value moves that boundary and the two tick counts with
	// it.
	FRandomScript::Push({16384});
	AWaveEnemyController_CPP* Controller = Possess<AWaveEnemyController_CPP>(Enemy, nullptr);
	Tick(5);
	EXPECT_FALSE(Controller->canRecomputePath);
	EXPECT_GT(Controller->timerRecomputePath, 0.f);
	Tick(1);
	EXPECT_TRUE(Controller->canRecomputePath);
	// Exactly 1, not 1 less the overshoot of the last frame: the time past zero is not carried
	// into the next period.
	EXPECT_EQ(Controller->timerRecomputePath, 1.f);
}

// ---- The wave enemy's target when hit -------------------------------------------------------------------------

struct FGotHitCase
{
	const char* Name;
	bool bPlayer;
	// The target before the hit and the attacker: "player", "arrow", "wall" or "" (none).
	const char* Before;
	const char* Attacker;
	// The object's name as the engine generates it, such as BP_Arrow_C_0 for the first instance of
	// the content class BP_Arrow.
	const char* ExpectedTarget;
	// Also decides the message check: a case expecting false expects the invalid-attacker message
	// as well.
	bool bGotHit;
};

class FEnemyGotHitTest : public FEnemyControllerTest, public ::testing::WithParamInterface<FGotHitCase>
{
protected:
	void SetUp() override
	{
		// Chosen ahead of the base SetUp, so that the level is set up with the controller the case
		// asks for.
		if (GetParam().bPlayer)
		{
			PlayerControllerClass = APlayerController::StaticClass();
		}
		FEnemyControllerTest::SetUp();
	}

	// The pawn is also kept in Player, so that a case naming "player" gets the possessed pawn and
	// not a second one.
	APawn* MakePlayerPawn() override { return GetParam().bPlayer ? SpawnPlayer() : nullptr; }

	AEnemyTestAttacker* SpawnPlayer()
	{
		Player = Spawn<AEnemyTestAttacker>(TContentClass<AEnemyTestAttacker>(TEXT("BP_Player")));
		return Player;
	}

	// Turns a case's word into an actor. Player and arrow are created once and reused, a wall is
	// spawned on each call, and an empty name gives null.
	AActor* Find(const std::string& Name)
	{
		if (Name == "player")
		{
			// Without a player controller no pawn exists yet, so one is spawned here that nobody
			// plays.
			return Player ? Player : SpawnPlayer();
		}
		if (Name == "arrow")
		{
			// The assignment belongs to the last branch: the first request spawns the arrow and
			// stores it, later ones return the stored one.
			return Arrow ? Arrow : Arrow = Spawn<AEnemyTestAttacker>(TContentClass<AEnemyTestAttacker>(TEXT("BP_Arrow")));
		}
		if (Name == "wall")
		{
			return SpawnBuilding(FVector(500.0, 0.0, 0.0));
		}
		return nullptr;
	}

	AEnemyTestAttacker* Player = nullptr;
	AEnemyTestAttacker* Arrow = nullptr;
};

// An enemy after the player keeps the player whoever hits it; otherwise its attacker becomes its target. Without
// a player controller there is no player pawn to keep.
TEST_P(FEnemyGotHitTest, TheAttackerBecomesTheTargetUnlessThePlayerIs)
{
	const FGotHitCase& Case = GetParam();
	AEnemy_CPP* Enemy = SpawnAnimatedEnemy();
	AWaveEnemyController_CPP* Controller = Possess<AWaveEnemyController_CPP>(Enemy, MakeWaitTree());
	if (AActor* Before = Find(Case.Before))
	{
		// The target is held twice, in the controller's field and on the blackboard; both are
		// primed here and both are checked after the hit.
		Controller->target = Before;
		BlackboardOf(Controller)->SetValueAsObject(TEXT("Target"), Before);
	}
	// Drops what possession logged, so the message check sees only what SetGotHit reports.
	ClearLog();
	Controller->SetGotHit(TScriptInterface<IDamager>(Find(Case.Attacker)), 1.f);
	const FString Expected = *FString(Case.ExpectedTarget);
	const UObject* Target = BlackboardOf(Controller)->GetValueAsObject(TEXT("Target"));
	EXPECT_EQ(Target ? Target->GetName() : FString(TEXT("-")), Expected);
	EXPECT_EQ(Controller->target ? Controller->target->GetName() : FString(TEXT("-")), Expected);
	EXPECT_EQ(BlackboardOf(Controller)->GetValueAsBool(TEXT("GotHit")), Case.bGotHit);
	// A null attacker is reported and otherwise ignored: the wall stays the target and GotHit
	// stays false.
	const FLines Messages = Case.bGotHit ? FLines{} : FLines{"Message [Red 5s] Attacker on Enemy is invalid !"};
	EXPECT_EQ(LogLines({EEventKind::Message}), WithoutMessagesInShipping(Messages));
}

// The first and fourth cases deal the same arrow hit to an enemy after the same kind of pawn; only
// the player controller differs, and the target goes from kept player to arrow.
INSTANTIATE_TEST_SUITE_P(EnemyController, FEnemyGotHitTest, ::testing::Values(
	FGotHitCase{"AfterThePlayerHitByAnArrow", true, "player", "arrow", "BP_Player_C_0", true},
	FGotHitCase{"NoTargetHitByThePlayer", true, "", "player", "BP_Player_C_0", true},
	FGotHitCase{"AfterAWallHitByAnArrow", true, "wall", "arrow", "BP_Arrow_C_0", true},
	FGotHitCase{"AfterAPawnWithoutAPlayerController", false, "player", "arrow", "BP_Arrow_C_0", true},
	FGotHitCase{"NoAttacker", true, "wall", "", "BP_Wall_C_0", false}),
	[](const ::testing::TestParamInfo<FGotHitCase>& Info) { return Info.param.Name; });

// ---- Re-planning on request -----------------------------------------------------------------------------------

class FEnemyPathTest : public FEnemyControllerTest
{
protected:
	void SetUp() override
	{
		// Play is held back until the navigation bounds stand in the level, because a path can
		// only be planned where navigation data covers the ground.
		bBeginPlayInSetUp = false;
		FEnemyControllerTest::SetUp();
		PlaceNavBounds();
		BeginPlay();
		Waves()->nexus = SpawnBuilding(FVector(600.0, 0.0, 0.0), TEXT("BP_Nexus"));
		AEnemy_CPP* Enemy = SpawnAnimatedEnemy(FVector(-600.0, 0.0, 90.0));
		// A scripted 0 leaves no countdown to wait for, so the single tick at the end of the
		// set-up already makes a re-plan due.
		FRandomScript::Push({0});
		Controller = Possess<AWaveEnemyController_CPP>(Enemy, nullptr);
		// Placed away from the Nexus, so the tests can tell the actor a path leads to from the
		// actor the controller targets.
		Goal = SpawnBuilding(FVector(-600.0, 600.0, 0.0));
		Tick(1);
	}

	// Called by name, as the content calls it.
	TArray<FVector> Recompute(AActor* Target)
	{
		using FTraits = Headless::TFunctionTraits<decltype(&AWaveEnemyController_CPP::TryRecomputePath)>;
		// The parameter block is built from the native function's signature; ProcessEvent writes
		// the return value back into it, and it is read from there afterwards.
		FTraits::FParms Parms = FTraits::MakeParms(World, UNavigationSystemV1::GetCurrent(World), Target);
		Controller->ProcessEvent(Controller->FindFunction(TEXT("TryRecomputePath")), &Parms);
		return FTraits::Result(Parms);
	}

	AWaveEnemyController_CPP* Controller = nullptr;
	AActor* Goal = nullptr;
};

TEST_F(FEnemyPathTest, ADueReplanPlansToTheGoalAndTargetsTheNexus)
{
	ASSERT_TRUE(Controller->canRecomputePath);
	const TArray<FVector> Points = Recompute(Goal);
	// A usable path has at least its start and its end.
	ASSERT_GE(Points.Num(), 2);
	EXPECT_EQ(Points, Controller->pathPoints);
	EXPECT_TRUE(Controller->isPathValid);
	EXPECT_FALSE(Controller->canRecomputePath);
	// The goal only steers the path; the controller's target becomes the Nexus even though the
	// points lead elsewhere.
	EXPECT_EQ(Controller->target, Waves()->nexus);
	// Not due: the stored points come back and nothing else changes.
	Controller->target = Goal;
	// Null is passed on purpose: a re-plan without a goal would empty the path, so getting the old
	// points back proves that none took place.
	EXPECT_EQ(Recompute(nullptr), Points);
	EXPECT_EQ(Controller->target, Goal);
}

// No goal gives no path object: the stored path is emptied and counts as invalid.
TEST_F(FEnemyPathTest, AReplanWithoutAGoalEmptiesThePath)
{
	// Fills the path first, so that emptying it is a visible change.
	Recompute(Goal);
	Controller->canRecomputePath = true;
	EXPECT_EQ(Recompute(nullptr).Num(), 0);
	EXPECT_FALSE(Controller->isPathValid);
	EXPECT_FALSE(Controller->isPathPartial);
	// The failed attempt still uses up the due re-plan, so the next one waits for the countdown.
	EXPECT_FALSE(Controller->canRecomputePath);
	EXPECT_EQ(Controller->target, Waves()->nexus);
}

TEST_F(FEnemyPathTest, AReplanWithoutAPawnKeepsThePath)
{
	const TArray<FVector> Points = Recompute(Goal);
	Controller->canRecomputePath = true;
	// Set away from the Nexus, so that a re-plan overwriting the target would be noticed.
	Controller->target = Goal;
	Controller->UnPossess();
	EXPECT_EQ(Recompute(Goal), Points);
	// Unlike the attempt without a goal, this one leaves the re-plan due.
	EXPECT_TRUE(Controller->canRecomputePath);
	EXPECT_EQ(Controller->target, Goal);
}

// ---- The wandering enemy's senses -----------------------------------------------------------------------------

class FEnemySensingTest : public FEnemyControllerTest
{
protected:
	void SetUp() override
	{
		PlayerControllerClass = APlayerController::StaticClass();
		FEnemyControllerTest::SetUp();
		Controller = Possess<AWanderingEnemyController_CPP>(SpawnAnimatedEnemy(FVector(0.0, 0.0, 90.0)), MakeWaitTree());
	}

	// Stands 400 units from the enemy along X and at the same height.
	APawn* MakePlayerPawn() override { return Spawn<AEnemyTestAttacker>(TContentClass<AEnemyTestAttacker>(TEXT("BP_Player")), FVector(400.0, 0.0, 90.0)); }

	AWanderingEnemyController_CPP* Controller = nullptr;
};

TEST_F(FEnemySensingTest, SeeingThePlayerStartsAChase)
{
	// Pawn sensing runs at intervals rather than on each frame, so several frames pass before the
	// result is read.
	Tick(10);
	EXPECT_EQ(Controller->chaseTimer, 4.f);
	EXPECT_EQ(Describe(BlackboardOf(Controller)), "IsDead=0 GotHit=0 HasLineOfSight=1 Target=BP_Player_C_0 Nexus=- HitAnim=AM_Hit DeathAnim=AM_Death");
}

TEST_F(FEnemySensingTest, HearingThePlayerCountsAsSeeingItAndOtherPawnsAreIgnored)
{
	// With the periodic updates off, the player standing nearby cannot start a chase by itself,
	// and the direct calls below are the sole cause of any change.
	Controller->pawnSensing->SetSensingUpdatesEnabled(false);
	Controller->OnPawnDetection(SpawnAttacker());
	Controller->OnPawnDetection(nullptr);
	EXPECT_EQ(Controller->chaseTimer, 0.f);
	EXPECT_FALSE(BlackboardOf(Controller)->GetValueAsBool(TEXT("HasLineOfSight")));
	// Hearing has the same outcome as sight: the chase timer at 4 and the player as target.
	Controller->OnPawnHear(PlayerController->GetPawn(), FVector::ZeroVector, 1.f);
	EXPECT_EQ(Controller->chaseTimer, 4.f);
	EXPECT_EQ(BlackboardOf(Controller)->GetValueAsObject(TEXT("Target")), PlayerController->GetPawn());
}

TEST_F(FEnemyControllerTest, WithoutAPlayerControllerNoPawnStartsAChase)
{
	AWanderingEnemyController_CPP* Controller = Possess<AWanderingEnemyController_CPP>(SpawnAnimatedEnemy(), MakeWaitTree());
	// With no player pawn to compare against, a sensed pawn must not pass for the player: the
	// timer stays at 0 and the target unset.
	Controller->OnPawnDetection(SpawnAttacker());
	EXPECT_EQ(Controller->chaseTimer, 0.f);
	EXPECT_EQ(BlackboardOf(Controller)->GetValueAsObject(TEXT("Target")), nullptr);
}
