/*
 * Checks the enemy itself: the loot it rolls and hands over, its attack montages, outline, push,
 * death and strikes. Loot is rolled while the enemy is being spawned, so scripted draws have to be
 * queued before SpawnEnemy and class defaults have to be passed into it. The other behaviour is
 * called on the spawned enemy, partly through its interfaces, and read back from its fields, its
 * components or the event log.
 */
#include "EnemyFixture.h"

#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Player/InventoryComponent.h"

using namespace Headless::Testing;
using Headless::EEventKind;
using Headless::TContentClass;
using Headless::FRandomScript;
using FLoot = TMap<EResources, int32>;

class FEnemyTest : public FEnemyFixture
{
};

// A loot table, the two draws made on it, first the kind and then the bonus, and the loot they
// should give.
struct FLootCase
{
	const char* Name;
	FLoot Available;
	int32 KindDraw;
	int32 BonusDraw;
	FLoot Expected;
};

class FEnemyLootTest : public FEnemyTest, public ::testing::WithParamInterface<FLootCase>
{
};

TEST_P(FEnemyLootTest, TheLootIsRolledOnceAtTheStartOfPlay)
{
	const FLootCase& Case = GetParam();
	// Queued before the spawn, because that is when the roll happens; draws pushed later would
	// come too late.
	FRandomScript::Push({Case.KindDraw, Case.BonusDraw});
	AEnemy_CPP* Enemy = SpawnEnemy(FVector::ZeroVector, [&Case](AEnemy_CPP* Self) { Self->availableLoot = Case.Available; });
	EXPECT_EQ(Enemy->loot, Case.Expected);
	// Both draws have been used, one for the kind and one for the bonus.
	EXPECT_EQ(FRandomScript::NumQueued(), 0);
}

// The order matters: a TMap filled without removals is walked in the order of insertion, so stone
// is the first kind, iron the second and bone the third.
const FLoot ThreeKinds = {{EResources::Res_Stone, 5}, {EResources::Res_Iron, 2}, {EResources::Res_Bone, 1}};

INSTANTIATE_TEST_SUITE_P(Enemy, FEnemyLootTest, ::testing::Values(
	FLootCase{"BonusZero", {{EResources::Res_Stone, 5}}, 0, 0, {{EResources::Res_Stone, 5}}},
	FLootCase{"BonusBelowOne", {{EResources::Res_Stone, 5}}, 0, 10922, {{EResources::Res_Stone, 5}}},
	FLootCase{"BonusOne", {{EResources::Res_Stone, 5}}, 0, 10923, {{EResources::Res_Stone, 6}}},
	FLootCase{"BonusTwo", {{EResources::Res_Stone, 5}}, 0, 21845, {{EResources::Res_Stone, 7}}},
	FLootCase{"BonusClampedToTwo", {{EResources::Res_Stone, 5}}, 32767, 32767, {{EResources::Res_Stone, 7}}},
	FLootCase{"FirstOfThree", ThreeKinds, 10922, 0, {{EResources::Res_Stone, 5}}},
	FLootCase{"SecondOfThree", ThreeKinds, 10923, 0, {{EResources::Res_Iron, 2}}},
	FLootCase{"ThirdOfThree", ThreeKinds, 21845, 0, {{EResources::Res_Bone, 1}}},
	FLootCase{"LastDrawClampedToThird", ThreeKinds, 32767, 0, {{EResources::Res_Bone, 1}}}),
	[](const ::testing::TestParamInfo<FLootCase>& Info) { return Info.param.Name; });

TEST_F(FEnemyTest, ADefaultEnemyDropsOneBonePlusItsBonus)
{
	// With a single kind in the table, any first draw picks it. The second draw adds 1 to the one
	// bone, which makes 2.
	FRandomScript::Push({20000, 10923});
	EXPECT_EQ(SpawnEnemy()->loot, (FLoot{{EResources::Res_Bone, 2}}));
}

