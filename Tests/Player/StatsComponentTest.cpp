/*
 * Checks how the stats component takes in new values: which fields a bulk SetStats leaves alone,
 * how health follows a change of maximum, and when the speed reaches the owner's movement. Each
 * component is created directly on a spawned actor, so it starts from its default values.
 */
#include "HeadlessTest.h"

#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Player/StatsComponent.h"

using namespace Headless::Testing;

namespace
{
	using FStatsComponentTest = FWorldTest;
}

TEST_F(FStatsComponentTest, SetStatsKeepsTheComponentsOwnArmourAndSpeed)
{
	UStatsComponent* Stats = NewObject<UStatsComponent>(Spawn<AActor>());
	Stats->SetArmorAmount(5.f);
	FStatsData Data;
	Data.health = 40.f;
	Data.maxHealth = 250.f;
	Data.attackDamage = 17.f;
	Data.armor = 50.f;
	Data.maxSpeed = 9.f;
	Data.bIsElite = true;
	Data.attackSpeed = 2.f;

	Stats->SetStats(Data);

	EXPECT_EQ(Stats->GetHealth(), 40.f);
	EXPECT_EQ(Stats->GetMaxHealth(), 250.f);
	EXPECT_EQ(Stats->GetAttackDamage(), 17.f);
	EXPECT_TRUE(Stats->GetIsElite());
	EXPECT_EQ(Stats->GetAttackSpeedCustom(), 2.f);
	// Armour stays at the 5 set before, not the 50 in the data, and the speed at its default of 1,
	// not 9.
	EXPECT_EQ(Stats->GetArmorAmount(), 5.f);
	EXPECT_EQ(Stats->GetMaxSpeedCustom(), 1.f);
}

TEST_F(FStatsComponentTest, SetMaxHealthMovesHealthByTheSameAmountUnclamped)
{
	struct FCase
	{
		float Health;
		float NewMax;
		float ExpectedHealth;
	};
	// The maximum starts at 100, and health moves by the difference: 100 - 20 = 80, 30 + 50 = 80,
	// and 10 - 100 = -90, which is not raised to 0.
	const FCase Cases[] = {{100.f, 80.f, 80.f}, {30.f, 150.f, 80.f}, {10.f, 0.f, -90.f}};
	for (const FCase& Case : Cases)
	{
		UStatsComponent* Stats = NewObject<UStatsComponent>(Spawn<AActor>());
		Stats->SetHealth(Case.Health);
		Stats->SetMaxHealth(Case.NewMax);
		EXPECT_EQ(Stats->GetMaxHealth(), Case.NewMax);
		EXPECT_EQ(Stats->GetHealth(), Case.ExpectedHealth);
	}
}

TEST_F(FStatsComponentTest, MaxSpeedDrivesACharacterOwnersWalkSpeedOnly)
{
	ACharacter* Character = Spawn<ACharacter>();
	UStatsComponent* CharacterStats = NewObject<UStatsComponent>(Character);
	UStatsComponent* ActorStats = NewObject<UStatsComponent>(Spawn<AActor>());

	CharacterStats->SetMaxSpeedCustom(450.f);
	// A plain actor has no character movement to drive; the value must still be stored.
	ActorStats->SetMaxSpeedCustom(450.f);

	EXPECT_EQ(Character->GetCharacterMovement()->MaxWalkSpeed, 450.f);
	EXPECT_EQ(CharacterStats->GetMaxSpeedCustom(), 450.f);
	EXPECT_EQ(ActorStats->GetMaxSpeedCustom(), 450.f);
}
