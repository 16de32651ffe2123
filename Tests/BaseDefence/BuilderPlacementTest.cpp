// The previews' placement test and tint, their quarter turns with the footprint, and the placement of a building
// in place of each preview: on its tiles, with the preview's look and turn, for its cost.
#include "BuilderFixture.h"

#include "Materials/MaterialInstanceDynamic.h"
#include "NavAreas/NavArea_Null.h"
#include "NavModifierComponent.h"

using namespace Headless;
using namespace Headless::Testing;

namespace
{
	// Drives a builder's building mode and checks the outcome on the preview, the grid's tiles,
	// the inventory and the event log. The fixture opens the mode with a tower selected. The tests
	// then move the preview either through the cursor and ticks or by a direct MovePreviewToTile,
	// and click by calling PlacePreviewedBuildings. A move and its placement test can fall in
	// different frames, so the number of ticks before a click is part of what is tested. Expected
	// logs are compared in order, with the tests' own steps interleaved with the builder's
	// delegates or messages.
	const std::initializer_list<EEventKind> GameAndDelegates = {EEventKind::Game, EEventKind::Delegate};
	const std::initializer_list<EEventKind> GameAndMessages = {EEventKind::Game, EEventKind::Message};

	// "110 010 010": one string of 0 and 1 per row.
	TArray<FBuildingPattern> MakePattern(std::initializer_list<const char*> Rows)
	{
		TArray<FBuildingPattern> Pattern;
		for (const char* Row : Rows)
		{
			FBuildingPattern& Line = Pattern.AddDefaulted_GetRef();
			for (const char* Cell = Row; *Cell; ++Cell)
			{
				// Anything but '1' becomes false, so a typing slip in a row reads as an empty cell
				// and not as an error.
				Line.pattern.Add(*Cell == '1');
			}
		}
		return Pattern;
	}

	std::string DescribePattern(const TArray<FBuildingPattern>& Pattern)
	{
		std::string Text;
		for (const FBuildingPattern& Line : Pattern)
		{
			// The separator goes in front of every row but the first, so the text has no trailing
			// blank and can be compared with the literals given to MakePattern.
			Text += Text.empty() ? "" : " ";
			for (const bool bCell : Line.pattern)
			{
				Text += bCell ? '1' : '0';
			}
		}
		return Text;
	}

	class FBuilderPlacementTest : public FBuilderFixture
	{
	protected:
		// Open with the player in range and stone for two towers, the tower selected over tile (2, 3).
		void OpenWithTower()
		{
			StartLevel();
			// Wired as the game mode wires the level, so that a build camera has what its flight needs.
			WavesMode->builder = Builder;
			WavesMode->cameraBuilding = Builder->cameraBuild;
			// A tower costs 4 stone here, so one placement leaves 4, the figure the later tests
			// expect.
			Player->InventoryComponent->resources.Add(EResources::Res_Stone, 8);
			Player->inWorkbenchRange = true;
			AimAtTile(FVector2D(2.0, 3.0));
			Builder->FlipFlopBuildingMode();
			Call(TEXT("ChangeBuildingType"), EBuildingType::Build_Tower);
			// Recording starts last, so the delegates fired while the mode opens stay out of the
			// expected logs.
			RecordBuilder();
		}

		// The tile under the cursor for the next frames: the first moves the preview there, the second tests it.
		void MoveTo(const FVector2D& Tile)
		{
			AimAtTile(Tile);
			Tick(2);
		}