// The content's loot table may be empty: the enemy then draws nothing and drops nothing.
TEST_F(FEnemyTest, AnEnemyWithoutAvailableLootDrawsNothingAndGivesNothing)
{
	FRandomScript::Push({10923, 10923});
	AEnemy_CPP* Enemy = SpawnEnemy(FVector::ZeroVector, [](AEnemy_CPP* Self) { Self->availableLoot.Empty(); });
	// Both draws are still queued, so an empty table ends the roll before the first draw.
	EXPECT_EQ(FRandomScript::NumQueued(), 2);
	EXPECT_EQ(Enemy->loot.Num(), 0);
	EXPECT_EVENT_LOG_OF({EEventKind::Log}, {"LogTemp Warning: BP_Enemy0_C_0 has no available loot: it drops nothing"});
}

// The player: a character with an inventory, possessed by the first player controller.
class FEnemyLootGivingTest : public FEnemyTest
{
protected:
	void SetUp() override
	{
		// Has to be set before the base SetUp, so that the player controller exists when the tests
		// start.
		PlayerControllerClass = APlayerController::StaticClass();
		FEnemyTest::SetUp();
	}

	// The pawn carries the inventory that receives the loot. Its weight limit is set here, so the
	// amounts expected below do not depend on the component's default.
	APawn* MakePlayerPawn() override
	{
		TContentClass<ACharacter> PlayerClass(TEXT("BP_Player"));
		PlayerClass.Component<UInventoryComponent>(TEXT("Inventory"), [](UInventoryComponent* Inventory) { Inventory->maxWeight = 100; });
		return Spawn<ACharacter>(PlayerClass, FVector(500.0, 0.0, 0.0));
	}

	// FindRef gives 0 for a kind that is not in the map, so "never received" and "none left" read
	// alike.
	int32 Carried(EResources Kind) const
	{
		UInventoryComponent* Inventory = PlayerController->GetPawn()->FindComponentByClass<UInventoryComponent>();
		return Inventory->resources.FindRef(Kind);
	}
};

TEST_F(FEnemyLootGivingTest, EveryCallGivesTheSameLootAgain)
{
	// The bonus draw adds 1 to the 5 stones, so each call hands over 6.
	FRandomScript::Push({0, 10923});
	AEnemy_CPP* Enemy = SpawnEnemy(FVector::ZeroVector, [](AEnemy_CPP* Self) { Self->availableLoot = {{EResources::Res_Stone, 5}}; });
	Enemy->GiveLoot();
	EXPECT_EQ(Carried(EResources::Res_Stone), 6);
	Enemy->GiveLoot();
	EXPECT_EQ(Carried(EResources::Res_Stone), 12);
	// Giving does not use up the enemy's own loot, which is why a second call adds the full amount
	// again. A caller that wants it given once must call once.
	EXPECT_EQ(Enemy->loot, (FLoot{{EResources::Res_Stone, 6}}));
}

TEST_F(FEnemyLootGivingTest, AnEnemyWithoutLootGivesNothing)
{
	AEnemy_CPP* Enemy = SpawnEnemy(FVector::ZeroVector, [](AEnemy_CPP* Self) { Self->availableLoot.Empty(); });
	Enemy->GiveLoot();
	// Bone is what a default enemy drops, so this also shows that an emptied table does not fall
	// back to the default.
	EXPECT_EQ(Carried(EResources::Res_Bone), 0);
}

TEST_F(FEnemyTest, GiveLootWithoutAPlayerDoesNothing)
{
	SpawnEnemy()->GiveLoot();
	// The log is not cleared first, so neither the spawn nor the call may write a line or show a
	// message.
	EXPECT_EQ(LogLines({EEventKind::Log, EEventKind::Message}), FLines{});
}

