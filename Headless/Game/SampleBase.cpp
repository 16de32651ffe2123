#include "SampleBase.h"

#include "SampleLevel.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/BuildingHealthBar_CPP.h"
#include "BaseDefence/Building_Damageable_CPP.h"
#include "BaseDefence/Building_Nexus.h"
#include "BaseDefence/Grid_CPP.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/BoxComponent.h"
#include "Components/CanvasPanel.h"
#include "Components/ProgressBar.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/DataTable.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Headless/ContentAssets.h"
#include "Headless/ContentClass.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"

using QuillmoorSample::LogScript;

namespace
{
	constexpr float TileSize = 100.f;
	const FVector2D GridSize(20.0, 20.0);
	// Away from the training ground, so none of its props stands on the grid.
	const FVector NexusLocation(0.0, 2500.0, 0.0);
	const FVector2D WallTile(3.0, 4.0);
	const FVector2D TowerTile(12.0, 14.0);

	UClass* WallClass = nullptr;
	UClass* TowerClass = nullptr;
	UClass* HealthBarClass = nullptr;

	UDataTable* MakeBuildingsTable()
	{
		UDataTable* Table = NewObject<UDataTable>(nullptr, TEXT("DT_Buildings"));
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

	UClass* MakeBuildingClass(const TCHAR* Name, UClass* Parent, FName Row, float MaxHealth)
	{
		Headless::TContentClass<ABuilding_CPP> Building(Name, Parent);
		Building.Defaults([Row, MaxHealth](ABuilding_CPP* Self)
		{
			Self->dataTableIndex = Row;
			Cast<UStatsComponent>(Self->GetDefaultSubobjectByName(TEXT("StatsComponent")))->SetMaxHealth(MaxHealth);
		});
		return Building;
	}

	UClass* MakeHealthBarClass()
	{
		Headless::TContentClass<UBuildingHealthBar_CPP> Bar(TEXT("WBP_BuildingHealthBar"));
		Bar.Layout([](UWidgetTree* Tree)
		{
			UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), TEXT("Root"));
			Tree->RootWidget = Root;
			Root->AddChildToCanvas(Tree->ConstructWidget<UProgressBar>(UProgressBar::StaticClass(), TEXT("progressBar")));
		});
		return Bar;
	}

	// A boulder: static scenery that blocks the tiles under it.
	void PlaceRock(UWorld* World, const FVector& Location, const FVector& Extent)
	{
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

	int32 CountOccupied(const AGrid_CPP* Grid)
	{
		return CountTiles(Grid, [](EBuildingType Value) { return Value != EBuildingType::Build_None && Value != EBuildingType::Build_Unvalid; });
	}

	// As the builder places a building: spawned with its builder and level, put on its tile, its footprint
	// occupied, its death bound to the release of its tiles.
	ABuilding_CPP* PlaceBuilding(UWorld* World, UClass* Class, const FVector2D& Tile, UBuildingHealthBar_CPP* Bar)
	{
		ABuilder* Builder = FindFirst<ABuilder>(World);
		AGrid_CPP* Grid = FindFirst<AGrid_CPP>(World);
		const FVector3f TileCentre = Grid->GetTileWorldPos(Tile);
		const FTransform Transform(FVector(TileCentre.X, TileCentre.Y, TileCentre.Z + 0.1f));
		ABuilding_CPP* Building = World->SpawnActorDeferred<ABuilding_CPP>(Class, Transform);
		Building->m_builder = Builder;
		Building->level = 1;
		Building->isActive = true;
		if (ABuilding_Damageable_CPP* Damageable = Cast<ABuilding_Damageable_CPP>(Building))
		{
			Damageable->healthBarWidget = Bar;
		}
		Building->FinishSpawning(Transform);
		Building->m_Grid = Grid;
		Building->placedTilePosition = Grid->GetTilePos(Grid->GetTile(Transform.GetLocation()));
		for (const int32 Index : Building->GetTilesIndexOfBuilding(Grid))
		{
			if (Grid->isTileOccupied.IsValidIndex(Index))
			{
				Grid->isTileOccupied[Index] = Building->m_Type;
			}
		}
		Building->BindOnDeathAction();
		return Building;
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
		WallClass = MakeBuildingClass(TEXT("BP_Wall"), ABuilding_Damageable_CPP::StaticClass(), TEXT("Wall"), 300.f);
		TowerClass = MakeBuildingClass(TEXT("BP_Tower"), ABuilding_CPP::StaticClass(), TEXT("Tower"), 500.f);
		HealthBarClass = MakeHealthBarClass();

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
		PlaceRock(World, NexusLocation + FVector(500.0, 400.0, 40.0), FVector(40.0, 140.0, 40.0));
		PlaceRock(World, NexusLocation + FVector(-200.0, 600.0, 50.0), FVector(50.0, 50.0, 50.0));
	}

	void ScriptBaseFrame(UWorld* World, const TFunctionRef<bool(double)>& At)
	{
		AGrid_CPP* Grid = FindFirst<AGrid_CPP>(World);
		if (!Grid)
		{
			return;
		}
		if (At(0.0))
		{
			LogScript(FString::Printf(TEXT("Script: the grid lays out %d tiles around the Nexus; the rocks block %d"), Grid->tiles.Num(),
				CountTiles(Grid, [](EBuildingType Value) { return Value == EBuildingType::Build_Unvalid; })));
		}
		if (At(2.5))
		{
			UBuildingHealthBar_CPP* Bar = CreateWidget<UBuildingHealthBar_CPP>(World, HealthBarClass);
			ABuilding_CPP* Wall = PlaceBuilding(World, WallClass, WallTile, Bar);
			ABuilding_CPP* Tower = PlaceBuilding(World, TowerClass, TowerTile, nullptr);
			LogScript(FString::Printf(TEXT("Script: the builder places %s (%d stone) and %s (%d stone); %d tiles occupied"), *Wall->GetName(),
				Wall->ressources.FindRef(EResources::Res_Stone), *Tower->GetName(), Tower->ressources.FindRef(EResources::Res_Stone), CountOccupied(Grid)));
		}
		if (At(3.5))
		{
			for (UClass* Class : {WallClass, TowerClass})
			{
				ABuilding_CPP* Building = Cast<ABuilding_CPP>(UGameplayStatics::GetActorOfClass(World, Class));
				LogScript(FString::Printf(TEXT("Script: %s takes 1000 damage"), *Building->GetName()));
				Building->DamageSelf(1000.f);
			}
			LogScript(FString::Printf(TEXT("Script: %d tiles occupied; the wall is %s, the tower %s"), CountOccupied(Grid),
				UGameplayStatics::GetActorOfClass(World, WallClass) ? TEXT("standing") : TEXT("gone"),
				UGameplayStatics::GetActorOfClass(World, TowerClass) ? TEXT("standing, dead") : TEXT("gone")));
		}
	}

	FString DescribeSampleBase(UWorld* World)
	{
		const AGrid_CPP* Grid = FindFirst<AGrid_CPP>(World);
		if (!Grid)
		{
			return TEXT("no grid");
		}
		return FString::Printf(TEXT("%s: %d tiles, %d free, %d blocked, %d occupied"), *Grid->GetName(), Grid->isTileOccupied.Num(),
			CountTiles(Grid, [](EBuildingType Value) { return Value == EBuildingType::Build_None; }),
			CountTiles(Grid, [](EBuildingType Value) { return Value == EBuildingType::Build_Unvalid; }), CountOccupied(Grid));
	}
}
