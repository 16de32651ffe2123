// The headless game program: boots the game instance the project names, builds the sample level, runs fixed-step
// frames and prints what happens as it happens.
#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "Headless/EventLog.h"
#include "Headless/ObjectRegistry.h"
#include "Headless/ProjectConfig.h"
#include "Headless/WorldSetup.h"
#include "ProgramOptions.h"
#include "SampleFlow.h"
#include "SampleGame.h"
#include "SampleInvariants.h"
#include "SampleLevel.h"
#include "SampleMap.h"
#include "SampleRandomPlayer.h"
#include "SampleScripts.h"
#include "SampleStats.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
	const char* KindLabel(Headless::EEventKind Kind)
	{
		switch (Kind)
		{
		case Headless::EEventKind::BlueprintEvent: return "event";
		case Headless::EEventKind::Delegate: return "delegate";
		case Headless::EEventKind::Message: return "message";
		case Headless::EEventKind::Log: return "log";
		case Headless::EEventKind::Sound: return "sound";
		case Headless::EEventKind::Game: return "game";
		}
		return "?";
	}

	// Skills and flying arrows raise their Blueprint tick every frame: printing those would bury everything else.
	bool IsPerFrameSkillTick(const Headless::FEventLogEntry& Entry)
	{
		return Entry.Kind == Headless::EEventKind::BlueprintEvent &&
			(Entry.Text.find(".Tick_BP(") != std::string::npos || Entry.Text.find(".ReceiveTick(") != std::string::npos);
	}

	// The same test on a Blueprint event's function name, for runs that count events without their text.
	bool IsPerFrameSkillTickFunction(const char* FunctionName)
	{
		return std::strcmp(FunctionName, "Tick_BP") == 0 || std::strcmp(FunctionName, "ReceiveTick") == 0;
	}
}

namespace
{
	// What the summary reports; the events themselves are printed as they come and not kept.
	struct FRunCounters
	{
		int64 Events = 0;
		int64 SkillTicks = 0;
	};

	double PeakMemoryMegabytes()
	{
		rusage Usage{};
		getrusage(RUSAGE_SELF, &Usage);
		return double(Usage.ru_maxrss) / 1024.0;
	}

	// A full disk or a closed pipe: the run's output is incomplete, and the exit status says so.
	bool OutputFailed()
	{
		return std::ferror(stdout) != 0;
	}

	int ReportOutputFailure()
	{
		std::fprintf(stderr, "Quillmoor: writing the output failed: %s\n", std::strerror(errno));
		return 1;
	}

	// The exit status of a run stopped by a broken invariant.
	constexpr int InvariantBrokenStatus = 3;

	// The scripted player for the frame about to run.
	void PlayScriptFrame(QuillmoorProgram::EScript Script, UWorld* World, double DeltaSeconds)
	{
		switch (Script)
		{
		case QuillmoorProgram::EScript::Win:
			QuillmoorSample::ScriptWinFrame(World, World->GetTimeSeconds(), DeltaSeconds);
			break;
		case QuillmoorProgram::EScript::Undefended:
			QuillmoorSample::ScriptUndefendedFrame(World, World->GetTimeSeconds(), DeltaSeconds);
			break;
		}
	}

	// A long run's progress on standard error, about once a second, when that is a terminal; nothing otherwise,
	// so that logs and pipes get only the run's own output.
	class FProgressLine
	{
	public:
		FProgressLine()
			: bTerminal(isatty(fileno(stderr)) == 1)
			, LastShown(std::chrono::steady_clock::now())
		{
		}

		void Show(int64 Frame, int64 Frames, int64 Games, int64 Won, int64 Lost)
		{
			if (!bTerminal || (Frame & 1023) != 0)
			{
				return;
			}
			const auto Now = std::chrono::steady_clock::now();
			if (Now - LastShown < std::chrono::seconds(1))
			{
				return;
			}
			LastShown = Now;
			bShown = true;
			std::fprintf(stderr, "\rframe %lld of %lld (%.1f%%), game %lld, %lld won, %lld lost ", static_cast<long long>(Frame),
				static_cast<long long>(Frames), Frames > 0 ? 100.0 * double(Frame) / double(Frames) : 100.0, static_cast<long long>(Games),
				static_cast<long long>(Won), static_cast<long long>(Lost));
		}

		void Finish() const
		{
			if (bShown)
			{
				std::fputc('\n', stderr);
			}
		}

	private:
		bool bTerminal = false;
		bool bShown = false;
		std::chrono::steady_clock::time_point LastShown;
	};