TEST_F(FEnemyTest, AttackMontagesComeInTurnAndTheRotationWraps)
{
	UAnimMontage* A = MakeMontage(TEXT("AM_A"));
	UAnimMontage* B = MakeMontage(TEXT("AM_B"));
	UAnimMontage* C = MakeMontage(TEXT("AM_C"));
	AEnemy_CPP* Enemy = SpawnEnemy(FVector::ZeroVector, [A, B, C](AEnemy_CPP* Self) { Self->attackAnims = {A, B, C}; });
	TArray<UAnimMontage*> Given;
	// One call more than there are montages, so the last one has to wrap round to the first.
	for (int32 Call = 0; Call < 4; ++Call)
	{
		Given.Add(Enemy->GetAttackAnimation());
	}
	EXPECT_EQ(Given, (TArray<UAnimMontage*>{A, B, C, A}));
	// The index names the montage for the next call: after A, B, C and A again it points at B.
	EXPECT_EQ(Enemy->attackIndex, 1);
	// An index that the content set past the montages starts over at the first.
	Enemy->attackIndex = 7;
	EXPECT_EQ(Enemy->GetAttackAnimation(), A);
	EXPECT_EQ(Enemy->attackIndex, 1);
}

TEST_F(FEnemyTest, AnEnemyWithoutAttackMontagesGivesNone)
{
	AEnemy_CPP* Enemy = SpawnEnemy();
	// A leftover index with no montages must neither be used to read the empty array nor survive
	// the call: it goes back to 0.
	Enemy->attackIndex = 3;
	EXPECT_EQ(Enemy->GetAttackAnimation(), nullptr);
	EXPECT_EQ(Enemy->attackIndex, 0);
}

TEST_F(FEnemyTest, TheOutlineOnlyChangesTheStencilValue)
{
	AEnemy_CPP* Enemy = SpawnEnemy();
	IOutlinable::Execute_SetOutlineActive(Enemy, true);
	EXPECT_EQ(Enemy->GetMesh()->CustomDepthStencilValue, 50);
	IOutlinable::Execute_SetOutlineActive(Enemy, false);
	EXPECT_EQ(Enemy->GetMesh()->CustomDepthStencilValue, 0);
	// Custom depth stays on while the outline is off; only the stencil value, 50 or 0, tells the
	// two states apart.
	EXPECT_TRUE(Enemy->GetMesh()->bRenderCustomDepth);
}

// Where the pusher stands relative to the enemy, if there is one, and the velocity the push should
// leave.
struct FPushCase
{
	const char* Name;
	FVector PusherOffset;
	bool bPusher;
	FVector ExpectedVelocity;
};

class FEnemyPushTest : public FEnemyTest, public ::testing::WithParamInterface<FPushCase>
{
};

// The push is a change of velocity away from the pusher, the vertical part included.
TEST_P(FEnemyPushTest, APushChangesTheVelocityAwayFromThePusher)
{
	const FPushCase& Case = GetParam();
	const FVector Start(100.0, 100.0, 100.0);
	AEnemy_CPP* Enemy = SpawnEnemy(Start);
	AActor* Pusher = Case.bPusher ? SpawnAttacker(Start + Case.PusherOffset) : nullptr;
	IPushable::Execute_Push(Enemy, Pusher, 1000.f);
	// The velocity is read after a frame, once the movement component has had an update to take up
	// the push.
	Tick(1);
	EXPECT_TRUE(Enemy->GetCharacterMovement()->Velocity.Equals(Case.ExpectedVelocity, 1e-3)) << *Enemy->GetCharacterMovement()->Velocity.ToString();
}

// The offset (-300, 0, -400) is 500 long, so the direction away from the pusher is (0.6, 0, 0.8),
// and a strength of 1000 gives (600, 0, 800). A pusher on the very spot gives no direction, and a
// missing one gives no push, so both leave the enemy at rest.
INSTANTIATE_TEST_SUITE_P(Enemy, FEnemyPushTest, ::testing::Values(
	FPushCase{"AwayAndUp", FVector(-300.0, 0.0, -400.0), true, FVector(600.0, 0.0, 800.0)},
	FPushCase{"PusherOnTheEnemy", FVector::ZeroVector, true, FVector::ZeroVector},
	FPushCase{"NoPusher", FVector::ZeroVector, false, FVector::ZeroVector}),
	[](const ::testing::TestParamInfo<FPushCase>& Info) { return Info.param.Name; });

