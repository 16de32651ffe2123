// The builder's start-up, building mode and its modes: the building list from the table, opening and closing
// with the grid, the menu and the workbench range, the selection, the preview following the grid under the cursor,
// and the building picked under the cursor in Destroy and Upgrade modes.
#include "BuilderFixture.h"
#include "FlowReflection.h"

using namespace Headless;
using namespace Headless::Testing;

namespace
{
	// EXPECT_EVENT_LOG_OF compares just the kinds it is given. With this pair the BP_ events and
	// the on-screen messages drop out, so a test that cares about them must use the other pair or
	// the full EXPECT_EVENT_LOG.
	const std::initializer_list<EEventKind> GameAndDelegates = {EEventKind::Game, EEventKind::Delegate};
	const std::initializer_list<EEventKind> GameAndMessages = {EEventKind::Game, EEventKind::Message};

	// The describe helpers turn state into one line of text, so a step logged with LogStep sits
	// among the recorded events and the expected list checks both the state and its place in the
	// order.
	class FBuilderModeTest : public FBuilderFixture
	{
	protected:
		// What the player sees of building mode: the grid, the menu and its buttons, the cursor.
		std::string DescribeMode() const
		{
			std::string Text = "mode " + Headless::DescribeValue(Builder->buildingMode) + ", grid " + (Grid->gridMesh->IsVisible() ? "shown" : "hidden") +
				", menu " + (Menu->IsVisible() ? "shown" : "hidden") + ", buttons";
			// One " on" or " off" for each child in panel order, so "on off off" means that only
			// the first button answers.
			for (UWidget* Button : Menu->buttonsPanel->GetAllChildren())
			{
				Text += Button->GetIsEnabled() ? " on" : " off";
			}
			Text += ", previews " + std::to_string(Builder->buildingPreviewList.Num());
			Text += ", index " + std::to_string(Builder->currentBuildingIndex);
			// The controller is read without a null check, so this is only for tests that keep
			// bWithPlayerController on.
			Text += std::string(", cursor ") + (PlayerController->bShowMouseCursor ? "shown" : "hidden");
			return Text;
		}

		// The flags are printed only when set: a missing "preview" or "colliding" in an expected
		// line is itself a check that the flag is off.
		static std::string DescribePreview(const ABuilding_CPP* Preview)
		{
			if (!Preview)
			{
				return "none";
			}
			return std::string(*Preview->GetName()) + " at " + std::string(*Preview->GetActorLocation().ToString()) + " level " +
				std::to_string(Preview->level) + (Preview->isPreview ? " preview" : "") +
				(Preview->GetActorEnableCollision() ? " colliding" : "") + " cost " + Headless::DescribeValue(Preview->ressources);
		}

		// The buttons that the workbench range switches: all but the first.
		void SetButtons(bool bEnabled)
		{
			// Starts at 1 because child 0, the workbench's button, stays usable out of range.
			for (int32 Index = 1; Index < Menu->buttonsPanel->GetChildrenCount(); ++Index)
			{
				Menu->buttonsPanel->GetChildAt(Index)->SetIsEnabled(bEnabled);
			}
		}
	};
}

// The list follows the order of the AddBuildingRow calls in MakeTables and holds each class's
// default object, not a spawned building. The later tests count on these indices: 0 workbench, 1
// tower, 2 wall.
TEST_F(FBuilderModeTest, BeginPlayListsTheTableInOrderAddsTheMenuHiddenAndFindsTheLevelsActors)
{
	StartLevel();

	// An ASSERT, since the lines below index the list and must not run on a shorter one.
	ASSERT_EQ(Builder->buildingList.Num(), 3);
	EXPECT_EQ(Builder->buildingList[0].Get(), WorkbenchClass->GetDefaultObject());
	EXPECT_EQ(Builder->buildingList[1].Get(), TowerClass->GetDefaultObject());
	EXPECT_EQ(Builder->buildingList[2].Get(), WallClass->GetDefaultObject());
	// Being in the viewport and being visible are separate: the widget is added once at start-up,
	// and opening the mode only shows it.
	EXPECT_TRUE(Menu->IsInViewport());
	EXPECT_FALSE(Menu->IsVisible());
	EXPECT_EQ(Builder->player, Player);
	EXPECT_EQ(Builder->gameMode, GameMode);
	EXPECT_EQ(FlowTest::ReflectedObject(Builder, TEXT("grid")), Grid);
	EXPECT_EQ(Builder->buildingMode, EBuildingMode::None);
}

