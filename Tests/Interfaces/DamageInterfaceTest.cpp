// The road a hit travels: attacker ApplyDamageTo, target ApplyDamage, health component, listeners.
#include "DamageTestTypes.h"

#include "Headless/ContentClass.h"
#include "HeadlessTest.h"
#include "Player/HealthComponent.h"
#include "Player/StatsComponent.h"

using namespace Headless::Testing;

namespace
{
	// Builds the two ends of a hit. Delegates are recorded per target as it is spawned, so a
	// broadcast shows up in the log as a "Delegate ..." line.
	class FDamageInterfaceTest : public FWorldTest
	{
	protected:
		ADamageTestAttacker* SpawnAttacker(ETeam Team)
		{
			ADamageTestAttacker* Attacker = Spawn<ADamageTestAttacker>();
			Attacker->AttackerTeam = Team;
			return Attacker;
		}

		ADamageTestTarget* SpawnTarget(ETeam Team, float Armor = 0.f)
		{
			ADamageTestTarget* Target = Spawn<ADamageTestTarget>();
			Target->HealthComponent->SetTeam(Team);
			Target->StatsComponent->SetArmorAmount(Armor);
			Record(Target->HealthComponent->OnDamageDelegate, "OnDamage");
			Record(Target->HealthComponent->OnDeathDelegate, "OnDeath");
			return Target;
		}

		// Goes through the Execute_ entry point instead of calling the native method, so content
		// overrides take part. Target may implement IDamageable in script only: the wrapper then
		// still carries the object, though its native interface pointer is null.
		static void Hit(UObject* Attacker, UObject* Target, float Damage)
		{
			IDamager::Execute_ApplyDamageTo(Attacker, TScriptInterface<IDamageable>(Target), Damage);
		}
	};
}

TEST_F(FDamageInterfaceTest, AHitReachesTheTargetsListenersWithTheArmourReducedDamage)
{
	ADamageTestAttacker* Attacker = SpawnAttacker(ETeam::ENEMY);
	ADamageTestTarget* Target = SpawnTarget(ETeam::ALLY, 10.f);
	ClearLog();

	Hit(Attacker, Target, 10.f);

	// Armour 10 turns the 10 damage into about 9.04382, and listeners get that reduced figure, not
	// the raw one. OnDeath is recorded as well, so its absence here shows that the hit did not
	// kill.
	EXPECT_EVENT_LOG({"Delegate OnDamage(DamageTestAttacker_0, 9.04382)"});
	EXPECT_FLOAT_EQ(Target->HealthComponent->GetHealth(), 100.f - 9.043821f);
}

// Only equality of the teams matters, and NONE is a team like the others: NONE against NONE leaves
// 100 health, while NONE against ALLY takes the full 10 and leaves 90, since these targets have no
// armour.
TEST_F(FDamageInterfaceTest, AHitCountsExactlyWhenTheTeamsDiffer)
{
	struct FCase
	{
		ETeam Attacker;
		ETeam Target;
		bool bCounts;
	};
	const FCase Cases[] = {
		{ETeam::NONE, ETeam::NONE, false},
		{ETeam::NONE, ETeam::ALLY, true},
		{ETeam::NONE, ETeam::ENEMY, true},
		{ETeam::ALLY, ETeam::ALLY, false},
		{ETeam::ENEMY, ETeam::ALLY, true},
		{ETeam::ENEMY, ETeam::ENEMY, false},
	};
	for (const FCase& Case : Cases)
	{
		// A fresh target for each row keeps the damage of one case out of the next, so the
		// expected health is 90 or 100 throughout.
		ADamageTestTarget* Target = SpawnTarget(Case.Target);
		Hit(SpawnAttacker(Case.Attacker), Target, 10.f);
		EXPECT_EQ(Target->HealthComponent->GetHealth(), Case.bCounts ? 90.f : 100.f)
			<< "attacker " << int(Case.Attacker) << " target " << int(Case.Target);
	}
}

