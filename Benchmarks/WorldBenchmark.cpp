#include "WorldBenchmarkTypes.h"

#include "BenchmarkWorld.h"

#include <benchmark/benchmark.h>

// One frame of N ticking actors with three ticking components each: the frame must stay linear in N.
static void BM_FrameOfTickingActors(benchmark::State& State)
{
	FBenchmarkWorld Setup;
	for (int64 Index = 0; Index < State.range(0); ++Index)
	{
		Setup.World->SpawnActor<ABenchmarkTickActor>();
	}
	for (auto _ : State)
	{
		Setup.World->Tick(LEVELTICK_All, 1.f / 60.f);
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
	State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_FrameOfTickingActors)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

// Spawning and destroying actors while a world runs. Destroyed actors keep their memory until tear-down, so the
// world is rebuilt every batch.
static void BM_SpawnAndDestroyChurn(benchmark::State& State)
{
	constexpr int32 BatchSize = 1000;
	while (State.KeepRunningBatch(BatchSize))
	{
		State.PauseTiming();
		auto Setup = std::make_unique<FBenchmarkWorld>();
		State.ResumeTiming();
		for (int32 Index = 0; Index < BatchSize; ++Index)
		{
			ABenchmarkTickActor* Actor = Setup->World->SpawnActor<ABenchmarkTickActor>();
			Actor->Destroy();
		}
		State.PauseTiming();
		Setup.reset();
		State.ResumeTiming();
	}
}
BENCHMARK(BM_SpawnAndDestroyChurn);
