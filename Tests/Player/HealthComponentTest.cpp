/*
 * Checks how a health component turns hits into health, broadcasts and death. The fixture joins an
 * owner with health and statistics, an attacker of another team and a listener that logs each
 * broadcast with the health and death state at that moment. A test sets the statistics, applies
 * damage and compares the log, so the order of health change, broadcast and death mark is checked
 * as well as the values. Further tests cover the setters, missing statistics and what begin play
 * does.
 */
#include "HealthTestTypes.h"

#include "HeadlessTest.h"
#include "Player/HealthComponent.h"
#include "Player/MainCharacter.h"
#include "Player/PlayerHealthComponent.h"
#include "Player/StatsComponent.h"

using namespace Headless::Testing;

namespace
{
	class FHealthComponentTest : public FWorldTest
	{
	protected:
		void SetUp() override
		{
			FWorldTest::SetUp();
			Owner = Spawn<AHealthTestOwner>();
			Health = Owner->HealthComponent;
			Stats = Owner->StatsComponent;
			// The attacker's team is ENEMY by default, so hits land unless a test changes one of
			// the two teams.
			Health->SetTeam(ETeam::ALLY);
			Attacker = Spawn<AHealthTestAttacker>();
			Listener = NewObject<UHealthTestListener>();
			Listener->Watch(Health);
			// Comes last, so that nothing logged while spawning reaches the first comparison.
			ClearLog();
		}

		void Hit(float Damage) { Health->ApplyDamage(TScriptInterface<IDamager>(Attacker), Damage); }

		AHealthTestOwner* Owner = nullptr;
		UHealthComponent* Health = nullptr;
		UStatsComponent* Stats = nullptr;
		AHealthTestAttacker* Attacker = nullptr;
		UHealthTestListener* Listener = nullptr;
	};
}

TEST_F(FHealthComponentTest, ArmourTakesOnePercentOfWhatIsLeftPerPoint)
{
	struct FCase
	{
		float Armor;
		float Damage;
		const char* Taken;
		const char* Left;
	};
	// The armour factor is computed in double and the damage narrowed once; the listeners get the reduced damage.
	const FCase Cases[] = {
		{0.f, 10.f, "10", "90"},
		{10.f, 10.f, "9.04382", "90.95618"},
		{100.f, 10.f, "3.6603234", "96.339676"},
		{-10.f, 10.f, "11.057274", "88.942726"},
	};
	for (const FCase& Case : Cases)
	{
		// Puts the health back to 100 first, so what is left in a row is 100 minus that row's
		// damage.
		Health->ResetHealth();
		Stats->SetArmorAmount(Case.Armor);
		ClearLog();
		Hit(Case.Damage);
		EXPECT_EVENT_LOG_OF({Headless::EEventKind::Game}, {"Damaged " + std::string(Case.Taken) + " by HealthTestAttacker_0, health " + Case.Left + ", alive"}) << "armour " << Case.Armor;
	}
}

TEST_F(FHealthComponentTest, TheKillingHitIsBroadcastAtZeroHealthBeforeDeathIsMarked)
{
	Stats->SetHealth(10.f);

	Hit(10.f);

	// Health is lowered first, then the damage is broadcast, then death is marked and broadcast. A
	// damage listener that asks whether this hit killed must look at the health, as the owner
	// still counts as alive.
	EXPECT_EVENT_LOG({
		"Damaged 10 by HealthTestAttacker_0, health 0, alive",
		"Died, health 0, dead",
	});
	EXPECT_TRUE(Health->GetIsDead());
}

TEST_F(FHealthComponentTest, OverkillStopsAtZeroButBroadcastsTheWholeDamage)
{
	Stats->SetHealth(5.f);

	Hit(30.f);

	// The listeners get 30, although just 5 points were left to lose.
	EXPECT_EVENT_LOG({
		"Damaged 30 by HealthTestAttacker_0, health 0, alive",
		"Died, health 0, dead",
	});
}

TEST_F(FHealthComponentTest, NegativeDamageHealsUpToTheMaximumAndIsStillBroadcast)
{
	Stats->SetHealth(95.f);

	// 95 + 20 would be 115, which is cut to the maximum of 100. The broadcast keeps the full -20.
	Hit(-20.f);

	EXPECT_EVENT_LOG({"Damaged -20 by HealthTestAttacker_0, health 100, alive"});
}

TEST_F(FHealthComponentTest, SameTeamInvincibleAndDeadOwnersIgnoreHits)
{
	Attacker->AttackerTeam = ETeam::ALLY;
	Hit(10.f);
	Attacker->AttackerTeam = ETeam::ENEMY;
	Health->isInvincible = true;
	Hit(10.f);
	Health->isInvincible = false;
	EXPECT_EVENT_LOG({});
	EXPECT_EQ(Health->GetHealth(), 100.f);

	Health->ApplyDamageWithoutAttacker(1000.f);
	ClearLog();
	// Negative damage would heal a living owner. A dead one ignores it, so its health stays at 0.
	Hit(-50.f);

	EXPECT_EVENT_LOG({});
	EXPECT_EQ(Health->GetHealth(), 0.f);
}

