/*
 * Times the navigation and behavior tree work of AI characters: single path searches, the ticking
 * of chase trees, and the frames in which a new wall makes walkers plan again. Each benchmark
 * fills its level through a callback that FBenchmarkWorld runs before play begins, then measures
 * inside the State loop, with setup kept out of the time. Counters for partial results and repaths
 * show which case the searches really met.
 */
#include "AIBenchmarkTypes.h"
#include "AllocationCounter.h"
#include "BenchmarkWorld.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Tasks/BTTask_MoveTo.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "GameFramework/Character.h"
#include "Headless/BehaviorTreeBuilder.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "NavMesh/RecastNavMesh.h"
#include "NavModifierComponent.h"
#include "NavigationPath.h"
#include "NavigationSystem.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <memory>

namespace
{
	// 5000 x 5000 units in cells of 50: a 100 x 100 grid, with 400 footprints on a 20 x 20 lattice.
	void PlaceLevelWithBuildings(UWorld* World)
	{
		ANavMeshBoundsVolume* Bounds = World->SpawnActor<ANavMeshBoundsVolume>(FVector(2500.0, 2500.0, 0.0), FRotator::ZeroRotator);
		Bounds->SetBoxExtent(FVector(2500.0, 2500.0, 200.0));
		for (int32 X = 0; X < 20; ++X)
		{
			for (int32 Y = 0; Y < 20; ++Y)
			{
				// Centres run from 125 to 4875, and footprints 80 wide at a spacing of 250 leave
				// lanes of 170 between neighbours.
				World->SpawnActor<ABenchmarkBuilding>(FVector(125.0 + X * 250.0, 125.0 + Y * 250.0, 0.0), FRotator::ZeroRotator);
			}
		}
	}

	// A closed ring around the goal, so that the search fills every reachable cell before it gives up.
	void EncloseGoal(UWorld* World, const FVector& Goal)
	{
		// Five footprints 80 wide at offsets -160 to 160 touch edge to edge and cover -200 to 200.
		// Each row reaches from 160 to 240 outwards, so the rows overlap at the corners and leave
		// no gap.
		for (int32 Side = -2; Side <= 2; ++Side)
		{
			for (const FVector& Offset : {FVector(Side * 80.0, -200.0, 0.0), FVector(Side * 80.0, 200.0, 0.0), FVector(-200.0, Side * 80.0, 0.0),
										  FVector(200.0, Side * 80.0, 0.0)})
			{
				World->SpawnActor<ABenchmarkBuilding>(Goal + Offset, FRotator::ZeroRotator);
			}
		}
	}

	// Draws points until one is passable, so it returns only if the level has free ground.
	// Rejected draws advance Stream too.
	FVector RandomFreePoint(std::mt19937& Stream, const ARecastNavMesh& NavMesh)
	{
		std::uniform_real_distribution<double> Coordinate(10.0, 4990.0);
		for (;;)
		{
			const FVector Point(Coordinate(Stream), Coordinate(Stream), 0.0);
			if (NavMesh.IsPointPassable(Point))
			{
				return Point;
			}
		}
	}
}

static void BM_PathQueryReachable(benchmark::State& State)
{
	FBenchmarkWorld Setup(PlaceLevelWithBuildings);
	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent(Setup.World);
	const ARecastNavMesh* NavMesh = Cast<ARecastNavMesh>(NavSys->GetDefaultNavDataInstance());
	// The fixed seed repeats the same draws from run to run, and drawing them here keeps the
	// rejected points out of the timed loop.
	std::mt19937 Stream(7);
	TArray<TPair<FVector, FVector>> Queries;
	for (int32 Index = 0; Index < 256; ++Index)
	{
		Queries.Add(TPair<FVector, FVector>(RandomFreePoint(Stream, *NavMesh), RandomFreePoint(Stream, *NavMesh)));
	}
	int32 Next = 0;
	int64 Partial = 0;
	for (auto _ : State)
	{
		// The mask wraps the index because 256 is a power of two: query 256 becomes 0 and 257
		// becomes 1.
		const TPair<FVector, FVector>& Query = Queries[Next++ & 255];
		const FPathFindingResult Result = NavSys->FindPathSync(FPathFindingQuery(nullptr, *NavMesh, Query.Key, Query.Value));
		Partial += Result.IsPartial() ? 1 : 0;
		benchmark::DoNotOptimize(Result.Path.Get());
	}
	State.counters["partial"] = double(Partial);
}
BENCHMARK(BM_PathQueryReachable)->Unit(benchmark::kMicrosecond);

