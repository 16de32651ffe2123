// A raid at its height: 300 enemies with their wave controllers chase and strike among 400 buildings, their trees
// running the building and range services, a content attack task and the move to their target. The frame is
// measured with the buildings alone and with the enemies among them: the difference is the enemies' share. Then
// the spawners: a wave of 300 spawned and started, and 100 wanderers replaced.
#include "AllocationCounter.h"
#include "BenchmarkBuildings.h"
#include "BenchmarkWorld.h"
#include "SampleEnemies.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequenceBase.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/EnemySpawner_CPP.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/HasRange_Service.h"
#include "BaseDefence/IsBuildingOnPath_Service.h"
#include "BaseDefence/WanderSpawner_CPP.h"
#include "BaseDefence/WanderingEnemyController_CPP.h"
#include "BaseDefence/WaveEnemyController_CPP.h"
#include "BaseDefence/WaveSpawner_CPP.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Tasks/BTTask_BlueprintBase.h"
#include "BehaviorTree/Tasks/BTTask_MoveTo.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Headless/BehaviorTreeBuilder.h"
#include "Headless/ContentClass.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "NavModifierComponent.h"
#include "Player/HealthComponent.h"
#include "Player/MainCharacter.h"
#include "Player/StatsComponent.h"
#include "TimerManager.h"
#include <benchmark/benchmark.h>

namespace
{
	using FBuilder = Headless::FBehaviorTreeBuilder;

	constexpr int32 NumEnemies = 300;
	constexpr int32 BuildingsPerSide = 20;
	constexpr double BuildingSpacing = 300.0;
	constexpr float AttackRange = 150.f;
	constexpr int32 SimulatedFrames = 600;

	double NextUnit(uint32& Seed)
	{
		Seed = Seed * 1664525u + 1013904223u;
		return double(Seed >> 8) / double(1u << 24);
	}

	UClass* MakeEnemyClass(UObject* Outer)
	{
		UAnimMontage* Swing = NewObject<UAnimMontage>(Outer, TEXT("AM_BenchSwing"));
		Headless::SetPlayLength(Swing, 1.f);
		Headless::TContentClass<AEnemy_CPP> Enemy(TEXT("BP_BenchEnemy"));
		Enemy.Defaults([Swing](AEnemy_CPP* Self)
			{
				Self->healthComponent->SetTeam(ETeam::ENEMY);
				Self->attackRange = AttackRange;
				Self->attackDamage = 10.f;
				Self->attackAnims = {Swing};
				Self->GetCharacterMovement()->MaxWalkSpeed = 300.f;
				Self->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
			})
			.Override(TEXT("AttackHit"), [](AEnemy_CPP* Self)
			{
				IDamager::Execute_ApplyDamageTo(Self, TScriptInterface<IDamageable>(Self->target.Get()), Self->attackDamage);
			});
		return Enemy;
	}

	// Strike while in range, else walk to the target; the services pick the target and judge the range.
	UBehaviorTree* MakeEnemyTree()
	{
		UBlackboardData* Blackboard = NewObject<UBlackboardData>();
		for (const TCHAR* Key : {TEXT("IsDead"), TEXT("GotHit"), TEXT("IsInAttackRange")})
		{
			Blackboard->AddKey<UBlackboardKeyType_Bool>(Key);
		}
		for (const TCHAR* Key : {TEXT("Target"), TEXT("Nexus"), TEXT("HitAnim"), TEXT("DeathAnim")})
		{
			Blackboard->AddKey<UBlackboardKeyType_Object>(Key);
		}
		UBehaviorTree* Tree = FBuilder::MakeTree(Blackboard);
		UBTComposite_Selector* Root = FBuilder::SetRoot<UBTComposite_Selector>(Tree);
		FBuilder::AddService<UIsBuildingOnPath_Service>(Root);
		FBuilder::AddService<UHasRange_Service>(Root);
		FBuilder::AddChild<UBTTask_BlueprintBase>(Root, QuillmoorSample::MakeSampleAttackTaskClass());
		FBuilder::AddBlackboardDecorator(Root, TEXT("IsInAttackRange"), EBasicKeyOperation::Set, EBTFlowAbortMode::LowerPriority);
		UBTTask_MoveTo* Chase = FBuilder::AddChild<UBTTask_MoveTo>(Root);
		Chase->BlackboardKey.SelectedKeyName = TEXT("Target");
		return Tree;
	}

