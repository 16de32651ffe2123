// The tile grid: tile numbers and positions, the start-up sweep over the level's scenery, and the tile under
// the cursor.
#include "BuildingBaseFixture.h"

#include "Components/CapsuleComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/PlayerController.h"

using namespace Headless::Testing;

namespace
{
	class FGridTest : public FBuildingBaseFixture
	{
	};

	class FGridWithPlayerTest : public FBuildingBaseFixture
	{
	protected:
		void SetUp() override
		{
			// Has to precede the base SetUp for the fixture to create a player controller, which
			// the cursor tests need.
			PlayerControllerClass = APlayerController::StaticClass();
			FBuildingBaseFixture::SetUp();
		}
	};

	// Plain ints, so that a whole occupancy list can be compared, and printed on failure, as a
	// vector.
	constexpr int Free = int(EBuildingType::Build_None);
	constexpr int Blocked = int(EBuildingType::Build_Unvalid);
}

TEST_F(FGridTest, TileNumbersAndPositionsFollowTheColumnMajorLayoutAroundTheActor)
{
	// Tile centres start at 1000 - 5 * 100 = 500 in X and 1500 in Y. A tile reaches 50 to each
	// side of its centre, so the grid's lower corner is (450, 1450), not (500, 1500).
	AGrid_CPP* Grid = SpawnGrid(100.f, FVector2D(10.0, 10.0), FVector(1000.0, 2000.0, 50.0));

	struct FTileCase
	{
		FVector Position;
		int32 Expected;
		const char* Why;
	};
	// The number is column * 10 + row, counted from the lower corner: (1049 - 450) / 100 gives
	// column 5, likewise row 5, hence 55. Columns and rows are not clamped, so a point off the
	// grid can yield a number that belongs to a real tile, as 60 and 49 show. A result too large
	// for an int32 becomes -1.
	const FTileCase TileCases[] = {
		{FVector(1049.0, 2049.0, 0.0), 55, "inside tile (5, 5)"},
		{FVector(1050.0, 2050.0, 0.0), 66, "an upper edge belongs to the next tile"},
		{FVector(450.0, 1450.0, 0.0), 0, "the lower corner is tile 0"},
		{FVector(449.0, 1450.0, 0.0), -10, "column -1"},
		{FVector(1000.0, 2500.0, 0.0), 60, "past the +Y edge: the next column's first row"},
		{FVector(1000.0, 1449.0, 999.0), 49, "past the -Y edge: the previous column's last row, height ignored"},
		{FVector(1.e12, 2000.0, 0.0), -1, "a number that does not fit"},
	};
	for (const FTileCase& Case : TileCases)
	{
		EXPECT_EQ(Grid->GetTile(Case.Position), Case.Expected) << Case.Why;
	}

	struct FPosCase
	{
		int32 Index;
		FVector2D OnGrid;
		FVector3f InWorld;
	};
	// The way back: 34 is column 3 and row 4, so X is 500 + 3 * 100 = 800 and Y is 1500 + 4 * 100
	// = 1900. For -1 the column is -1, not the 0 that truncating -1 / 10 would give.
	const FPosCase PosCases[] = {
		{55, FVector2D(5.0, 5.0), FVector3f(1000.f, 2000.f, 50.f)},
		{0, FVector2D(0.0, 0.0), FVector3f(500.f, 1500.f, 50.f)},
		{-1, FVector2D(-1.0, -1.0), FVector3f(400.f, 1400.f, 50.f)},
		{34, FVector2D(3.0, 4.0), FVector3f(800.f, 1900.f, 50.f)},
	};
	for (const FPosCase& Case : PosCases)
	{
		const FTile Tile = Grid->GetTilePos(Case.Index);
		EXPECT_EQ(Tile.PosOnGrid, Case.OnGrid) << Case.Index;
		EXPECT_EQ(Tile.PosInWorld, Case.InWorld) << Case.Index;
	}
	EXPECT_EQ(Grid->GetTileWorldPos(FVector2D(3.0, 4.0)), FVector3f(800.f, 1900.f, 50.f));

	// An odd size centres the middle tile on the actor.
	AGrid_CPP* Odd = SpawnGrid(100.f, FVector2D(5.0, 5.0));
	// Half of 5 counts as 2 whole tiles, so tile 0 is centred on -200 and begins at -250. Tile 12
	// = 2 * 5 + 2 is then centred on the origin, and 24 is the last.
	EXPECT_EQ(Odd->GetTile(FVector::ZeroVector), 12);
	EXPECT_EQ(Odd->GetTilePos(12).PosInWorld, FVector3f::ZeroVector);
	EXPECT_EQ(Odd->GetTile(FVector(-250.0, -250.0, 0.0)), 0);
	EXPECT_EQ(Odd->GetTile(FVector(249.0, 249.0, 0.0)), 24);
}