TEST_F(FBuilderModeTest, WithoutABuildingsTableOrWithABadRowTheMenuStaysOutAndTheGameModeIsLeftUnset)
{
	// The second row names no class: the wall behind it is not listed either.
	UDataTable* BadTable = MakeTable<FBuildings_DT>(TEXT("DT_BadBuildings"));
	AddBuildingRow(BadTable, TEXT("Workbench"), EBuildingType::Build_WorkBench, WorkbenchClass);
	AddBuildingRow(BadTable, TEXT("Tower"), EBuildingType::Build_Tower, nullptr);
	AddBuildingRow(BadTable, TEXT("Wall"), EBuildingType::Build_Wall, WallClass);
	// Both extra builders are spawned before StartLevel, so their start-up runs with the level's,
	// next to the fixture's own builder.
	ABuilder* WithoutTable = SpawnBuilder(nullptr, BuildingDatas);
	ABuilder* WithBadRow = SpawnBuilder(BadTable, BuildingDatas);
	// It gets a menu of its own: the shared one is added to the viewport by the fixture's builder,
	// which would hide that this builder never added its menu.
	SetObjectProperty(WithBadRow, TEXT("building_UI"), MakeMenu());
	StartLevel();

	// The player and the grid are found even without a table; the menu and the game mode are what
	// a failed listing leaves out.
	EXPECT_EQ(WithoutTable->player, Player);
	EXPECT_EQ(FlowTest::ReflectedObject(WithoutTable, TEXT("grid")), Grid);
	EXPECT_TRUE(WithoutTable->buildingList.IsEmpty());
	EXPECT_EQ(WithoutTable->gameMode, nullptr);
	// The row before the bad one stays listed, so a failed listing leaves a partial list, not an
	// empty one.
	ASSERT_EQ(WithBadRow->buildingList.Num(), 1);
	EXPECT_EQ(WithBadRow->buildingList[0].Get(), WorkbenchClass->GetDefaultObject());
	EXPECT_FALSE(WithBadRow->building_UI->IsInViewport());
	EXPECT_EQ(WithBadRow->gameMode, nullptr);
}

TEST_F(FBuilderModeTest, OpeningAndClosingFlipTheGridAndMenuAroundThePreviewInOrder)
{
	StartLevel();
	// Recording starts after StartLevel has cleared the log, so the expected events begin with the
	// first flip.
	RecordBuilder();
	// The aim is at GetTileWorldPos, the tile's low corner: -500 + 2 * 100 = -300 and -500 + 3 *
	// 100 = -200. A new preview stands at this raw hit until a tick snaps it to the tile.
	AimAtTile(FVector2D(2.0, 3.0));
	LogStep(DescribeMode());

	Builder->FlipFlopBuildingMode();
	LogStep(DescribeMode());
	LogStep(DescribePreview(OnlyPreview()));
	// Kept from before the close, as the builder's list is empty afterwards and could not show
	// that the actor was destroyed.
	ABuilding_CPP* Preview = OnlyPreview();
	// A second open changes nothing.
	Call(TEXT("OpenBuildingMode"));
	Builder->FlipFlopBuildingMode();
	LogStep(DescribeMode());

	EXPECT_EVENT_LOG({
		"Step mode None, grid hidden, menu hidden, buttons on on on, previews 0, index 0, cursor hidden",
		"Delegate onBuildingUIVisible()",
		"Delegate onBuildingOpen()",
		"BP BP_Workbench_C_0.ReceiveBeginPlay()",
		"BP Builder_0.BP_UpdateUI()",
		"BP Builder_0.BP_OpenBuildingMode()",
		"Step mode Build, grid shown, menu shown, buttons on on on, previews 1, index 0, cursor shown",
		// At the Visibility hit on the grid, where the cursor points.
		"Step BP_Workbench_C_0 at X=-300.000 Y=-200.000 Z=0.500 level 1 preview cost {Res_Acacia: 2}",
		"Delegate onBuildingUIHidden()",
		"BP BP_Workbench_C_0.ReceiveEndPlay(Destroyed)",
		"BP BP_Workbench_C_0.ReceiveDestroyed()",
		"BP Builder_0.BP_CloseBuildingMode()",
		// The cursor stays shown; the buttons but the first are off.
		"Step mode None, grid hidden, menu hidden, buttons on off off, previews 0, index 0, cursor shown",
	});
	EXPECT_FALSE(IsValid(Preview));
}

