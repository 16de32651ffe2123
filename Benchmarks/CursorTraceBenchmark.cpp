#include "BenchmarkWorld.h"
#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include <benchmark/benchmark.h>

namespace
{
	UBoxComponent* PlaceBox(UWorld* World, const FVector& Location, const FVector& Extent)
	{
		AActor* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), Location, FRotator::ZeroRotator);
		UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
		Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		Box->InitBoxExtent(Extent);
		Actor->SetRootComponent(Box);
		Box->RegisterComponent();
		Box->SetWorldLocation(Location);
		return Box;
	}

	// A ground wide enough for the broad phase's list of large primitives, and a square of buildings on it, a
	// tile (100) apart: what the game's cursor ray looks down on.
	void PlaceGroundAndBuildings(UWorld* World, int64 NumBuildings)
	{
		PlaceBox(World, FVector(0.0, 0.0, -10.0), FVector(20000.0, 20000.0, 10.0));
		const int64 Side = FMath::Max<int64>(1, int64(FMath::Sqrt(double(NumBuildings))));
		for (int64 Index = 0; Index < NumBuildings; ++Index)
		{
			PlaceBox(World, FVector(double(Index % Side) * 100.0, double(Index / Side) * 100.0, 50.0), FVector(40.0, 40.0, 50.0));
		}
	}
}

// The cursor trace of the game: straight down from high above onto a building, past the neighbours in its cells,
// with the ground behind it.
static void BM_CursorTraceDownOntoBuildings(benchmark::State& State)
{
	const int64 NumBuildings = State.range(0);
	FBenchmarkWorld Setup([NumBuildings](UWorld* World) { PlaceGroundAndBuildings(World, NumBuildings); });
	FHitResult Hit;
	const FVector Start(210.0, 310.0, 1000.0);
	const FVector End(210.0, 310.0, -99000.0);
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Setup.World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility));
	}
	State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_CursorTraceDownOntoBuildings)->Arg(100)->Arg(1000);