TEST_F(FGridTest, TheSweepWritesEveryTileOnceInNumberOrderFromBoxesCentredOnTheTiles)
{
	// A pebble on the centre of the last box (X 100, Y 0): the last tile written.
	SpawnBlocker(FVector(100.0, 0.0, 0.5), FVector(1.0, 1.0, 1.0));
	// With 4 x 2 tiles the centres run from -200 to 100 in X and from -100 to 0 in Y, which puts
	// tile 7 (column 3, row 1) on the pebble.
	AGrid_CPP* Grid = SpawnGrid(100.f, FVector2D(4.0, 2.0));

	ASSERT_EQ(Grid->tiles.Num(), 8);
	for (int32 Index = 0; Index < 8; ++Index)
	{
		// Two rows to a column: index 5 is column 2, row 1, so its centre lies at X 0, Y 0.
		EXPECT_EQ(Grid->tiles[Index].PosOnGrid, FVector2D(double(Index / 2), double(Index % 2))) << Index;
		EXPECT_EQ(Grid->tiles[Index].PosInWorld, FVector3f(float(Index / 2 - 2) * 100.f, float(Index % 2 - 1) * 100.f, 0.f)) << Index;
	}
	// The pebble reaches only 1 unit from its centre, so a sweep that ended one tile early or used
	// boxes far off the centres would leave tile 7 free.
	EXPECT_EQ(Occupancy(Grid), (std::vector<int>{Free, Free, Free, Free, Free, Free, Free, Blocked}));
}

TEST_F(FGridTest, SceneryBlocksTheTilesItsShapeSharesInTheSlabJustAboveTheGrid)
{
	struct FCase
	{
		const char* What;
		std::function<void()> Place;
		std::vector<int> Expected;
	};
	// The wall spans X -90 to -10 and so crosses the border at -50 between tiles 1 and 4. Touching
	// an edge is not sharing: the box that fills tile 4 leaves its neighbours free. The hovering
	// box starts at 0.61 and the low one ends at 0.4, and both miss, so the slab lies between
	// those heights. World static and dynamic objects block by their type, whatever their channel
	// responses, provided they answer queries.
	const FCase Cases[] = {
		{"a wall across tiles 1 and 4", [this] { SpawnBlocker(FVector(-50.0, 0.0, 50.0), FVector(40.0, 10.0, 50.0)); },
		 {Free, Blocked, Free, Free, Blocked, Free, Free, Free, Free}},
		{"a dynamic box on tile 8", [this] { SpawnBlocker(FVector(100.0, 100.0, 0.5), FVector(5.0, 5.0, 5.0), ECC_WorldDynamic); },
		 {Free, Free, Free, Free, Free, Free, Free, Free, Blocked}},
		{"a box exactly filling tile 4 only", [this] { SpawnBlocker(FVector(0.0, 0.0, 0.5), FVector(50.0, 50.0, 50.0)); },
		 {Free, Free, Free, Free, Blocked, Free, Free, Free, Free}},
		{"a box hovering just above the slab", [this] { SpawnBlocker(FVector(0.0, 0.0, 10.61), FVector(50.0, 50.0, 10.0)); },
		 {Free, Free, Free, Free, Free, Free, Free, Free, Free}},
		{"a box resting on the grid below the slab", [this] { SpawnBlocker(FVector(0.0, 0.0, -9.6), FVector(50.0, 50.0, 10.0)); },
		 {Free, Free, Free, Free, Free, Free, Free, Free, Free}},
		{"a physics body", [this] { SpawnBlocker(FVector(0.0, 0.0, 0.5), FVector(5.0, 5.0, 5.0), ECC_PhysicsBody); },
		 {Free, Free, Free, Free, Free, Free, Free, Free, Free}},
		{"a character", [this] { Spawn<ACharacter>(ACharacter::StaticClass(), FVector(0.0, 0.0, 88.0)); },
		 {Free, Free, Free, Free, Free, Free, Free, Free, Free}},
		{"an actor with its collision off", [this] { SpawnBlocker(FVector(0.0, 0.0, 0.5), FVector(5.0, 5.0, 5.0))->SetActorEnableCollision(false); },
		 {Free, Free, Free, Free, Free, Free, Free, Free, Free}},
		{"a box whose collision answers no queries",
		 [this] { SpawnBlocker(FVector(0.0, 0.0, 0.5), FVector(5.0, 5.0, 5.0))->FindComponentByClass<UBoxComponent>()->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly); },
		 {Free, Free, Free, Free, Free, Free, Free, Free, Free}},
		{"a box that ignores every channel still blocks",
		 [this] { SpawnBlocker(FVector(0.0, 0.0, 0.5), FVector(5.0, 5.0, 5.0))->FindComponentByClass<UBoxComponent>()->SetCollisionResponseToAllChannels(ECR_Ignore); },
		 {Free, Free, Free, Free, Blocked, Free, Free, Free, Free}},
	};
	for (const FCase& Case : Cases)
	{
		// Taken before anything is placed, so the clean-up below removes both the scenery and the
		// grid, and the next case starts from the same level.
		const int32 ActorsBefore = World->GetActors().Num();
		Case.Place();
		// The grid's own mesh spans the slab over every tile and is never counted.
		AGrid_CPP* Grid = SpawnGrid(100.f, FVector2D(3.0, 3.0));
		EXPECT_EQ(Occupancy(Grid), Case.Expected) << Case.What;
		// Relies on Destroy taking the actor off the world's list at once; otherwise the count
		// would not fall and the loop would not end.
		while (World->GetActors().Num() > ActorsBefore)
		{
			World->GetActors().Last()->Destroy();
		}
	}
}

