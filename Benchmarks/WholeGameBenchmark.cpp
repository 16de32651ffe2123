// The whole game at the program's fixed step: the sample level launched as the program launches it, played by the
// scripted player, with the event log off as a quiet run has it. Its real-time factor is simulated seconds per
// wall second, from launch to the end of play; quitting is left out.
#include "AllocationCounter.h"
#include "SampleFlow.h"
#include "SampleGame.h"
#include "SampleScripts.h"

#include "Engine/World.h"
#include "Headless/EventLog.h"
#include "Math/UnrealMathUtility.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>

namespace
{
	constexpr float Step = 1.f / 60.f;
	// Far past the scripted win: a game that has not ended by then is reported as such, not played for ever.
	constexpr double GameLimit = 3600.0;

	double ThreadSeconds()
	{
		timespec Now{};
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
		return double(Now.tv_sec) + double(Now.tv_nsec) * 1.e-9;
	}
}

static void BM_WholeScriptedGame(benchmark::State& State)
{
	const bool bWasRecording = Headless::FEventLog::Get().IsRecording();
	Headless::FEventLog::Get().SetRecording(false);
	BenchmarkAllocations::ResetPeak();
	const int64_t HeapBefore = BenchmarkAllocations::LiveBytes();
	double Simulated = 0.0;
	double Wall = 0.0;
	double Processor = 0.0;
	int64 Frames = 0;
	int64 Won = 0;
	for (auto _ : State)
	{
		// Both of the game's generators as a launch finds them (the seeded one and the one the engine's own draws
		// use, which nothing in a game reseeds), so that every game played here is the same game.
		FMath::RandInit(1);
		FMath::SRandInit(0);
		const auto Start = std::chrono::steady_clock::now();
		const double ProcessorStart = ThreadSeconds();
		TUniquePtr<QuillmoorSample::FSampleGame> Game = MakeUnique<QuillmoorSample::FSampleGame>();
		UWorld* World = Game->GetWorld();
		while (QuillmoorSample::GetSampleOutcome().Outcome == QuillmoorSample::ESampleOutcome::None && World->GetTimeSeconds() + Step * 0.5 < GameLimit)
		{
			QuillmoorSample::ScriptWinFrame(World, World->GetTimeSeconds(), Step);
			Game->Tick(Step);
			++Frames;
		}
		const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
		Processor += ThreadSeconds() - ProcessorStart;
		State.SetIterationTime(Seconds);
		Simulated += World->GetTimeSeconds();
		Wall += Seconds;
		Won += QuillmoorSample::GetSampleOutcome().Outcome == QuillmoorSample::ESampleOutcome::Won ? 1 : 0;
		State.PauseTiming();
		Game.Reset();
		State.ResumeTiming();
	}
	Headless::FEventLog::Get().SetRecording(bWasRecording);
	const double Games = double(FMath::Max<int64>(int64(State.iterations()), 1));
	State.counters["realtime_factor"] = Wall > 0.0 ? Simulated / Wall : 0.0;
	// Against the thread's processor time: what the game would reach with a core of its own.
	State.counters["realtime_factor_cpu"] = Processor > 0.0 ? Simulated / Processor : 0.0;
	State.counters["simulated_s"] = Simulated / Games;
	// 1 when every game played was won, as the script plays it.
	State.counters["won"] = double(Won) / Games;
	State.counters["frames"] = double(Frames) / Games;
	State.counters["frame_us"] = Frames > 0 ? Wall * 1.e6 / double(Frames) : 0.0;
	State.counters["heap_peak_MB"] = double(BenchmarkAllocations::PeakBytes() - HeapBefore) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WholeScriptedGame)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