		// Puts the builder's status, the preview's own flag, its tint and its base material into
		// one string, so one comparison shows whether the four agree. The colour parts are cut to
		// int, which loses nothing for tints made of 0 and 1, but a part of 0.9 would read as 0.
		std::string DescribeTest(ABuilding_CPP* Preview) const
		{
			FLinearColor Colour;
			Preview->smeshBuilding->GetMaterial(0)->GetVectorParameterValue(FHashedMaterialParameterInfo(FName(TEXT("PreviewColor"))), Colour);
			UStaticMeshComponent* Base = Cast<UStaticMeshComponent>(FindObjectProperty(Preview, TEXT("baseBuilding")));
			return DescribeValue(Builder->buildingStatusMessage) + (Preview->isPlaceable ? " placeable" : " refused") + " colour (" +
				std::to_string(int(Colour.R)) + ", " + std::to_string(int(Colour.G)) + ", " + std::to_string(int(Colour.B)) + ") base " +
				DescribeObject(Base->GetMaterial(0));
		}

		static float ScalarOf(UMaterialInterface* Material, const TCHAR* Name)
		{
			// No test expects -1, so a material without the parameter fails the comparison instead
			// of passing by chance on 0.
			float Value = -1.f;
			Material->GetScalarParameterValue(FHashedMaterialParameterInfo(FName(Name)), Value);
			return Value;
		}

		static std::vector<int> Tiles(AGrid_CPP* Grid, std::initializer_list<int32> Indices)
		{
			std::vector<int> Values;
			for (const int32 Index : Indices)
			{
				// Indexes the array directly, so the numbers passed in must lie inside the grid. A
				// tile's number is X * 10 + Y: tile (4, 5) is 45.
				Values.push_back(int(Grid->isTileOccupied[Index]));
			}
			return Values;
		}

		// Finds a building by the tile it was placed on, passing over the previews, which stay in
		// the world beside it. The comparison is exact, which suits whole tile coordinates. A
		// refused placement gives null, so callers assert on the result before using it.
		ABuilding_CPP* PlacedAt(const FVector2D& Tile)
		{
			for (AActor* Actor : World->GetActors())
			{
				ABuilding_CPP* Building = Cast<ABuilding_CPP>(Actor);
				if (IsValid(Building) && !Building->isPreview && Building->placedTilePosition.PosOnGrid == Tile)
				{
					return Building;
				}
			}
			return nullptr;
		}
	};

	// Kept as int to compare directly with the values that Tiles returns.
	constexpr int Free = int(EBuildingType::Build_None);
	constexpr int TowerType = int(EBuildingType::Build_Tower);
}

TEST_F(FBuilderPlacementTest, AQuarterTurnOfAPatternMovesEveryEntryOnceRoundItsRing)
{
	StartLevel();
	struct FBoolCase
	{
		std::initializer_list<const char*> Rows;
		int32 Size;
		const char* Expected;
	};
	// Row x of the result is column N - 1 - x of the input, read from the top. For 110 010 010 the
	// last column gives 000, the middle one 111 and the first 100. With size 0 the pattern comes
	// back as it went in.
	const FBoolCase BoolCases[] = {
		{{"110", "010", "010"}, 3, "000 111 100"},
		{{"11", "00"}, 2, "10 10"},
		{{"10", "10"}, 2, "00 11"},
		{{"1"}, 1, "1"},
		{{"10", "01"}, 0, "10 01"},
	};
	for (const FBoolCase& Case : BoolCases)
	{
		EXPECT_EQ(DescribePattern(CallFor<TArray<FBuildingPattern>>(TEXT("RotateMatrix"), MakePattern(Case.Rows), Case.Size)), Case.Expected);
	}

	// Where each entry goes: new[x][y] is the entry of old number Expected[x * N + y] (the rows a b c, d e f, g h i
	// turn into c f i, b e h, a d g).
	struct FMoveCase
	{
		int32 Size;
		std::vector<int32> Expected;
	};
	// Size 4 adds what size 3 cannot show: an inner ring of four entries, 5, 6, 9 and 10, which
	// has to turn as well as the outer one.
	const FMoveCase MoveCases[] = {
		{3, {2, 5, 8, 1, 4, 7, 0, 3, 6}},
		{4, {3, 7, 11, 15, 2, 6, 10, 14, 1, 5, 9, 13, 0, 4, 8, 12}},
	};
	for (const FMoveCase& Case : MoveCases)
	{
		const int32 N = Case.Size;
		for (int32 Old = 0; Old < N * N; ++Old)
		{
			// Boolean entries cannot be told apart, so each run sets a single one and looks for
			// where it lands. Running through every old number catches an entry that is lost,
			// doubled or swapped with an equal one.
			TArray<FBuildingPattern> OneHot;
			OneHot.SetNum(N);
			for (int32 Row = 0; Row < N; ++Row)
			{
				OneHot[Row].pattern.Init(false, N);
			}
			// Old number 5 with N = 3 is row 1, column 2. It must turn up at new number 1, where
			// the table holds 5.
			OneHot[Old / N].pattern[Old % N] = true;
			const TArray<FBuildingPattern> Turned = CallFor<TArray<FBuildingPattern>>(TEXT("RotateMatrix"), OneHot, N);
			for (int32 New = 0; New < N * N; ++New)
			{
				EXPECT_EQ(Turned[New / N].pattern[New % N], Case.Expected[size_t(New)] == Old) << "N " << N << " old " << Old << " new " << New;
			}
		}
	}
}

