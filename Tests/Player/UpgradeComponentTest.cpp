// The upgrade component and its types: declared for the content, which runs the upgrades.
#include "HeadlessTest.h"

#include "Engine/DataTable.h"
#include "Player/UpgradeComponent.h"

using namespace Headless::Testing;

namespace
{
	using FUpgradeComponentTest = FWorldTest;
}

TEST_F(FUpgradeComponentTest, AFreshComponentHasNoUpgradesTheDefaultAmountsAndNoCostTables)
{
	const UUpgradeComponent* Upgrades = NewObject<UUpgradeComponent>(Spawn<AActor>());

	EXPECT_TRUE(Upgrades->PrimaryComponentTick.bCanEverTick);
	EXPECT_EQ(TArray<int32>({Upgrades->CountHealth, Upgrades->CountArmor, Upgrades->CountSpeed, Upgrades->CountDamage}), TArray<int32>({0, 0, 0, 0}));
	EXPECT_EQ(Upgrades->UpgradeHealthQt, TArray<int32>({10, 10, 10}));
	EXPECT_EQ(Upgrades->UpgradeArmorQt, TArray<int32>({10, 10, 10}));
	EXPECT_EQ(Upgrades->UpgradeSpeedQt, TArray<int32>({100, 100, 100}));
	EXPECT_EQ(Upgrades->UpgradeDamageQt, TArray<int32>({10, 10, 10}));
	for (const UDataTable* Table : {Upgrades->UpgradeHealthCost, Upgrades->UpgradeArmorCost, Upgrades->UpgradeSpeedCost, Upgrades->UpgradeDamageCost})
	{
		EXPECT_EQ(Table, nullptr);
	}
	for (const bool bMaxedOut : {Upgrades->maxedOutHealth, Upgrades->maxedOutArmor, Upgrades->maxedOutSpeed, Upgrades->maxedOutDamage})
	{
		EXPECT_FALSE(bMaxedOut);
	}
}

TEST_F(FUpgradeComponentTest, TheEnumerationsHoldOneByteInTheirOrderAndCostsAreTableRows)
{
	EXPECT_EQ(sizeof(EStatisticType), 1u);
	EXPECT_EQ(sizeof(EStatisticMessage), 1u);
	EXPECT_EQ(int32(EStatisticType::Invalid), 4);
	EXPECT_EQ(int32(EStatisticMessage::Invalid), 3);
	EXPECT_EQ(Headless::DescribeValue(EStatisticType::Damage), "Damage");
	EXPECT_EQ(Headless::DescribeValue(EStatisticMessage::NotEnoughRes), "NotEnoughRes");

	UDataTable* Costs = NewObject<UDataTable>(World);
	Costs->RowStruct = FUpgradeCost::StaticStruct();
	FUpgradeCost Cost;
	Cost.neededResources.Add(EResources::Res_Iron, 5);
	Costs->AddRow(TEXT("1"), Cost);
	const FUpgradeCost* Found = Costs->FindRow<FUpgradeCost>(TEXT("1"), TEXT("upgrade"));
	ASSERT_NE(Found, nullptr);
	EXPECT_EQ(Found->neededResources.FindRef(EResources::Res_Iron), 5);
}