TEST_F(FBuilderModeTest, DuringARaidOpeningDoesNothingAtAllAndFlipFlopFromDestroyCloses)
{
	StartLevel();
	RecordBuilder();
	SetRaidOngoing(true);
	Builder->FlipFlopBuildingMode();
	// A frame passes so that an opening merely put off would show up in the step as well.
	Tick();
	LogStep(DescribeMode());

	SetRaidOngoing(false);
	// Entering Destroy logs nothing of its own, whereas Upgrade fires onUpgradeBuildOpen.
	Builder->OpenDestroyMode();
	Builder->FlipFlopBuildingMode();
	LogStep(DescribeMode());

	EXPECT_EVENT_LOG({
		"Step mode None, grid hidden, menu hidden, buttons on on on, previews 0, index 0, cursor hidden",
		// Closing from Destroy flips what was never flipped open: content that skips Build is on its own.
		"Delegate onBuildingUIHidden()",
		"BP Builder_0.BP_CloseBuildingMode()",
		"Step mode None, grid shown, menu shown, buttons on off off, previews 0, index 0, cursor hidden",
	});
}

TEST_F(FBuilderModeTest, OpeningWithoutAPlayerIsRefusedBeforeTheGridIsFlipped)
{
	StartLevel();
	// Cleared after StartLevel, because start-up is what finds the player.
	Builder->player = nullptr;
	RecordBuilder();
	Builder->FlipFlopBuildingMode();
	LogStep(DescribeMode());
	// The second flip tells a refusal from a half-done opening: had the first one changed the mode
	// or the grid, this one would close and log it.
	Builder->FlipFlopBuildingMode();
	LogStep(DescribeMode());

	EXPECT_EVENT_LOG({
		"Step mode None, grid hidden, menu hidden, buttons on on on, previews 0, index 0, cursor hidden",
		"Step mode None, grid hidden, menu hidden, buttons on on on, previews 0, index 0, cursor hidden",
	});
}

// A bench in range sets both the flag and the buttons. One out of range only copies the flag's
// present value to the buttons and never clears it, so a stale true switches them on. The limit is
// inclusive: 1000.0 counts as in range and 1000.5 does not.
TEST_F(FBuilderModeTest, OpeningMeasuresTheWorkbenchesInListOrderAndStopsAtTheFirstInRange)
{
	StartLevel();
	struct FRangeCase
	{
		const char* Why;
		TArray<double> WorkbenchDistances;
		bool bFlagBefore;
		bool bButtonsBefore;
		bool bFlagAfter;
		bool bButtonsAfter;
	};
	const FRangeCase Cases[] = {
		{"out, then in range: the old flag, then true", {1500.0, 1000.0}, false, false, true, true},
		{"only out of range: the buttons take the old flag", {1000.5}, false, true, false, false},
		{"only out of range with a stale flag", {1500.0}, true, false, true, true},
		{"none: neither flag nor buttons are touched", {}, true, false, true, false},
	};
	for (const FRangeCase& Case : Cases)
	{
		TArray<AActor*> Workbenches;
		for (double Distance : Case.WorkbenchDistances)
		{
			// Offset along Y alone from where the player stands, so the listed number is the exact
			// distance.
			Workbenches.Add(SpawnBuildingAt(WorkbenchClass, PlayerStart + FVector(0.0, Distance, 0.0)));
		}
		// Flag and buttons are set anew for each case, because closing the mode at the end of the
		// previous one changed both.
		Player->inWorkbenchRange = Case.bFlagBefore;
		SetButtons(Case.bButtonsBefore);

		Builder->FlipFlopBuildingMode();
		EXPECT_EQ(Player->inWorkbenchRange, Case.bFlagAfter) << Case.Why;
		EXPECT_EQ(Menu->buttonsPanel->GetChildAt(1)->GetIsEnabled(), Case.bButtonsAfter) << Case.Why;

		// Closing resets the flag, even where opening had left a stale true.
		Builder->FlipFlopBuildingMode();
		EXPECT_FALSE(Player->inWorkbenchRange) << Case.Why;
		for (AActor* Workbench : Workbenches)
		{
			// The benches are removed so that the next case measures only its own.
			Workbench->Destroy();
		}
	}
}