TEST_F(FBuilderPlacementTest, TheCameraTurnsThePreviewLeftThenRightBackToItsFootprint)
{
	// Must exist before OpenWithTower, which hands the builder's camera on to the game mode and
	// opens the building mode.
	Builder->cameraBuild = Spawn<ACameraBuilding_CPP>();
	// The row is changed before any workbench preview is made from it. Unequal sides and an
	// off-centre start point make a turned footprint differ from an unturned one.
	FBuildings_DT* WorkbenchRow = BuildingDT->FindRow<FBuildings_DT>(TEXT("Workbench"), TEXT(""));
	WorkbenchRow->m_Size = FVector2D(2.0, 1.0);
	WorkbenchRow->m_StartPoint = FVector2D(1.0, 0.0);
	OpenWithTower();
	ABuilding_CPP* Preview = OnlyPreview();
	Preview->size = FVector2D(2.0, 1.0);
	Preview->startPoint = FVector2D(1.0, 0.0);
	Preview->pattern = MakePattern({"10", "10"});
	const auto Describe = [Preview](const char* Step)
	{
		// The yaw is rounded so that floating-point noise from the rotation does not reach the log
		// text.
		LogStep(std::string(Step) + ": yaw " + std::to_string(FMath::RoundToInt(Preview->smeshBuilding->GetRelativeRotation().Yaw)) + " size " +
			std::string(*Preview->size.ToString()) + " start " + std::string(*Preview->startPoint.ToString()) + " pattern " +
			DescribePattern(Preview->pattern));
	};
	// A left turn adds 90 degrees and a right turn takes 90 away. Either one swaps the two parts
	// of size and start point: (2, 1) with start (1, 0) becomes (1, 2) with start (0, 1), and the
	// next turn swaps them back.
	Builder->cameraBuild->OnRotateLeft.Broadcast();
	Describe("left");
	Builder->cameraBuild->OnRotateRight.Broadcast();
	Describe("right");
	// A pattern with a row too short is left as it is; the size and start point still turn.
	Preview->pattern = MakePattern({"1", "10"});
	Builder->cameraBuild->OnRotateRight.Broadcast();
	Describe("short row");
	// Walls are not turned.
	Builder->currentBuildingIndex = int32(EBuildingType::Build_Wall);
	// With a wall selected the broadcast changes neither yaw nor footprint, so this step logs the
	// same values as the one before it.
	Builder->cameraBuild->OnRotateLeft.Broadcast();
	Describe("wall selected");

	// A newly chosen building faces as the last preview did, its footprint with it.
	Builder->currentBuildingIndex = int32(EBuildingType::Build_Tower);
	// The short-rowed pattern is still on the preview, so this turn logs the message again while
	// yaw and size return to their unturned values.
	Builder->cameraBuild->OnRotateLeft.Broadcast();
	Describe("turned back to 0");
	// Brings the yaw to -90 for the workbench to take over. No step is logged after it, so its
	// message stands directly before the workbench's line.
	Builder->cameraBuild->OnRotateRight.Broadcast();
	Call(TEXT("ChangeBuildingType"), EBuildingType::Build_WorkBench);
	ABuilding_CPP* Workbench = OnlyPreview();
	LogStep("workbench: yaw " + std::to_string(FMath::RoundToInt(Workbench->smeshBuilding->GetRelativeRotation().Yaw)) + " size " +
		std::string(*Workbench->size.ToString()) + " start " + std::string(*Workbench->startPoint.ToString()));

	EXPECT_EVENT_LOG_OF(GameAndMessages, {
		"Step left: yaw 90 size X=1.000 Y=2.000 start X=0.000 Y=1.000 pattern 00 11",
		"Step right: yaw 0 size X=2.000 Y=1.000 start X=1.000 Y=0.000 pattern 01 01",
		"Message [Red 5s] Builder : a footprint pattern needs 2 entries in each of its 2 rows; left unturned",
		"Step short row: yaw -90 size X=1.000 Y=2.000 start X=0.000 Y=1.000 pattern 1 10",
		"Step wall selected: yaw -90 size X=1.000 Y=2.000 start X=0.000 Y=1.000 pattern 1 10",
		"Message [Red 5s] Builder : a footprint pattern needs 2 entries in each of its 2 rows; left unturned",
		"Step turned back to 0: yaw 0 size X=2.000 Y=1.000 start X=1.000 Y=0.000 pattern 1 10",
		"Message [Red 5s] Builder : a footprint pattern needs 2 entries in each of its 2 rows; left unturned",
		// -90 is three quarter turns: the row's 2 x 1 footprint, start (1, 0), turned three times.
		"Step workbench: yaw -90 size X=1.000 Y=2.000 start X=0.000 Y=1.000",
	});
}

