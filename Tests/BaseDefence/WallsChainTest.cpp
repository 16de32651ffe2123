// Wall chains: one preview for every tile from the start tile to the tile under the cursor, in three layouts,
// grown and shrunk as the cursor moves; the start tile and the layout cycle; a chain that cannot grow.
#include "WallsFixture.h"

using namespace Headless;
using namespace Headless::Testing;

namespace
{
	using EMode = EWallPlacementMode;
	const std::initializer_list<EEventKind> StepsAndEvents = {EEventKind::Game, EEventKind::BlueprintEvent, EEventKind::Message};
	const std::initializer_list<EEventKind> StepsAndMessages = {EEventKind::Game, EEventKind::Message};
	const std::initializer_list<EEventKind> Steps = {EEventKind::Game};

	class FWallsChainTest : public FWallsFixture
	{
	};
}

TEST_F(FWallsChainTest, EachLayoutLaysTheChainTileByTile)
{
	OpenWithWall();
	struct FCase
	{
		EMode Mode;
		FVector2D Start;
		FVector2D Target;
		const char* Expected;
	};
	const FCase Cases[] = {
		{EMode::HorizontalFirst, {2, 2}, {5, 4}, "(2,2) (2,3) (2,4) (3,4) (4,4) (5,4)"},
		{EMode::VerticalFirst, {2, 2}, {5, 4}, "(2,2) (3,2) (4,2) (5,2) (5,3) (5,4)"},
		{EMode::StraightLine, {2, 2}, {5, 4}, "(2,2) (3,2) (3,3) (4,3) (4,4) (5,4)"},
		{EMode::HorizontalFirst, {3, 3}, {0, 5}, "(3,3) (3,4) (3,5) (2,5) (1,5) (0,5)"},
		{EMode::VerticalFirst, {3, 3}, {0, 5}, "(3,3) (2,3) (1,3) (0,3) (0,4) (0,5)"},
		{EMode::StraightLine, {3, 3}, {0, 5}, "(3,3) (2,3) (2,4) (1,4) (1,5) (0,5)"},
		// Every tie steps along Y.
		{EMode::StraightLine, {0, 0}, {2, 2}, "(0,0) (0,1) (1,1) (1,2) (2,2)"},
		{EMode::StraightLine, {0, 0}, {1, 3}, "(0,0) (0,1) (0,2) (1,2) (1,3)"},
		{EMode::StraightLine, {0, 0}, {3, 1}, "(0,0) (1,0) (1,1) (2,1) (3,1)"},
		// After four steps along X and one along Y, 4.5 x (1 / 15) is 0.3 and 1.5 x (1 / 5) 0.30000000000000004:
		// the seventh tile is (5, 1), where dividing would tie and step to (4, 2).
		{EMode::StraightLine, {0, 0}, {15, 5},
			"(0,0) (1,0) (1,1) (2,1) (3,1) (4,1) (5,1) (5,2) (6,2) (7,2) (7,3) (8,3) (9,3) (10,3) (11,3) (11,4) (12,4) (13,4) (13,5) "
			"(14,5) (15,5)"},
		// On the start's column or row every layout is the same straight chain.
		{EMode::HorizontalFirst, {2, 2}, {2, 6}, "(2,2) (2,3) (2,4) (2,5) (2,6)"},
		{EMode::VerticalFirst, {2, 2}, {2, 6}, "(2,2) (2,3) (2,4) (2,5) (2,6)"},
		{EMode::StraightLine, {2, 2}, {2, 6}, "(2,2) (2,3) (2,4) (2,5) (2,6)"},
		{EMode::HorizontalFirst, {6, 2}, {3, 2}, "(6,2) (5,2) (4,2) (3,2)"},
		{EMode::VerticalFirst, {6, 2}, {3, 2}, "(6,2) (5,2) (4,2) (3,2)"},
		{EMode::StraightLine, {6, 2}, {3, 2}, "(6,2) (5,2) (4,2) (3,2)"},
		// On the start tile itself: one preview there.
		{EMode::HorizontalFirst, {4, 4}, {4, 4}, "(4,4)"},
		{EMode::StraightLine, {4, 4}, {4, 4}, "(4,4)"},
	};
	for (const FCase& Case : Cases)
	{
		LayChain(Case.Mode, Case.Start, Case.Target);
		EXPECT_EQ(DescribeChain(), Case.Expected) << DescribeValue(Case.Mode) << " " << DescribeTile(Case.Start) << " to " << DescribeTile(Case.Target);
	}
}

