// The heaviest raid the game plans for, with the level's own content: 300 raid enemies (the sample level's raider
// Blueprint, possessed by its wave controller running the wave tree) come out of wave spawners round a base of
// 400 walls with 40 of the level's towers among them, which shoot the nearest enemy once a second with their
// arrows, and the player walks along the base's edge swinging the mace at the enemies there. The frame is module
// and stand-in together. The same scene at one tenth (30 enemies, 40 walls, 4 towers, the same one player) shows
// how the cost grows with the actors; peak memory is the heap the scene holds at its highest and the process's
// resident high-water mark.
#include "AllocationCounter.h"
#include "BenchmarkBuildings.h"
#include "BenchmarkWorld.h"
#include "SampleCombat.h"
#include "SampleDefences.h"
#include "SampleEnemies.h"

#include "AIController.h"
#include "Animation/AnimInstance.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/Building_Tower.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/Projectile.h"
#include "BaseDefence/WaveSpawner_CPP.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Headless/ContentClass.h"
#include "Headless/EventLog.h"
#include "Headless/InputSimulation.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "NavModifierComponent.h"
#include "Player/BaseWeapon.h"
#include "Player/CombatComponent.h"
#include "Player/HealthComponent.h"
#include "Player/MainCharacter.h"
#include "Player/MainPlayerController.h"
#include "Player/PlayerHealthComponent.h"
#include "Player/StatsComponent.h"
#include <benchmark/benchmark.h>
#include <ctime>
#include <cmath>
#include <sys/resource.h>

namespace
{
	struct FRaidScale
	{
		int32 Enemies = 0;
		// Walls; the towers come on top of them.
		int32 Buildings = 0;
		int32 Towers = 0;
	};
	constexpr FRaidScale HeaviestRaid{300, 400, 40};
	constexpr FRaidScale TenthRaid{30, 40, 4};

	constexpr float FrameSeconds = 1.f / 60.f;
	constexpr double BuildingSpacing = 300.0;
	// How far outside the base the spawners stand, and how many enemies each sends.
	constexpr double SpawnerMargin = 400.0;
	constexpr int32 EnemiesPerSpawner = 30;
	// Health that outlasts the measured frames, so that the raid stays at its height: arrows and mace only make
	// the enemies react, turn on their attackers and strike back. Not more: at this size a float still takes off a
	// hit's 10 points; at 1e9 they would round away and no hit would count.
	constexpr float LastingHealth = 1.e6f;
	// The spawners' first searches and the walk to the base are left out: measured frames start with the enemies
	// at the buildings and the towers firing.
	constexpr int32 WarmUpFrames = 600;
	constexpr int32 MeasuredFrames = 600;
	// Each leg of the player's square walk, and each stand swinging the mace after it, in frames.
	constexpr int32 PlayerLegFrames = 45;

	// The player as the level's Blueprint arms it, with the level's mace in the left hand and health that lasts.
	UClass* MakePlayerClass()
	{
		UClass* MaceClass = QuillmoorSample::MakeMaceClass();
		Headless::TContentClass<AMainCharacter> Player(TEXT("BP_RaidPlayer"));
		Player.Defaults([MaceClass](AMainCharacter* Self)
		{
			Self->AutoPossessPlayer = EAutoReceiveInput::Player0;
			Self->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
			UCombatComponent* Combat = Self->GetCombatComponent();
			Headless::SetPropertyValue<TSubclassOf<ABaseWeapon>>(Combat, TEXT("DefaultWeaponClass"), TSubclassOf<ABaseWeapon>(MaceClass));
			Headless::SetPropertyValue<FName>(Combat, TEXT("LeftHandSocket"), FName(TEXT("hand_l")));
			Headless::AddSocket(Self->GetMesh(), TEXT("hand_l"), FTransform(FVector(10.0, 25.0, 40.0)));
			Self->GetHealthComponent()->SetTeam(ETeam::ALLY);
			Self->StatsComponent->SetMaxHealth(LastingHealth);
			Self->MaxWalkSpeed = 600.f;
			Self->StatsComponent->SetMaxSpeedCustom(600.f);
			Self->bUseControllerRotationYaw = false;
		});
		return Player;
	}

	// Deterministic draws: the same raid on every run.
	double NextUnit(uint32& Seed)
	{
		Seed = Seed * 1664525u + 1013904223u;
		return double(Seed >> 8) / double(1u << 24);
	}

	// The event log keeps nothing while the scene lives, as in a quiet run of the program.
	struct FQuietEventLog
	{
		FQuietEventLog()
			: bWasRecording(Headless::FEventLog::Get().IsRecording())
		{
			Headless::FEventLog::Get().SetRecording(false);
		}