TEST_F(FBuilderPlacementTest, TheTestTintsThePreviewByCostRangeAndTiles)
{
	OpenWithTower();
	ABuilding_CPP* Preview = OnlyPreview();
	// Takes tile (6, 6), number 66. The 2 x 2 case at (5, 5) covers 55, 56, 65 and 66 and so meets
	// it with its last tile only.
	PlaceBuilding(TowerClass, FVector2D(6.0, 6.0));
	struct FTestCase
	{
		const char* Why;
		EBuildingType Selected;
		FVector2D Tile;
		FVector2D Size;
		bool bInRange;
		int32 Stone;
		bool bIgnoreResources;
		bool bIgnoreWorkbench;
		const char* Expected;
	};
	// The last two cases leave the grid in different ways. From (3, 9) a 2 x 2 would number its
	// tiles 39, 40, 49 and 50, all valid indices, though 40 is really tile (4, 0), so a check on
	// the index alone would let it pass. From (9, 3) the numbers 103 and 104 lie past the array's
	// end.
	const FTestCase Cases[] = {
		{"free and in range", EBuildingType::Build_Tower, {2.0, 3.0}, {1.0, 1.0}, true, 8, false, false, "Valid placeable colour (0, 1, 1) base M_Placeable"},
		{"out of range", EBuildingType::Build_Tower, {2.0, 3.0}, {1.0, 1.0}, false, 8, false, false, "NotCloseEnough refused colour (1, 0, 0) base M_Unplaceable"},
		{"the workbench needs no range", EBuildingType::Build_WorkBench, {2.0, 3.0}, {1.0, 1.0}, false, 8, false, false, "Valid placeable colour (0, 1, 1) base M_Placeable"},
		{"the range test switched off", EBuildingType::Build_Tower, {2.0, 3.0}, {1.0, 1.0}, false, 8, false, true, "Valid placeable colour (0, 1, 1) base M_Placeable"},
		{"too little stone", EBuildingType::Build_Tower, {2.0, 3.0}, {1.0, 1.0}, true, 3, false, false, "NotEnoughResources refused colour (1, 0, 0) base M_Unplaceable"},
		{"the cost test switched off", EBuildingType::Build_Tower, {2.0, 3.0}, {1.0, 1.0}, true, 0, true, false, "Valid placeable colour (0, 1, 1) base M_Placeable"},
		{"one tile taken", EBuildingType::Build_Tower, {5.0, 5.0}, {2.0, 2.0}, true, 8, false, false, "SpaceIsOccupied refused colour (1, 0, 0) base M_Unplaceable"},
		{"2 x 2 from the last row", EBuildingType::Build_Tower, {3.0, 9.0}, {2.0, 2.0}, true, 8, false, false, "SpaceIsOccupied refused colour (1, 0, 0) base M_Unplaceable"},
		{"2 x 2 from the last column", EBuildingType::Build_Tower, {9.0, 3.0}, {2.0, 2.0}, true, 8, false, false, "SpaceIsOccupied refused colour (1, 0, 0) base M_Unplaceable"},
	};
	for (const FTestCase& Case : Cases)
	{
		// Only the selected type changes; the preview actor stays the same throughout. The range
		// exemption is thus shown to follow the selection.
		Builder->currentBuildingIndex = int32(Case.Selected);
		Preview->size = Case.Size;
		Player->inWorkbenchRange = Case.bInRange;
		// Adding under an existing key replaces the count, so no case inherits the stock of the
		// one before it.
		Player->InventoryComponent->resources.Add(EResources::Res_Stone, Case.Stone);
		WavesMode->IgnoreResources = Case.bIgnoreResources;
		WavesMode->IgnoreWorkbench = Case.bIgnoreWorkbench;
		// Moves and tests in one call, without cursor or ticks, so the result belongs to this
		// case's values. Tile (2, 3) is passed as number 23.
		Builder->MovePreviewToTile(0, Grid->GetTileWorldPos(Case.Tile), Grid->GetTilePos(int32(Case.Tile.X * 10.0 + Case.Tile.Y)));
		EXPECT_EQ(DescribeTest(Preview), Case.Expected) << Case.Why;
		// The opacity is the same whether the preview is accepted or refused; only the colour
		// tells them apart.
		EXPECT_FLOAT_EQ(ScalarOf(Preview->smeshBuilding->GetMaterial(0), TEXT("PreviewOpacity")), 0.9f) << Case.Why;
	}
}