TEST_F(FBuilderModeTest, ChoosingByTypeReplacesThePreviewAtOnceAndTheWheelOnTheNextFrame)
{
	StartLevel();
	AimAtTile(FVector2D(2.0, 3.0));
	Builder->FlipFlopBuildingMode();
	RecordBuilder();

	// The table has no row of either type, so the index and the preview stay as they were and
	// onBuildingSelected does not fire.
	Call(TEXT("ChangeBuildingType"), EBuildingType::Build_Nexus);
	Call(TEXT("ChangeBuildingType"), EBuildingType::Build_Unvalid);
	LogStep(DescribePreview(OnlyPreview()));
	Call(TEXT("ChangeBuildingType"), EBuildingType::Build_Tower);
	LogStep(std::to_string(Builder->currentBuildingIndex) + " " + DescribePreview(OnlyPreview()));

	// The wheel steps the index only; the frame after sees the preview's class differ.
	Builder->currentBuildingIndex = 0;
	// One step back from 0 wraps to 2, the last entry; the tower stays up until the tick below
	// swaps in the wall.
	Call(TEXT("ChangeBuildingIndex"), -1.f);
	LogStep(std::to_string(Builder->currentBuildingIndex) + " " + DescribePreview(OnlyPreview()));
	Tick();
	LogStep(DescribePreview(OnlyPreview()));
	// Zero leaves the index at 2. The 2.5 counts by its sign as a single step, from 2 to 3, which
	// wraps to 0.
	Call(TEXT("ChangeBuildingIndex"), 0.f);
	Call(TEXT("ChangeBuildingIndex"), 2.5f);
	LogStep(std::to_string(Builder->currentBuildingIndex));

	EXPECT_EVENT_LOG_OF(GameAndDelegates, {
		"Step BP_Workbench_C_0 at X=-300.000 Y=-200.000 Z=0.500 level 1 preview cost {Res_Acacia: 2}",
		"Delegate onBuildingSelected(Build_Tower)",
		// Where the last preview stood, at the tower's level capped by its maximum.
		"Step 1 BP_Tower_C_0 at X=-300.000 Y=-200.000 Z=0.500 level 1 preview cost {Res_Stone: 4}",
		"Step 2 BP_Tower_C_0 at X=-300.000 Y=-200.000 Z=0.500 level 1 preview cost {Res_Stone: 4}",
		"Step BP_Wall_C_0 at X=-300.000 Y=-200.000 Z=0.500 level 1 preview cost {Res_Stone: 1}",
		"Step 0",
	});
}

