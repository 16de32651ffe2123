#include "SampleBuilder.h"

#include "SampleCamera.h"
#include "SampleLevel.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/BuildingTypes.h"
#include "BaseDefence/BuildingUI_CPP.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/Building_Nexus.h"
#include "BaseDefence/Building_Workbench.h"
#include "BaseDefence/CameraBuilding_CPP.h"
#include "BaseDefence/Grid_CPP.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Button.h"
#include "Components/CanvasPanel.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/WrapBox.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "Headless/ContentClass.h"
#include "Headless/Reflection.h"
#include "Kismet/GameplayStatics.h"
#include "Player/HealthComponent.h"
#include "UObject/ScriptDelegates.h"

using QuillmoorSample::LogScript;

namespace
{
	// The base's grid: twenty by twenty tiles of 100 around the Nexus, its tile (10, 10).
	constexpr double GridHalfWidth = 1000.0;
	const FVector2D NexusTile(10.0, 10.0);
	// The workbench that the level places itself, east of the Nexus, away from where the raids come.
	const FVector2D LevelWorkbenchTile(12.0, 10.0);

	UClass* WorkbenchClass = nullptr;
	// Buildings the builder announced as placed.
	int32 PlacedCount = 0;

	// The builder's delegates that the sample's log shows, in declaration order.
	const TCHAR* const PlainDelegates[] = {TEXT("onBuildingTargetChanged"), TEXT("onBuildingCantPlace"), TEXT("onBuildingOpen"),
		TEXT("onUpgradeBuildOpen"), TEXT("onBuildingDestroy"), TEXT("onBuildingUIVisible"), TEXT("onBuildingUIHidden")};
	const TCHAR* const TypedDelegates[] = {TEXT("onBuildingPlace"), TEXT("onBuildingSelected"), TEXT("onBuildingUpgrade")};

	USkeletalMesh* MakeMesh(const TCHAR* Name)
	{
		USkeletalMesh* Mesh = NewObject<USkeletalMesh>(nullptr, Name);
		Headless::SetPhysicsBounds(Mesh, FBox(FVector(-45.0, -45.0, 0.0), FVector(45.0, 45.0, 250.0)));
		return Mesh;
	}

	UClass* MakeBuildingClass(const TCHAR* Name, UClass* Parent, FName Row, uint8 LevelMax)
	{
		USkeletalMesh* Mesh = MakeMesh(*FString::Printf(TEXT("SK_%s"), Name));
		Headless::TContentClass<ABuilding_CPP> Building(Name, Parent);
		Building.Defaults([Row, LevelMax, Mesh](ABuilding_CPP* Self)
		{
			Self->dataTableIndex = Row;
			Self->levelMax = LevelMax;
			Self->smeshBuilding->SetSkeletalMesh(Mesh);
		});
		return Building;
	}

	void AddBuildingRow(UDataTable* Table, const TCHAR* Name, EBuildingType Type, UClass* Class, const FVector2D& Size,
		const FVector2D& StartPoint, const TArray<FBuildingPattern>& Pattern)
	{
		FBuildings_DT Row;
		Row.m_Type = Type;
		Row.m_Size = Size;
		Row.m_StartPoint = StartPoint;
		Row.m_Pattern = Pattern;
		Row.BuildingActor = Class;
		Table->AddRow(FName(Name), Row);
	}

	void AddGameplayRow(UDataTable* Table, const TCHAR* Name, const TMap<EResources, int32>& Cost, float Health)
	{
		FBuildingsGameplayDatas Row;
		Row.m_Ressources = Cost;
		Row.m_Stats.health = Health;
		Row.m_Stats.maxHealth = Health;
		Table->AddRow(FName(Name), Row);
	}

	// The buildings in type order: the workbench (two tiles long), the tower (two by two), the wall (one by two).
	UDataTable* MakeBuildingsTable()
	{
		UDataTable* Table = NewObject<UDataTable>(nullptr, TEXT("DT_Buildings"));
		Table->RowStruct = FBuildings_DT::StaticStruct();
		FBuildingPattern Line;
		Line.pattern = {true, false};
		WorkbenchClass = MakeBuildingClass(TEXT("BP_Workbench"), ABuilding_Workbench::StaticClass(), TEXT("Workbench"), 1);
		AddBuildingRow(Table, TEXT("Workbench"), EBuildingType::Build_WorkBench, WorkbenchClass, FVector2D(2.0, 1.0), FVector2D(1.0, 0.0), {Line, Line});
		AddBuildingRow(Table, TEXT("Tower"), EBuildingType::Build_Tower, MakeBuildingClass(TEXT("BP_ArcherTower"), ABuilding_CPP::StaticClass(), TEXT("Tower"), 3), FVector2D(2.0, 2.0), FVector2D::ZeroVector, {});
		AddBuildingRow(Table, TEXT("Wall"), EBuildingType::Build_Wall,
			MakeBuildingClass(TEXT("BP_StoneWall"), ABuilding_CPP::StaticClass(), TEXT("Wall"), 3), FVector2D(1.0, 2.0), FVector2D::ZeroVector, {});
		return Table;
	}

