// The raids tick's end phase in a raid frame: 200 registered wave spawners of the raid, a quarter of them destroyed
// (their level unloaded), and 300 live enemies among the others, so the raid goes on. Two runs: every frame finding
// the destroyed spawners again (the list restored before each tick, so each tick skips and prunes them), and the
// frames after the first prune, with the live spawners alone.
#include "BenchmarkWorld.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "BaseDefence/WaveSpawner_CPP.h"
#include "Headless/WorldSetup.h"
#include <benchmark/benchmark.h>

namespace
{
	constexpr int32 NumSpawners = 200;
	constexpr int32 NumEnemies = 300;
	constexpr float FrameSeconds = 1.f / 64.f;

	void BM_RaidsEndPhase(benchmark::State& State)
	{
		const bool bDestroyedEveryFrame = State.range(0) != 0;
		AGameMode_Waves_CPP* GameMode = nullptr;
		FBenchmarkWorld Bench([&GameMode](UWorld* World)
		{
			GameMode = Cast<AGameMode_Waves_CPP>(Headless::SpawnGameMode(World, AGameMode_Waves_CPP::StaticClass()));
			for (int32 Index = 0; Index < NumSpawners; ++Index)
			{
				World->SpawnActor<AWaveSpawner_CPP>(AWaveSpawner_CPP::StaticClass());
			}
		});
		URaids_Subsystem* Raids = Bench.GameInstance->GetSubsystem<URaids_Subsystem>();
		const TArray<TWeakObjectPtr<AWaveSpawner_CPP>> Registered = Raids->spawners;
		// Every fourth spawner goes; the enemies are shared out among the others.
		TArray<AWaveSpawner_CPP*> Live;
		for (int32 Index = 0; Index < Registered.Num(); ++Index)
		{
			AWaveSpawner_CPP* Spawner = Registered[Index].Get();
			if (Index % 4 == 3)
			{
				Spawner->Destroy();
				continue;
			}
			Live.Add(Spawner);
		}
		for (int32 Index = 0; Index < NumEnemies; ++Index)
		{
			Live[Index % Live.Num()]->spawnedEnemies.Add(Bench.World->SpawnActor<AEnemy_CPP>(AEnemy_CPP::StaticClass()));
		}
		// Raid 0 with its one wave started: every tick is the end test.
		Raids->GM_ref = GameMode;
		Raids->raidIndex = 0;
		Raids->StartRaid();
		Raids->StartWave();

		for (auto _ : State)
		{
			if (bDestroyedEveryFrame)
			{
				Raids->spawners = Registered;
			}
			Raids->Tick(FrameSeconds);
		}
		if (!Raids->ongoingRaid || Raids->GetRemainingEnemies() != NumEnemies)
		{
			State.SkipWithError("the raid ended or lost enemies");
		}
		State.counters["spawners"] = static_cast<double>(Raids->spawners.Num());
	}
}

BENCHMARK(BM_RaidsEndPhase)->ArgName("destroyedEveryFrame")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
