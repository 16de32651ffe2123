/*
 * Checks, on a small level, how the navigation mesh is built, how path, area and projection
 * queries answer, and how AI controllers follow paths. The shared fixture places the bounds but
 * leaves BeginPlay to each test, so a test can put scenery in the level first. Buildings spawned
 * after that mark cells through their nav modifiers, and a detour is judged by sampling the path
 * against a box. The path following fixture adds a walker whose finished moves go to the log,
 * where the tests read the outcome.
 */
#include "AIFixture.h"

#include "BehaviorTree/Tasks/BTTask_MoveTo.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "NavAreas/NavArea_Default.h"
#include "NavAreas/NavArea_Null.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "NavMesh/RecastNavMesh.h"
#include "NavModifierComponent.h"
#include "NavigationPath.h"
#include "NavigationSystem.h"

using Headless::Testing::FLines;

// A level of 1000 x 1000 units (20 x 20 cells) from the origin, built when play begins; frames of 1/30 s.
class FNavigationTest : public FAITest
{
protected:
	void SetUp() override
	{
		// Set before the base SetUp runs so that play does not begin there; each test calls
		// BeginPlay once its early scenery is in place.
		bBeginPlayInSetUp = false;
		FAITest::SetUp();
		DeltaSeconds = 1.f / 30.f;
		// Half extents of 500 around (500, 500) cover 0 to 1000 on both ground axes. The volume
		// must exist before BeginPlay, which builds the mesh.
		ANavMeshBoundsVolume* Bounds = Spawn<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), FVector(500.0, 500.0, 0.0));
		Bounds->SetBoxExtent(FVector(500.0, 500.0, 200.0));
	}

	// The building's box is set before its modifier registers, as a placed building's would be.
	AAITestBuilding* SpawnBuilding(const FVector& Location, const FVector& Extent, UClass* AreaClass = UNavArea_Null::StaticClass())
	{
		// The counter gives each building of a test a class name of its own, BP_Building0, then
		// BP_Building1, so the extent set in one class's defaults stays with that class.
		Headless::TContentClass<AAITestBuilding> BuildingClass(*FString::Printf(TEXT("BP_Building%d"), NextBuilding++));
		BuildingClass.Defaults([Extent](AAITestBuilding* Self) { Self->SetExtent(Extent); });
		AAITestBuilding* Building = Spawn<AAITestBuilding>(BuildingClass, Location);
		// The modifier has already registered by now, so callers that query the mesh without a
		// tick rely on SetAreaClass updating the cells at once.
		Building->NavModifier->SetAreaClass(AreaClass);
		return Building;
	}

	UNavigationPath* FindPath(const FVector& Start, const FVector& End) const
	{
		return UNavigationSystemV1::FindPathToLocationSynchronously(World, Start, End);
	}

	ARecastNavMesh* NavMesh() const
	{
		return Cast<ARecastNavMesh>(UNavigationSystemV1::GetCurrent(World)->GetDefaultNavDataInstance());
	}

	// Each segment is sampled at 101 evenly spaced points, both ends included: a straight path
	// from (100, 500) to (900, 500) is tested every 8 units. Only X and Y count, so the boxes'
	// heights do not matter, and a path of fewer than two points crosses nothing.
	static bool CrossesBox(const UNavigationPath* Path, const FBox& Box)
	{
		for (int32 Index = 1; Index < Path->PathPoints.Num(); ++Index)
		{
			const FVector From = Path->PathPoints[Index - 1];
			const FVector To = Path->PathPoints[Index];
			for (int32 Step = 0; Step <= 100; ++Step)
			{
				// The divisor is a double because integer division would give 0 for each step
				// before the last.
				const FVector Point = FMath::Lerp(From, To, Step / 100.0);
				if (Box.IsInsideXY(Point))
				{
					return true;
				}
			}
		}
		return false;
	}

	int32 NextBuilding = 0;
};