	// A row for every type and level the base asks for.
	UDataTable* MakeGameplayTable()
	{
		UDataTable* Table = NewObject<UDataTable>(nullptr, TEXT("DT_BuildingsGameplay"));
		Table->RowStruct = FBuildingsGameplayDatas::StaticStruct();
		AddGameplayRow(Table, TEXT("Workbench_lvl_1"), {{EResources::Res_Acacia, 1}}, 300.f);
		for (int32 Level = 1; Level <= 3; ++Level)
		{
			AddGameplayRow(Table, *FString::Printf(TEXT("Tower_lvl_%d"), Level), {{EResources::Res_Stone, 4 * Level}, {EResources::Res_Acacia, 2}}, 500.f * float(Level));
			AddGameplayRow(Table, *FString::Printf(TEXT("Wall_lvl_%d"), Level), {{EResources::Res_Stone, Level}}, 300.f * float(Level));
		}
		AddGameplayRow(Table, TEXT("Nexus_lvl_1"), {}, 1000.f);
		AddGameplayRow(Table, TEXT("Nexus_lvl_2"), {{EResources::Res_Acacia, 3}}, 1500.f);
		AddGameplayRow(Table, TEXT("Nexus_lvl_3"), {{EResources::Res_Acacia, 6}}, 2000.f);
		return Table;
	}

	UDataTable* MakeNexusMeshesTable()
	{
		UDataTable* Table = NewObject<UDataTable>(nullptr, TEXT("DT_NexusMeshes"));
		Table->RowStruct = FWallsMeshesData::StaticStruct();
		for (int32 Level = 1; Level <= 3; ++Level)
		{
			FWallsMeshesData Row;
			Row.mesh = MakeMesh(*FString::Printf(TEXT("SK_Nexus_%d"), Level));
			Table->AddRow(FName(*FString::Printf(TEXT("Nexus_%d"), Level)), Row);
		}
		return Table;
	}

	// What the builder does for a building it places, done by the level's own buildings at play: their tiles
	// taken, and given back when they die.
	void TakeTiles(ABuilding_CPP* Building, const FVector2D& Tile)
	{
		AGrid_CPP* Grid = Cast<AGrid_CPP>(UGameplayStatics::GetActorOfClass(Building, AGrid_CPP::StaticClass()));
		Building->m_Grid = Grid;
		Building->placedTilePosition = Grid->GetTilePos(int32(Tile.X * Grid->gridSize.Y + Tile.Y));
		for (const int32 Index : Building->GetTilesIndexOfBuilding(Grid))
		{
			Grid->isTileOccupied[Index] = Building->m_Type;
		}
		Building->BindOnDeathAction();
	}

	// The level's script actor: at play it hooks the builder's delegates to the log and has the level's own
	// buildings take their tiles, as the builder does for what it places.
	UClass* MakeBaseScriptClass()
	{
		Headless::TContentClass<AActor> Script(TEXT("BP_BaseScript"));
		Script.Override(TEXT("ReceiveBeginPlay"), [](AActor* Self)
		{
			ABuilder* Builder = Cast<ABuilder>(UGameplayStatics::GetActorOfClass(Self, ABuilder::StaticClass()));
			const auto Bind = [Self](auto& Delegate, const TCHAR* Name)
			{
				FScriptDelegate Binding;
				Binding.BindUFunction(Self, FName(*FString::Printf(TEXT("Show_%s"), Name)));
				Delegate.Add(Binding);
			};
			Bind(Builder->onBuildingTargetChanged, TEXT("onBuildingTargetChanged"));
			Bind(Builder->onBuildingPlace, TEXT("onBuildingPlace"));
			Bind(Builder->onBuildingCantPlace, TEXT("onBuildingCantPlace"));
			Bind(Builder->onBuildingOpen, TEXT("onBuildingOpen"));
			Bind(Builder->onUpgradeBuildOpen, TEXT("onUpgradeBuildOpen"));
			Bind(Builder->onBuildingSelected, TEXT("onBuildingSelected"));
			Bind(Builder->onBuildingUpgrade, TEXT("onBuildingUpgrade"));
			Bind(Builder->onBuildingDestroy, TEXT("onBuildingDestroy"));
			Bind(Builder->onBuildingUIVisible, TEXT("onBuildingUIVisible"));
			Bind(Builder->onBuildingUIHidden, TEXT("onBuildingUIHidden"));
			TakeTiles(Cast<ABuilding_CPP>(UGameplayStatics::GetActorOfClass(Self, ABuilding_Nexus::StaticClass())), NexusTile);
			TakeTiles(Cast<ABuilding_CPP>(UGameplayStatics::GetActorOfClass(Self, WorkbenchClass)), LevelWorkbenchTile);
		});
		for (const TCHAR* Name : PlainDelegates)
		{
			const FString Line = FString::Printf(TEXT("Builder: %s"), Name);
			Script.Override(*FString::Printf(TEXT("Show_%s"), Name), [Line](AActor*) { LogScript(Line); });
		}
		for (const TCHAR* Name : TypedDelegates)
		{
			const FString Label = Name;
			Script.Override(*FString::Printf(TEXT("Show_%s"), Name), [Label](AActor*, EBuildingType Type)
			{
				PlacedCount += Label == TEXT("onBuildingPlace") ? 1 : 0;
				LogScript(FString::Printf(TEXT("Builder: %s(%s)"), *Label, *FString(Headless::DescribeValue(Type).c_str())));
			});
		}
		return Script;
	}