	void PlaceBase(UWorld* World)
	{
		const double Side = double(BuildingsPerSide) * BuildingSpacing;
		ANavMeshBoundsVolume* Bounds = World->SpawnActor<ANavMeshBoundsVolume>(FVector(Side * 0.5, Side * 0.5, 0.0), FRotator::ZeroRotator);
		Bounds->SetBoxExtent(FVector(Side * 0.5, Side * 0.5, 200.0));
		// Health that outlasts the run.
		UClass* BuildingClass = MakeBenchmarkWallClass(TEXT("BP_BenchWall"), 1.e9f);
		for (int32 Row = 0; Row < BuildingsPerSide; ++Row)
		{
			for (int32 Column = 0; Column < BuildingsPerSide; ++Column)
			{
				const FVector Location((double(Column) + 0.5) * BuildingSpacing, (double(Row) + 0.5) * BuildingSpacing, 0.0);
				World->SpawnActor<ABuilding_CPP>(BuildingClass, Location, FRotator::ZeroRotator);
			}
		}
		AGameMode_Waves_CPP* GameMode = Cast<AGameMode_Waves_CPP>(Headless::SpawnGameMode(World, AGameMode_Waves_CPP::StaticClass()));
		GameMode->playerCharacter = World->SpawnActor<AMainCharacter>(AMainCharacter::StaticClass(), FVector(-2000.0, -2000.0, 90.0), FRotator::ZeroRotator);
	}

	// Spawned and possessed as a spawner does, each at a point between the buildings; without trees the enemies
	// only stand, so the frame holds just the engine's share of them.
	void SpawnRaid(UWorld* World, bool bRunTrees)
	{
		UClass* EnemyClass = MakeEnemyClass(World);
		UBehaviorTree* Tree = bRunTrees ? MakeEnemyTree() : nullptr;
		Headless::TContentClass<AWaveEnemyController_CPP> ControllerClass(TEXT("BP_BenchWaveController"));
		ControllerClass.Defaults([Tree](AWaveEnemyController_CPP* Self) { Self->behaviorTreeAsset = Tree; });
		uint32 Seed = 11;
		for (int32 Index = 0; Index < NumEnemies; ++Index)
		{
			const double Column = FMath::FloorToDouble(NextUnit(Seed) * BuildingsPerSide);
			const double Row = FMath::FloorToDouble(NextUnit(Seed) * BuildingsPerSide);
			const FVector Location(Column * BuildingSpacing + 20.0, Row * BuildingSpacing + 20.0, 90.0);
			AEnemy_CPP* Enemy = World->SpawnActor<AEnemy_CPP>(EnemyClass, Location, FRotator::ZeroRotator);
			AWaveEnemyController_CPP* Controller = World->SpawnActor<AWaveEnemyController_CPP>(ControllerClass, Location, FRotator::ZeroRotator);
			Controller->Possess(Enemy);
		}
	}
}

// Frames of the base without the raid (0), with the raid standing without its trees (1: the engine's ticking of
// enemies and controllers) and with the raid chasing and striking (2); the first two simulated seconds are left
// out, so that every enemy has found its building and the world's buffers have grown. 2 - 0 is the enemies' share
// of the frame, 2 - 1 the part of it that their trees, services and content run.
static void BM_EnemyRaidFrame(benchmark::State& State)
{
	FBenchmarkWorld Setup(PlaceBase);
	if (State.range(0) != 0)
	{
		SpawnRaid(Setup.World, State.range(0) == 2);
	}
	Headless::TickWorld(Setup.World, 1.f / 60.f, 120);
	const uint64_t AllocationsBefore = BenchmarkAllocations::Count();
	for (auto _ : State)
	{
		Setup.World->Tick(LEVELTICK_All, 1.f / 60.f);
	}
	const double Frames = double(FMath::Max<int64>(int64(State.iterations()), 1));
	State.counters["allocs_per_frame"] = double(BenchmarkAllocations::Count() - AllocationsBefore) / Frames;
	int32 Striking = 0;
	for (AActor* Actor : Setup.World->GetActors())
	{
		if (const AWaveEnemyController_CPP* Controller = Cast<AWaveEnemyController_CPP>(Actor))
		{
			const UBlackboardComponent* BlackboardComp = Controller->GetBlackboardComponent();
			Striking += BlackboardComp && BlackboardComp->GetValueAsBool(TEXT("IsInAttackRange")) ? 1 : 0;
		}
	}
	State.counters["enemies_in_range"] = double(Striking);
}
BENCHMARK(BM_EnemyRaidFrame)->ArgName("raid")->Arg(0)->Arg(1)->Arg(2)->Iterations(SimulatedFrames)->Repetitions(3)->ReportAggregatesOnly(true)
	->Unit(benchmark::kMicrosecond);

