/*
 * Assembles the sample level's base in a world and sums up its tiles as text. BuildSampleBase
 * spawns the builder with two small tables, then the Nexus, the grid on the same point and three
 * rocks placed relative to it, so a change of NexusLocation moves them together.
 * BuildSampleBuilder looks the builder, grid and Nexus up and swaps in fuller tables, so it has to
 * run afterwards.
 */
#include "SampleBase.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_Nexus.h"
#include "BaseDefence/Grid_CPP.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/DataTable.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Headless/ContentAssets.h"
#include "Headless/ContentClass.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"

namespace
{
	// Twenty tiles of 100 reach 1000 each way from the Nexus. SampleBuilder.cpp holds the same
	// figures as GridHalfWidth and NexusTile, so they change together.
	constexpr float TileSize = 100.f;
	const FVector2D GridSize(20.0, 20.0);
	// Away from the training ground, so none of its props stands on the grid.
	const FVector NexusLocation(0.0, 2500.0, 0.0);

	UDataTable* MakeBuildingsTable()
	{
		UDataTable* Table = NewObject<UDataTable>(nullptr, TEXT("DT_Buildings"));
		// AddRow copies a row by the layout of RowStruct, so the struct is set before the first
		// row.
		Table->RowStruct = FBuildings_DT::StaticStruct();
		FBuildings_DT Tower;
		Tower.m_Type = EBuildingType::Build_Tower;
		Tower.m_Size = FVector2D(2.0, 2.0);
		Table->AddRow(TEXT("Tower"), Tower);
		FBuildings_DT Wall;
		Wall.m_Type = EBuildingType::Build_Wall;
		Wall.m_Size = FVector2D(1.0, 2.0);
		Table->AddRow(TEXT("Wall"), Wall);
		return Table;
	}

	// Costs for level 1 only, keyed by building and level as in "Tower_lvl_1"; m_Type and m_Level
	// repeat the key inside the row.
	UDataTable* MakeGameplayTable()
	{
		UDataTable* Table = NewObject<UDataTable>(nullptr, TEXT("DT_BuildingDatas"));
		Table->RowStruct = FBuildingsGameplayDatas::StaticStruct();
		FBuildingsGameplayDatas Tower;
		Tower.m_Type = EBuildingType::Build_Tower;
		Tower.m_Level = 1;
		Tower.m_Ressources = {{EResources::Res_Stone, 4}, {EResources::Res_Acacia, 2}};
		Table->AddRow(TEXT("Tower_lvl_1"), Tower);
		FBuildingsGameplayDatas Wall;
		Wall.m_Type = EBuildingType::Build_Wall;
		Wall.m_Level = 1;
		Wall.m_Ressources = {{EResources::Res_Stone, 1}};
		Table->AddRow(TEXT("Wall_lvl_1"), Wall);
		return Table;
	}

	// A boulder: static scenery that blocks the tiles under it.
	void PlaceRock(UWorld* World, const FVector& Location, const FVector& Extent)
	{
		// Extent holds half sizes around Location, so a rock stands on the ground when its centre
		// is Extent.Z above it: a centre at 40 with a half height of 40 spans 0 to 80.
		Headless::TContentClass<AActor> Rock(TEXT("BP_Boulder"));
		Rock.Component<UBoxComponent>(TEXT("Box"), [Extent](UBoxComponent* Box)
		{
			Box->InitBoxExtent(Extent);
			Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName, false);
		});
		World->SpawnActor<AActor>(Rock, Location, FRotator::ZeroRotator);
	}

	template<typename T>
	T* FindFirst(UWorld* World)
	{
		return Cast<T>(UGameplayStatics::GetActorOfClass(World, T::StaticClass()));
	}

	int32 CountTiles(const AGrid_CPP* Grid, TFunctionRef<bool(EBuildingType)> Matches)
	{
		int32 Count = 0;
		for (const EBuildingType Value : Grid->isTileOccupied)
		{
			Count += Matches(Value) ? 1 : 0;
		}
		return Count;
	}

	// Whatever is neither free nor blocked, so the three counts add up to the total: None,
	// Unvalid, Tower and Wall give 1 free, 1 blocked and 2 occupied.
	int32 CountOccupied(const AGrid_CPP* Grid)
	{
		return CountTiles(Grid, [](EBuildingType Value) { return Value != EBuildingType::Build_None && Value != EBuildingType::Build_Unvalid; });
	}
}

namespace QuillmoorSample
{
	void RegisterSampleDiskAssets()
	{
		UStaticMesh* Plane = Headless::RegisterDiskAsset<UStaticMesh>(TEXT("/Game/StarterContent/Shapes/Shape_Plane"));
		Plane->SetBoundingBox(FBox(FVector(-50.0, -50.0, 0.0), FVector(50.0, 50.0, 0.0)));
		Plane->SetStaticMaterials({FStaticMaterial(nullptr, TEXT("Material"))});
		Headless::RegisterDiskAsset<UMaterial>(TEXT("/Game/Materials/Buildings/Building"));
	}

	void BuildSampleBase(UWorld* World)
	{
		ABuilder* Builder = World->SpawnActor<ABuilder>(ABuilder::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
		Headless::SetObjectProperty(Builder, TEXT("buildingDT"), MakeBuildingsTable());
		Headless::SetObjectProperty(Builder, TEXT("buildingDatas"), MakeGameplayTable());

		World->SpawnActor<AActor>(Headless::TContentClass<ABuilding_Nexus>(TEXT("BP_Nexus")), NexusLocation, FRotator::ZeroRotator);
		Headless::TContentClass<AGrid_CPP> GridClass(TEXT("BP_Grid"));
		GridClass.Defaults([](AGrid_CPP* Self)
		{
			Self->tileSize = TileSize;
			Self->gridSize = GridSize;
			Self->gridMesh->SetCollisionResponseToChannel(ECC_GameTraceChannel2, ECR_Block);
			// The floor of the base: walked on, so no obstacle to the navigation.
			Self->gridMesh->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
		});
		World->SpawnActor<AActor>(GridClass, NexusLocation, FRotator::ZeroRotator);
		// A boulder on one tile, a ridge over three, and a rock that only touches the tiles around its own.
		PlaceRock(World, NexusLocation + FVector(-600.0, -300.0, 40.0), FVector(30.0, 30.0, 40.0));
		// Measured from the Nexus, it spans 460 to 540 in X and 260 to 540 in Y.
		PlaceRock(World, NexusLocation + FVector(500.0, 400.0, 40.0), FVector(40.0, 140.0, 40.0));
		// A half size of 50 makes it exactly as wide as a tile, so its faces lie on the borders
		// with the neighbours.
		PlaceRock(World, NexusLocation + FVector(-200.0, 600.0, 50.0), FVector(50.0, 50.0, 50.0));
	}

	FString DescribeSampleBase(UWorld* World)
	{
		const AGrid_CPP* Grid = FindFirst<AGrid_CPP>(World);
		if (!Grid)
		{
			return TEXT("no grid");
		}
		// GetName returns a temporary string that lives until the whole statement ends, long
		// enough for Printf to read its characters.
		return FString::Printf(TEXT("%s: %d tiles, %d free, %d blocked, %d occupied"), *Grid->GetName(), Grid->isTileOccupied.Num(),
			CountTiles(Grid, [](EBuildingType Value) { return Value == EBuildingType::Build_None; }),
			CountTiles(Grid, [](EBuildingType Value) { return Value == EBuildingType::Build_Unvalid; }), CountOccupied(Grid));
	}
}