TEST_F(FHealthComponentTest, AnAttackerThatIsNoDamagerCountsAsEnvironmental)
{
	AActor* Rock = Spawn<AActor>();
	ClearLog();

	// The interface wrapper carries the rock as its object but no IDamager, so the hit has no team
	// to read and yet the broadcast names the rock.
	Health->ApplyDamage(TScriptInterface<IDamager>(Rock), 10.f);
	Health->ApplyDamage(TScriptInterface<IDamager>(), 10.f);
	// A hit without a damager counts as team NONE. With the owner on that team too, the third hit
	// is ignored as a same-team one and the log ends at 80.
	Health->SetTeam(ETeam::NONE);
	Health->ApplyDamage(TScriptInterface<IDamager>(), 10.f);

	EXPECT_EVENT_LOG({
		"Damaged 10 by Actor_0, health 90, alive",
		"Damaged 10 by None, health 80, alive",
	});
}

TEST_F(FHealthComponentTest, DamageWithoutAttackerKillsAgainWithoutADamageBroadcast)
{
	Health->ApplyDamageWithoutAttacker(150.f);
	// This path does not ask whether the owner is already dead, so a listener to the death
	// broadcast must cope with being called again.
	Health->ApplyDamageWithoutAttacker(1.f);

	EXPECT_EVENT_LOG({
		"Died, health 0, dead",
		"Died, health 0, dead",
	});
}

TEST_F(FHealthComponentTest, SettersClampWithoutTouchingDeath)
{
	struct FCase
	{
		float StartHealth;
		float NewMax;
		float Max;
		float Health;
	};
	// Health moves by the same amount as the maximum: 80 of 100 with a new maximum of 150 becomes
	// 80 + 50 = 130. A negative maximum becomes 0 and takes the health with it.
	const FCase MaxCases[] = {{80.f, 150.f, 150.f, 130.f}, {100.f, -5.f, 0.f, 0.f}, {100.f, 60.f, 60.f, 60.f}};
	for (const FCase& Case : MaxCases)
	{
		// The maximum goes back to 100 before the health is set, as the second case leaves it at
		// 0.
		Stats->SetMaxHealth(100.f);
		Stats->SetHealth(Case.StartHealth);
		Health->SetMaxHealth(Case.NewMax);
		EXPECT_EQ(Health->GetMaxHealth(), Case.Max) << "new max " << Case.NewMax;
		EXPECT_EQ(Health->GetHealth(), Case.Health) << "new max " << Case.NewMax;
	}

	Stats->SetMaxHealth(100.f);
	Health->SetHealth(500.f);
	EXPECT_EQ(Health->GetHealth(), 100.f);
	Health->SetHealth(-3.f);
	EXPECT_EQ(Health->GetHealth(), 0.f);
	// Health set to 0 by a setter is not a death: the mark and the broadcasts belong to the damage
	// functions.
	EXPECT_FALSE(Health->GetIsDead());
	EXPECT_EVENT_LOG({});
}

TEST_F(FHealthComponentTest, RatioAndGettersWithoutStatisticsOrMaximum)
{
	Stats->SetHealth(25.f);
	EXPECT_FLOAT_EQ(Health->GetHealthRatio(), 0.25f);

	// A maximum of 0 gives a ratio of 0 instead of a division by zero.
	Health->SetMaxHealth(0.f);
	EXPECT_EQ(Health->GetHealthRatio(), 0.f);

	// Without statistics the getters answer -1, which no clamped health can be, and damage does
	// nothing.
	Health->cStats = nullptr;
	EXPECT_EQ(Health->GetHealth(), -1.f);
	EXPECT_EQ(Health->GetMaxHealth(), -1.f);
	EXPECT_EQ(Health->GetHealthRatio(), -1.f);
	Hit(10.f);
	Health->ApplyDamageWithoutAttacker(10.f);
	EXPECT_EVENT_LOG({});
}

TEST_F(FHealthComponentTest, BeginPlayStartsAtFullHealthAndAlive)
{
	Headless::TContentClass<AHealthTestOwner> Wounded(TEXT("BP_Wounded"));
	// The class default of 12 would survive the spawn if begin play did not fill the health up.
	Wounded.Defaults([](AHealthTestOwner* Self) { Self->StatsComponent->SetHealth(12.f); });

	AHealthTestOwner* Fresh = Spawn<AHealthTestOwner>(Wounded);

	EXPECT_EQ(Fresh->HealthComponent->GetHealth(), 100.f);
	EXPECT_FALSE(Fresh->HealthComponent->GetIsDead());
}

TEST_F(FHealthComponentTest, ResetHealthRevivesAtFullHealth)
{
	Hit(500.f);
	Health->ResetHealth();

	EXPECT_EQ(Health->GetHealth(), 100.f);
	EXPECT_FALSE(Health->GetIsDead());
}

TEST_F(FHealthComponentTest, APlayerCharactersHealthFindsItsStatisticsItselfOtherOwnersDoNot)
{
	Headless::TContentClass<AMainCharacter> WoundedPlayer(TEXT("BP_WoundedPlayer"));
	WoundedPlayer.Defaults([](AMainCharacter* Self) { Self->StatsComponent->SetHealth(12.f); });
	Headless::TContentClass<AHealthTestOwner> Unwired(TEXT("BP_Unwired"));
	Unwired.Defaults([](AHealthTestOwner* Self) { Self->HealthComponent->cStats = nullptr; });

	// The character's components begin play before it wires them: full health shows the component found them.
	AMainCharacter* Player = Spawn<AMainCharacter>(WoundedPlayer);
	AHealthTestOwner* Other = Spawn<AHealthTestOwner>(Unwired);

	EXPECT_EQ(Player->GetHealthComponent()->cStats, Player->StatsComponent);
	EXPECT_EQ(Player->GetHealthComponent()->GetHealth(), 100.f);
	// Stays null because such an owner has to set the link itself.
	EXPECT_EQ(Other->HealthComponent->cStats, nullptr);
}