TEST_F(FWallsChainTest, TheChainGrowsFromTheStartTileAndShrinksFromItsEnd)
{
	BuildingDT->FindRow<FBuildings_DT>(TEXT("Wall"), TEXT(""))->BuildingActor = MakeWallClass(true);
	OpenWithWall();
	StartChainAt(FVector2D(2.0, 2.0));
	ClearLog();
	const auto Step = [this](const char* What)
	{
		std::string Names;
		for (const ABuilding_CPP* Preview : Builder->buildingPreviewList)
		{
			if (!Names.empty())
			{
				Names += ' ';
			}
			Names += std::string(*Preview->GetName());
		}
		LogStep(std::string(What) + ": " + DescribeChain() + " [" + Names + "]");
	};
	DragTo(FVector2D(2.0, 7.0));
	Step("6 tiles");
	DragTo(FVector2D(2.0, 4.0));
	Step("3 tiles");
	// The length holds: nothing spawned, nothing to update.
	DragTo(FVector2D(3.0, 3.0));
	Step("3 tiles");
	Builder->wallMode = EMode::VerticalFirst;
	DragTo(FVector2D(5.0, 4.0));
	Step("6 tiles");
	for (int32 Index = 0; Index < Builder->buildingPreviewList.Num(); ++Index)
	{
		const ABuilding_CPP* Preview = Builder->buildingPreviewList[Index];
		const FVector3f TileWorld = Grid->GetTileWorldPos(Preview->placedTilePosition.PosOnGrid);
		EXPECT_TRUE(Preview->GetActorLocation().Equals(FVector(TileWorld) + FVector(50.0, 50.0, 0.2), 1e-3)) << Index;
		EXPECT_EQ(Preview->placedTilePosition.PosInWorld, TileWorld) << Index;
		// The chain's own previews are not marked, and carry the wall's cost.
		EXPECT_EQ(Preview->isPreview, Index == 0) << Index;
		EXPECT_EQ(Preview->ressources.FindRef(EResources::Res_Stone), 1) << Index;
	}

	// Spawned on the start tile (its corner at (-800, -800)) with their builder, moved in the same frame.
	EXPECT_EVENT_LOG_OF(StepsAndEvents, {
		"BP BP_StoneWall_C_1.ReceiveBeginPlay()",
		"Step BP_StoneWall_C_1 begins play at X=-800.000 Y=-800.000 Z=0.000 with its builder",
		"BP BP_StoneWall_C_2.ReceiveBeginPlay()",
		"Step BP_StoneWall_C_2 begins play at X=-800.000 Y=-800.000 Z=0.000 with its builder",
		"BP BP_StoneWall_C_3.ReceiveBeginPlay()",
		"Step BP_StoneWall_C_3 begins play at X=-800.000 Y=-800.000 Z=0.000 with its builder",
		"BP BP_StoneWall_C_4.ReceiveBeginPlay()",
		"Step BP_StoneWall_C_4 begins play at X=-800.000 Y=-800.000 Z=0.000 with its builder",
		"BP BP_StoneWall_C_5.ReceiveBeginPlay()",
		"Step BP_StoneWall_C_5 begins play at X=-800.000 Y=-800.000 Z=0.000 with its builder",
		"BP Builder_0.BP_UpdateUI()",
		"Step 6 tiles: (2,2) (2,3) (2,4) (2,5) (2,6) (2,7) [BP_StoneWall_C_0 BP_StoneWall_C_1 BP_StoneWall_C_2 BP_StoneWall_C_3 BP_StoneWall_C_4 BP_StoneWall_C_5]",
		"BP BP_StoneWall_C_5.ReceiveEndPlay(Destroyed)",
		"BP BP_StoneWall_C_5.ReceiveDestroyed()",
		"BP BP_StoneWall_C_4.ReceiveEndPlay(Destroyed)",
		"BP BP_StoneWall_C_4.ReceiveDestroyed()",
		"BP BP_StoneWall_C_3.ReceiveEndPlay(Destroyed)",
		"BP BP_StoneWall_C_3.ReceiveDestroyed()",
		"BP Builder_0.BP_UpdateUI()",
		"Step 3 tiles: (2,2) (2,3) (2,4) [BP_StoneWall_C_0 BP_StoneWall_C_1 BP_StoneWall_C_2]",
		"Step 3 tiles: (2,2) (2,3) (3,3) [BP_StoneWall_C_0 BP_StoneWall_C_1 BP_StoneWall_C_2]",
		"BP BP_StoneWall_C_6.ReceiveBeginPlay()",
		"Step BP_StoneWall_C_6 begins play at X=-800.000 Y=-800.000 Z=0.000 with its builder",
		"BP BP_StoneWall_C_7.ReceiveBeginPlay()",
		"Step BP_StoneWall_C_7 begins play at X=-800.000 Y=-800.000 Z=0.000 with its builder",
		"BP BP_StoneWall_C_8.ReceiveBeginPlay()",
		"Step BP_StoneWall_C_8 begins play at X=-800.000 Y=-800.000 Z=0.000 with its builder",
		"BP Builder_0.BP_UpdateUI()",
		"Step 6 tiles: (2,2) (3,2) (4,2) (5,2) (5,3) (5,4) [BP_StoneWall_C_0 BP_StoneWall_C_1 BP_StoneWall_C_2 BP_StoneWall_C_6 BP_StoneWall_C_7 BP_StoneWall_C_8]",
	});
}