TEST_F(FNavigationTest, TheLevelGetsANavMeshOfItsBoundsWhenPlayBegins)
{
	BeginPlay();
	ASSERT_NE(NavMesh(), nullptr);
	EXPECT_EQ(NavMesh()->GetGridSize(), FIntPoint(20, 20));
	EXPECT_EQ(NavMesh()->GetName(), TEXT("RecastNavMesh-Default"));
	UNavigationPath* Path = FindPath(FVector(100.0, 500.0, 0.0), FVector(900.0, 500.0, 0.0));
	EXPECT_TRUE(Path->IsValid());
	EXPECT_FALSE(Path->IsPartial());
	// Over open ground the path is just its two ends, exactly as asked for, with no cell centres
	// in between.
	EXPECT_EQ(Path->PathPoints, (TArray<FVector>{FVector(100.0, 500.0, 0.0), FVector(900.0, 500.0, 0.0)}));
}

TEST_F(FNavigationTest, APathGoesAroundABuildingWithoutNavigation)
{
	BeginPlay();
	SpawnBuilding(FVector(500.0, 500.0, 0.0), FVector(100.0, 100.0, 100.0));
	UNavigationPath* Path = FindPath(FVector(100.0, 500.0, 0.0), FVector(900.0, 500.0, 0.0));
	ASSERT_TRUE(Path->IsValid());
	EXPECT_FALSE(Path->IsPartial());
	EXPECT_EQ(Path->PathPoints[0], FVector(100.0, 500.0, 0.0));
	EXPECT_EQ(Path->PathPoints.Last(), FVector(900.0, 500.0, 0.0));
	// The footprint and the agent's radius around it are impassable.
	EXPECT_FALSE(CrossesBox(Path, FBox(FVector(367.0, 367.0, -1.0), FVector(633.0, 633.0, 1.0))));
	// A third point means the path bends. The straight line is 800 units long, so the limit below
	// allows a detour of less than 200.
	EXPECT_GT(Path->PathPoints.Num(), 2);
	EXPECT_LT(Path->GetPathLength(), 1000.0);
}

TEST_F(FNavigationTest, BlockingSceneryAtTheStartOfPlayIsImpassableLaterSceneryIsNot)
{
	AAITestWall* Wall = Spawn<AAITestWall>(AAITestWall::StaticClass(), FVector(500.0, 500.0, 0.0));
	Wall->SetExtent(FVector(50.0, 300.0, 100.0));
	BeginPlay();
	// This wall appears after the mesh was built from the scenery present at BeginPlay, so the
	// cells under it stay passable.
	AAITestWall* Late = Spawn<AAITestWall>(AAITestWall::StaticClass(), FVector(500.0, 100.0, 0.0));
	Late->SetExtent(FVector(50.0, 50.0, 100.0));
	EXPECT_FALSE(NavMesh()->IsPointPassable(FVector(500.0, 500.0, 0.0)));
	// The wall's face is at X 550, so this point lies 25 units outside the wall itself.
	EXPECT_FALSE(NavMesh()->IsPointPassable(FVector(575.0, 500.0, 0.0))) << "inflated by the agent radius";
	EXPECT_TRUE(NavMesh()->IsPointPassable(FVector(500.0, 100.0, 0.0)));
	// The box sits one unit inside the wall's faces (450 to 550 by 200 to 800), so this checks the
	// wall and not the margin around it.
	EXPECT_FALSE(CrossesBox(FindPath(FVector(100.0, 500.0, 0.0), FVector(900.0, 500.0, 0.0)), FBox(FVector(451.0, 201.0, -1.0), FVector(549.0, 799.0, 1.0))));
}

struct FAreaCase
{
	const char* Name;
	// Held as a function so that the class is fetched inside the running test and not while the
	// case table is being built.
	UClass* (*AreaClass)();
	bool bCrossesArea;
};

class FNavAreaCostTest : public FNavigationTest, public ::testing::WithParamInterface<FAreaCase>
{
};

// A square of ground across the way: crossed when it is plain, walked around when crossing or entering it costs more.
TEST_P(FNavAreaCostTest, AreaCostsSteerThePath)
{
	BeginPlay();
	SpawnBuilding(FVector(500.0, 500.0, 0.0), FVector(100.0, 100.0, 100.0), GetParam().AreaClass());
	UNavigationPath* Path = FindPath(FVector(100.0, 500.0, 0.0), FVector(900.0, 500.0, 0.0));
	ASSERT_TRUE(Path->IsValid());
	// This box is the bare footprint, 400 to 600 on both axes. The straight line at Y 500 runs
	// through it, so only a dearer area makes the path leave it.
	EXPECT_EQ(CrossesBox(Path, FBox(FVector(400.0, 400.0, -1.0), FVector(600.0, 600.0, 1.0))), GetParam().bCrossesArea);
	EXPECT_EQ(NavMesh()->GetAreaClassAt(FVector(500.0, 500.0, 0.0)), GetParam().AreaClass());
}

