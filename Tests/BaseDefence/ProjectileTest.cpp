// The towers' projectiles: what an arrow hits and what it flies through, its one hit per life, its collider, and
// the life span it counts down itself.
#include "ProjectileFixture.h"

#include "Components/SphereComponent.h"
#include "Player/Quintain_Dummy.h"

using namespace Headless;
using namespace Headless::Testing;

namespace
{
	// A destroyed arrow logs these two lines in this order. The name is fixed, so they fit only
	// the first actor of a class called BP_Arrow; tests with other class names build the lines
	// from GetName.
	const std::string ArrowGone[] = {"BP BP_Arrow_C_0.ReceiveEndPlay(Destroyed)", "BP BP_Arrow_C_0.ReceiveDestroyed()"};
	const std::string LifeSpanEnded = "Message [Yellow 2s] Projectile::LifeSpanEnded => DestroyActor";

	// Each value selects a branch of SpawnTarget; a kind without a branch there would give the
	// test a null target.
	enum class ETargetKind : uint8
	{
		Enemy,
		NoTeam,
		Ally,
		WithoutHealth,
		ScriptOnlyDamageable,
		Dead,
		Invincible,
		TrainingDummy
	};

	struct FTargetCase
	{
		// Also becomes the suffix of the generated test's name, so it must be unique and made of
		// letters, digits or underscores.
		const char* Name;
		ETargetKind Kind;
		// The whole log after the test's ClearLog, in order; one line more or less fails the case.
		FLines Expected;
	};

	class FArrowTargetTest : public FProjectileFixture, public ::testing::WithParamInterface<FTargetCase>
	{
	protected:
		// Builds the target in its final state before the arrow exists. Whatever the setup logs,
		// such as the damage that kills the Dead target, is dropped by the test's ClearLog.
		AActor* SpawnTarget(ETargetKind Kind, const FVector& Location)
		{
			switch (Kind)
			{
			case ETargetKind::Enemy:
				return SpawnEnemy(ETeam::ENEMY, Location);
			case ETargetKind::NoTeam:
				return SpawnEnemy(ETeam::NONE, Location);
			case ETargetKind::Ally:
				return SpawnEnemy(ETeam::ALLY, Location);
			case ETargetKind::WithoutHealth:
				// The native class has no health component of its own, so Describe leaves the
				// health out and the expected last line is just "arrow flying".
				return Spawn<AProjectileTestTarget>(AProjectileTestTarget::StaticClass(), Location);
			case ETargetKind::ScriptOnlyDamageable:
				return SpawnScriptOnlyDamageable(Location);
			case ETargetKind::Dead:
			{
				AProjectileTestTarget* Enemy = SpawnEnemy(ETeam::ENEMY, Location);
				// 1000 damage against 100 health leaves 0, so the target is already dead when the
				// arrow arrives.
				HealthOf(Enemy)->ApplyDamageWithoutAttacker(1000.f);
				return Enemy;
			}
			case ETargetKind::Invincible:
			{
				AProjectileTestTarget* Enemy = SpawnEnemy(ETeam::ENEMY, Location);
				// The hit still reaches the native handler and uses up the arrow, but health stays
				// at 100 and OnDamage is not broadcast.
				HealthOf(Enemy)->isInvincible = true;
				return Enemy;
			}
			case ETargetKind::TrainingDummy:
				return SpawnDummy(Location);
			}
			return nullptr;
		}