		~FQuietEventLog()
		{
			Headless::FEventLog::Get().SetRecording(bWasRecording);
		}

		bool bWasRecording = true;
	};

	class FRaidScene
	{
	public:
		explicit FRaidScene(const FRaidScale& InScale)
			: QuietLog()
			, Scale(InScale)
			, Columns(int32(std::ceil(std::sqrt(double(InScale.Buildings)))))
			, Rows((InScale.Buildings + Columns - 1) / Columns)
			, Setup([this](UWorld* World) { Place(World); }, false)
		{
			Setup.PlayerController = PlayerController;
			for (AWaveSpawner_CPP* Spawner : Spawners)
			{
				Spawner->SpawnEnemies();
			}
		}

		// The player's keys for the frame, then the frame.
		void RunFrame()
		{
			SteerPlayer();
			Setup.World->Tick(LEVELTICK_All, FrameSeconds);
			++Frame;
		}

		struct FCensus
		{
			int32 Enemies = 0;
			int32 Striking = 0;
			int32 ChasingPlayer = 0;
			int32 Arrows = 0;
		};

		FCensus Count() const
		{
			FCensus Census;
			for (AActor* Actor : Setup.World->GetActors())
			{
				if (Cast<AProjectile>(Actor))
				{
					++Census.Arrows;
				}
				const AAIController* Controller = Cast<AAIController>(Actor);
				const UBlackboardComponent* Blackboard = Controller ? Controller->GetBlackboardComponent() : nullptr;
				if (!Blackboard || !Controller->GetPawn())
				{
					continue;
				}
				++Census.Enemies;
				Census.Striking += Blackboard->GetValueAsBool(TEXT("IsInAttackRange")) ? 1 : 0;
				Census.ChasingPlayer += Blackboard->GetValueAsObject(TEXT("Target")) == Player ? 1 : 0;
			}
			return Census;
		}

	private:
		void Place(UWorld* World)
		{
			// Both generators as a launch finds them: every scene built here plays the same raid.
			FMath::RandInit(1);
			FMath::SRandInit(0);
			const double SideX = double(Columns) * BuildingSpacing;
			const double SideY = double(Rows) * BuildingSpacing;
			const FVector Centre(SideX * 0.5, SideY * 0.5, 0.0);
			ANavMeshBoundsVolume* Bounds = World->SpawnActor<ANavMeshBoundsVolume>(Centre, FRotator::ZeroRotator);
			Bounds->SetBoxExtent(FVector(SideX * 0.5 + 2.0 * SpawnerMargin, SideY * 0.5 + 2.0 * SpawnerMargin, 300.0));
			PlaceCursorPlane(World, Centre, Bounds->GetBounds().GetExtent());
			PlaceBuildings(World);
			PlaceSpawners(World, Centre, SideX, SideY);
			AGameMode_Waves_CPP* GameMode = Cast<AGameMode_Waves_CPP>(Headless::SpawnGameMode(World, AGameMode_Waves_CPP::StaticClass()));
			// The square walk is centred on the base's edge towards the first spawner.
			const FVector Edge = SpawnerDirection(0) * FVector(SideX * 0.5, SideY * 0.5, 0.0);
			Player = World->SpawnActor<AMainCharacter>(MakePlayerClass(), Centre + Edge + FVector(-200.0, -200.0, 90.0), FRotator::ZeroRotator);
			GameMode->playerCharacter = Player;
			PlayerController = Headless::LoginPlayer(World, AMainPlayerController::StaticClass(), Player);
		}

		// The ground that the mouse cursor's traces hit, over the whole navigation.
		static void PlaceCursorPlane(UWorld* World, const FVector& Centre, const FVector& Extent)
		{
			Headless::TContentClass<AActor> Plane(TEXT("BP_RaidCursorPlane"));
			Plane.Component<UBoxComponent>(TEXT("Plane"), [Extent](UBoxComponent* Box)
			{
				Box->InitBoxExtent(FVector(Extent.X, Extent.Y, 0.0));
				Box->SetCollisionProfileName(TEXT("BlockMouseCursor"), false);
			});
			World->SpawnActor<AActor>(Plane, Centre, FRotator::ZeroRotator);
		}

