// The upgrade component and its types: declared for the content, which runs the upgrades.
#include "HeadlessTest.h"

#include "Engine/DataTable.h"
#include "Player/UpgradeComponent.h"

using namespace Headless::Testing;

namespace
{
	using FUpgradeComponentTest = FWorldTest;
}

TEST_F(FUpgradeComponentTest, TheEnumerationsHoldOneByteInTheirOrderAndCostsAreTableRows)
{
	EXPECT_EQ(sizeof(EStatisticType), 1u);
	EXPECT_EQ(sizeof(EStatisticMessage), 1u);
	// The numbers pin the order: an entry inserted ahead of Invalid would shift it and fail here.
	EXPECT_EQ(int32(EStatisticType::Invalid), 4);
	EXPECT_EQ(int32(EStatisticMessage::Invalid), 3);
	EXPECT_EQ(Headless::DescribeValue(EStatisticType::Damage), "Damage");
	EXPECT_EQ(Headless::DescribeValue(EStatisticMessage::NotEnoughRes), "NotEnoughRes");

	UDataTable* Costs = NewObject<UDataTable>(World);
	// The row struct must be set before AddRow, as it tells the table how to lay out and copy a
	// row.
	Costs->RowStruct = FUpgradeCost::StaticStruct();
	FUpgradeCost Cost;
	Cost.neededResources.Add(EResources::Res_Iron, 5);
	Costs->AddRow(TEXT("1"), Cost);
	const FUpgradeCost* Found = Costs->FindRow<FUpgradeCost>(TEXT("1"), TEXT("upgrade"));
	// FindRow returns null for a row that is not found, so the test must stop here before reading
	// through the pointer.
	ASSERT_NE(Found, nullptr);
	EXPECT_EQ(Found->neededResources.FindRef(EResources::Res_Iron), 5);
}