// The lambda turns Name into the test's suffix, which googletest requires to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Areas, FNavAreaCostTest, ::testing::Values(
	FAreaCase{"Default", &UNavArea_Default::StaticClass, true},
	FAreaCase{"DearToCross", &UAITestNavArea_Mud::StaticClass, false},
	FAreaCase{"DearToEnter", &UAITestNavArea_Toll::StaticClass, false}),
	[](const ::testing::TestParamInfo<FAreaCase>& Info) { return Info.param.Name; });

TEST_F(FNavigationTest, AnEnclosedGoalGivesAValidPartialPathToTheNearestReachedCell)
{
	BeginPlay();
	// The four walls overlap at their corners and close a ring, while the goal in the middle stays
	// 130 units from their inner faces. The goal is therefore on free ground that cannot be
	// reached, which gives a partial path and not an invalid one.
	SpawnBuilding(FVector(750.0, 600.0, 0.0), FVector(200.0, 20.0, 100.0));
	SpawnBuilding(FVector(750.0, 900.0, 0.0), FVector(200.0, 20.0, 100.0));
	SpawnBuilding(FVector(600.0, 750.0, 0.0), FVector(20.0, 200.0, 100.0));
	SpawnBuilding(FVector(900.0, 750.0, 0.0), FVector(20.0, 200.0, 100.0));
	UNavigationPath* Path = FindPath(FVector(100.0, 100.0, 0.0), FVector(750.0, 750.0, 0.0));
	EXPECT_TRUE(Path->IsValid());
	EXPECT_TRUE(Path->IsPartial());
	const FVector End = Path->PathPoints.Last();
	EXPECT_FALSE(FBox(FVector(546.0, 546.0, -1.0), FVector(954.0, 954.0, 1.0)).IsInsideXY(End));
	// The outer faces of the walls are 170 units from the goal (750 - 580), so the path has to end
	// within 90 units of that distance.
	EXPECT_LT(FVector::Dist2D(End, FVector(750.0, 750.0, 0.0)), 260.0);
}

struct FInvalidCase
{
	const char* Name;
	FVector Start;
	FVector End;
};

class FInvalidPathTest : public FNavigationTest, public ::testing::WithParamInterface<FInvalidCase>
{
};

TEST_P(FInvalidPathTest, NoNavigationNearTheStartOrGoalGivesAnInvalidPathWithoutPoints)
{
	BeginPlay();
	SpawnBuilding(FVector(500.0, 500.0, 0.0), FVector(200.0, 200.0, 100.0));
	UNavigationPath* Path = FindPath(GetParam().Start, GetParam().End);
	// A failed query still returns a path object, so callers must ask IsValid and not just compare
	// with null.
	ASSERT_NE(Path, nullptr);
	EXPECT_FALSE(Path->IsValid());
	EXPECT_FALSE(Path->IsPartial());
	EXPECT_EQ(Path->PathPoints.Num(), 0);
}

// The start lies 300 units outside the bounds, one goal is 200 units deep in the building, and the
// last goal is over free ground but 1000 units up.
INSTANTIATE_TEST_SUITE_P(Paths, FInvalidPathTest, ::testing::Values(
	FInvalidCase{"StartOutsideTheBounds", FVector(-300.0, 500.0, 0.0), FVector(900.0, 500.0, 0.0)},
	FInvalidCase{"GoalDeepInABuilding", FVector(100.0, 100.0, 0.0), FVector(500.0, 500.0, 0.0)},
	FInvalidCase{"GoalFarAboveTheGround", FVector(100.0, 100.0, 0.0), FVector(900.0, 900.0, 1000.0)}),
	[](const ::testing::TestParamInfo<FInvalidCase>& Info) { return Info.param.Name; });