		// Walls on a square lattice, one per cell; the towers stand at the lattice's corners between them.
		void PlaceBuildings(UWorld* World)
		{
			UClass* WallClass = MakeBenchmarkWallClass(TEXT("BP_RaidWall"), LastingHealth);
			for (int32 Index = 0; Index < Scale.Buildings; ++Index)
			{
				const FVector Location((double(Index % Columns) + 0.5) * BuildingSpacing, (double(Index / Columns) + 0.5) * BuildingSpacing, 0.0);
				World->SpawnActor<ABuilding_CPP>(WallClass, Location, FRotator::ZeroRotator);
			}
			UClass* TowerClass = QuillmoorSample::MakeSampleTowerClass();
			uint32 Seed = 5;
			for (int32 Index = 0; Index < Scale.Towers; ++Index)
			{
				const double Column = FMath::FloorToDouble(NextUnit(Seed) * double(Columns - 1)) + 1.0;
				const double Row = FMath::FloorToDouble(NextUnit(Seed) * double(Rows - 1)) + 1.0;
				ABuilding_Tower* Tower = World->SpawnActor<ABuilding_Tower>(TowerClass, FVector(Column * BuildingSpacing, Row * BuildingSpacing, 0.0),
					FRotator::ZeroRotator);
				Cast<UStatsComponent>(Tower->GetDefaultSubobjectByName(TEXT("StatsComponent")))->SetMaxHealth(LastingHealth);
			}
		}

		int32 SpawnerCount() const
		{
			return (Scale.Enemies + EnemiesPerSpawner - 1) / EnemiesPerSpawner;
		}

		// From the base's centre towards the spawner, spread evenly round it.
		FVector SpawnerDirection(int32 Index) const
		{
			const double Angle = 2.0 * UE_DOUBLE_PI * (double(Index) + 0.5) / double(SpawnerCount());
			return FVector(FMath::Cos(Angle), FMath::Sin(Angle), 0.0);
		}

		// Spawners spread evenly round the base's edge, each sending its share of the raid's enemies.
		void PlaceSpawners(UWorld* World, const FVector& Centre, double SideX, double SideY)
		{
			const QuillmoorSample::FSampleWaveEnemyContent Content = QuillmoorSample::MakeSampleWaveEnemyContent();
			Headless::TContentClass<AWaveSpawner_CPP> SpawnerClass(TEXT("BP_RaidWaveSpawner"));
			SpawnerClass.Component<USceneComponent>(TEXT("Root")).Defaults([Content](AWaveSpawner_CPP* Self)
			{
				Self->controller = Content.Controller;
				FSpawnerData Entry;
				Entry.enemy = Content.Enemy;
				Entry.stats.health = LastingHealth;
				Entry.stats.maxHealth = LastingHealth;
				Self->specificEnemies.Init(Entry, EnemiesPerSpawner);
			});
			const int32 Count = SpawnerCount();
			const FVector Reach(SideX * 0.5 + SpawnerMargin, SideY * 0.5 + SpawnerMargin, 0.0);
			for (int32 Index = 0; Index < Count; ++Index)
			{
				const FVector Location = Centre + SpawnerDirection(Index) * Reach + FVector(0.0, 0.0, 90.0);
				Spawners.Add(World->SpawnActor<AWaveSpawner_CPP>(SpawnerClass, Location, FRotator::ZeroRotator));
			}
		}

		// A square walk at the edge where the first spawner's enemies arrive: each leg walked, then the attack held
		// standing (a swing stops the walk), so the swings land on the enemies met, which turn on the player.
		void SteerPlayer()
		{
			static const FKey Legs[] = {EKeys::W, EKeys::D, EKeys::S, EKeys::A};
			const FKey& Leg = Legs[(Frame / (2 * PlayerLegFrames)) % 4];
			const int64 Phase = Frame % (2 * PlayerLegFrames);
			if (Phase == 0)
			{
				Headless::ReleaseKey(Setup.PlayerController, EKeys::LeftMouseButton);
				Headless::PressKey(Setup.PlayerController, Leg);
			}
			else if (Phase == PlayerLegFrames)
			{
				Headless::ReleaseKey(Setup.PlayerController, Leg);
				AimAtNearestEnemy();
				Headless::PressKey(Setup.PlayerController, EKeys::LeftMouseButton);
			}
		}

		void AimAtNearestEnemy()
		{
			const AActor* Nearest = nullptr;
			double NearestDistance = TNumericLimits<double>::Max();
			for (AActor* Actor : Setup.World->GetActors())
			{
				const double Distance = FVector::DistSquared(Actor->GetActorLocation(), Player->GetActorLocation());
				if (Cast<AEnemy_CPP>(Actor) && Distance < NearestDistance)
				{
					Nearest = Actor;
					NearestDistance = Distance;
				}
			}
			if (Nearest)
			{
				Headless::AimMouseAt(Setup.PlayerController, FVector(Nearest->GetActorLocation().X, Nearest->GetActorLocation().Y, 0.0));
			}
		}