	const char* OutcomeLabel(QuillmoorSample::ESampleOutcome Outcome)
	{
		return Outcome == QuillmoorSample::ESampleOutcome::Won ? "won" : "lost";
	}

	// The base's map under a line that says when it was drawn, each line stamped as the log's are.
	void PrintBaseMap(UWorld* World, const FString& What)
	{
		const double Time = World ? World->GetTimeSeconds() : 0.0;
		std::printf("[%8.3f] %-8s %s\n", Time, "map", *What);
		for (const FString& Line : QuillmoorSample::DrawBaseMap(World))
		{
			std::printf("[%8.3f] %-8s %s\n", Time, "map", *Line);
		}
	}
}

int main(int Argc, char** Argv)
{
	QuillmoorProgram::FOptions Options;
	std::string Error;
	if (!QuillmoorProgram::ParseOptions(Argc, Argv, Options, Error))
	{
		std::fprintf(stderr, "Quillmoor: %s\nTry 'Quillmoor --help' for the options.\n", Error.c_str());
		return 2;
	}
	if (Options.bHelp)
	{
		std::fputs(QuillmoorProgram::UsageText().c_str(), stdout);
		return std::fflush(stdout) == 0 && !OutputFailed() ? 0 : ReportOutputFailure();
	}
#ifdef QUILLMOOR_PROJECT_DIR
	Headless::SetProjectDir(TEXT(QUILLMOOR_PROJECT_DIR));
#endif
	FMath::RandInit(Options.Seed);
	FRunCounters Counters;
	Headless::FEventLog::Get().SetRecording(false);
	Headless::FEventLog::Get().SetListener([&Counters, bQuiet = Options.bQuiet](const Headless::FEventLogEntry& Entry)
	{
		++Counters.Events;
		if (IsPerFrameSkillTick(Entry))
		{
			++Counters.SkillTicks;
			return;
		}
		if (!bQuiet)
		{
			std::printf("[%8.3f] %-8s %s\n", Entry.Time, KindLabel(Entry.Kind), Entry.Text.c_str());
		}
	});
	if (Options.bQuiet)
	{
		// A quiet run prints no event, so its Blueprint events are only counted, by name.
		Headless::FEventLog::Get().SetBlueprintEventCounter([&Counters](const char* FunctionName)
		{
			++Counters.Events;
			Counters.SkillTicks += IsPerFrameSkillTickFunction(FunctionName) ? 1 : 0;
		});
	}

	const auto WallStart = std::chrono::steady_clock::now();
	QuillmoorSample::FSampleStats Stats;
	QuillmoorSample::FSampleInvariants Invariants;
	QuillmoorSample::FSampleRandomPlayer RandomPlayer(Options.Seed);
	TUniquePtr<QuillmoorSample::FSampleGame> Game;
	UWorld* World = nullptr;
	int64 Games = 0;
	int64 GamesWon = 0;
	int64 GamesLost = 0;
	// A random run plays game after game: each a new game instance and level, as launching the game again.
	const auto StartGame = [&]()
	{
		Stats.EndGame();
		Game.Reset();
		// A launch finds the engine's own stream (pawn sensing draws from it) at its start; the game's generator
		// runs on from the seed, so every game of the run is another.
		FMath::SRandInit(0);
		Game = MakeUnique<QuillmoorSample::FSampleGame>();
		World = Game->GetWorld();
		if (Options.bMap)
		{
			QuillmoorSample::WatchRaids(Game->GetGameInstance(), [](UWorld* RaidWorld, const FString& What) { PrintBaseMap(RaidWorld, What); });
		}
		Stats.StartGame(World);
		Invariants.StartGame();
		RandomPlayer.StartGame();
		++Games;
	};
	StartGame();

	const int64 Frames = QuillmoorProgram::CountFrames(Options);
	FProgressLine Progress;
	double SimulatedSeconds = 0.0;
	FString Breach;
	int64 BreachFrame = 0;
	int64 Frame = 0;
	for (; Frame < Frames && !OutputFailed(); ++Frame)
	{
		Progress.Show(Frame, Frames, Games, GamesWon, GamesLost);
		if (Options.bRandomPlayer)
		{
			RandomPlayer.PlayFrame(World, World->GetTimeSeconds(), Options.DeltaSeconds);
		}
		else
		{
			PlayScriptFrame(Options.Script, World, Options.DeltaSeconds);
		}
		Game->Tick(float(Options.DeltaSeconds));
		SimulatedSeconds += Options.DeltaSeconds;
		Stats.AfterFrame(World);
		if (Options.bRandomPlayer)
		{
			Breach = Invariants.Check(World);
			if (!Breach.IsEmpty())
			{
				BreachFrame = ++Frame;
				break;
			}
		}
		const QuillmoorSample::FSampleOutcome& Outcome = QuillmoorSample::GetSampleOutcome();
		if (Outcome.Outcome == QuillmoorSample::ESampleOutcome::None)
		{
			continue;
		}
		// A scripted run ends with its game; a random one starts the next game while frames remain.
		if (!Options.bRandomPlayer || Frame + 1 >= Frames)
		{
			++Frame;
			break;
		}
		(Outcome.Outcome == QuillmoorSample::ESampleOutcome::Won ? GamesWon : GamesLost)++;
		if (!Options.bQuiet)
		{
			std::printf("[%8.3f] %-8s Game %lld %s; game %lld starts on a new game instance\n", World->GetTimeSeconds(), "game",
				static_cast<long long>(Games), OutcomeLabel(Outcome.Outcome), static_cast<long long>(Games + 1));
		}
		StartGame();
	}
	Progress.Finish();
	const double WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - WallStart).count();
	if (Options.bMap)
	{
		PrintBaseMap(World, TEXT("the end of the run"));
	}

	const QuillmoorSample::FSampleOutcome& Outcome = QuillmoorSample::GetSampleOutcome();
	if (Outcome.Outcome != QuillmoorSample::ESampleOutcome::None)
	{
		(Outcome.Outcome == QuillmoorSample::ESampleOutcome::Won ? GamesWon : GamesLost)++;
	}
	const QuillmoorSample::FSampleCounts& Counts = Stats.GetCounts();
	std::printf("\nSummary\n");
	if (Outcome.Outcome == QuillmoorSample::ESampleOutcome::None)
	{
		std::printf("  outcome: none\n");
	}
	else
	{
		std::printf("  outcome: %s at %.3f\n", OutcomeLabel(Outcome.Outcome), Outcome.Time);
	}
	std::printf("  raids survived: %lld\n  waves spawned: %lld\n  enemies spawned: %lld\n  enemies killed: %lld\n",
		static_cast<long long>(Counts.RaidsSurvived), static_cast<long long>(Counts.WavesSpawned), static_cast<long long>(Counts.EnemiesSpawned),
		static_cast<long long>(Counts.EnemiesKilled));
	std::printf("  buildings placed: %lld\n  buildings upgraded: %lld\n  buildings standing: %d\n",
		static_cast<long long>(Counts.BuildingsPlaced), static_cast<long long>(Counts.BuildingsUpgraded),
		QuillmoorSample::FSampleStats::CountStandingBuildings(World));
	std::printf("  resources gathered: %lld\n  resources spent: %lld\n", static_cast<long long>(Counts.ResourcesGathered),
		static_cast<long long>(Counts.ResourcesSpent));
	if (Options.bRandomPlayer)
	{
		std::printf("  games played: %lld\n  games won: %lld\n  games lost: %lld\n", static_cast<long long>(Games),
			static_cast<long long>(GamesWon), static_cast<long long>(GamesLost));
	}
	std::printf("  frames: %lld\n  simulated seconds: %.3f\n  wall seconds: %.3f\n  real-time factor: %.0fx\n",
		static_cast<long long>(Frame), SimulatedSeconds, WallSeconds, SimulatedSeconds / std::max(WallSeconds, 1.e-9));
	std::printf("  events: %lld (%lld per-frame Blueprint ticks not printed)\n", static_cast<long long>(Counters.Events),
		static_cast<long long>(Counters.SkillTicks));
	for (const FString& Line : QuillmoorSample::DescribeSampleLevel(World))
	{
		std::printf("  %s\n", *Line);
	}
	std::printf("  peak memory: %.1f MB\n", PeakMemoryMegabytes());

	const double BreachTime = World->GetTimeSeconds();
	Stats.EndGame();
	Game.Reset();
	Headless::FEventLog::Get().SetListener(nullptr);
	Headless::FEventLog::Get().SetBlueprintEventCounter(nullptr);
	if (!Breach.IsEmpty())
	{
		std::fflush(stdout);
		std::fprintf(stderr, "Quillmoor: invariant broken at frame %lld (game %lld, %.3f s into it), seed %d: %s\n",
			static_cast<long long>(BreachFrame), static_cast<long long>(Games), BreachTime, Options.Seed, *Breach);
		return InvariantBrokenStatus;
	}
	return std::fflush(stdout) == 0 && !OutputFailed() ? 0 : ReportOutputFailure();
}