TEST_F(FGridTest, AGridWithoutAUsableSizeSaysSoAndLaysOutNothing)
{
	struct FCase
	{
		float TileSize;
		FVector2D GridSize;
		const char* Message;
	};
	// A usable grid needs a tile size above zero and room for at least one whole tile each way, so
	// 10 x 0.5 is refused like 0 x 10.
	const FCase Cases[] = {
		{0.f, FVector2D(10.0, 10.0), "Message [Red 5s] Grid_CPP : cannot lay out tiles of size 0 on a grid of 10 x 10"},
		{-100.f, FVector2D(10.0, 10.0), "Message [Red 5s] Grid_CPP : cannot lay out tiles of size -100 on a grid of 10 x 10"},
		{100.f, FVector2D(0.0, 10.0), "Message [Red 5s] Grid_CPP : cannot lay out tiles of size 100 on a grid of 0 x 10"},
		{100.f, FVector2D(10.0, 0.5), "Message [Red 5s] Grid_CPP : cannot lay out tiles of size 100 on a grid of 10 x 0.5"},
		{100.f, FVector2D(-4.0, -4.0), "Message [Red 5s] Grid_CPP : cannot lay out tiles of size 100 on a grid of -4 x -4"},
	};
	for (const FCase& Case : Cases)
	{
		ClearLog();
		AGrid_CPP* Grid = SpawnGrid(Case.TileSize, Case.GridSize);

		EXPECT_EVENT_LOG({"BP BP_Grid_C_0.ReceiveBeginPlay()", Case.Message});
		EXPECT_EQ(Grid->tiles.Num(), 0);
		EXPECT_EQ(Grid->isTileOccupied.Num(), 0);
		// The queries stay callable after the refusal: tile numbers come back as -1 and positions
		// as zero, even for an index such as 5.
		EXPECT_EQ(Grid->GetTile(FVector(10.0, 10.0, 0.0)), -1);
		EXPECT_EQ(Grid->GetTilePos(5).PosOnGrid, FVector2D::ZeroVector);
		EXPECT_EQ(Grid->GetTilePos(5).PosInWorld, FVector3f::ZeroVector);
		EXPECT_EQ(Grid->GetTileWorldPos(FVector2D(1.0, 1.0)), FVector3f::ZeroVector);
		EXPECT_EQ(Grid->GetTileUnderMouse(), -1);
	}
}

TEST_F(FGridWithPlayerTest, TheTileUnderTheCursorIsFoundOnTheGridChannelAndOverEmptySkyIsTheOriginsTile)
{
	AGrid_CPP* Grid = SpawnGrid(100.f, FVector2D(10.0, 10.0), FVector(1000.0, 2000.0, 50.0));

	// Straight down onto the point that the layout test places in tile (5, 5).
	SetMouseRay(FVector(1049.0, 2049.0, 1000.0), FVector(0.0, 0.0, -1.0));
	EXPECT_EQ(Grid->GetTileUnderMouse(), 55);

	// Nothing under the cursor: the hit stays at the origin, whose tile lies off this grid.
	SetMouseRay(FVector(5000.0, 5000.0, 1000.0), FVector(0.0, 0.0, 1.0));
	EXPECT_EQ(Grid->GetTileUnderMouse(), Grid->GetTile(FVector::ZeroVector));
	// From the lower corner (450, 1450) the origin is at column floor(-4.5) = -5 and row
	// floor(-14.5) = -15, so -5 * 10 - 15 = -65. A miss is thus not reported as -1.
	EXPECT_EQ(Grid->GetTileUnderMouse(), -65);
}

TEST_F(FGridTest, WithoutAPlayerControllerNothingIsUnderTheCursor)
{
	AGrid_CPP* Grid = SpawnGrid(100.f, FVector2D(5.0, 5.0));

	// The position stays at the origin here too, and this grid is centred there, so the answer is
	// its middle tile 12. A caller cannot tell it from a real hit on that tile.
	EXPECT_EQ(Grid->GetTileUnderMouse(), 12);
}