TEST_F(FBuilderModeTest, CancellingStartsOverWithOneCollidingPreviewInBuildModeOnly)
{
	StartLevel();
	AimAtTile(FVector2D(2.0, 3.0));
	Builder->FlipFlopBuildingMode();
	ABuilding_CPP* First = OnlyPreview();
	// The turn is on the mesh root, not on the actor, and it is this rotation that the new preview
	// must take over.
	MeshRoot(First)->SetWorldRotation(FRotator(0.0, 90.0, 0.0));

	Call(TEXT("CancelBuilding"));
	ABuilding_CPP* Second = OnlyPreview();
	EXPECT_FALSE(IsValid(First));
	// The replacement is described without "preview" and with "colliding", unlike the one that
	// opening spawns.
	EXPECT_EQ(DescribePreview(Second), "BP_Workbench_C_1 at X=-300.000 Y=-200.000 Z=0.500 level 1 colliding cost {Res_Acacia: 2}");
	// Compared with a tolerance, since the rotation passes through a quaternion on its way.
	EXPECT_NEAR(MeshRoot(Second)->GetComponentRotation().Yaw, 90.0, 1e-6);

	// In these modes, and after closing, cancelling must not spawn a preview.
	for (EBuildingMode Mode : {EBuildingMode::Destroy, EBuildingMode::Upgrade})
	{
		Mode == EBuildingMode::Destroy ? Builder->OpenDestroyMode() : Builder->OpenUpgradeMode();
		Call(TEXT("CancelBuilding"));
		EXPECT_TRUE(Builder->buildingPreviewList.IsEmpty()) << Headless::DescribeValue(Mode);
	}
	Call(TEXT("CloseBuildingMode"));
	Call(TEXT("CancelBuilding"));
	EXPECT_TRUE(Builder->buildingPreviewList.IsEmpty());
}

// The tick moves the preview to the tile's low corner plus half a tile: tile (2, 3) gives -300 +
// 50 = -250 and -200 + 50 = -150, tile (7, 1) gives 200 + 50 = 250 and -400 + 50 = -350.
TEST_F(FBuilderModeTest, TheBuildTickFollowsTheGridUnderTheCursorAndHoldsOffIt)
{
	StartLevel();
	AimAtTile(FVector2D(2.0, 3.0));
	Builder->FlipFlopBuildingMode();
	ABuilding_CPP* Preview = OnlyPreview();
	// The pointer is captured once, which holds because the selection never changes here, so no
	// tick replaces the actor.
	const auto Describe = [this, Preview]()
	{
		// The builder's target and the preview's own tile are logged together, as the two must
		// agree.
		LogStep("target " + std::string(*Builder->tileTarget.PosOnGrid.ToString()) + " preview " + std::string(*Preview->GetActorLocation().ToString()) +
			" on " + std::string(*Preview->placedTilePosition.PosOnGrid.ToString()));
	};
	Tick();
	Describe();
	AimAtTile(FVector2D(7.0, 1.0));
	Tick();
	Describe();
	// Off the grid: the ground far away answers the cursor, not the grid channel.
	SpawnGround(FVector(-3000.0, 0.0, 0.0));
	AimMouseAt(FVector(-3000.0, 0.0, 0.0));
	// With no grid hit, target and preview both keep the last tile instead of being cleared.
	Tick();
	Describe();

	EXPECT_EVENT_LOG_OF({EEventKind::Game}, {
		"Step target X=2.000 Y=3.000 preview X=-250.000 Y=-150.000 Z=0.200 on X=2.000 Y=3.000",
		"Step target X=7.000 Y=1.000 preview X=250.000 Y=-350.000 Z=0.200 on X=7.000 Y=1.000",
		"Step target X=7.000 Y=1.000 preview X=250.000 Y=-350.000 Z=0.200 on X=7.000 Y=1.000",
	});
}

