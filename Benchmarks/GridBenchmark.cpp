#include "BaseDefence/Grid_CPP.h"
#include "BenchmarkWorld.h"
#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include <benchmark/benchmark.h>

namespace
{
	constexpr float TileSize = 100.f;
	constexpr int32 GridSide = 100;

	// Rocks scattered over the grid and beyond it, on a fixed pseudo-random pattern: most stand on the ground
	// and block their tiles, one in four floats above the slab the sweep looks at.
	void PlaceScenery(UWorld* World, int32 NumRocks)
	{
		const double Span = double(GridSide) * TileSize * 1.2;
		for (int32 Index = 0; Index < NumRocks; ++Index)
		{
			const double X = double((Index * 7919) % 1000) / 1000.0 * Span - Span * 0.5;
			const double Y = double((Index * 104729) % 997) / 997.0 * Span - Span * 0.5;
			const double Z = Index % 4 == 0 ? 200.0 : 30.0;
			AActor* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), FVector(X, Y, Z), FRotator::ZeroRotator);
			UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
			Box->InitBoxExtent(FVector(40.0 + double(Index % 5) * 30.0, 40.0, 40.0));
			Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
			Actor->SetRootComponent(Box);
			Box->RegisterComponent();
			Box->SetWorldLocation(FVector(X, Y, Z));
		}
	}
}

// The grid's start-up sweep: one box query per tile of a 100 x 100 grid among the level's scenery.
static void BM_GridStartUpSweep(benchmark::State& State)
{
	FBenchmarkWorld Setup([&State](UWorld* World) { PlaceScenery(World, int32(State.range(0))); });
	const FTransform Transform(FVector::ZeroVector);
	int32 Blocked = 0;
	for (auto _ : State)
	{
		AGrid_CPP* Grid = Setup.World->SpawnActorDeferred<AGrid_CPP>(AGrid_CPP::StaticClass(), Transform);
		Grid->tileSize = TileSize;
		Grid->gridSize = FVector2D(double(GridSide), double(GridSide));
		Grid->FinishSpawning(Transform);
		Blocked = int32(Grid->isTileOccupied.FilterByPredicate([](EBuildingType Type) { return Type == EBuildingType::Build_Unvalid; }).Num());
		Grid->Destroy();
	}
	State.counters["BlockedTiles"] = double(Blocked);
	State.SetItemsProcessed(State.iterations() * GridSide * GridSide);
}
BENCHMARK(BM_GridStartUpSweep)->Arg(1000)->Unit(benchmark::kMillisecond);
