/*
 * Times whole world ticks at growing counts of axis bindings or characters and fits the results to
 * a linear cost. Setup stays outside the timed loops, and each run hands its count to the library
 * for the fit.
 */
#include "BenchmarkWorld.h"
#include "Components/InputComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Headless/InputSimulation.h"
#include "Headless/ObjectRegistry.h"
#include "Headless/WorldSetup.h"
#include <benchmark/benchmark.h>

// The player's input pass with N axis bindings over held keys: linear in the bindings.
static void BM_InputPassOfHeldAxes(benchmark::State& State)
{
	FBenchmarkWorld Setup(nullptr, true);
	for (int64 Index = 0; Index < State.range(0); ++Index)
	{
		// Even indices bind the right/left axis and odd ones forward/backward, so 10 bindings make
		// five of each.
		Setup.PlayerController->InputComponent->BindAxis(Index % 2 ? TEXT("Move Forward / Backward") : TEXT("Move Right / Left"));
	}
	// Pressed once and not released, so both keys stay held through every timed tick.
	Headless::PressKey(Setup.PlayerController, EKeys::W);
	Headless::PressKey(Setup.PlayerController, EKeys::D);
	for (auto _ : State)
	{
		Setup.World->Tick(LEVELTICK_All, 1.f / 60.f);
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
	State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_InputPassOfHeldAxes)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

// A frame of N characters walking on movement input, far enough apart that they never meet.
static void BM_FrameOfWalkingCharacters(benchmark::State& State)
{
	FBenchmarkWorld Setup(nullptr, true);
	TArray<ACharacter*> Characters;
	for (int64 Index = 0; Index < State.range(0); ++Index)
	{
		// Index 3 stands at X = 3000; since all walk along +Y, the gaps of 1000 remain.
		const FVector Location(double(Index) * 1000.0, 0.0, 0.0);
		Characters.Add(Setup.World->SpawnActor<ACharacter>(ACharacter::StaticClass(), Location, FRotator::ZeroRotator));
		Characters.Last()->GetCharacterMovement()->bOrientRotationToMovement = true;
	}
	for (auto _ : State)
	{
		for (ACharacter* Character : Characters)
		{
			// Movement input is used up by the tick, so it must be added again before each frame.
			Character->AddMovementInput(FVector(0.0, 1.0, 0.0));
		}
		Setup.World->Tick(LEVELTICK_All, 1.f / 60.f);
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
	State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_FrameOfWalkingCharacters)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Complexity(benchmark::oN);
