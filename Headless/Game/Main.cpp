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
#include "SampleLevel.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
	struct FOptions
	{
		double Seconds = 30.0;
		double DeltaSeconds = 1.0 / 60.0;
		int32 Seed = 1;
		bool bRandomPlayer = false;
		bool bQuiet = false;
	};

	void PrintUsage()
	{
		std::printf("Usage: Quillmoor [--seconds N] [--dt S] [--script | --seed N] [--quiet]\n");
	}

	bool ParseOptions(int Argc, char** Argv, FOptions& Options)
	{
		for (int Index = 1; Index < Argc; ++Index)
		{
			const std::string Arg = Argv[Index];
			const bool bHasValue = Index + 1 < Argc;
			if (Arg == "--seconds" && bHasValue)
			{
				Options.Seconds = std::atof(Argv[++Index]);
			}
			else if (Arg == "--dt" && bHasValue)
			{
				Options.DeltaSeconds = std::atof(Argv[++Index]);
			}
			else if (Arg == "--seed" && bHasValue)
			{
				// A seed asks for the random player in place of the scripted opening.
				Options.Seed = std::atoi(Argv[++Index]);
				Options.bRandomPlayer = true;
			}
			else if (Arg == "--script")
			{
				Options.bRandomPlayer = false;
			}
			else if (Arg == "--quiet")
			{
				Options.bQuiet = true;
			}
			else
			{
				return false;
			}
		}
		return Options.Seconds >= 0.0 && Options.DeltaSeconds > 0.0;
	}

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

	// Skills raise their Blueprint tick every frame: printing those would bury everything else.
	bool IsPerFrameSkillTick(const Headless::FEventLogEntry& Entry)
	{
		return Entry.Kind == Headless::EEventKind::BlueprintEvent && Entry.Text.find(".Tick_BP(") != std::string::npos;
	}

	// The class the project's settings name, or the engine's default when it names none or one that is missing.
	UClass* FindConfiguredClass(const TCHAR* Key, UClass* Fallback)
	{
		const FString Path = Headless::GetEngineConfig().GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), Key);
		if (Path.IsEmpty())
		{
			return Fallback;
		}
		UClass* Class = FindFirstClassByName(Path);
		if (!Class || !Class->IsChildOf(Fallback))
		{
			std::printf("warning: %s=%s is not a %s class; using %s\n", *FString(Key), *Path, *Fallback->GetName(), *Fallback->GetName());
			return Fallback;
		}
		return Class;
	}
}

int main(int Argc, char** Argv)
{
	FOptions Options;
	if (!ParseOptions(Argc, Argv, Options))
	{
		PrintUsage();
		return 2;
	}
#ifdef QUILLMOOR_PROJECT_DIR
	Headless::SetProjectDir(TEXT(QUILLMOOR_PROJECT_DIR));
#endif
	FMath::RandInit(Options.Seed);
	if (!Options.bQuiet)
	{
		Headless::FEventLog::Get().SetListener([](const Headless::FEventLogEntry& Entry)
		{
			if (IsPerFrameSkillTick(Entry))
			{
				return;
			}
			std::printf("[%8.3f] %-8s %s\n", Entry.Time, KindLabel(Entry.Kind), Entry.Text.c_str());
		});
	}

	const auto WallStart = std::chrono::steady_clock::now();
	Headless::GetOrCreateEngine();
	UGameInstance* GameInstance = Headless::CreateGameInstance(FindConfiguredClass(TEXT("GameInstanceClass"), UGameInstance::StaticClass()));
	UWorld* World = Headless::CreateWorld(GameInstance, TEXT("SampleLevel"));
	QuillmoorSample::BuildSampleLevel(World);
	Headless::SpawnGameMode(World, FindConfiguredClass(TEXT("GlobalDefaultGameMode"), AGameModeBase::StaticClass()));
	QuillmoorSample::LoginSamplePlayer(World);
	World->BeginPlay();

	const int32 Frames = int32(Options.Seconds / Options.DeltaSeconds + 0.5);
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		if (Options.bRandomPlayer)
		{
			QuillmoorSample::RandomPlayerFrame(World, World->GetTimeSeconds(), Options.DeltaSeconds);
		}
		else
		{
			QuillmoorSample::ScriptSampleFrame(World, World->GetTimeSeconds(), Options.DeltaSeconds);
		}
		Headless::TickWorld(World, float(Options.DeltaSeconds), 1);
	}
	const double WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - WallStart).count();

	std::printf("\nSummary\n");
	const std::vector<Headless::FEventLogEntry>& Entries = Headless::FEventLog::Get().Entries();
	const int32 FrameEvents = int32(std::count_if(Entries.begin(), Entries.end(), IsPerFrameSkillTick));
	std::printf("  frames: %d\n  simulated seconds: %.3f\n  wall seconds: %.3f\n  events: %d (%d per-frame skill ticks not printed)\n", Frames,
		World->GetTimeSeconds(), WallSeconds, int32(Entries.size()), FrameEvents);
	for (const FString& Line : QuillmoorSample::DescribeSampleLevel(World))
	{
		std::printf("  %s\n", *Line);
	}

	Headless::FEventLog::Get().SetListener(nullptr);
	Headless::DestroyWorld(World);
	Headless::ShutdownGameInstance(GameInstance);
	Headless::ShutdownEngine();
	Headless::DestroyAllObjects();
	return 0;
}