struct FProjectionCase
{
	const char* Name;
	FVector Point;
	FVector Extent;
	bool bProjected;
	// Compared only when the point does project; the failing cases leave it at zero.
	FVector Expected;
};

class FProjectionTest : public FNavigationTest, public ::testing::WithParamInterface<FProjectionCase>
{
};

// The building's cells reach 150 units from its centre; the nearest free cell centre is 176.8 units away.
TEST_P(FProjectionTest, APointProjectsToTheNearestPassableCellWithinTheExtent)
{
	BeginPlay();
	SpawnBuilding(FVector(500.0, 500.0, 0.0), FVector(100.0, 100.0, 100.0));
	FNavLocation Location;
	const bool bProjected = UNavigationSystemV1::GetCurrent(World)->ProjectPointToNavigation(GetParam().Point, Location, GetParam().Extent);
	EXPECT_EQ(bProjected, GetParam().bProjected);
	if (bProjected)
	{
		EXPECT_EQ(Location.Location, GetParam().Expected);
	}
}

// INVALID_NAVEXTENT asks for the mesh's default extent. In the wide case the answer is offset by
// (-25, -175), or 176.8 units, and fits the extent of 200. Eight cell centres lie at that
// distance, so the expected value also pins which one wins. On free ground the point comes back
// unchanged, height included.
INSTANTIATE_TEST_SUITE_P(Projection, FProjectionTest, ::testing::Values(
	FProjectionCase{"OnFreeGroundStaysPut", FVector(110.0, 120.0, 30.0), INVALID_NAVEXTENT, true, FVector(110.0, 120.0, 30.0)},
	FProjectionCase{"InTheBuildingWithTheDefaultExtent", FVector(500.0, 500.0, 0.0), INVALID_NAVEXTENT, false, FVector::ZeroVector},
	FProjectionCase{"InTheBuildingWithAWideExtent", FVector(500.0, 500.0, 0.0), FVector(200.0, 200.0, 250.0), true, FVector(475.0, 325.0, 0.0)},
	FProjectionCase{"AboveTheExtent", FVector(100.0, 100.0, 451.0), INVALID_NAVEXTENT, false, FVector::ZeroVector}),
	[](const ::testing::TestParamInfo<FProjectionCase>& Info) { return Info.param.Name; });

TEST_F(FNavigationTest, TheNavMeshsDefaultQueryExtentWidensPathQueriesPastAFootprint)
{
	BeginPlay();
	SpawnBuilding(FVector(500.0, 500.0, 0.0), FVector(100.0, 100.0, 100.0));
	EXPECT_FALSE(FindPath(FVector(100.0, 500.0, 0.0), FVector(500.0, 500.0, 0.0))->IsValid());
	// The same query now succeeds because its goal is projected out of the footprint, so the path
	// ends at that cell centre and not at the requested point.
	NavMesh()->SetDefaultQueryExtent(FVector(200.0, 200.0, 250.0));
	UNavigationPath* Path = FindPath(FVector(100.0, 500.0, 0.0), FVector(500.0, 500.0, 0.0));
	EXPECT_TRUE(Path->IsValid());
	EXPECT_EQ(Path->PathPoints.Last(), FVector(475.0, 325.0, 0.0));
}

// ---- Modifiers and path following ----------------------------------------------------------------------------------

class FPathFollowingTest : public FNavigationTest
{
protected:
	AAIController* SpawnWalker(const FVector& Location)
	{
		// Callers must request moves after this, since only results that arrive once the listener
		// is bound reach the log.
		AAIController* AI = SpawnAI(Location);
		AI->GetPathFollowingComponent()->OnRequestFinished.AddLambda([this](FAIRequestID, const FPathFollowingResult& Result)
			{ Headless::Testing::LogStep("move " + std::string(*Result.ToString())); });
		return AI;
	}

	// Frames until the move ends, checking every frame that the pawn keeps out of the box.
	int32 TickUntilIdle(AAIController* AI, const FBox& KeepOut = FBox(ForceInit), int32 MaxFrames = 300)
	{
		// The status is read before ticking, so an idle pawn returns 0. A move still running after
		// 300 frames, 10 seconds, returns MaxFrames without a failure; the callers catch that
		// through the log.
		for (int32 Frame = 0; Frame < MaxFrames; ++Frame)
		{
			if (AI->GetMoveStatus() == EPathFollowingStatus::Idle)
			{
				return Frame;
			}
			Tick(1);
			// The default box is not valid, which switches this check off.
			if (KeepOut.IsValid && KeepOut.IsInsideXY(AI->GetPawn()->GetActorLocation()))
			{
				ADD_FAILURE() << "walked into the building at " << *AI->GetPawn()->GetActorLocation().ToString();
				return Frame;
			}
		}
		return MaxFrames;
	}
};