// The target is a plain AActor whose content class adds the interface, so no native implementation
// exists to call. GetInterfaceAddress returns null for it, yet the hit still reaches the script
// override with the attacker and the unreduced 12.5.
TEST_F(FDamageInterfaceTest, AScriptOnlyDamageableReceivesHitsThroughTheEntryPoint)
{
	Headless::TContentClass<AActor> ScriptTarget(TEXT("BP_ScriptTarget"));
	ScriptTarget.Implements(UDamageable::StaticClass())
		.Override(TEXT("ApplyDamage"), [](AActor* Self, const TScriptInterface<IDamager>& Damager, float Damage)
		{
			LogStep(std::string(*Self->GetName()) + " hit by " + std::string(*Damager.GetObject()->GetName()) + " for " + Headless::DescribeFloat(Damage, true));
		});
	AActor* Target = Spawn<AActor>(ScriptTarget);
	ADamageTestAttacker* Attacker = SpawnAttacker(ETeam::ENEMY);
	ClearLog();

	Hit(Attacker, Target, 12.5f);

	EXPECT_EQ(Target->GetInterfaceAddress(UDamageable::StaticClass()), nullptr);
	EXPECT_EVENT_LOG({"Step BP_ScriptTarget_C_0 hit by DamageTestAttacker_0 for 12.5"});
}

// The native field says ENEMY and the content override says ALLY. Against an ALLY target the
// native answer would let the hit count and leave 90 health; the 100 shows that the damage path
// asks for the team through the entry point.
TEST_F(FDamageInterfaceTest, AContentOverrideOfANativeImplementerWins)
{
	Headless::TContentClass<ADamageTestAttacker> Traitor(TEXT("BP_Traitor"));
	Traitor.Override(TEXT("GetDamagerTeam"), [](ADamageTestAttacker*) { return ETeam::ALLY; });
	ADamageTestAttacker* Attacker = Spawn<ADamageTestAttacker>(Traitor);
	Attacker->AttackerTeam = ETeam::ENEMY;
	ADamageTestTarget* Target = SpawnTarget(ETeam::ALLY);

	Hit(Attacker, Target, 10.f);

	EXPECT_EQ(IDamager::Execute_GetDamagerTeam(Attacker), ETeam::ALLY);
	EXPECT_EQ(Target->HealthComponent->GetHealth(), 100.f);
}

TEST_F(FDamageInterfaceTest, AnImplementerThatOverridesNothingAnswersTheDefaults)
{
	ADamageTestBare* Bare = Spawn<ADamageTestBare>();
	Headless::TContentClass<AActor> ScriptOnly(TEXT("BP_ScriptOnly"));
	ScriptOnly.Implements(UDamageable::StaticClass());
	AActor* ScriptActor = Spawn<AActor>(ScriptOnly);

	EXPECT_EQ(IDamageable::Execute_GetDamageableTeam(Bare), ETeam::NONE);
	EXPECT_EQ(IDamageable::Execute_GetDamageableActor(Bare), nullptr);
	EXPECT_EQ(IDamager::Execute_GetDamagerTeam(Bare), ETeam::NONE);
	EXPECT_EQ(IDamageable::Execute_GetDamageableTeam(ScriptActor), ETeam::NONE);
	EXPECT_EQ(IDamageable::Execute_GetDamageableActor(ScriptActor), nullptr);
	// There is no result to compare: the test only needs this call to return for an object without
	// an override.
	IDamageable::Execute_Death(ScriptActor);
}

// Both actors are ALLY, a pairing in which a hit would not count, and the push still arrives with
// its force unchanged. The target's OnDamage is recorded too, so the single expected line also
// proves that a push deals no damage.
TEST_F(FDamageInterfaceTest, APushTravelsApartFromDamageWithoutTeams)
{
	ADamageTestAttacker* Attacker = SpawnAttacker(ETeam::ALLY);
	ADamageTestTarget* Target = SpawnTarget(ETeam::ALLY);
	ClearLog();

	IPushable::Execute_Push(Target, Attacker, 250.f);

	EXPECT_EVENT_LOG({"Pushed DamageTestTarget_0 by DamageTestAttacker_0 250"});
}

using FDamageInterfaceDeathTest = FDamageInterfaceTest;

// The entry point checks the object before it dispatches: null fails the first check, and a plain
// actor without the interface fails the second. The alias gives the suite a name ending in
// DeathTest, which GoogleTest runs ahead of other suites.
TEST_F(FDamageInterfaceDeathTest, AnEntryPointWithANullOrForeignObjectIsFatal)
{
	AActor* Plain = Spawn<AActor>();
	EXPECT_FATAL(IDamageable::Execute_ApplyDamage(nullptr, TScriptInterface<IDamager>(), 1.f), "null object");
	EXPECT_FATAL(IDamageable::Execute_ApplyDamage(Plain, TScriptInterface<IDamager>(), 1.f), "ImplementsInterface");
}
