#include "AllocationCounter.h"
#include "BenchmarkPlacement.h"
#include "BenchmarkWorld.h"
#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Headless/ObjectRegistry.h"
#include "Headless/WorldSetup.h"
#include <benchmark/benchmark.h>

namespace
{
	// A row of blocking boxes along +Y, every one off the trace but the last.
	void PlaceBoxes(UWorld* World, int64 NumBoxes)
	{
		for (int64 Index = 0; Index < NumBoxes; ++Index)
		{
			const FVector Location(500.f, float(Index) * 100.f - float(NumBoxes - 1) * 100.f, 0.f);
			AActor* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), Location, FRotator::ZeroRotator);
			UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
			Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
			Actor->SetRootComponent(Box);
			Box->RegisterComponent();
			Box->SetWorldLocation(Location);
		}
	}

	// Allocations per item over the timed loop, as a counter beside the time.
	struct FAllocationsPerItem
	{
		explicit FAllocationsPerItem(benchmark::State& InState)
			: State(InState)
			, Start(BenchmarkAllocations::Count())
		{
		}

		~FAllocationsPerItem()
		{
			const double Items = double(FMath::Max<int64>(State.items_processed(), 1));
			State.counters["allocs_per_item"] = double(BenchmarkAllocations::Count() - Start) / Items;
		}

		benchmark::State& State;
		uint64_t Start;
	};
}

// A cursor trace crossing a handful of cells: through the broad phase, it visits only the boxes near the segment.
static void BM_LineTraceThroughBoxes(benchmark::State& State)
{
	const int64 NumBoxes = State.range(0);
	FBenchmarkWorld Setup([NumBoxes](UWorld* World) { PlaceBoxes(World, NumBoxes); });
	FHitResult Hit;
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Setup.World->LineTraceSingleByChannel(Hit, FVector::ZeroVector, FVector(1000.f, 0.f, 0.f), ECC_Visibility));
	}
	State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_LineTraceThroughBoxes)->Arg(100)->Arg(1000)->Arg(10000);

namespace
{
	// Spheres on a square lattice, spaced so that each one touches its next neighbour on every other frame.
	TArray<USphereComponent*> PlaceSpheres(UWorld* World, int64 NumSpheres, double Spacing)
	{
		TArray<USphereComponent*> Spheres;
		const int64 Side = int64(FMath::Sqrt(double(NumSpheres))) + 1;
		for (int64 Index = 0; Index < NumSpheres; ++Index)
		{
			const FVector Location(double(Index % Side) * Spacing, double(Index / Side) * Spacing, 0.0);
			Spheres.Add(PlaceBenchmarkSphere(World, Location, 32.f));
		}
		return Spheres;
	}

	// Every sphere moves once per frame, back and forth by Step.
	void MoveSpheresBackAndForth(benchmark::State& State, double Spacing)
	{
		const int64 NumSpheres = State.range(0);
		TArray<USphereComponent*> Spheres;
		FBenchmarkWorld Setup([NumSpheres, Spacing, &Spheres](UWorld* World) { Spheres = PlaceSpheres(World, NumSpheres, Spacing); });
		double Step = 40.0;
		// Two frames first, so that every buffer has reached its size: the steady state is what is measured.
		for (int32 Warmup = 0; Warmup < 2; ++Warmup, Step = -Step)
		{
			for (USphereComponent* Sphere : Spheres)
			{
				Sphere->AddWorldOffset(FVector(Step, 0.0, 0.0));
			}
		}
		{
			FAllocationsPerItem Allocations(State);
			for (auto _ : State)
			{
				for (USphereComponent* Sphere : Spheres)
				{
					Sphere->AddWorldOffset(FVector(Step, 0.0, 0.0));
				}
				Step = -Step;
			}
			State.SetItemsProcessed(State.iterations() * NumSpheres);
		}
	}
}

// Every move begins or ends an overlap: each sphere touches its next neighbour on every other frame.
static void BM_OverlapUpdateOfMovingPrimitives(benchmark::State& State)
{
	MoveSpheresBackAndForth(State, 100.0);
}
BENCHMARK(BM_OverlapUpdateOfMovingPrimitives)->Arg(100)->Arg(300)->Arg(1000)->Arg(10000);

// No move changes an overlap: the spheres stay clear of each other, as most walkers do on most frames.
static void BM_OverlapUpdateWithoutChange(benchmark::State& State)
{
	MoveSpheresBackAndForth(State, 300.0);
}
BENCHMARK(BM_OverlapUpdateWithoutChange)->Arg(100)->Arg(300)->Arg(1000)->Arg(10000);

// One move of a primitive far larger than a cell, with one other primitive in the world: the cost must not grow
// with its size.
static void BM_MoveOfALargePrimitive(benchmark::State& State)
{
	const float Radius = float(State.range(0));
	USphereComponent* Large = nullptr;
	FBenchmarkWorld Setup(
		[Radius, &Large](UWorld* World)
		{
			PlaceBenchmarkSphere(World, FVector(100.0, 0.0, 0.0), 32.f);
			Large = PlaceBenchmarkSphere(World, FVector::ZeroVector, Radius);
		});
	double Step = 40.0;
	for (auto _ : State)
	{
		Large->AddWorldOffset(FVector(Step, 0.0, 0.0));
		Step = -Step;
	}
	State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_MoveOfALargePrimitive)->Arg(20000)->Arg(50000);
