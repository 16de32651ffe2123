// The headless program's random play, frame by frame: the seeded random player, the frame, the summary's counts
// and the invariant checks after it, as a random run of the program does them. The first game's opening is
// played before timing starts, so what is measured is play in steady state; besides the time per frame it
// reports the heap allocations per frame, which such play should hardly make.
#include "AllocationCounter.h"
#include "SampleFlow.h"
#include "SampleGame.h"
#include "SampleInvariants.h"
#include "SampleRandomPlayer.h"
#include "SampleStats.h"

#include "Engine/World.h"
#include "Headless/EventLog.h"
#include "Math/UnrealMathUtility.h"
#include <benchmark/benchmark.h>

namespace
{
	constexpr float Step = 1.f / 60.f;
	constexpr int32 Seed = 1;
	// A minute of play before the measured frames.
	constexpr int32 OpeningFrames = 3600;
}

static void BM_RandomPlayFrame(benchmark::State& State)
{
	const bool bWasRecording = Headless::FEventLog::Get().IsRecording();
	Headless::FEventLog::Get().SetRecording(false);
	FMath::RandInit(Seed);
	FMath::SRandInit(0);
	QuillmoorSample::FSampleStats Stats;
	QuillmoorSample::FSampleInvariants Invariants;
	QuillmoorSample::FSampleRandomPlayer Player(Seed);
	TUniquePtr<QuillmoorSample::FSampleGame> Game = MakeUnique<QuillmoorSample::FSampleGame>();
	UWorld* World = Game->GetWorld();
	Stats.StartGame(World);
	Invariants.StartGame();
	Player.StartGame();
	int64 Breaches = 0;
	const auto PlayOneFrame = [&]()
	{
		Player.PlayFrame(World, World->GetTimeSeconds(), Step);
		Game->Tick(Step);
		Stats.AfterFrame(World);
		Breaches += Invariants.Check(World).IsEmpty() ? 0 : 1;
	};
	for (int32 Frame = 0; Frame < OpeningFrames && QuillmoorSample::GetSampleOutcome().Outcome == QuillmoorSample::ESampleOutcome::None; ++Frame)
	{
		PlayOneFrame();
	}
	const uint64_t AllocationsBefore = BenchmarkAllocations::Count();
	int64 Frames = 0;
	for (auto _ : State)
	{
		// A game that ends stands still from then on: its frames still run, as the program's last frames would.
		PlayOneFrame();
		++Frames;
	}
	State.counters["allocs_per_frame"] = Frames > 0 ? double(BenchmarkAllocations::Count() - AllocationsBefore) / double(Frames) : 0.0;
	State.counters["breaches"] = double(Breaches);
	Stats.EndGame();
	Game.Reset();
	Headless::FEventLog::Get().SetRecording(bWasRecording);
}
BENCHMARK(BM_RandomPlayFrame)->Iterations(20000)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
