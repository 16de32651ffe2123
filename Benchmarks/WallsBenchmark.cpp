// A chain of 100 wall previews in Build mode, every frame re-laid from its start tile to the tile under the
// cursor, placement-tested, tinted and re-modelled from its neighbours. Still: the cursor stays, so the length and
// the shape hold; nothing should be spawned and no object made. Reshaped: the cursor moves between two targets at
// the same distance, so the length holds while the corner's neighbours change their models. Sweep: the cursor
// steps one tile further and back, so every frame spawns or destroys one preview. Each reports the objects it
// makes per frame.
#include "BenchmarkWorld.h"
#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_Wall.h"
#include "BaseDefence/Grid_CPP.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"
#include "Headless/ContentClass.h"
#include "Headless/InputSimulation.h"
#include "Headless/ObjectRegistry.h"
#include "Materials/Material.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"
#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
	constexpr float FrameSeconds = 1.f / 60.f;
	const FVector2D ChainStart(5.0, 5.0);
	// 50 + 49 steps from the start: 100 walls.
	const FVector2D ChainTarget(55.0, 54.0);
	const FVector2D OtherTarget(54.0, 55.0);
	const FVector2D LongerTarget(55.0, 55.0);

	// A 60 x 60 grid around the origin, a builder with the wall chosen and the player in range with the stone.
	struct FWallChainLevel
	{
		FWallChainLevel()
			: Setup([this](UWorld* World) { Place(World); }, true)
		{
			Player->InventoryComponent->resources.Add(EResources::Res_Stone, 1000);
			Player->inWorkbenchRange = true;
			Aim(ChainStart);
			Builder->FlipFlopBuildingMode();
			Builder->currentBuildingIndex = int32(EBuildingType::Build_Wall);
			// The tick after a change of selection replaces the preview, the next one puts it under the cursor.
			Builder->Tick(FrameSeconds);
			Builder->Tick(FrameSeconds);
			Builder->SetStartTile();
			Aim(ChainTarget);
			Builder->Tick(FrameSeconds);
		}

		void Aim(const FVector2D& Tile) { Headless::AimMouseAt(Setup.PlayerController, FVector(Grid->GetTileWorldPos(Tile))); }

		// The time of one builder frame.
		double TimedFrame()
		{
			const auto Start = std::chrono::steady_clock::now();
			Builder->Tick(FrameSeconds);
			const auto End = std::chrono::steady_clock::now();
			return std::chrono::duration<double>(End - Start).count();
		}

		void Place(UWorld* World)
		{
			Headless::TContentClass<AGrid_CPP> GridClass(TEXT("BP_BenchWallGrid"));
			GridClass.Defaults([](AGrid_CPP* Self)
			{
				Self->tileSize = 100.f;
				Self->gridSize = FVector2D(60.0, 60.0);
				Headless::SetMeshBounds(Self->gridMesh, FBox(FVector(-3000.0, -3000.0, -0.5), FVector(3000.0, 3000.0, 0.5)));
				Self->gridMesh->SetCollisionResponseToChannel(ECC_GameTraceChannel2, ECR_Block);
			});
			Grid = World->SpawnActor<AGrid_CPP>(GridClass, FVector::ZeroVector, FRotator::ZeroRotator);

			UDataTable* Meshes = NewObject<UDataTable>(nullptr, TEXT("DT_BenchWallsMeshes"));
			Meshes->RowStruct = FWallsMeshesData::StaticStruct();
			for (const TCHAR* Kind : {TEXT("Post"), TEXT("End"), TEXT("Straight"), TEXT("Corner")})
			{
				UMaterial* Material = NewObject<UMaterial>(nullptr, *FString::Printf(TEXT("M_BenchWall%s"), Kind));
				Headless::AddScalarParameter(Material, TEXT("PreviewOpacity"), 1.f);
				Headless::AddVectorParameter(Material, TEXT("PreviewColor"), FLinearColor(1.f, 1.f, 1.f));
				FWallsMeshesData Model;
				Model.mesh = NewObject<USkeletalMesh>(nullptr, *FString::Printf(TEXT("SK_BenchWall%s"), Kind));
				Model.mesh->SetMaterials({FSkeletalMaterial(Material)});
				Model.mat = Material;
				Meshes->AddRow(FName(Kind), Model);
			}
			USkeletalMesh* PostMesh = Meshes->FindRow<FWallsMeshesData>(TEXT("Post"), TEXT(""))->mesh;

			Headless::TContentClass<ABuilding_CPP> WallClass(TEXT("BP_BenchWall"), ABuilding_Wall::StaticClass());
			WallClass.Defaults([PostMesh](ABuilding_CPP* Self)
			{
				Self->dataTableIndex = TEXT("Wall");
				Self->meshesResLength = 4;
				Self->smeshBuilding->SetSkeletalMesh(PostMesh);
			});
			// The other two buildings name no row: they are never chosen here.
			Headless::TContentClass<ABuilding_CPP> OtherClass(TEXT("BP_BenchOther"));

			UDataTable* Buildings = NewObject<UDataTable>(nullptr, TEXT("DT_BenchWallBuildings"));
			Buildings->RowStruct = FBuildings_DT::StaticStruct();
			AddBuildingRow(Buildings, TEXT("Workbench"), EBuildingType::Build_WorkBench, OtherClass);
			AddBuildingRow(Buildings, TEXT("Tower"), EBuildingType::Build_Tower, OtherClass);
			AddBuildingRow(Buildings, TEXT("Wall"), EBuildingType::Build_Wall, WallClass);
			UDataTable* Gameplay = NewObject<UDataTable>(nullptr, TEXT("DT_BenchWallGameplay"));
			Gameplay->RowStruct = FBuildingsGameplayDatas::StaticStruct();
			FBuildingsGameplayDatas Cost;
			Cost.m_Ressources = {{EResources::Res_Stone, 1}};
			Gameplay->AddRow(TEXT("Workbench_lvl_1"), Cost);
			Gameplay->AddRow(TEXT("Wall_lvl_1"), Cost);

			Builder = World->SpawnActor<ABuilder>(ABuilder::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
			Headless::SetObjectProperty(Builder, TEXT("buildingDT"), Buildings);
			Headless::SetObjectProperty(Builder, TEXT("buildingDatas"), Gameplay);
			Headless::SetObjectProperty(Builder, TEXT("wallsMeshesDT"), Meshes);
			Player = World->SpawnActor<AMainCharacter>(AMainCharacter::StaticClass(), FVector(0.0, 4000.0, 100.0), FRotator::ZeroRotator);
		}

		static void AddBuildingRow(UDataTable* Table, const TCHAR* Name, EBuildingType Type, UClass* Class)
		{
			FBuildings_DT Row;
			Row.m_Type = Type;
			Row.m_Size = FVector2D(1.0, 1.0);
			Row.BuildingActor = Class;
			Table->AddRow(FName(Name), Row);
		}

		AGrid_CPP* Grid = nullptr;
		ABuilder* Builder = nullptr;
		AMainCharacter* Player = nullptr;
		FBenchmarkWorld Setup;
	};

	// Runs the frames, the cursor on Targets[frame % 2], and reports the chain and the objects made per frame.
	void RunChainFrames(benchmark::State& State, const FVector2D& EvenTarget, const FVector2D& OddTarget)
	{
		FWallChainLevel Level;
		const int32 ActorsBefore = Level.Setup.World->GetActors().Num();
		const int32 ObjectsBefore = Headless::GetNumLiveObjects();
		int64 Frame = 0;
		for (auto _ : State)
		{
			Level.Aim(++Frame % 2 == 0 ? EvenTarget : OddTarget);
			State.SetIterationTime(Level.TimedFrame());
		}
		State.counters["walls"] = double(Level.Builder->buildingPreviewList.Num());
		State.counters["actors_added"] = double(Level.Setup.World->GetActors().Num() - ActorsBefore);
		State.counters["objects_per_frame"] = double(Headless::GetNumLiveObjects() - ObjectsBefore) / double(FMath::Max<int64>(Frame, 1));
	}
}

static void BM_WallChainStillFrame(benchmark::State& State)
{
	RunChainFrames(State, ChainTarget, ChainTarget);
}
BENCHMARK(BM_WallChainStillFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

static void BM_WallChainReshapedFrame(benchmark::State& State)
{
	RunChainFrames(State, ChainTarget, OtherTarget);
}
BENCHMARK(BM_WallChainReshapedFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

static void BM_WallChainSweepFrame(benchmark::State& State)
{
	RunChainFrames(State, ChainTarget, LongerTarget);
}
BENCHMARK(BM_WallChainSweepFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