		// An enemy whose damage interface lives in its Blueprint only.
		AActor* SpawnScriptOnlyDamageable(const FVector& Location)
		{
			TContentClass<AActor> Class(TEXT("BP_ScriptEnemy"));
			// Gives the actor the same collision profile as the native target's body, so what sets
			// this case apart is how it implements the damage interface.
			Class.Component<UBoxComponent>(TEXT("Body"), [](UBoxComponent* Box) { Box->SetCollisionProfileName(TEXT("Pawn"), false); });
			Class.Component<UStatsComponent>(TEXT("StatsComponent"), [](UStatsComponent* Stats) { Stats->SetMaxHealth(100.f); });
			Class.Component<UHealthComponent>(TEXT("HealthComponent"), [](UHealthComponent* Health) { Health->SetTeam(ETeam::ENEMY); });
			Class.Defaults([](AActor* Self) { HealthOf(Self)->cStats = Self->FindComponentByClass<UStatsComponent>(); });
			Class.Implements(UDamageable::StaticClass());
			// Logs a line that the case does not expect, so the test fails if the arrow ever calls
			// the script handler.
			Class.Override(TEXT("ApplyDamage"), [](AActor*, const TScriptInterface<IDamager>&, float) { LogStep("script ApplyDamage"); });
			return Spawn<AActor>(Class, Location);
		}

		// The training dummy with armour 10, as the sample level places it.
		AActor* SpawnDummy(const FVector& Location)
		{
			TContentClass<AQuintain_Dummy> Class(TEXT("BP_Dummy"));
			Class.Component<UStatsComponent>(TEXT("StatsComponent"), [](UStatsComponent* Stats)
			{
				Stats->SetMaxHealth(100.f);
				// With this armour the arrow's 10 damage becomes 9.043820, which takes the health
				// from 100 to 90.956177.
				Stats->SetArmorAmount(10.f);
			});
			Class.Defaults([](AQuintain_Dummy* Self) { HealthOf(Self)->cStats = Self->FindComponentByClass<UStatsComponent>(); });
			return Spawn<AQuintain_Dummy>(Class, Location);
		}
	};

	// Assembles the log of a hit that spends the arrow: the move, the native handler, the damage
	// lines, the arrow's end and the closing description. With an empty Damage list five lines
	// remain, which is how a dead or invincible target looks: the handler is reached but no health
	// is lost.
	FLines Hit(const char* Target, std::initializer_list<std::string> Damage, const std::string& After)
	{
		FLines Lines = {"Step arrow moved", std::string("Step native ApplyDamage on ") + Target};
		Lines.insert(Lines.end(), Damage);
		Lines.insert(Lines.end(), std::begin(ArrowGone), std::end(ArrowGone));
		Lines.push_back("Step " + After);
		return Lines;
	}

	// Built during static initialisation from ArrowGone, both directly and through Hit, so
	// ArrowGone has to stay defined above this table in the same source file.
	const FTargetCase TargetCases[] = {
		{"Enemy", ETargetKind::Enemy, Hit("BP_Enemy_C_0", {"Delegate OnDamage(BP_Arrow_C_0, 10)"}, "arrow gone, health 90.000000")},
		{"NoTeam", ETargetKind::NoTeam, Hit("BP_Enemy_C_0", {"Delegate OnDamage(BP_Arrow_C_0, 10)"}, "arrow gone, health 90.000000")},
		{"AllyIsFlownThrough", ETargetKind::Ally, {"Step arrow moved", "Step arrow flying, health 100.000000"}},
		{"NoHealthComponentIsFlownThrough", ETargetKind::WithoutHealth, {"Step arrow moved", "Step arrow flying"}},
		{"ScriptOnlyDamageableIsFlownThrough", ETargetKind::ScriptOnlyDamageable, {"Step arrow moved", "Step arrow flying, health 100.000000"}},
		{"DeadTargetSpendsTheArrow", ETargetKind::Dead, Hit("BP_Enemy_C_0", {}, "arrow gone, health 0.000000")},
		{"InvincibleTargetSpendsTheArrow", ETargetKind::Invincible, Hit("BP_Enemy_C_0", {}, "arrow gone, health 100.000000")},
		{"TrainingDummyThroughItsArmour", ETargetKind::TrainingDummy,
		 {"Step arrow moved", "Message [Purple 5s] BP_Dummy_C_0 take 9.043820 damage by BP_Arrow_C_0", ArrowGone[0], ArrowGone[1],
		  "Step arrow gone, health 90.956177"}},
	};
}