	AGrid_CPP* FindGrid(UWorld* World) { return Cast<AGrid_CPP>(UGameplayStatics::GetActorOfClass(World, AGrid_CPP::StaticClass())); }

	// Where the builder puts a building on a tile: half a tile off the tile's centre.
	FVector PlacedLocation(UWorld* World, const FVector2D& Tile)
	{
		return FVector(FindGrid(World)->GetTileWorldPos(Tile)) + FVector(50.0, 50.0, 0.1);
	}
}

namespace QuillmoorSample
{
	void BuildSampleBuilder(UWorld* World)
	{
		ABuilder* Builder = Cast<ABuilder>(UGameplayStatics::GetActorOfClass(World, ABuilder::StaticClass()));
		AGrid_CPP* Grid = FindGrid(World);
		ABuilding_CPP* Nexus = Cast<ABuilding_CPP>(UGameplayStatics::GetActorOfClass(World, ABuilding_Nexus::StaticClass()));
		if (!Builder || !Grid || !Nexus)
		{
			return;
		}
		// The grid's mesh covers its tiles and shows in building mode only.
		Headless::SetMeshBounds(Grid->gridMesh, FBox(FVector(-GridHalfWidth, -GridHalfWidth, -0.5), FVector(GridHalfWidth, GridHalfWidth, 0.5)));
		Grid->gridMesh->SetVisibility(false, true);

		// The builder's Blueprint: the buildings in type order, a row for every type and level, the camera (the menu
		// is the defences').
		Headless::SetObjectProperty(Builder, TEXT("buildingDT"), MakeBuildingsTable());
		Headless::SetObjectProperty(Builder, TEXT("buildingDatas"), MakeGameplayTable());
		Headless::SetObjectProperty(Builder, TEXT("nexusMeshesDT"), MakeNexusMeshesTable());
		Builder->cameraBuild = QuillmoorSample::SpawnSampleCamera(World, Nexus->GetActorLocation() + FVector(0.0, 0.0, 1500.0));

		// The Nexus of the level: its model, its levels and the builder that reads its rows.
		Nexus->m_builder = Builder;
		Nexus->m_Type = EBuildingType::Build_Nexus;
		Nexus->levelMax = 3;
		Nexus->size = FVector2D(1.0, 1.0);
		Nexus->smeshBuilding->SetSkeletalMesh(MakeMesh(TEXT("SK_Nexus")));

		// Where the builder would put it: half a tile in, and one tile along for its start point.
		const FTransform BenchTransform(PlacedLocation(World, LevelWorkbenchTile) + FVector(100.0, 0.0, 0.0));
		ABuilding_CPP* Bench = World->SpawnActorDeferred<ABuilding_CPP>(WorkbenchClass, BenchTransform);
		Bench->m_builder = Builder;
		Bench->isActive = true;
		Bench->FinishSpawning(BenchTransform);
		World->SpawnActor<AActor>(MakeBaseScriptClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	}

	TArray<FString> DescribeSampleBuilder(UWorld* World)
	{
		TArray<AActor*> Buildings;
		UGameplayStatics::GetAllActorsOfClass(World, ABuilding_CPP::StaticClass(), Buildings);
		int32 Standing = 0;
		for (AActor* Actor : Buildings)
		{
			const ABuilding_CPP* Building = Cast<ABuilding_CPP>(Actor);
			UHealthComponent* Health = Building->GetHealthComponent();
			Standing += Building->isActive && !Building->isPreview && !(Health && Health->GetIsDead()) ? 1 : 0;
		}
		const ABuilding_CPP* Nexus = Cast<ABuilding_CPP>(UGameplayStatics::GetActorOfClass(World, ABuilding_Nexus::StaticClass()));
		return {FString::Printf(TEXT("builder: %d buildings placed, %d placed buildings standing; the Nexus at level %d"), PlacedCount, Standing,
			Nexus ? Nexus->level : 0)};
	}
}