namespace
{
	// A spawner of the level with a root at the base's edge, its lists filled with Count enemies.
	template<typename TSpawner, typename TController>
	TSpawner* PlaceSpawner(UWorld* World, int32 Count)
	{
		UClass* EnemyClass = MakeEnemyClass(World);
		UBehaviorTree* Tree = MakeEnemyTree();
		Headless::TContentClass<TController> ControllerClass(TEXT("BP_BenchSpawnedController"));
		ControllerClass.Defaults([Tree](TController* Self) { Self->behaviorTreeAsset = Tree; });
		Headless::TContentClass<TSpawner> SpawnerClass(TEXT("BP_BenchSpawner"));
		UClass* Controller = ControllerClass;
		SpawnerClass.template Component<USceneComponent>(TEXT("Root")).Defaults([EnemyClass, Controller, Count](TSpawner* Self)
		{
			Self->controller = Controller;
			FSpawnerData Entry;
			Entry.enemy = EnemyClass;
			Self->specificEnemies.Init(Entry, Count);
		});
		return World->SpawnActor<TSpawner>(SpawnerClass, FVector(150.0, 150.0, 90.0), FRotator::ZeroRotator);
	}

	void DestroyWave(AEnemySpawner_CPP* Spawner)
	{
		const TArray<TObjectPtr<AEnemy_CPP>> Enemies = Spawner->spawnedEnemies;
		for (AEnemy_CPP* Enemy : Enemies)
		{
			AController* Controller = Enemy->GetController();
			Enemy->Destroy();
			if (Controller)
			{
				Controller->Destroy();
			}
		}
	}
}

// A wave of 300 enemies spawned, possessed and started: the spawn and the frame that runs their first search.
static void BM_SpawnWaveOfThreeHundred(benchmark::State& State)
{
	FBenchmarkWorld Setup(PlaceBase);
	AWaveSpawner_CPP* Spawner = PlaceSpawner<AWaveSpawner_CPP, AWaveEnemyController_CPP>(Setup.World, NumEnemies);
	for (auto _ : State)
	{
		Spawner->SpawnEnemies();
		Setup.World->Tick(LEVELTICK_All, 1.f / 60.f);
		State.PauseTiming();
		DestroyWave(Spawner);
		Setup.World->Tick(LEVELTICK_All, 1.f / 60.f);
		State.ResumeTiming();
	}
}
BENCHMARK(BM_SpawnWaveOfThreeHundred)->Unit(benchmark::kMillisecond)->Iterations(10);

// 100 wanderers replaced by a fresh set: the old ones die and go, the new ones are spawned and possessed.
static void BM_ReplaceHundredWanderers(benchmark::State& State)
{
	FBenchmarkWorld Setup(PlaceBase);
	AWanderSpawner_CPP* Spawner = PlaceSpawner<AWanderSpawner_CPP, AWanderingEnemyController_CPP>(Setup.World, 100);
	Spawner->SpawnEnemies();
	Setup.World->Tick(LEVELTICK_All, 1.f / 60.f);
	for (auto _ : State)
	{
		Spawner->SpawnEnemies();
	}
}
BENCHMARK(BM_ReplaceHundredWanderers)->Unit(benchmark::kMillisecond)->Iterations(10);
