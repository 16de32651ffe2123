#include "CoreGlobals.h"
#include "CoreMinimal.h"
#include "TimerManager.h"
#include <benchmark/benchmark.h>
#include <vector>

namespace
{
	// Rates spread over 0.1 .. 5 s so that every frame some of the timers expire.
	float RateOf(int64 Index)
	{
		return 0.1f + 0.01f * float(Index % 491);
	}
}

// A frame's timer pass with many looping timers active; the cost grows with the timers that expire (log n each),
// not with the timers that exist.
static void BM_TimerManagerTickManyLoopingTimers(benchmark::State& State)
{
	FTimerManager TimerManager;
	int64 Calls = 0;
	std::vector<FTimerHandle> Handles(size_t(State.range(0)));
	for (size_t Index = 0; Index < Handles.size(); ++Index)
	{
		TimerManager.SetTimer(Handles[Index], [&Calls] { ++Calls; }, RateOf(int64(Index)), true);
	}
	for (auto _ : State)
	{
		++GFrameCounter;
		TimerManager.Tick(1.f / 60.f);
	}
	benchmark::DoNotOptimize(Calls);
}
BENCHMARK(BM_TimerManagerTickManyLoopingTimers)->Arg(100)->Arg(10000);

// Restarting a timer on its handle, as gameplay code does every hit or pickup: a clear and a set, both O(log n)
// at worst, with the handle found in O(1).
static void BM_TimerManagerRestartTimer(benchmark::State& State)
{
	FTimerManager TimerManager;
	std::vector<FTimerHandle> Handles(size_t(State.range(0)));
	for (size_t Index = 0; Index < Handles.size(); ++Index)
	{
		TimerManager.SetTimer(Handles[Index], [] {}, RateOf(int64(Index)), false);
	}
	size_t Next = 0;
	for (auto _ : State)
	{
		TimerManager.SetTimer(Handles[Next], [] {}, 0.7f, false);
		Next = (Next + 1) % Handles.size();
	}
	benchmark::DoNotOptimize(Handles.data());
}
BENCHMARK(BM_TimerManagerRestartTimer)->Arg(100)->Arg(10000);