TEST_F(FBuilderPlacementTest, AChainPaysForAsManyAsTheInventoryHoldsAndPlacesThoseInOrder)
{
	StartLevel();
	// A wall costs one stone, so two of the three can be paid for.
	Player->InventoryComponent->resources.Add(EResources::Res_Stone, 2);
	Player->inWorkbenchRange = true;
	AimAtTile(FVector2D(2.0, 3.0));
	Builder->FlipFlopBuildingMode();
	Call(TEXT("ChangeBuildingType"), EBuildingType::Build_Wall);
	// The chain's two more walls, as the wall chain lays them.
	Builder->buildingPreviewList.Add(SpawnBuildingAt(WallClass, FVector::ZeroVector));
	Builder->buildingPreviewList.Add(SpawnBuildingAt(WallClass, FVector::ZeroVector));
	RecordBuilder();
	for (int32 Index = 0; Index < 3; ++Index)
	{
		const FVector2D Tile(2.0, 3.0 + Index);
		// Nothing is charged while testing, so the stock is still 2 when the third wall is tested.
		// It is refused because the cost is counted along the chain: index 2 needs stone for three
		// walls.
		Builder->MovePreviewToTile(Index, Grid->GetTileWorldPos(Tile), Grid->GetTilePos(int32(Tile.X * 10.0 + Tile.Y)));
		LogStep(std::to_string(Index) + " " + DescribeValue(Builder->buildingStatusMessage));
	}
	// A single call goes through the whole list. The refused third wall does not undo the two
	// before it, and it broadcasts its own refusal.
	Call(TEXT("PlacePreviewedBuildings"));
	LogStep("stone " + std::to_string(Count(EResources::Res_Stone)));

	EXPECT_EVENT_LOG_OF(GameAndDelegates, {
		"Step 0 Valid",
		"Step 1 Valid",
		"Step 2 NotEnoughResources",
		"Delegate onBuildingPlace(Build_Wall)",
		"Delegate onBuildingPlace(Build_Wall)",
		"Delegate onBuildingCantPlace()",
		"Step stone 0",
	});
	EXPECT_EQ(Tiles(Grid, {23, 24, 25}), (std::vector<int>{int(EBuildingType::Build_Wall), int(EBuildingType::Build_Wall), Free}));
}