TEST_F(FWallsChainTest, TheStartTileAndTheLayoutCycle)
{
	// The wall chosen before building mode opens: the builder's start tile is still (0, 0), which counts as set.
	StartLevel();
	Player->InventoryComponent->resources.Add(EResources::Res_Stone, 1000);
	Player->inWorkbenchRange = true;
	Builder->currentBuildingIndex = int32(EBuildingType::Build_Wall);
	AimAtTile(FVector2D(0.0, 2.0));
	Builder->FlipFlopBuildingMode();
	Tick();
	LogStep("at open: " + DescribeChain());

	// Choosing a building starts without a chain: the lone preview follows the cursor, the tile under it its tile.
	Call(TEXT("ChangeBuildingType"), EBuildingType::Build_Wall);
	LogStep("start " + DescribeTile(Builder->startTile.PosOnGrid) + " at " + std::string(*Builder->startTile.PosInWorld.ToString()));
	DragTo(FVector2D(6.0, 1.0));
	DragTo(FVector2D(7.0, 3.0));
	LogStep("no start tile: " + DescribeChain() + " on " + DescribeTile(Builder->tileTarget.PosOnGrid));

	// Three changes of layout come back to the first; each shows at the next frame.
	StartChainAt(FVector2D(7.0, 3.0));
	DragTo(FVector2D(5.0, 4.0));
	for (int32 Change = 0; Change < 3; ++Change)
	{
		Call(TEXT("ChangeWallPlacementMode"));
		LogStep(DescribeValue(Builder->wallMode) + ": " + DescribeChain());
		Tick();
		LogStep("next frame: " + DescribeChain());
	}

	EXPECT_EVENT_LOG_OF(Steps, {
		"Step at open: (0,0) (0,1) (0,2)",
		"Step start (-1,-1) at X=0.000 Y=0.000 Z=0.000",
		"Step no start tile: (7,3) on (7,3)",
		"Step VerticalFirst: (7,3) (7,4) (6,4) (5,4)",
		"Step next frame: (7,3) (6,3) (5,3) (5,4)",
		"Step StraightLine: (7,3) (6,3) (5,3) (5,4)",
		"Step next frame: (7,3) (6,3) (6,4) (5,4)",
		"Step HorizontalFirst: (7,3) (6,3) (6,4) (5,4)",
		"Step next frame: (7,3) (7,4) (6,4) (5,4)",
	});
}

TEST_F(FWallsChainTest, AChainWithoutItsClassOrCostRowStaysAsItIsAndSaysSoOnce)
{
	OpenWithWall();
	StartChainAt(FVector2D(2.0, 2.0));
	DragTo(FVector2D(2.0, 4.0));
	const int32 ActorsBefore = World->GetActors().Num();
	RecordBuilder();
	ClearLog();

	// No gameplay row at level 3: the chain keeps its three previews and is re-laid along the new path.
	Builder->levelOfPreview = 3;
	DragTo(FVector2D(4.0, 2.0));
	DragTo(FVector2D(5.0, 2.0));
	LogStep("no row: " + DescribeChain());
	// No building at the index, as content may call the chain update.
	Builder->levelOfPreview = 1;
	Builder->currentBuildingIndex = 7;
	Call(TEXT("BuildModeWalls"));
	Call(TEXT("BuildModeWalls"));
	LogStep("no class: " + DescribeChain());
	EXPECT_EQ(World->GetActors().Num(), ActorsBefore);
	// Content put right, the chain grows again.
	Builder->currentBuildingIndex = int32(EBuildingType::Build_Wall);
	DragTo(FVector2D(5.0, 3.0));
	LogStep("grown: " + DescribeChain());

	EXPECT_EVENT_LOG_OF(StepsAndMessages, {
		"Message [Red 5s] Builder : no gameplay row Wall_lvl_3",
		"Step no row: (2,2) (3,2) (4,2)",
		"Message [Red 5s] Builder : no building at index 7 of a list of 3",
		"Step no class: (2,2) (3,2) (4,2)",
		"Step grown: (2,2) (2,3) (3,3) (4,3) (5,3)",
	});
}