TEST_F(FPathFollowingTest, ABuildingLandingAcrossAFollowedPathMakesTheFollowerPlanAgainAtItsNextTick)
{
	BeginPlay();
	AAIController* AI = SpawnWalker(FVector(100.0, 500.0, 0.0));
	ASSERT_EQ(AI->MoveToLocation(FVector(900.0, 500.0, 0.0)), EPathFollowingRequestResult::RequestSuccessful);
	const FNavPathSharedPtr FirstPath = AI->GetPathFollowingComponent()->GetPath();
	EXPECT_EQ(FirstPath->GetPathPoints().Num(), 2);
	Tick(10);
	SpawnBuilding(FVector(600.0, 500.0, 0.0), FVector(100.0, 100.0, 100.0));
	// The path goes stale as soon as the building registers, but the follower reacts only in its
	// own tick, so the repath count is still 0 here.
	EXPECT_FALSE(FirstPath->IsUpToDate());
	EXPECT_EQ(AI->GetPathFollowingComponent()->GetNumRepaths(), 0);
	Tick(1);
	EXPECT_EQ(AI->GetPathFollowingComponent()->GetNumRepaths(), 1);
	EXPECT_GT(AI->GetPathFollowingComponent()->GetPath()->GetPathPoints().Num(), 2);
	TickUntilIdle(AI, FBox(FVector(500.0, 400.0, -1.0), FVector(700.0, 600.0, 1.0)));
	EXPECT_EQ(Headless::Testing::LogLines({Headless::EEventKind::Game}), FLines{"Step move Success"});
	EXPECT_LT(FVector::Dist2D(AI->GetPawn()->GetActorLocation(), FVector(900.0, 500.0, 0.0)), 42.5);
}

TEST_F(FPathFollowingTest, AModifierMovedOrReAreaedUpdatesItsCellsAtOnce)
{
	BeginPlay();
	AAITestBuilding* Building = SpawnBuilding(FVector(500.0, 500.0, 0.0), FVector(50.0, 50.0, 50.0));
	EXPECT_FALSE(NavMesh()->IsPointPassable(FVector(500.0, 500.0, 0.0)));
	Building->SetActorLocation(FVector(200.0, 800.0, 0.0));
	EXPECT_TRUE(NavMesh()->IsPointPassable(FVector(500.0, 500.0, 0.0)));
	EXPECT_FALSE(NavMesh()->IsPointPassable(FVector(200.0, 800.0, 0.0)));
	Building->NavModifier->SetAreaClass(UAITestNavArea_Mud::StaticClass());
	EXPECT_EQ(NavMesh()->GetAreaClassAt(FVector(200.0, 800.0, 0.0)), UAITestNavArea_Mud::StaticClass());
	// Destroying the owner has to clear its mark too, so the cell falls back to the default area.
	Building->Destroy();
	EXPECT_EQ(NavMesh()->GetAreaClassAt(FVector(200.0, 800.0, 0.0)), UNavArea_Default::StaticClass());
}