TEST_F(FBuilderModeTest, DestroyAndUpgradePickTheBuildingUnderTheCursorAndOutlineIt)
{
	StartLevel();
	ABuilding_CPP* Tower = PlaceBuilding(TowerClass, FVector2D(4.0, 4.0));
	SpawnGround(FVector(-3000.0, 0.0, 0.0));
	RecordBuilder();
	// The outline is read from the mesh's stencil value: 50 while the tower is the target, 0 once
	// it is not.
	const auto Describe = [this, Tower](const char* Where)
	{
		LogStep(std::string(Where) + ": target " + Headless::DescribeObject(Builder->buildingTarget) + ", last " +
			Headless::DescribeObject(Builder->lastBuildingTarget) + ", outline " + std::to_string(Tower->smeshBuilding->CustomDepthStencilValue));
	};
	for (EBuildingMode Mode : {EBuildingMode::Destroy, EBuildingMode::Upgrade})
	{
		// Upgrade is opened straight from Destroy, with no close in between.
		Mode == EBuildingMode::Destroy ? Builder->OpenDestroyMode() : Builder->OpenUpgradeMode();
		AimAtTile(FVector2D(4.0, 4.0));
		// Two frames on the same building, yet one onBuildingTargetChanged: it fires on a change,
		// not on each tick.
		Tick(2);
		Describe("tower");
		// A hit on something that is no building clears the target and the outline but keeps
		// lastBuildingTarget.
		AimMouseAt(FVector(-3000.0, 0.0, 0.0));
		Tick();
		Describe("ground");
		// Nothing is hit here; the target is already empty, so no second change is announced.
		AimMouseAt(FVector(-3000.0, 3000.0, 0.0));
		Tick();
		Describe("sky");
	}

	EXPECT_EVENT_LOG_OF(GameAndDelegates, {
		"Delegate onBuildingTargetChanged()",
		"Step tower: target BP_Tower_C_0, last BP_Tower_C_0, outline 50",
		"Delegate onBuildingTargetChanged()",
		"Step ground: target None, last BP_Tower_C_0, outline 0",
		"Step sky: target None, last BP_Tower_C_0, outline 0",
		"Delegate onUpgradeBuildOpen()",
		"Delegate onBuildingTargetChanged()",
		"Step tower: target BP_Tower_C_0, last BP_Tower_C_0, outline 50",
		"Delegate onBuildingTargetChanged()",
		"Step ground: target None, last BP_Tower_C_0, outline 0",
		"Step sky: target None, last BP_Tower_C_0, outline 0",
	});
}

TEST_F(FBuilderModeTest, ASelectionOutsideTheListIsRefusedWithAMessageWhereverItIsUsed)
{
	StartLevel();
	AimAtTile(FVector2D(2.0, 3.0));
	Builder->FlipFlopBuildingMode();
	ABuilding_CPP* Preview = OnlyPreview();
	ClearLog();
	// A menu button of a type without its row.
	Builder->currentBuildingIndex = 3;
	Tick();
	Call(TEXT("ChangeBuilding"));
	Call(TEXT("CancelBuilding"));
	Builder->currentBuildingIndex = -1;
	Tick();
	// The same actor is still there, so CancelBuilding too refuses before it removes the old
	// preview.
	EXPECT_EQ(OnlyPreview(), Preview);
	// The wheel brings the selection back into the list.
	Call(TEXT("ChangeBuildingIndex"), 1.f);
	Tick();
	LogStep(DescribePreview(OnlyPreview()));

	EXPECT_EVENT_LOG_OF(GameAndMessages, {
		"Message [Red 5s] Builder : no building at index 3 of a list of 3",
		"Message [Red 5s] Builder : no building at index 3 of a list of 3",
		"Message [Red 5s] Builder : no building at index 3 of a list of 3",
		"Message [Red 5s] Builder : no building at index -1 of a list of 3",
		"Step BP_Workbench_C_0 at X=-250.000 Y=-150.000 Z=0.200 level 1 preview cost {Res_Acacia: 2}",
	});
}

TEST_F(FBuilderModeTest, AnEmptyListRefusesToOpenAndToTurnTheWheelWithAMessage)
{
	ABuilder* Empty = SpawnBuilder(nullptr, BuildingDatas);
	StartLevel();
	Empty->FlipFlopBuildingMode();
	// Three calls but two messages: a turn of 0 asks for no change and stays silent.
	CallOn(Empty, TEXT("ChangeBuildingIndex"), 0.f);
	CallOn(Empty, TEXT("ChangeBuildingIndex"), 1.f);

	EXPECT_EVENT_LOG_OF(GameAndMessages, {
		"Message [Red 5s] Builder : no building at index 0 of a list of 0",
		"Message [Red 5s] Builder : no building to choose from",
	});
	EXPECT_EQ(Empty->buildingMode, EBuildingMode::None);
	// This grid is shared with the fixture's builder, so a refused opening must leave it hidden.
	EXPECT_FALSE(Grid->gridMesh->IsVisible());
}

