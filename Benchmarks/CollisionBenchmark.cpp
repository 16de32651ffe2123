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
}

// A cursor trace walks every primitive in the world: it must stay linear in their number.
static void BM_LineTraceThroughBoxes(benchmark::State& State)
{
	const int64 NumBoxes = State.range(0);
	FBenchmarkWorld Setup([NumBoxes](UWorld* World) { PlaceBoxes(World, NumBoxes); });
	FHitResult Hit;
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Setup.World->LineTraceSingleByChannel(Hit, FVector::ZeroVector, FVector(1000.f, 0.f, 0.f), ECC_Visibility));
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
	State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_LineTraceThroughBoxes)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

namespace
{
	// Spheres on a square lattice, spaced so that each one touches its next neighbour on every other frame.
	TArray<USphereComponent*> PlaceSpheres(UWorld* World, int64 NumSpheres)
	{
		TArray<USphereComponent*> Spheres;
		const int64 Side = int64(FMath::Sqrt(double(NumSpheres))) + 1;
		for (int64 Index = 0; Index < NumSpheres; ++Index)
		{
			const FVector Location(float(Index % Side) * 100.f, float(Index / Side) * 100.f, 0.f);
			AActor* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), Location, FRotator::ZeroRotator);
			USphereComponent* Sphere = NewObject<USphereComponent>(Actor);
			Sphere->InitSphereRadius(32.f);
			Actor->SetRootComponent(Sphere);
			Sphere->RegisterComponent();
			Sphere->SetWorldLocation(Location);
			Spheres.Add(Sphere);
		}
		return Spheres;
	}
}

// A frame of moving primitives: every one moves once and updates its overlaps. The broad phase keeps it near linear.
static void BM_OverlapUpdateOfMovingPrimitives(benchmark::State& State)
{
	const int64 NumSpheres = State.range(0);
	TArray<USphereComponent*> Spheres;
	FBenchmarkWorld Setup([NumSpheres, &Spheres](UWorld* World) { Spheres = PlaceSpheres(World, NumSpheres); });
	float Step = 40.f;
	for (auto _ : State)
	{
		for (USphereComponent* Sphere : Spheres)
		{
			Sphere->AddWorldOffset(FVector(Step, 0.f, 0.f));
		}
		Step = -Step;
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
	State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_OverlapUpdateOfMovingPrimitives)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);