TEST_F(FBuilderPlacementTest, APlacedBuildingTakesThePreviewsLookTurnTilesAndCostAndFreesItsTilesWhenItDies)
{
	OpenWithTower();
	ABuilding_CPP* Preview = OnlyPreview();
	// A turned 2 x 1 tower.
	Preview->size = FVector2D(2.0, 1.0);
	Call(TEXT("ApplyRotation"), Preview, FRotator(0.0, 90.0, 0.0));
	MoveTo(FVector2D(4.0, 4.0));
	ASSERT_TRUE(Preview->isPlaceable);
	// Kept from before the placement, to show that the tower does not share the preview's
	// material.
	UMaterialInterface* PreviewLook = Preview->smeshBuilding->GetMaterial(0);

	Call(TEXT("PlacePreviewedBuildings"));
	ABuilding_CPP* Tower = PlacedAt(FVector2D(4.0, 4.0));
	ASSERT_NE(Tower, nullptr);
	// The preview floats 0.1 above the height at which the building is placed: 0.2 against 0.1.
	EXPECT_NEAR(Tower->GetActorLocation().Z, Preview->GetActorLocation().Z - 0.1, 1e-4);
	EXPECT_NEAR(Tower->GetActorLocation().Z, 0.1, 1e-4);
	EXPECT_EQ(Tower->smeshBuilding->GetSkeletalMeshAsset(), Preview->smeshBuilding->GetSkeletalMeshAsset());
	// The turn is carried by the mesh root below the actor's root, so it is read there and not
	// from the actor's rotation.
	EXPECT_NEAR(MeshRoot(Tower)->GetComponentRotation().Yaw, 90.0, 1e-6);
	EXPECT_EQ(Tower->size, FVector2D(1.0, 2.0));
	// Its own instance of the building's material: the preview's tint and look stay the preview's.
	UMaterialInstanceDynamic* TowerLook = Cast<UMaterialInstanceDynamic>(Tower->smeshBuilding->GetMaterial(0));
	ASSERT_NE(TowerLook, nullptr);
	EXPECT_NE(TowerLook, PreviewLook);
	EXPECT_EQ(TowerLook->Parent, BuildingMaterial);
	EXPECT_EQ(ScalarOf(TowerLook, TEXT("IsPreview")), 0.f);
	EXPECT_EQ(ScalarOf(Preview->smeshBuilding->GetMaterial(0), TEXT("IsPreview")), 1.f);
	// The coloured base plane belongs to the preview; a placed building keeps the component
	// without a mesh.
	EXPECT_EQ(Cast<UStaticMeshComponent>(FindObjectProperty(Tower, TEXT("baseBuilding")))->GetStaticMesh(), nullptr);
	const UNavModifierComponent* NavModifier = Tower->FindComponentByClass<UNavModifierComponent>();
	ASSERT_NE(NavModifier, nullptr);
	// The null area keeps navigation paths from crossing the building.
	EXPECT_EQ(NavModifier->GetAreaClass().Get(), UNavArea_Null::StaticClass());
	EXPECT_TRUE(NavModifier->IsRegistered());
	EXPECT_EQ(Tiles(Grid, {44, 45, 54, 55}), (std::vector<int>{TowerType, TowerType, Free, Free}));
	EXPECT_EQ(Count(EResources::Res_Stone), 4);

	// The Destroy trace finds it; its death gives back the turned footprint it took.
	Builder->OpenDestroyMode();
	AimMouseAt(Tower->GetActorLocation());
	// The target is picked during the tick, and DestroyBuilding relies on it, so the tick has to
	// come between aiming and destroying.
	Tick();
	EXPECT_EQ(Builder->buildingTarget, Tower);
	Builder->DestroyBuilding();
	EXPECT_EQ(Tiles(Grid, {44, 45}), (std::vector<int>{Free, Free}));
}

