// The builder's frames among 400 placed buildings. In Destroy mode: the Visibility trace under the cursor, the
// target's outline switched and the change announced, the cursor moving between two buildings every frame so
// that every frame pays the whole change. In Build mode with a tower preview: the grid trace, the placement test
// (cost, range, tiles), the tint and the move, the cursor moving between two free tiles. The soak runs 10,000
// Build-mode frames and reports the objects and heap they leave behind: every frame re-applies the tower row's
// material, and the tint makes a new dynamic instance of it, which the engine's collector would reclaim.
#include "AllocationCounter.h"
#include "BenchmarkWorld.h"
#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/Grid_CPP.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/DataTable.h"
#include "Headless/ObjectRegistry.h"
#include "Materials/Material.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Headless/ContentClass.h"
#include "Headless/InputSimulation.h"
#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
	constexpr int32 BuildingsPerSide = 20;
	constexpr double TileSize = 100.0;
	constexpr float FrameSeconds = 1.f / 60.f;

	FVector BuildingSpot(int32 Index)
	{
		return FVector(double(Index % BuildingsPerSide) * TileSize, double(Index / BuildingsPerSide) * TileSize, 0.1);
	}

	// A placed building: its mesh answers the Visibility trace over one tile.
	UClass* MakeBuildingClass()
	{
		USkeletalMesh* Mesh = NewObject<USkeletalMesh>(nullptr, TEXT("SK_BenchBuilding"));
		Headless::SetPhysicsBounds(Mesh, FBox(FVector(-45.0, -45.0, 0.0), FVector(45.0, 45.0, 200.0)));
		Headless::TContentClass<ABuilding_CPP> BuildingClass(TEXT("BP_BenchBuilding"));
		BuildingClass.Defaults([Mesh](ABuilding_CPP* Self)
		{
			Self->smeshBuilding->SetSkeletalMesh(Mesh);
			Self->smeshBuilding->SetCollisionResponseToChannel(ECC_Visibility, ECR_Block);
		});
		return BuildingClass;
	}
}

