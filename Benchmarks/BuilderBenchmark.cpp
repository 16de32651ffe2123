// The builder's frame in Destroy mode among 400 placed buildings: the Visibility trace under the cursor, the
// target's outline switched and the change announced. The cursor moves between two buildings every frame, so
// every frame pays the whole change.
#include "BenchmarkWorld.h"
#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_CPP.h"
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
