// The damageable building: its health bar follows its health, and its death raises the content's event, frees
// its tiles and removes it, with or without a bar.
#include "BuildingBaseFixture.h"

#include "BaseDefence/BuildingHealthBar_CPP.h"
#include "BaseDefence/Building_Damageable_CPP.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/ProgressBar.h"

using namespace Headless::Testing;
using Headless::TContentClass;

namespace
{
	class FDamageableBuildingTest : public FBuildingBaseFixture
	{
	protected:
		// A wall of the content, with or without its bar, standing on tiles 4 and 5 of a 3 x 3 grid.
		ABuilding_Damageable_CPP* PlaceWall(UBuildingHealthBar_CPP* Bar)
		{
			Grid = SpawnGrid(100.f, FVector2D(3.0, 3.0));
			ABuilding_Damageable_CPP* Wall = SpawnBuilding<ABuilding_Damageable_CPP>(WallClass, nullptr, 1,
				[Bar](ABuilding_Damageable_CPP* Self) { Self->healthBarWidget = Bar; });
			Wall->m_Type = EBuildingType::Build_Wall;
			PlaceOnGrid(Wall, Grid, FVector2D(1.0, 2.0), FVector2D(1.0, 1.0));
			return Wall;
		}

		static void Damage(ABuilding_CPP* Building, float Amount)
		{
			Building->GetHealthComponent()->ApplyDamage(TScriptInterface<IDamager>(), Amount);
		}

		TContentClass<ABuilding_Damageable_CPP> WallClass{TEXT("BP_Wall")};
		AGrid_CPP* Grid = nullptr;
	};
}

TEST_F(FDamageableBuildingTest, TheBarStartsFullShowsWhileDamagedAndHidesWhenFull)
{
	UBuildingHealthBar_CPP* Bar = MakeHealthBar();
	Bar->progressBar->SetPercent(0.25f);
	Bar->progressBar->SetVisibility(ESlateVisibility::Collapsed);

	ABuilding_Damageable_CPP* Wall = PlaceWall(Bar);
	EXPECT_EQ(Bar->progressBar->GetPercent(), 1.f);
	EXPECT_EQ(Bar->progressBar->GetVisibility(), ESlateVisibility::Collapsed);

	Damage(Wall, 50.f);
	EXPECT_EQ(Bar->progressBar->GetPercent(), 0.5f);
	EXPECT_EQ(Bar->progressBar->GetVisibility(), ESlateVisibility::Visible);

	Wall->GetHealthComponent()->SetHealth(100.f);
	Damage(Wall, 0.f);
	EXPECT_EQ(Bar->progressBar->GetPercent(), 1.f);
	EXPECT_EQ(Bar->progressBar->GetVisibility(), ESlateVisibility::Hidden);

	// Without a maximum the bar has no fraction to show: it stays full and hidden.
	Wall->GetHealthComponent()->SetMaxHealth(0.f);
	Wall->OnDamage(TScriptInterface<IDamager>(), 10.f);
	EXPECT_EQ(Bar->progressBar->GetPercent(), 1.f);
	EXPECT_EQ(Bar->progressBar->GetVisibility(), ESlateVisibility::Hidden);
}

TEST_F(FDamageableBuildingTest, ItsDeathRaisesTheEventFreesItsTilesAndRemovesItWithOrWithoutABar)
{
	for (const bool bWithBar : {true, false})
	{
		ABuilding_Damageable_CPP* Wall = PlaceWall(bWithBar ? MakeHealthBar() : nullptr);
		Record(Wall->GetHealthComponent()->OnDeathDelegate, "OnDeath");
		ASSERT_EQ(Grid->isTileOccupied[4], EBuildingType::Build_Wall);
		ClearLog();

		Wall->DamageSelf(1000.f);

		// The building's own handler runs first and removes it, so the release bound after it never runs.
		const std::string Name = bWithBar ? "BP_Wall_C_0" : "BP_Wall_C_1";
		EXPECT_EVENT_LOG({
			"BP " + Name + ".BP_Death()",
			"BP " + Name + ".ReceiveEndPlay(Destroyed)",
			"BP " + Name + ".ReceiveDestroyed()",
			"Delegate OnDeath()",
		});
		EXPECT_FALSE(IsValid(Wall));
		EXPECT_EQ(Grid->isTileOccupied[4], EBuildingType::Build_None) << bWithBar;
		EXPECT_EQ(Grid->isTileOccupied[5], EBuildingType::Build_None) << bWithBar;
		Grid->Destroy();
	}
}
