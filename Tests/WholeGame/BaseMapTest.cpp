// The base as a text map: every kind of tile drawn from what the grid holds and what stands on it, on a small
// base arranged by hand.
#include "SampleMap.h"

#include "BaseDefence/Building_Wall.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/Grid_CPP.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "HeadlessTest.h"

#include <string>
#include <vector>

using namespace Headless::Testing;
using Headless::TContentClass;

namespace
{
	// A grid of 6 columns and 4 rows of 100 around the origin: tile (x, y) is centred on ((x - 3) * 100, (y - 2) * 100).
	class FBaseMapTest : public FWorldTest
	{
	protected:
		static constexpr float TileSize = 100.f;

		AGrid_CPP* SpawnGrid()
		{
			TContentClass<AGrid_CPP> GridClass(TEXT("BP_Grid"));
			GridClass.Defaults([](AGrid_CPP* Self)
			{
				Self->tileSize = TileSize;
				Self->gridSize = FVector2D(6.0, 4.0);
			});
			return Spawn<AGrid_CPP>(GridClass);
		}

		static FVector Centre(int32 Column, int32 Row, double Z = 0.0)
		{
			return FVector(double(Column - 3) * TileSize, double(Row - 2) * TileSize, Z);
		}

		// Scenery that the grid's start-up sweep finds.
		void SpawnBoulder(int32 Column, int32 Row)
		{
			TContentClass<AActor> Boulder(TEXT("BP_Boulder"));
			Boulder.Component<UBoxComponent>(TEXT("Box"), [](UBoxComponent* Box)
			{
				Box->InitBoxExtent(FVector(40.0, 40.0, 50.0));
				Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName, false);
			});
			Spawn<AActor>(Boulder, Centre(Column, Row, 50.0));
		}

		// What the builder writes when it places a building.
		void Occupy(int32 Column, int32 Row, EBuildingType Type)
		{
			Grid->isTileOccupied[Column * 4 + Row] = Type;
		}

		// A one-tile wall of that model and yaw, placed as the builder leaves it (or left a preview).
		ABuilding_Wall* SpawnWall(int32 Column, int32 Row, uint8 Model, double Yaw = 0.0, bool bPreview = false)
		{
			ABuilding_Wall* Wall = Spawn<ABuilding_Wall>(ABuilding_Wall::StaticClass(), Centre(Column, Row));
			Wall->m_Grid = Grid;
			Wall->size = FVector2D(1.0, 1.0);
			Wall->placedTilePosition = Grid->GetTilePos(Column * 4 + Row);
			Wall->indexMesh = Model;
			Wall->isPreview = bPreview;
			Wall->smeshBuilding->SetWorldRotation(FRotator(0.0, Yaw, 0.0));
			if (!bPreview)
			{
				Occupy(Column, Row, EBuildingType::Build_Wall);
			}
			return Wall;
		}

		static std::vector<std::string> Lines(const TArray<FString>& Map)
		{
			std::vector<std::string> Result;
			for (const FString& Line : Map)
			{
				Result.emplace_back(*Line);
			}
			return Result;
		}

		AGrid_CPP* Grid = nullptr;
	};

	const char* const Legend = "legend: N Nexus, W workbench, T tower, walls: o post, e end, - | straight along x, y, + corner; "
							   "# blocked, . free, ? unknown, * enemy";
}

TEST_F(FBaseMapTest, DrawsEachTileFromTheGridWithTheWallsModelsAndTheEnemiesOnTop)
{
	SpawnBoulder(0, 0);
	Grid = SpawnGrid();
	for (const FIntPoint Tile : {FIntPoint(4, 1), FIntPoint(5, 1), FIntPoint(4, 2), FIntPoint(5, 2)})
	{
		Occupy(Tile.X, Tile.Y, EBuildingType::Build_Nexus);
	}
	Occupy(1, 3, EBuildingType::Build_Tower);
	Occupy(3, 3, EBuildingType::Build_WorkBench);
	// A chain from (0,1) along x, round the corner at (2,1) and down to (2,3); a post alone at (3,0).
	SpawnWall(0, 1, 1, 0.0);
	SpawnWall(1, 1, 2, 0.0);
	SpawnWall(2, 1, 3, 90.0);
	SpawnWall(2, 2, 2, 90.0);
	SpawnWall(2, 3, 1, -90.0);
	SpawnWall(3, 0, 0);
	// A preview holds no tile: the tile under it stays free.
	SpawnWall(0, 3, 0, 0.0, true);
	// A wall tile with no wall standing on it cannot be told.
	Occupy(5, 0, EBuildingType::Build_Wall);
	// On a free tile, on the Nexus, far away, and just past the +Y edge, which the grid's numbers would wrap onto (4,0).
	Spawn<AEnemy_CPP>(AEnemy_CPP::StaticClass(), Centre(1, 2, 90.0));
	Spawn<AEnemy_CPP>(AEnemy_CPP::StaticClass(), Centre(4, 1, 90.0));
	Spawn<AEnemy_CPP>(AEnemy_CPP::StaticClass(), FVector(5000.0, 5000.0, 90.0));
	Spawn<AEnemy_CPP>(AEnemy_CPP::StaticClass(), Centre(3, 4, 90.0));

	const std::vector<std::string> Expected = {
		"base map: 6 x 4 tiles, x across, y down; 2 enemies on the grid, 2 off it",
		"#..o.?",
		"e-+.*N",
		".*|.NN",
		".TeW..",
		Legend,
	};
	EXPECT_EQ(Lines(QuillmoorSample::DrawBaseMap(World)), Expected);
}

TEST_F(FBaseMapTest, AWallThatDiesGivesItsTileBackAndALevelWithoutALaidOutGridHasNoMap)
{
	EXPECT_EQ(Lines(QuillmoorSample::DrawBaseMap(World)), std::vector<std::string>{"base map: no grid laid out"});
	EXPECT_EQ(Lines(QuillmoorSample::DrawBaseMap(nullptr)), std::vector<std::string>{"base map: no grid laid out"});

	Grid = SpawnGrid();
	ABuilding_Wall* Wall = SpawnWall(2, 1, 0);
	EXPECT_EQ(QuillmoorSample::DrawBaseMap(World)[2], "..o...");
	Wall->DestroySelf();
	Wall->Destroy();
	EXPECT_EQ(QuillmoorSample::DrawBaseMap(World)[2], "......");

	// A grid whose size cannot be laid out keeps no tiles.
	TContentClass<AGrid_CPP> BadGrid(TEXT("BP_BadGrid"));
	BadGrid.Defaults([](AGrid_CPP* Self) { Self->tileSize = 0.f; });
	Grid->Destroy();
	Spawn<AGrid_CPP>(BadGrid);
	EXPECT_EQ(Lines(QuillmoorSample::DrawBaseMap(World)), std::vector<std::string>{"base map: no grid laid out"});
}