TEST_F(FBuilderPlacementTest, AWorkbenchIsPlacedWithoutRangeAndWithoutAGameModeNothingIsCharged)
{
	OpenWithTower();
	// Cleared after opening, because OpenWithTower wires the level through the game mode.
	Builder->gameMode = nullptr;
	Player->inWorkbenchRange = false;
	// Tested against the player's inventory all the same.
	Player->InventoryComponent->resources.Add(EResources::Res_Acacia, 2);
	Call(TEXT("ChangeBuildingType"), EBuildingType::Build_WorkBench);
	MoveTo(FVector2D(1.0, 1.0));
	Call(TEXT("PlacePreviewedBuildings"));

	ABuilding_CPP* Workbench = PlacedAt(FVector2D(1.0, 1.0));
	ASSERT_NE(Cast<ABuilding_Workbench>(Workbench), nullptr);
	// The same 2 acacia as before the placement: without a game mode the cost is tested but not
	// taken.
	EXPECT_EQ(Count(EResources::Res_Acacia), 2);
	EXPECT_EQ(Grid->isTileOccupied[11], EBuildingType::Build_WorkBench);
}

TEST_F(FBuilderPlacementTest, ClicksOnAStaleTestAnUntestedPreviewOrASecondPlacementAreRefused)
{
	OpenWithTower();
	PlaceBuilding(WallClass, FVector2D(6.0, 6.0));
	ABuilding_CPP* Preview = OnlyPreview();
	MoveTo(FVector2D(2.0, 3.0));

	// The cursor reaches the wall: this frame's test is still the free tile's, the preview now stands on the wall.
	AimAtTile(FVector2D(6.0, 6.0));
	Tick();
	LogStep(std::string("over the wall, ") + (Preview->isPlaceable ? "placeable" : "refused"));
	Call(TEXT("PlacePreviewedBuildings"));
	// A 2 x 2 moved past the last column on a stale test.
	Preview->size = FVector2D(2.0, 2.0);
	// At (8, 3) the 2 x 2 ends on the last column, 9, and passes. One more step to (9, 3) with a
	// single tick leaves that pass standing while the footprint reaches column 10.
	MoveTo(FVector2D(8.0, 3.0));
	AimAtTile(FVector2D(9.0, 3.0));
	Tick();
	Call(TEXT("PlacePreviewedBuildings"));
	// Placed once; the second click of the frame finds its tiles taken.
	MoveTo(FVector2D(2.0, 3.0));
	Call(TEXT("PlacePreviewedBuildings"));
	Call(TEXT("PlacePreviewedBuildings"));
	// A fresh preview from a cancel has not been tested yet.
	Call(TEXT("CancelBuilding"));
	Call(TEXT("PlacePreviewedBuildings"));
	LogStep("stone " + std::to_string(Count(EResources::Res_Stone)));

	// Five clicks give five broadcasts, and only the third places a tower. The stone falls once,
	// from 8 to 4, so the refused clicks cost nothing.
	EXPECT_EVENT_LOG_OF(GameAndDelegates, {
		"Step over the wall, placeable",
		"Delegate onBuildingCantPlace()",
		"Delegate onBuildingCantPlace()",
		"Delegate onBuildingPlace(Build_Tower)",
		"Delegate onBuildingCantPlace()",
		"Delegate onBuildingCantPlace()",
		"Step stone 4",
	});
}
