#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Headless/ObjectRegistry.h"
#include "Headless/WorldSetup.h"
#include <benchmark/benchmark.h>

namespace
{
	struct FTraceWorld
	{
		explicit FTraceWorld(int64 NumBoxes)
		{
			Headless::GetOrCreateEngine();
			GameInstance = Headless::CreateGameInstance();
			World = Headless::CreateWorld(GameInstance);
			// A row of blocking boxes along +Y, every one off the trace but the last.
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
			World->BeginPlay();
		}

		~FTraceWorld()
		{
			Headless::DestroyWorld(World);
			Headless::ShutdownGameInstance(GameInstance);
			Headless::ShutdownEngine();
			Headless::DestroyAllObjects();
		}

		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
	};
}

// A cursor trace walks every primitive in the world: it must stay linear in their number.
static void BM_LineTraceThroughBoxes(benchmark::State& State)
{
	FTraceWorld Setup(State.range(0));
	FHitResult Hit;
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Setup.World->LineTraceSingleByChannel(Hit, FVector::ZeroVector, FVector(1000.f, 0.f, 0.f), ECC_Visibility));
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
	State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_LineTraceThroughBoxes)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);