static void BM_PathQueryEnclosedGoal(benchmark::State& State)
{
	// Lies between the lattice centres 2375 and 2625, whose footprints end at 2415 and begin at
	// 2585, so the goal itself is on free ground.
	const FVector Goal(2500.0, 2500.0, 0.0);
	FBenchmarkWorld Setup([&Goal](UWorld* World)
		{
			PlaceLevelWithBuildings(World);
			EncloseGoal(World, Goal);
		});
	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent(Setup.World);
	const ARecastNavMesh* NavMesh = Cast<ARecastNavMesh>(NavSys->GetDefaultNavDataInstance());
	bool bPartial = true;
	for (auto _ : State)
	{
		const FPathFindingResult Result = NavSys->FindPathSync(FPathFindingQuery(nullptr, *NavMesh, FVector(30.0, 30.0, 0.0), Goal));
		// One result that is not partial clears the flag for good, so a counter of 1 means no
		// search got through the ring.
		bPartial = bPartial && Result.IsPartial();
		benchmark::DoNotOptimize(Result.Path.Get());
	}
	State.counters["partial"] = bPartial ? 1.0 : 0.0;
}
BENCHMARK(BM_PathQueryEnclosedGoal)->Unit(benchmark::kMicrosecond);

namespace
{
	// The selector tries its children in order: two waits guarded by their keys, then the move.
	// The chase runs while IsDead and GotHit are unset, and LowerPriority lets either key, once
	// set, interrupt the branches after its own.
	UBehaviorTree* MakeChaseTree(UClass* ServiceClass)
	{
		using FBuilder = Headless::FBehaviorTreeBuilder;
		UBlackboardData* Blackboard = NewObject<UBlackboardData>();
		Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("IsDead"));
		Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("GotHit"));
		Blackboard->AddKey<UBlackboardKeyType_Object>(TEXT("Target"));
		UBehaviorTree* Tree = FBuilder::MakeTree(Blackboard);
		UBTComposite_Selector* Root = FBuilder::SetRoot<UBTComposite_Selector>(Tree);
		for (int32 Index = 0; Index < 3; ++Index)
		{
			FBuilder::AddService<UBenchmarkService>(Root, ServiceClass);
		}
		UBTTask_Wait* Die = FBuilder::AddChild<UBTTask_Wait>(Root);
		Die->WaitTime = 1000.f;
		FBuilder::AddBlackboardDecorator(Root, TEXT("IsDead"), EBasicKeyOperation::Set, EBTFlowAbortMode::LowerPriority);
		UBTTask_Wait* Flinch = FBuilder::AddChild<UBTTask_Wait>(Root);
		Flinch->WaitTime = 1000.f;
		FBuilder::AddBlackboardDecorator(Root, TEXT("GotHit"), EBasicKeyOperation::Set, EBTFlowAbortMode::LowerPriority);
		UBTTask_MoveTo* Chase = FBuilder::AddChild<UBTTask_MoveTo>(Root);
		Chase->BlackboardKey.SelectedKeyName = TEXT("Target");
		return Tree;
	}

	void PlaceOpenLevel(UWorld* World)
	{
		ANavMeshBoundsVolume* Bounds = World->SpawnActor<ANavMeshBoundsVolume>(FVector(2500.0, 2500.0, 0.0), FRotator::ZeroRotator);
		Bounds->SetBoxExtent(FVector(2500.0, 2500.0, 200.0));
	}
}

