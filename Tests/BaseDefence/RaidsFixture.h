// A base-defence level for the raid schedule at 1/64 s steps: the content's game mode, which registers with the
// raids when the test brings it into play, an optional tutorial, and spawners for raids and wanderers.
#pragma once

#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "BaseDefence/Tutorial.h"
#include "BaseDefence/Wanderer_Subsystem.h"
#include "Engine/GameInstance.h"
#include "Headless/WorldSetup.h"
#include "HeadlessTest.h"
#include "RaidsTestTypes.h"
#include "UObject/ScriptDelegates.h"
#include <string>

#define EXPECT_RAID_LOG(...) EXPECT_EQ(::RaidsTest::RaidLog(), (::Headless::Testing::FLines __VA_ARGS__))

namespace RaidsTest
{
	// The log without the actors' own start and end of play, which every spawned enemy and spawner adds.
	inline Headless::Testing::FLines RaidLog()
	{
		Headless::Testing::FLines Lines;
		for (const std::string& Line : Headless::Testing::LogLines())
		{
			if (Line.find(".Receive") == std::string::npos)
			{
				Lines.push_back(Line);
			}
		}
		return Lines;
	}

	class FRaidsTest : public Headless::Testing::FWorldTest
	{
	protected:
		void SetUp() override
		{
			DeltaSeconds = 1.f / 64.f;
			Headless::TContentClass<AGameMode_Waves_CPP> ContentGameMode(TEXT("BP_GameMode"));
			ContentGameMode.Defaults([bPause = bPauseWaveTimerInDefaults](AGameMode_Waves_CPP* Self) { Self->PauseWaveTimer = bPause; });
			ContentGameModeClass = ContentGameMode;
			FWorldTest::SetUp();
			Raids = GameInstance->GetSubsystem<URaids_Subsystem>();
			Wanderers = GameInstance->GetSubsystem<UWanderer_Subsystem>();
			ASSERT_NE(Raids, nullptr);
			ASSERT_NE(Wanderers, nullptr);
			ClearLog();
		}

		AGameMode_Waves_CPP* WavesGameMode() const { return Cast<AGameMode_Waves_CPP>(GameMode); }

		// The level's game mode comes into play once the test has placed the rest: it finds the tutorial, binds
		// its victory and registers with the raids, whose schedule stays idle until then.
		void RegisterGameMode(bool bWithTutorial = true)
		{
			Tutorial = bWithTutorial ? Spawn<ATutorial>() : nullptr;
			GameMode = Headless::SpawnGameMode(World, ContentGameModeClass);
		}

		ARaidsTestWaveSpawner* AddWaveSpawner(const TCHAR* Name, int32 Raid, int32 Wave, int32 Enemies = 1)
		{
			FActorSpawnParameters Parameters;
			Parameters.Name = FName(Name);
			Parameters.bDeferConstruction = true;
			ARaidsTestWaveSpawner* Spawner = World->SpawnActor<ARaidsTestWaveSpawner>(ARaidsTestWaveSpawner::StaticClass(), Parameters);
			Spawner->raidIndex = Raid;
			Spawner->waveIndex = Wave;
			Spawner->EnemiesPerSpawn = Enemies;
			Spawner->FinishSpawning(FTransform::Identity);
			return Spawner;
		}

		ARaidsTestWanderSpawner* AddWanderSpawner(const TCHAR* Name)
		{
			FActorSpawnParameters Parameters;
			Parameters.Name = FName(Name);
			return World->SpawnActor<ARaidsTestWanderSpawner>(ARaidsTestWanderSpawner::StaticClass(), Parameters);
		}

		// Logs "<Label> at <time>: <schedule>" each time the delegate broadcasts, after the handlers bound before.
		void Watch(FOnActionRaid& Delegate, const char* Label)
		{
			const std::string Text = Label;
			Headless::TContentClass<UObject> WatcherClass(*FString::Printf(TEXT("RaidsWatcher_%s"), Label));
			WatcherClass.Override(Label, [this, Text](UObject*) { Headless::Testing::LogStep(Text + " " + Schedule()); });
			UObject* Watcher = NewObject<UObject>(nullptr, WatcherClass);
			FScriptDelegate Binding;
			Binding.BindUFunction(Watcher, FName(Label));
			Delegate.Add(Binding);
		}

		void WatchRaids()
		{
			Watch(Raids->OnStartRaid, "OnStartRaid");
			Watch(Raids->OnStartWave, "OnStartWave");
			Watch(Raids->OnRaidEnded, "OnRaidEnded");
		}

		// "at 0.3125: raid 0 off, wave -1/-1, next raid 120"
		std::string Schedule() const
		{
			const FString Text = FString::Printf(TEXT("at %.4f: raid %d %s, wave %d/%d, next raid %g"), World->GetTimeSeconds(),
												 Raids->raidIndex, Raids->ongoingRaid ? TEXT("on") : TEXT("off"), Raids->waveIndex,
												 Raids->wavesAmount, Raids->timeBeforeNextRaid);
			return std::string(*Text);
		}

		void TickUntil(double Time)
		{
			while (World->GetTimeSeconds() < Time)
			{
				Tick();
			}
		}

		// The raids' opening: raid -1 starts and ends at 0.3125 s (20 steps), leaving raid 0 next.
		void RunOpening()
		{
			TickUntil(0.3125);
		}

		bool bPauseWaveTimerInDefaults = false;
		UClass* ContentGameModeClass = nullptr;
		URaids_Subsystem* Raids = nullptr;
		UWanderer_Subsystem* Wanderers = nullptr;
		ATutorial* Tutorial = nullptr;
	};
}