TEST_F(FEnemyTest, DeathDestroysOnlyTheActorsAttachedDirectly)
{
	AEnemy_CPP* Enemy = SpawnEnemy();
	AActor* Weapon = Spawn<AActor>(TContentClass<AActor>(TEXT("BP_Weapon")).Component<USceneComponent>(TEXT("Root")));
	AActor* Gem = Spawn<AActor>(TContentClass<AActor>(TEXT("BP_Gem")).Component<USceneComponent>(TEXT("Root")));
	AActor* Bystander = Spawn<AActor>(TContentClass<AActor>(TEXT("BP_Bystander")).Component<USceneComponent>(TEXT("Root")));
	Weapon->AttachToActor(Enemy, FAttachmentTransformRules::KeepWorldTransform);
	// The gem hangs on the weapon and only through it on the enemy, which makes it the indirect
	// attachment that has to survive.
	Gem->AttachToActor(Weapon, FAttachmentTransformRules::KeepWorldTransform);
	Record(Weapon->OnDestroyed, "WeaponDestroyed");
	Record(Gem->OnDestroyed, "GemDestroyed");
	Record(Bystander->OnDestroyed, "BystanderDestroyed");
	ClearLog();
	Enemy->healthComponent->ApplyDamageWithoutAttacker(1000.f);
	EXPECT_EVENT_LOG_OF({EEventKind::Delegate}, {"Delegate WeaponDestroyed(BP_Weapon_C_0)"});
	// Dying does not remove the enemy itself; it stays in the world after its health is gone.
	EXPECT_TRUE(IsValid(Enemy));
	EXPECT_TRUE(IsValid(Gem));
}

struct FStrikeCase
{
	const char* Name;
	// 0: a damageable target, 1: none, 2: a destroyed one, 3: an actor that cannot be damaged.
	int32 TargetKind;
	FLines Expected;
};

// Runs the same strike against each kind of target and compares the damage lines in the log.
class FEnemyStrikeTest : public FEnemyTest, public ::testing::WithParamInterface<FStrikeCase>
{
};

// The content's attack reaches the target through the damage interfaces; a target that is gone or cannot be
// damaged takes nothing.
TEST_P(FEnemyStrikeTest, AnAttackHitsOnlyADamageableTarget)
{
	AEnemy_CPP* Enemy = SpawnEnemy();
	UObject* Target = nullptr;
	if (GetParam().TargetKind == 0 || GetParam().TargetKind == 2)
	{
		Target = Spawn<AEnemyTestTarget>(AEnemyTestTarget::StaticClass());
	}
	else if (GetParam().TargetKind == 3)
	{
		Target = Spawn<AActor>();
	}
	// The pointer is kept after the destruction, so the strike gets a target that is no longer
	// null but already gone.
	if (GetParam().TargetKind == 2)
	{
		Cast<AActor>(Target)->Destroy();
	}
	IDamager::Execute_ApplyDamageTo(Enemy, TScriptInterface<IDamageable>(Target), 12.f);
	// The log line names target, amount and attacker, so a hit shows that all three arrived; for
	// the other kinds the list must be empty.
	EXPECT_EQ(LogLines({EEventKind::Game}), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Enemy, FEnemyStrikeTest, ::testing::Values(
	FStrikeCase{"Damageable", 0, {"EnemyTestTarget_0 takes 12.0 from BP_Enemy0_C_0"}},
	FStrikeCase{"NoTarget", 1, {}},
	FStrikeCase{"DestroyedTarget", 2, {}},
	FStrikeCase{"NotDamageable", 3, {}}),
	[](const ::testing::TestParamInfo<FStrikeCase>& Info) { return Info.param.Name; });