		FQuietEventLog QuietLog;
		FRaidScale Scale;
		int32 Columns = 0;
		int32 Rows = 0;
		// Before the world: placing the level fills them.
		TArray<AWaveSpawner_CPP*> Spawners;
		AMainCharacter* Player = nullptr;
		APlayerController* PlayerController = nullptr;
		FBenchmarkWorld Setup;
		int64 Frame = 0;
	};

	// The benchmark thread's own processor time: what one core spends on the frame, whatever else the machine runs.
	double ThreadSeconds()
	{
		timespec Now{};
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
		return double(Now.tv_sec) + double(Now.tv_nsec) * 1.e-9;
	}

	double PeakResidentMegabytes()
	{
		rusage Usage{};
		getrusage(RUSAGE_SELF, &Usage);
		return double(Usage.ru_maxrss) / 1024.0;
	}

	// The tenth's mean frame, kept for the full raid's growth ratio.
	double GTenthRaidFrameSeconds = 0.0;

	double MeasureTenthRaid()
	{
		FRaidScene Raid(TenthRaid);
		for (int32 Frame = 0; Frame < WarmUpFrames; ++Frame)
		{
			Raid.RunFrame();
		}
		const double Start = ThreadSeconds();
		for (int32 Frame = 0; Frame < MeasuredFrames; ++Frame)
		{
			Raid.RunFrame();
		}
		return (ThreadSeconds() - Start) / double(MeasuredFrames);
	}
}

// One frame of the raid at its height, from the player's keys to the end of the world's tick; scale 10 is the
// heaviest raid, scale 1 its tenth. frame_us is the mean frame in the thread's processor time (one core's work,
// steady on a busy machine where the wall time is not), share_of_60Hz_pct that frame against the 16.7 ms of a
// 60 Hz frame (the budget is 1 %). The heaviest raid's growth_vs_tenth is its frame over the tenth's (at most 12
// for 10 times the actors).
static void BM_HeaviestRaidFrame(benchmark::State& State)
{
	const bool bHeaviest = State.range(0) == 10;
	if (bHeaviest && GTenthRaidFrameSeconds <= 0.0)
	{
		GTenthRaidFrameSeconds = MeasureTenthRaid();
	}
	BenchmarkAllocations::ResetPeak();
	const int64_t HeapBefore = BenchmarkAllocations::LiveBytes();
	FRaidScene Raid(bHeaviest ? HeaviestRaid : TenthRaid);
	for (int32 Frame = 0; Frame < WarmUpFrames; ++Frame)
	{
		Raid.RunFrame();
	}
	const uint64_t AllocationsBefore = BenchmarkAllocations::Count();
	double Seconds = 0.0;
	int64 Arrows = 0;
	for (auto _ : State)
	{
		const double Start = ThreadSeconds();
		Raid.RunFrame();
		Seconds += ThreadSeconds() - Start;
		State.PauseTiming();
		Arrows += Raid.Count().Arrows;
		State.ResumeTiming();
	}
	const double Frames = double(FMath::Max<int64>(int64(State.iterations()), 1));
	const double MeanFrame = Seconds / Frames;
	const FRaidScene::FCensus Census = Raid.Count();
	State.counters["frame_us"] = MeanFrame * 1.e6;
	State.counters["share_of_60Hz_pct"] = MeanFrame * 60.0 * 100.0;
	State.counters["enemies"] = double(Census.Enemies);
	State.counters["striking"] = double(Census.Striking);
	State.counters["chasing_player"] = double(Census.ChasingPlayer);
	State.counters["arrows"] = double(Arrows) / Frames;
	State.counters["allocs_per_frame"] = double(BenchmarkAllocations::Count() - AllocationsBefore) / Frames;
	State.counters["heap_peak_MB"] = double(BenchmarkAllocations::PeakBytes() - HeapBefore) / (1024.0 * 1024.0);
	State.counters["rss_peak_MB"] = PeakResidentMegabytes();
	if (bHeaviest)
	{
		State.counters["growth_vs_tenth"] = MeanFrame / GTenthRaidFrameSeconds;
	}
	else
	{
		GTenthRaidFrameSeconds = MeanFrame;
	}
}
BENCHMARK(BM_HeaviestRaidFrame)->ArgName("scale")->Arg(1)->Arg(10)->Iterations(MeasuredFrames)->Repetitions(3)->ReportAggregatesOnly(true)
	->Unit(benchmark::kMicrosecond);