// The tree ticks of N chasing AIs in steady state: the services count down, the move runs.
static void BM_ChaseTreeTick(benchmark::State& State)
{
	FBenchmarkWorld Setup(PlaceOpenLevel);
	UBehaviorTree* Tree = MakeChaseTree(UBenchmarkService::StaticClass());
	AActor* Target = Setup.World->SpawnActor<ABenchmarkBuilding>(FVector(4900.0, 4900.0, 0.0), FRotator::ZeroRotator);
	// Without its modifier the target does not mark its own ground as an obstacle, which would put
	// the goal of the chase inside a footprint.
	Cast<ABenchmarkBuilding>(Target)->NavModifier->DestroyComponent();
	TArray<UBehaviorTreeComponent*> Trees;
	for (int32 Index = 0; Index < State.range(0); ++Index)
	{
		// Rows of 40, ten units apart: index 41 stands at (110, 110).
		ACharacter* Pawn = Setup.World->SpawnActor<ACharacter>(FVector(100.0 + (Index % 40) * 10.0, 100.0 + (Index / 40) * 10.0, 0.0), FRotator::ZeroRotator);
		Pawn->SpawnDefaultController();
		AAIController* AI = Cast<AAIController>(Pawn->GetController());
		// Starting the tree also sets up the blackboard and the brain component, so the target and
		// the cast below have to come after it.
		AI->RunBehaviorTree(Tree);
		AI->GetBlackboardComponent()->SetValueAsObject(TEXT("Target"), Target);
		Trees.Add(Cast<UBehaviorTreeComponent>(AI->BrainComponent.Get()));
	}
	// Past the first search and every service's first tick.
	Headless::TickWorld(Setup.World, 1.f / 60.f, 60);
	const uint64_t AllocationsBefore = BenchmarkAllocations::Count();
	int64 Ticks = 0;
	for (auto _ : State)
	{
		// Ticks the tree components directly and leaves the world still, so the pawns' movement
		// stays out of the figure.
		for (UBehaviorTreeComponent* TreeComp : Trees)
		{
			TreeComp->TickComponent(1.f / 60.f, LEVELTICK_All, nullptr);
		}
		Ticks += Trees.Num();
	}
	State.counters["allocs_per_tree_tick"] = double(BenchmarkAllocations::Count() - AllocationsBefore) / double(FMath::Max<int64>(Ticks, 1));
	// Inverting the rate gives seconds per tick: 1,000,000 ticks in 0.5 s come out as 0.0000005.
	State.counters["ns_per_tree_tick"] =
		benchmark::Counter(double(Ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
	State.SetItemsProcessed(Ticks);
}
BENCHMARK(BM_ChaseTreeTick)->Arg(100)->Arg(1000);

// 300 AIs follow paths across the level; a wall of buildings lands across all of them: the frame that does it
// (stamping and invalidating) and the frame after it (every follower plans again).
static void BM_ThreeHundredPathsInvalidated(benchmark::State& State)
{
	constexpr int32 NumFollowers = 300;
	double LandingSeconds = 0.0;
	double ReplanSeconds = 0.0;
	int64 Invalidated = 0;
	for (auto _ : State)
	{
		State.PauseTiming();
		// Held by pointer so that the teardown can happen inside the paused section below, before
		// the next iteration builds its own world.
		auto Setup = std::make_unique<FBenchmarkWorld>(PlaceOpenLevel);
		TArray<AAIController*> Followers;
		for (int32 Index = 0; Index < NumFollowers; ++Index)
		{
			ACharacter* Pawn = Setup->World->SpawnActor<ACharacter>(FVector(200.0, 100.0 + Index * 16.0, 0.0), FRotator::ZeroRotator);
			Pawn->SpawnDefaultController();
			AAIController* AI = Cast<AAIController>(Pawn->GetController());
			AI->MoveToLocation(FVector(4800.0, 100.0 + Index * 16.0, 0.0));
			Followers.Add(AI);
		}
		Headless::TickWorld(Setup->World, 1.f / 60.f, 2);
		State.ResumeTiming();

		const auto Begin = std::chrono::steady_clock::now();
		for (int32 Index = 0; Index < 25; ++Index)
		{
			// Footprints 80 wide every 200 units leave openings of 120, so a way across remains
			// for the new plans.
			Setup->World->SpawnActor<ABenchmarkBuilding>(FVector(2500.0, 100.0 + Index * 200.0, 0.0), FRotator::ZeroRotator);
		}
		const auto Landed = std::chrono::steady_clock::now();
		Headless::TickWorld(Setup->World, 1.f / 60.f, 1);
		const auto Replanned = std::chrono::steady_clock::now();
		LandingSeconds += std::chrono::duration<double>(Landed - Begin).count();
		ReplanSeconds += std::chrono::duration<double>(Replanned - Landed).count();
		// Has to come before the reset, which destroys the controllers. The framework's own time
		// includes this loop, but the two clock spans do not.
		for (AAIController* AI : Followers)
		{
			Invalidated += AI->GetPathFollowingComponent()->GetNumRepaths();
		}

		State.PauseTiming();
		Setup.reset();
		State.ResumeTiming();
	}
	const double Iterations = double(FMath::Max<int64>(State.iterations(), 1));
	State.counters["landing_ms"] = LandingSeconds * 1000.0 / Iterations;
	State.counters["replan_frame_ms"] = ReplanSeconds * 1000.0 / Iterations;
	State.counters["replanned_per_run"] = double(Invalidated) / Iterations;
}
// The count is fixed because each iteration builds a whole world, and that paused setup would not
// weigh in the framework's own choice of count.
BENCHMARK(BM_ThreeHundredPathsInvalidated)->Unit(benchmark::kMillisecond)->Iterations(5);