TEST_P(FArrowTargetTest, AnAllyArrowMovedOntoTheTarget)
{
	UClass* ArrowClass = MakeArrowClass(TEXT("BP_Arrow"), 3.f);
	// The arrow starts at the origin, 500 units away, so nothing overlaps until the test moves it.
	AActor* Target = SpawnTarget(GetParam().Kind, FVector(500.f, 0.f, 0.f));
	AProjectile* Arrow = Shoot(ArrowClass, ETeam::ALLY, 10.f);
	ClearLog();

	// Logged before the move because the hit happens inside SetActorLocation; the lines between
	// the two steps are therefore what the move itself caused. The world is not ticked, so the
	// life span plays no part.
	LogStep("arrow moved");
	Arrow->SetActorLocation(FVector(500.f, 0.f, 0.f));
	LogStep(Describe(Arrow, Target));

	EXPECT_EQ(LogLines(), WithoutMessagesInShipping(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(Targets, FArrowTargetTest, ::testing::ValuesIn(TargetCases),
						 [](const ::testing::TestParamInfo<FTargetCase>& Info) { return std::string(Info.param.Name); });

namespace
{
	class FProjectileTest : public FProjectileFixture
	{
	};
}

// The target boxes reach 40 units each way, covering 460 to 540 and 470 to 550 along X, so an
// arrow centred on 505 touches both in one move. The first hit destroys it, leaving the enemies at
// 90 and 100 health.
TEST_F(FProjectileTest, AnArrowOnTwoEnemiesAtOnceHurtsOnlyTheFirstInTheWorldsOrder)
{
	UClass* ArrowClass = MakeArrowClass(TEXT("BP_Arrow"), 3.f);
	// Spawned first, so it is BP_Enemy_C_0, the one the expected log names as hit.
	AProjectileTestTarget* First = SpawnEnemy(ETeam::ENEMY, FVector(500.f, 0.f, 0.f));
	AProjectileTestTarget* Second = SpawnEnemy(ETeam::ENEMY, FVector(510.f, 0.f, 0.f));
	AProjectile* Arrow = Shoot(ArrowClass, ETeam::ALLY, 10.f);
	ClearLog();

	Arrow->SetActorLocation(FVector(505.f, 0.f, 0.f));
	LogStep(Describe(Arrow, First));
	LogStep(Describe(Arrow, Second));

	EXPECT_EVENT_LOG({
		"Step native ApplyDamage on BP_Enemy_C_0",
		"Delegate OnDamage(BP_Arrow_C_0, 10)",
		ArrowGone[0],
		ArrowGone[1],
		"Step arrow gone, health 90.000000",
		"Step arrow gone, health 100.000000",
	});
}

TEST_F(FProjectileTest, AnArrowWithoutItsColliderBoxNeverHitsAndEndsWithItsLifeSpan)
{
	struct FCase
	{
		const char* What;
		// Runs on the arrow class before anything is spawned from it, and adds whatever stands in
		// for the proper collider.
		std::function<void(TContentClass<AProjectile_Arrow>&)> AddCollider;
	};
	const FCase Cases[] = {
		{"no collider", [](TContentClass<AProjectile_Arrow>&) {}},
		{"a box of another name", [](TContentClass<AProjectile_Arrow>& Class) { Class.Component<UBoxComponent>(TEXT("Hitbox")); }},
		{"a collider that is no box", [](TContentClass<AProjectile_Arrow>& Class) { Class.Component<USphereComponent>(TEXT("Collider")); }},
	};
	int32 Index = 0;
	for (const FCase& Case : Cases)
	{
		// The index gives each case a class of its own, so components added for one case do not
		// carry over to the next.
		TContentClass<AProjectile_Arrow> ArrowClass(*FString::Printf(TEXT("BP_BareArrow%d"), Index));
		Case.AddCollider(ArrowClass);
		SetLifeSpan(ArrowClass, 0.5f);
		// Enemies of earlier cases stay in the world; 1000 units between the rows keep each arrow
		// on its own enemy only.
		const FVector Location(500.f, 1000.f * float(Index), 0.f);
		AProjectileTestTarget* Enemy = SpawnEnemy(ETeam::ENEMY, Location);
		AProjectile* Arrow = Shoot(ArrowClass, ETeam::ALLY, 10.f);
		ClearLog();

		Arrow->SetActorLocation(Location);
		LogStep(Describe(Arrow, Enemy));
		// Two steps of 0.25 s reach the 0.5 s life span exactly, so the arrow ends on the second.
		Tick(2);

		const std::string ArrowName = std::string(*Arrow->GetName());
		EXPECT_EVENT_LOG({
			"Step arrow flying, health 100.000000",
			LifeSpanEnded,
			"BP " + ArrowName + ".ReceiveEndPlay(Destroyed)",
			"BP " + ArrowName + ".ReceiveDestroyed()",
		}) << Case.What;
		++Index;
	}
}

TEST_F(FProjectileTest, TheLifeSpanEndsOnTheTickWhereTheElapsedTimeReachesIt)
{
	struct FCase
	{
		const char* What;
		UClass* Class;
		float LifeSpan;
		// Full ticks survived before the one that ends the projectile. For 3 s at 0.25 s a step
		// the twelfth tick reaches the span, so 11; a span of 0 is reached on the very first tick,
		// so 0.
		int32 TicksAlive;
	};
	// Has no collider and derives from AProjectile directly, which shows that the countdown
	// belongs to the base class and not to the arrow.
	TContentClass<AProjectile> PlainClass(TEXT("BP_Plain"));
	SetLifeSpan(PlainClass, 3.f);
	const FCase Cases[] = {
		{"an arrow with the default life span", TContentClass<AProjectile_Arrow>(TEXT("BP_Arrow")), 0.f, 0},
		{"an arrow of 3 s", MakeArrowClass(TEXT("BP_LongArrow"), 3.f), 3.f, 11},
		{"a plain projectile of 3 s", PlainClass, 3.f, 11},
	};
	for (const FCase& Case : Cases)
	{
		AProjectile* Projectile = Shoot(Case.Class, ETeam::ALLY, 10.f);
		// The shooter's team and damage leave the class's life span as it is.
		EXPECT_EQ(*FindPropertyValue<float>(Projectile, TEXT("LifeSpan")), Case.LifeSpan) << Case.What;
		ClearLog();

		// Stops one tick short of the end, so the "alive" step and the single tick after it pin
		// the exact tick on which the projectile goes.
		Tick(Case.TicksAlive);
		LogStep(IsValid(Projectile) ? "alive" : "gone");
		Tick();

		const std::string Name = std::string(*Projectile->GetName());
		EXPECT_EVENT_LOG({
			"Step alive",
			LifeSpanEnded,
			"BP " + Name + ".ReceiveEndPlay(Destroyed)",
			"BP " + Name + ".ReceiveDestroyed()",
		}) << Case.What;
	}
}

// Both endings fall on the fourth tick: 4 x 0.25 s is the 1 s life span, and 4 x 100 units is the
// enemy's position. The expected log has the hit and the destruction but no life span message.
TEST_F(FProjectileTest, AnArrowThatHitsOnItsLastTickDoesNotAlsoReportItsLifeSpanEnding)
{
	// The content flies the arrow in its tick; on the tick its life span runs out it reaches the enemy.
	TContentClass<AProjectile_Arrow> ArrowClass(TEXT("BP_Arrow"));
	ArrowClass.Component<UBoxComponent>(TEXT("Collider"), [](UBoxComponent* Box) { Box->SetCollisionProfileName(TEXT("OverlapAllDynamic"), false); });
	SetLifeSpan(ArrowClass, 1.f);
	ArrowClass.Override(TEXT("ReceiveTick"), [](AProjectile_Arrow* Self, float DeltaSeconds)
	{
		// 400 units a second is 100 a tick. After three ticks the arrow is at 300, still short of
		// the enemy's box, which begins at 360; the fourth puts it at 400, inside the box.
		Self->SetActorLocation(Self->GetActorLocation() + FVector(400.f * DeltaSeconds, 0.f, 0.f));
	});
	AProjectileTestTarget* Enemy = SpawnEnemy(ETeam::ENEMY, FVector(400.f, 0.f, 0.f));
	AProjectile* Arrow = Shoot(ArrowClass, ETeam::ALLY, 10.f);
	ClearLog();

	Tick(3);
	// Taken at 0.75 s to prove that the hit comes on the last tick and no sooner.
	LogStep(Describe(Arrow, Enemy));
	Tick();
	LogStep(Describe(Arrow, Enemy));

	const std::string Flight = "BP BP_Arrow_C_0.ReceiveTick(0.25)";
	EXPECT_EVENT_LOG({
		Flight,
		Flight,
		Flight,
		"Step arrow flying, health 100.000000",
		Flight,
		"Step native ApplyDamage on BP_Enemy_C_0",
		"Delegate OnDamage(BP_Arrow_C_0, 10)",
		ArrowGone[0],
		ArrowGone[1],
		"Step arrow gone, health 90.000000",
	});
}

TEST_F(FProjectileTest, TheProjectileIsADamagerOfItsTeamThatHitsOnlyNativeDamageHandling)
{
	AProjectile* Default = Spawn<AProjectile>();
	EXPECT_EQ(IDamager::Execute_GetDamagerTeam(Default), ETeam::NONE);
	EXPECT_EQ(*FindPropertyValue<float>(Default, TEXT("DamageAmount")), 0.f);
	EXPECT_TRUE(Default->IsActorTickEnabled());

	// Gets its team and damage from the constructor alone, without Init; the life span stays at 0.
	AProjectile* Bolt = Spawn<AProjectileTestBolt>();
	EXPECT_EQ(IDamager::Execute_GetDamagerActor(Bolt), Bolt);
	EXPECT_EQ(IDamager::Execute_GetDamagerTeam(Bolt), ETeam::ENEMY);
	EXPECT_EQ(*FindPropertyValue<float>(Bolt, TEXT("DamageAmount")), 25.f);
	EXPECT_EQ(*FindPropertyValue<float>(Bolt, TEXT("LifeSpan")), 0.f);
	EXPECT_TRUE(Bolt->IsActorTickEnabled());

	// A Blueprint override of the target's damage is passed by; a script-only damageable is not hit at all.
	TContentClass<AProjectileTestTarget> OverridingClass(TEXT("BP_OverridingEnemy"));
	// Would log "script ApplyDamage" if the hit were dispatched through the Blueprint. The
	// expected log holds only the native line, so the projectile calls the native implementation
	// directly.
	OverridingClass.Override(TEXT("ApplyDamage"), [](AProjectileTestTarget*, const TScriptInterface<IDamager>&, float) { LogStep("script ApplyDamage"); });
	AProjectileTestTarget* Overriding = Spawn<AProjectileTestTarget>(OverridingClass);
	TContentClass<AActor> ScriptOnlyClass(TEXT("BP_ScriptEnemy"));
	// The interface exists only on the generated class, so the script interface made from this
	// actor holds the object but no native interface pointer.
	ScriptOnlyClass.Implements(UDamageable::StaticClass());
	ScriptOnlyClass.Override(TEXT("ApplyDamage"), [](AActor*, const TScriptInterface<IDamager>&, float) { LogStep("script ApplyDamage"); });
	AActor* ScriptOnly = Spawn<AActor>(ScriptOnlyClass);
	ClearLog();

	IDamager::Execute_ApplyDamageTo(Bolt, TScriptInterface<IDamageable>(Overriding), 5.f);
	IDamager::Execute_ApplyDamageTo(Bolt, TScriptInterface<IDamageable>(ScriptOnly), 5.f);
	// An empty target is ignored like the script-only one; of the three calls only the first
	// leaves a line in the log.
	IDamager::Execute_ApplyDamageTo(Bolt, TScriptInterface<IDamageable>(), 5.f);

	EXPECT_EVENT_LOG({"Step native ApplyDamage on BP_OverridingEnemy_C_0"});
}