TEST_F(FBuilderModeTest, AChangeWithNoPreviewLeftStartsAtTheOriginAndAMissingRowIsNamed)
{
	StartLevel();
	AimAtTile(FVector2D(2.0, 3.0));
	Builder->FlipFlopBuildingMode();
	// Removes the preview without leaving the mode, so the next one has no former place to take
	// over and stands at the origin.
	Call(TEXT("ClearBuildingPreview"));
	// One above the tower's highest level. The gameplay row is looked up with the uncapped 4,
	// while the actor caps itself at 3, hence a level 3 model with no cost.
	Builder->levelOfPreview = 4;
	Call(TEXT("ChangeBuildingType"), EBuildingType::Build_Tower);
	LogStep(DescribePreview(OnlyPreview()));

	EXPECT_EVENT_LOG_OF(GameAndMessages, {
		"Message [Red 5s] Builder : no gameplay row Tower_lvl_4",
		// The tower's own model stops at its last level; without a row it costs nothing and tests as an error.
		"Step BP_Tower_C_0 at X=0.000 Y=0.000 Z=0.000 level 3 preview cost {}",
	});
	// The cast matters: CallFor lays its arguments out as a tuple of their own types, so a plain 4
	// would put an int where the byte belongs.
	EXPECT_EQ(CallFor<EBuildingReturnMessage>(TEXT("HasEnoughResourcesFor"), EBuildingType::Build_Tower, uint8(4), 1), EBuildingReturnMessage::Error);
}

TEST_F(FBuilderModeTest, AGridMeshReachingPastItsTilesNamesNoTile)
{
	// The mesh covers a column more than the tiles.
	Headless::SetMeshBounds(Grid->gridMesh, FBox(FVector(-500.0, -500.0, -0.5), FVector(600.0, 500.0, 0.5)));
	StartLevel();
	AimAtTile(FVector2D(9.0, 9.0));
	Builder->FlipFlopBuildingMode();
	// The preview has to be snapped to the last tile first, as the location read next is what it
	// must hold.
	Tick();
	const FVector OnLastTile = OnlyPreview()->GetActorLocation();
	// X = 550 lies on the widened mesh but would be column (550 + 500) / 100 = 10, one past the
	// last column, 9.
	AimMouseAt(FVector(550.0, 0.0, 0.0));
	Tick();

	EXPECT_EQ(Builder->tileTarget.PosOnGrid, FVector2D(9.0, 9.0));
	EXPECT_EQ(OnlyPreview()->GetActorLocation(), OnLastTile);
}

TEST_F(FBuilderModeTest, WithoutGridMenuCameraOrPlayerTheModesStillRun)
{
	StartLevel();
	// The links are cut after StartLevel, since start-up would find the grid again.
	SetObjectProperty(Builder, TEXT("grid"), nullptr);
	Builder->building_UI = nullptr;
	Builder->cameraBuild = nullptr;
	AimAtTile(FVector2D(2.0, 3.0));
	Builder->FlipFlopBuildingMode();
	Tick();
	Builder->FlipFlopBuildingMode();
	EXPECT_EQ(Builder->buildingMode, EBuildingMode::None);

	// Content reaches Destroy mode without a player, and closes it.
	Builder->player = nullptr;
	Builder->OpenDestroyMode();
	Tick();
	Builder->FlipFlopBuildingMode();
	EXPECT_EQ(Builder->buildingMode, EBuildingMode::None);
	// The builder's link to this menu is gone, so neither round of opening and closing may have
	// shown it.
	EXPECT_FALSE(Menu->IsVisible());
}
