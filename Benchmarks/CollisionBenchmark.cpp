#include "BenchmarkWorld.h"
#include "Components/BoxComponent.h"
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