static void BM_BuilderDestroyModeFrame(benchmark::State& State)
{
	ABuilder* Builder = nullptr;
	FBenchmarkWorld Setup([&Builder](UWorld* World)
	{
		Builder = World->SpawnActor<ABuilder>(ABuilder::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
		UClass* BuildingClass = MakeBuildingClass();
		for (int32 Index = 0; Index < BuildingsPerSide * BuildingsPerSide; ++Index)
		{
			World->SpawnActor<ABuilding_CPP>(BuildingClass, BuildingSpot(Index), FRotator::ZeroRotator);
		}
	}, true);
	Builder->OpenDestroyMode();
	int64 Frame = 0;
	for (auto _ : State)
	{
		Headless::AimMouseAt(Setup.PlayerController, BuildingSpot(Frame % 2 == 0 ? 42 : 357));
		++Frame;
		const auto Start = std::chrono::steady_clock::now();
		Builder->Tick(FrameSeconds);
		const auto End = std::chrono::steady_clock::now();
		State.SetIterationTime(std::chrono::duration<double>(End - Start).count());
	}
	State.counters["targetFound"] = Builder->buildingTarget ? 1.0 : 0.0;
}
BENCHMARK(BM_BuilderDestroyModeFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

namespace
{
	// A 40 x 40 grid around the origin, 400 buildings on its lower half, a builder with a workbench and a tower
	// to choose from, and the player in workbench range with stone for the tower.
	struct FBuildModeLevel
	{
		FBuildModeLevel()
			: Setup([this](UWorld* World) { Place(World); }, true)
		{
			Player->InventoryComponent->resources.Add(EResources::Res_Stone, 100);
			Player->inWorkbenchRange = true;
			Headless::AimMouseAt(Setup.PlayerController, FreeSpot(0));
			Builder->FlipFlopBuildingMode();
			Builder->currentBuildingIndex = int32(EBuildingType::Build_Tower);
			// The tick after a change of selection replaces the preview.
			Builder->Tick(FrameSeconds);
		}

		static FVector FreeSpot(int64 Frame) { return FVector(Frame % 2 == 0 ? 1050.0 : 1450.0, 1250.0, 0.0); }

		void Frame(int64 Index)
		{
			Headless::AimMouseAt(Setup.PlayerController, FreeSpot(Index));
			Builder->Tick(FrameSeconds);
		}

		void Place(UWorld* World)
		{
			UMaterial* Material = NewObject<UMaterial>(nullptr, TEXT("M_BenchBuilding"));
			Headless::AddScalarParameter(Material, TEXT("PreviewOpacity"), 1.f);
			Headless::AddVectorParameter(Material, TEXT("PreviewColor"), FLinearColor(1.f, 1.f, 1.f));
			USkeletalMesh* Mesh = NewObject<USkeletalMesh>(nullptr, TEXT("SK_BenchTower"));
			Headless::SetPhysicsBounds(Mesh, FBox(FVector(-45.0, -45.0, 0.0), FVector(45.0, 45.0, 200.0)));
			Mesh->SetMaterials({FSkeletalMaterial(Material)});

			Headless::TContentClass<AGrid_CPP> GridClass(TEXT("BP_BenchGrid"));
			GridClass.Defaults([](AGrid_CPP* Self)
			{
				Self->tileSize = 100.f;
				Self->gridSize = FVector2D(40.0, 40.0);
				Headless::SetMeshBounds(Self->gridMesh, FBox(FVector(-2000.0, -2000.0, -0.5), FVector(2000.0, 2000.0, 0.5)));
				Self->gridMesh->SetCollisionResponseToChannel(ECC_GameTraceChannel2, ECR_Block);
			});
			World->SpawnActor<AGrid_CPP>(GridClass, FVector::ZeroVector, FRotator::ZeroRotator);

			UClass* WorkbenchClass = MakeRowClass(TEXT("BP_BenchWorkbench"), TEXT("Workbench"), Mesh);
			UClass* TowerClass = MakeRowClass(TEXT("BP_BenchTower"), TEXT("Tower"), Mesh);
			UDataTable* Buildings = NewObject<UDataTable>(nullptr, TEXT("DT_BenchBuildings"));
			Buildings->RowStruct = FBuildings_DT::StaticStruct();
			AddBuildingRow(Buildings, TEXT("Workbench"), EBuildingType::Build_WorkBench, WorkbenchClass);
			AddBuildingRow(Buildings, TEXT("Tower"), EBuildingType::Build_Tower, TowerClass);
			UDataTable* Gameplay = NewObject<UDataTable>(nullptr, TEXT("DT_BenchGameplay"));
			Gameplay->RowStruct = FBuildingsGameplayDatas::StaticStruct();
			FBuildingsGameplayDatas Cost;
			Cost.m_Ressources = {{EResources::Res_Stone, 4}};
			Gameplay->AddRow(TEXT("Workbench_lvl_1"), Cost);
			Gameplay->AddRow(TEXT("Tower_lvl_1"), Cost);
			// The tower's model and material, re-applied every frame.
			UDataTable* Meshes = NewObject<UDataTable>(nullptr, TEXT("DT_BenchMeshes"));
			Meshes->RowStruct = FWallsMeshesData::StaticStruct();
			FWallsMeshesData Model;
			Model.mesh = Mesh;
			Model.mat = Material;
			Meshes->AddRow(TEXT("Level1"), Model);

			Builder = World->SpawnActor<ABuilder>(ABuilder::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
			Headless::SetObjectProperty(Builder, TEXT("buildingDT"), Buildings);
			Headless::SetObjectProperty(Builder, TEXT("buildingDatas"), Gameplay);
			Headless::SetObjectProperty(Builder, TEXT("nexusMeshesDT"), Meshes);
			UClass* PlacedClass = MakeBuildingClass();
			for (int32 Index = 0; Index < BuildingsPerSide * BuildingsPerSide; ++Index)
			{
				World->SpawnActor<ABuilding_CPP>(PlacedClass, BuildingSpot(Index) - FVector(1950.0, 1950.0, 0.0), FRotator::ZeroRotator);
			}
			Player = World->SpawnActor<AMainCharacter>(AMainCharacter::StaticClass(), FVector(0.0, 3000.0, 100.0), FRotator::ZeroRotator);
		}

		static UClass* MakeRowClass(const TCHAR* Name, FName Row, USkeletalMesh* Mesh)
		{
			Headless::TContentClass<ABuilding_CPP> Class(Name);
			Class.Defaults([Row, Mesh](ABuilding_CPP* Self)
			{
				Self->dataTableIndex = Row;
				Self->smeshBuilding->SetSkeletalMesh(Mesh);
			});
			return Class;
		}

		static void AddBuildingRow(UDataTable* Table, const TCHAR* Name, EBuildingType Type, UClass* Class)
		{
			FBuildings_DT Row;
			Row.m_Type = Type;
			Row.m_Size = FVector2D(2.0, 2.0);
			Row.BuildingActor = Class;
			Table->AddRow(FName(Name), Row);
		}

		ABuilder* Builder = nullptr;
		AMainCharacter* Player = nullptr;
		FBenchmarkWorld Setup;
	};
}

static void BM_BuilderBuildModeFrame(benchmark::State& State)
{
	FBuildModeLevel Level;
	int64 Frame = 0;
	for (auto _ : State)
	{
		Headless::AimMouseAt(Level.Setup.PlayerController, FBuildModeLevel::FreeSpot(++Frame));
		const auto Start = std::chrono::steady_clock::now();
		Level.Builder->Tick(FrameSeconds);
		const auto End = std::chrono::steady_clock::now();
		State.SetIterationTime(std::chrono::duration<double>(End - Start).count());
	}
	State.counters["placeable"] = Level.Builder->buildingPreviewList.Last()->isPlaceable ? 1.0 : 0.0;
}
BENCHMARK(BM_BuilderBuildModeFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

static void BM_BuilderTowerPreviewSoak(benchmark::State& State)
{
	constexpr int32 Frames = 10000;
	for (auto _ : State)
	{
		FBuildModeLevel Level;
		const int32 ObjectsBefore = Headless::GetNumLiveObjects();
		const int64_t HeapBefore = BenchmarkAllocations::LiveBytes();
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			Level.Frame(Frame);
		}
		State.counters["objects_added"] = double(Headless::GetNumLiveObjects() - ObjectsBefore);
		State.counters["heap_added_MB"] = double(BenchmarkAllocations::LiveBytes() - HeapBefore) / (1024.0 * 1024.0);
	}
}
BENCHMARK(BM_BuilderTowerPreviewSoak)->Iterations(1)->Unit(benchmark::kMillisecond);