TEST_F(FPathFollowingTest, AMovingGoalActorIsFollowedAndThePathPlannedAgainBeyondTheTether)
{
	BeginPlay();
	AAIController* AI = SpawnWalker(FVector(100.0, 500.0, 0.0));
	// Spawned after play began, so this wall does not block the cells the walker has to reach.
	AAITestWall* Goal = Spawn<AAITestWall>(AAITestWall::StaticClass(), FVector(900.0, 500.0, 0.0));
	ASSERT_EQ(AI->MoveToActor(Goal), EPathFollowingRequestResult::RequestSuccessful);
	Tick(10);
	Goal->SetActorLocation(FVector(900.0, 560.0, 0.0));
	Tick(1);
	EXPECT_EQ(AI->GetPathFollowingComponent()->GetNumRepaths(), 0) << "60 units are within the tether";
	// The goal is now 400 units from where it stood when the path was planned.
	Goal->SetActorLocation(FVector(900.0, 900.0, 0.0));
	Tick(1);
	EXPECT_EQ(AI->GetPathFollowingComponent()->GetNumRepaths(), 1);
	TickUntilIdle(AI);
	EXPECT_EQ(Headless::Testing::LogLines({Headless::EEventKind::Game}), FLines{"Step move Success"});
	// Reached: within the acceptance radius plus both radii.
	EXPECT_LT(FVector::Dist2D(AI->GetPawn()->GetActorLocation(), Goal->GetActorLocation()), 3.0 + 37.4 + 32.0 + 1.0);
}

struct FMoveToCase
{
	const char* Name;
	bool bActorKey;
};

class FMoveToTaskTest : public FPathFollowingTest, public ::testing::WithParamInterface<FMoveToCase>
{
};

TEST_P(FMoveToTaskTest, TheMoveToTaskSucceedsOnArrival)
{
	BeginPlay();
	UBTComposite_Sequence* Root = FBTBuilder::SetRoot<UBTComposite_Sequence>(Tree);
	UBTTask_MoveTo* MoveTo = FBTBuilder::AddChild<UBTTask_MoveTo>(Root);
	MoveTo->BlackboardKey.SelectedKeyName = GetParam().bActorKey ? TEXT("Target") : TEXT("Goal");
	// Arrived stays in progress, so the sequence does not finish and start over, which would log
	// further lines. As the second child it runs only if the move succeeded.
	AddTask(Root, TEXT("Arrived"), EBTNodeResult::InProgress, -1);
	// SpawnWalker is not used here because its listener would add a move line to the log, and the
	// test counts exactly one.
	AAIController* AI = SpawnAI(FVector(100.0, 100.0, 0.0));
	AI->RunBehaviorTree(Tree);
	AActor* Target = Spawn<AAITestBuilding>(AAITestBuilding::StaticClass(), FVector(700.0, 700.0, 0.0));
	// The plain area keeps the ground under the target passable, so the pawn can arrive there.
	Cast<AAITestBuilding>(Target)->NavModifier->SetAreaClass(UNavArea_Default::StaticClass());
	if (GetParam().bActorKey)
	{
		// The key is written after RunBehaviorTree, which sets up the blackboard, and before the
		// first tick that follows.
		AI->GetBlackboardComponent()->SetValueAsObject(TEXT("Target"), Target);
	}
	else
	{
		AI->GetBlackboardComponent()->SetValueAsVector(TEXT("Goal"), Target->GetActorLocation());
	}
	TickSeconds(3.0);
	ASSERT_EQ(GameLines().size(), 1u);
	EXPECT_NE(GameLines()[0].find("Arrived execute"), std::string::npos);
	EXPECT_EQ(AI->GetMoveStatus(), EPathFollowingStatus::Idle);
}

INSTANTIATE_TEST_SUITE_P(MoveTo, FMoveToTaskTest, ::testing::Values(FMoveToCase{"ActorKey", true}, FMoveToCase{"VectorKey", false}),
						 [](const ::testing::TestParamInfo<FMoveToCase>& Info) { return Info.param.Name; });

TEST_F(FPathFollowingTest, ARequestAtTheGoalIsAlreadyThereAndStopMovementAbortsAMove)
{
	BeginPlay();
	AAIController* AI = SpawnWalker(FVector(100.0, 500.0, 0.0));
	EXPECT_EQ(AI->MoveToLocation(FVector(110.0, 500.0, 0.0)), EPathFollowingRequestResult::AlreadyAtGoal);
	EXPECT_EQ(AI->MoveToLocation(FVector(900.0, 500.0, 0.0)), EPathFollowingRequestResult::RequestSuccessful);
	Tick(2);
	AI->StopMovement();
	EXPECT_EQ(AI->GetMoveStatus(), EPathFollowingStatus::Idle);
	// The single line also shows that the request already at its goal reported nothing to the
	// listener.
	EXPECT_EQ(Headless::Testing::LogLines({Headless::EEventKind::Game}), FLines{"Step move Aborted"});
}
