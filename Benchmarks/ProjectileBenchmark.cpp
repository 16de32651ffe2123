// The projectiles' share of a raid frame: about 120 arrows with a 3 s life span in flight among 300 moving enemies.
// Three runs of the same frame split it: the enemies alone, then arrows whose boxes collide with nothing (their
// ticks: the content's flight and the life span), then arrows that hit (adding the overlap handling: the arrows'
// and the enemies' moves finding each other, the hits and the arrows they end). Shots are made outside the timed
// frame and counted; the towers' own share is measured with the towers. A fourth run flies the arrows with no
// enemy at all, for what they cost on their own.
#include "BenchmarkWorld.h"
#include "BaseDefence/Projectile_Arrow.h"
#include "Headless/ContentClass.h"
#include "Headless/EventLog.h"
#include "ProjectileBenchmarkTypes.h"
#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
	using namespace RaidBenchmarkScene;

	constexpr int32 ArrowsInFlight = 120;
	constexpr float FrameSeconds = 1.f / 60.f;

	enum class EArrows : uint8
	{
		None,
		CollidingWithNothing,
		Hitting,
		// The hitting arrows with no enemy placed: what the arrows cost on their own.
		Alone
	};

	class FRaidFrame
	{
	public:
		explicit FRaidFrame(EArrows InArrows)
			: Setup([this, InArrows](UWorld* World) { PlaceEnemies(World, Enemies, InArrows != EArrows::Alone); })
			, ArrowClass(InArrows == EArrows::None ? nullptr : MakeArrowClass(InArrows != EArrows::CollidingWithNothing))
		{
			// The first volley's life spans are spread, so that arrows end and are replaced at a steady rate.
			for (int32 Index = 0; Index < ArrowsInFlight && ArrowClass; ++Index)
			{
				AProjectile* Arrow = Shoot();
				Headless::SetPropertyValue<float>(Arrow, TEXT("LifeSpan"), 3.f * float(Index + 1) / float(ArrowsInFlight));
			}
			for (int32 Frame = 0; Frame < 240; ++Frame)
			{
				Refill();
				Headless::TickWorld(Setup.World, FrameSeconds);
				Headless::FEventLog::Get().Clear();
			}
			Shots = 0;
		}

		// Towers round the base shoot at the enemies in turn, as the content aims them.
		AProjectile* Shoot()
		{
			const float TowerAngle = float(Shots % 8) * (PI / 4.f);
			const FVector Tower(FMath::Cos(TowerAngle) * 2000.f, FMath::Sin(TowerAngle) * 2000.f, 0.f);
			const int32 TargetIndex = int32((Shots * 37) % NumEnemies);
			const FVector Aim = Enemies.IsEmpty() ? EnemySpot(TargetIndex) : Enemies[TargetIndex]->GetActorLocation();
			const FTransform SpawnTransform((Aim - Tower).Rotation(), Tower);
			AProjectile* Arrow = Setup.World->SpawnActorDeferred<AProjectile>(ArrowClass, SpawnTransform);
			Arrow->Init(ETeam::ALLY, 10.f);
			Arrow->FinishSpawning(SpawnTransform);
			Arrows.Add(Arrow);
			++Shots;
			return Arrow;
		}

		void Refill()
		{
			Arrows.RemoveAll([](const AProjectile* Arrow) { return !IsValid(Arrow); });
			while (ArrowClass && Arrows.Num() < ArrowsInFlight)
			{
				Shoot();
			}
		}

		// Before the world: placing the enemies fills it.
		TArray<ABenchmarkRaidEnemy*> Enemies;
		FBenchmarkWorld Setup;
		TArray<AProjectile*> Arrows;
		UClass* ArrowClass = nullptr;
		int64 Shots = 0;
	};
}

static void BM_RaidFrameWithArrows(benchmark::State& State, EArrows Arrows)
{
	FRaidFrame Raid(Arrows);
	int64 ArrowsTicked = 0;
	for (auto _ : State)
	{
		Raid.Refill();
		ArrowsTicked += Raid.Arrows.Num();
		const auto Start = std::chrono::steady_clock::now();
		Headless::TickWorld(Raid.Setup.World, FrameSeconds);
		const auto End = std::chrono::steady_clock::now();
		State.SetIterationTime(std::chrono::duration<double>(End - Start).count());
		Headless::FEventLog::Get().Clear();
	}
	State.counters["arrows"] = benchmark::Counter(double(ArrowsTicked), benchmark::Counter::kAvgIterations);
	State.counters["shots"] = benchmark::Counter(double(Raid.Shots), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_RaidFrameWithArrows, EnemiesOnly, EArrows::None)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RaidFrameWithArrows, ArrowTicks, EArrows::CollidingWithNothing)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RaidFrameWithArrows, ArrowTicksAndOverlaps, EArrows::Hitting)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RaidFrameWithArrows, ArrowsAlone, EArrows::Alone)->UseManualTime()->Unit(benchmark::kMicrosecond);
