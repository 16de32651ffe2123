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
#include "SampleLevel.h"
#include "SampleMap.h"
#include "SampleScripts.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/resource.h>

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

	const auto WallStart = std::chrono::steady_clock::now();
	TUniquePtr<QuillmoorSample::FSampleGame> Game = MakeUnique<QuillmoorSample::FSampleGame>();
	UWorld* World = Game->GetWorld();
	if (Options.bMap)
	{
		QuillmoorSample::WatchRaids(Game->GetGameInstance(), [](UWorld* RaidWorld, const FString& What) { PrintBaseMap(RaidWorld, What); });
	}

	const int64 Frames = QuillmoorProgram::CountFrames(Options);
	int64 Frame = 0;
	for (; Frame < Frames && !OutputFailed(); ++Frame)
	{
		if (Options.bRandomPlayer)
		{
			QuillmoorSample::RandomPlayerFrame(World, World->GetTimeSeconds(), Options.DeltaSeconds);
		}
		else
		{
			QuillmoorSample::ScriptWinFrame(World, World->GetTimeSeconds(), Options.DeltaSeconds);
		}
		Game->Tick(float(Options.DeltaSeconds));
	}
	const double WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - WallStart).count();
	if (Options.bMap)
	{
		PrintBaseMap(World, TEXT("the end of the run"));
	}

	std::printf("\nSummary\n");
	std::printf("  frames: %lld\n  simulated seconds: %.3f\n  wall seconds: %.3f\n  events: %lld (%lld per-frame Blueprint ticks not printed)\n",
		static_cast<long long>(Frame), World->GetTimeSeconds(), WallSeconds, static_cast<long long>(Counters.Events),
		static_cast<long long>(Counters.SkillTicks));
	for (const FString& Line : QuillmoorSample::DescribeSampleLevel(World))
	{
		std::printf("  %s\n", *Line);
	}
	std::printf("  peak memory: %.1f MB\n", PeakMemoryMegabytes());

	Game.Reset();
	Headless::FEventLog::Get().SetListener(nullptr);
	return std::fflush(stdout) == 0 && !OutputFailed() ? 0 : ReportOutputFailure();
}
