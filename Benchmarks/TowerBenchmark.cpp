// The towers' share of a raid frame: 40 towers round the base each firing once a second, so about 120 arrows of
// a 3 s life span are in flight among 300 moving enemies. Four runs of the same frame split it: the enemies alone;
// the towers standing idle (their ticks); the towers firing arrows whose boxes collide with nothing (the shots,
// timed on their own and reported as shots_us, and the arrows' ticks); and the towers firing arrows that hit (adding
// the overlap handling). The content's aim, turning a tower to its target before it fires, is left out of the
// timing: what the content does is not the towers' share.
#include "BenchmarkWorld.h"
#include "BaseDefence/Building_Tower.h"
#include "BaseDefence/Projectile.h"
#include "Components/ArrowComponent.h"
#include "Headless/ContentClass.h"
#include "Headless/EventLog.h"
#include "Kismet/GameplayStatics.h"
#include "ProjectileBenchmarkTypes.h"
#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
	using namespace RaidBenchmarkScene;

	constexpr int32 NumTowers = 40;
	constexpr int32 FramesPerSecond = 60;
	constexpr float FrameSeconds = 1.f / float(FramesPerSecond);
	constexpr double TowerRingRadius = 2000.0;

	enum class ETowers : uint8
	{
		None,
		Idle,
		FiringArrowsThatCollideWithNothing,
		FiringArrowsThatHit
	};

	// The content's tower: its arrow spawn point at an enemy's height.
	UClass* MakeTowerClass(UClass* ArrowClass)
	{
		Headless::TContentClass<ABuilding_Tower> TowerClass(TEXT("BP_BenchTower"));
		TowerClass.Component<UArrowComponent>(TEXT("ShootSpawnPoint"), [](UArrowComponent* SpawnPoint)
		{
			SpawnPoint->SetRelativeLocation(FVector(0.0, 0.0, 50.0));
		}, TEXT("MeshRoot"));
		TowerClass.Defaults([ArrowClass](ABuilding_Tower* Self) { Self->projectile = ArrowClass; });
		return TowerClass;
	}

	class FTowersFrame
	{
	public:
		explicit FTowersFrame(ETowers InTowers)
			: Setup([this, InTowers](UWorld* World) { Place(World, InTowers); })
			, bFiring(InTowers == ETowers::FiringArrowsThatCollideWithNothing || InTowers == ETowers::FiringArrowsThatHit)
		{
			// Long enough for the first arrows to end and the flight to reach its steady count.
			for (int32 Frame = 0; Frame < 4 * FramesPerSecond; ++Frame)
			{
				RunFrame();
			}
			Shots = 0;
			ArrowsTicked = 0;
			ShotSeconds = 0.0;
			TickSeconds = 0.0;
		}

		// The towers due this frame fire (one second apart each, staggered over the second), then the world ticks.
		void RunFrame()
		{
			for (int32 Index = 0; Index < Towers.Num() && bFiring; ++Index)
			{
				if ((Frame + Index * FramesPerSecond / NumTowers) % FramesPerSecond == 0)
				{
					Fire(Towers[Index]);
				}
			}
			const auto Start = std::chrono::steady_clock::now();
			Headless::TickWorld(Setup.World, FrameSeconds);
			TickSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
			Headless::FEventLog::Get().Clear();
			TArray<AActor*> Arrows;
			UGameplayStatics::GetAllActorsOfClass(Setup.World, AProjectile::StaticClass(), Arrows);
			ArrowsTicked += Arrows.Num();
			++Frame;
		}

		double ShotSeconds = 0.0;
		double TickSeconds = 0.0;
		int64 Shots = 0;
		int64 ArrowsTicked = 0;

	private:
		void Place(UWorld* World, ETowers InTowers)
		{
			PlaceEnemies(World, Enemies, true);
			if (InTowers == ETowers::None)
			{
				return;
			}
			UClass* TowerClass = MakeTowerClass(InTowers == ETowers::Idle ? nullptr : MakeArrowClass(InTowers == ETowers::FiringArrowsThatHit));
			for (int32 Index = 0; Index < NumTowers; ++Index)
			{
				const double Angle = 2.0 * PI * double(Index) / double(NumTowers);
				const FVector Location(FMath::Cos(Angle) * TowerRingRadius, FMath::Sin(Angle) * TowerRingRadius, 0.0);
				Towers.Add(World->SpawnActor<ABuilding_Tower>(TowerClass, Location, FRotator::ZeroRotator));
			}
		}

		// The content turns the tower to an enemy, then calls Shoot; only the shot is timed.
		void Fire(ABuilding_Tower* Tower)
		{
			const ABenchmarkRaidEnemy* Target = Enemies[int32((Shots * 37) % NumEnemies)];
			const FVector ToTarget = Target->GetActorLocation() - Tower->GetActorLocation();
			Tower->SetActorRotation(FRotator(0.0, ToTarget.Rotation().Yaw, 0.0));
			const auto Start = std::chrono::steady_clock::now();
			Tower->Shoot();
			ShotSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
			++Shots;
		}

		// Before the world: placing the level fills them.
		TArray<ABenchmarkRaidEnemy*> Enemies;
		TArray<ABuilding_Tower*> Towers;
		FBenchmarkWorld Setup;
		bool bFiring = false;
		int64 Frame = 0;
	};
}

static void BM_RaidFrameWithTowers(benchmark::State& State, ETowers Towers)
{
	FTowersFrame Raid(Towers);
	for (auto _ : State)
	{
		const double Before = Raid.ShotSeconds + Raid.TickSeconds;
		Raid.RunFrame();
		State.SetIterationTime(Raid.ShotSeconds + Raid.TickSeconds - Before);
	}
	const double Frames = double(State.iterations());
	State.counters["shots_us"] = Frames > 0.0 ? Raid.ShotSeconds * 1.e6 / Frames : 0.0;
	State.counters["tick_us"] = Frames > 0.0 ? Raid.TickSeconds * 1.e6 / Frames : 0.0;
	State.counters["shots"] = benchmark::Counter(double(Raid.Shots), benchmark::Counter::kAvgIterations);
	State.counters["arrows"] = benchmark::Counter(double(Raid.ArrowsTicked), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_RaidFrameWithTowers, EnemiesOnly, ETowers::None)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RaidFrameWithTowers, IdleTowers, ETowers::Idle)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RaidFrameWithTowers, ShotsAndArrowTicks, ETowers::FiringArrowsThatCollideWithNothing)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RaidFrameWithTowers, ShotsArrowTicksAndOverlaps, ETowers::FiringArrowsThatHit)->UseManualTime()->Unit(benchmark::kMicrosecond);
