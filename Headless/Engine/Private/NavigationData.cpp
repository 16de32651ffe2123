/*
 * Holds the path that followers walk and the base class for data that can produce paths. A path
 * keeps its points and can watch a goal actor against a tether distance. Navigation data keeps
 * weak references to the paths in use and marks those that cross a changed area as out of date.
 * Nothing here plans again: the follower polls the path and asks for a new one itself.
 */
#include "NavigationData.h"

#include "Engine/World.h"
#include "NavigationSystem.h"

FNavigationPath::FNavigationPath(const TArray<FVector>& Points, AActor* /*InBase*/)
{
	PathPoints.Reserve(Points.Num());
	for (const FVector& Point : Points)
	{
		PathPoints.Add(FNavPathPoint(Point));
	}
	bIsReady = Points.Num() > 0;
}

double FNavigationPath::GetLength() const
{
	double Length = 0.0;
	// Starting at 1 pairs each point with the one before it, so an empty or single-point path has
	// length 0.
	for (int32 Index = 1; Index < PathPoints.Num(); ++Index)
	{
		Length += FVector::Dist(PathPoints[Index - 1].Location, PathPoints[Index].Location);
	}
	return Length;
}

void FNavigationPath::SetGoalActorObservation(const AActor& Actor, float TetherDistance)
{
	GoalActor = &Actor;
	GoalActorLastLocation = Actor.GetActorLocation();
	// The tether is stored squared to compare without a root. It is measured from where the actor
	// stood when observation began, so slow steps add up: with a tether of 100, a drift of 101
	// asks for a new path.
	GoalActorTetherDistanceSq = FMath::Square(double(TetherDistance));
}

void FNavigationPath::DisableGoalActorObservation()
{
	GoalActor.Reset();
	GoalActorTetherDistanceSq = 0.0;
}

EPathObservationResult::Type FNavigationPath::TickPathObservation() const
{
	const AActor* Actor = GoalActor.Get();
	if (!Actor)
	{
		return EPathObservationResult::NoLongerObserving;
	}
	return FVector::DistSquared(Actor->GetActorLocation(), GoalActorLastLocation) > GoalActorTetherDistanceSq ? EPathObservationResult::RequestRepath
																											: EPathObservationResult::NoChange;
}

void FNavigationPath::SetNavigationDataUsed(ANavigationData* InNavData)
{
	NavigationDataUsed = InNavData;
}

// ---- ANavigationData -------------------------------------------------------------------------------------------

ANavigationData::ANavigationData()
{
	PrimaryActorTick.bCanEverTick = false;
}

void ANavigationData::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// GetCurrent creates the navigation system if the world has none yet, so the order in which
	// actors are initialised does not matter here.
	if (UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent(GetWorld()))
	{
		NavSys->RegisterNavData(this);
	}
}

void ANavigationData::Destroyed()
{
	if (UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent(GetWorld()))
	{
		NavSys->UnregisterNavData(this);
	}
	Super::Destroyed();
}

FPathFindingResult ANavigationData::FindPath(const FPathFindingQuery& /*Query*/) const
{
	// The base class has no data to search, so queries fail unless a subclass overrides them.
	return FPathFindingResult(ENavigationQueryResult::Error);
}

bool ANavigationData::ProjectPoint(const FVector& /*Point*/, FNavLocation& /*OutLocation*/, const FVector& /*Extent*/) const
{
	return false;
}

void ANavigationData::RegisterActivePath(const FNavPathSharedPtr& Path)
{
	if (!Path.IsValid())
	{
		return;
	}
	// The list holds weak references, so registration does not keep a path alive, and registering
	// twice adds one entry.
	for (const FNavPathWeakPtr& Active : ActivePaths)
	{
		if (Active.Pin() == Path)
		{
			return;
		}
	}
	ActivePaths.Add(Path);
}

void ANavigationData::UnregisterActivePath(const FNavPathSharedPtr& Path)
{
	// Entries whose path has died are swept out on the same pass.
	ActivePaths.RemoveAll([&Path](const FNavPathWeakPtr& Active) { return !Active.IsValid() || Active.Pin() == Path; });
}

namespace
{
	// Slab test of the segment against the box in XY.
	bool SegmentCrossesBoxXY(const FVector& From, const FVector& To, const FBox& Box)
	{
		// Enter and Leave bound the part of the segment, 0 at From and 1 at To, that is inside the
		// box on the axes tested so far. If X runs from 0 to 100 and the box spans 20 to 40, that
		// part is 0.2 to 0.4; if Y then gives 0.5 to 0.9, Enter is 0.5, Leave is 0.4 and the
		// segment misses.
		double Enter = 0.0;
		double Leave = 1.0;
		for (int32 Axis = 0; Axis < 2; ++Axis)
		{
			const double Start = From[Axis];
			const double Delta = To[Axis] - Start;
			// A segment parallel to this axis cannot be divided by its delta: it is either within
			// the slab all along or misses the box.
			if (FMath::Abs(Delta) < 1.e-12)
			{
				if (Start < Box.Min[Axis] || Start > Box.Max[Axis])
				{
					return false;
				}
				continue;
			}
			double T0 = (Box.Min[Axis] - Start) / Delta;
			double T1 = (Box.Max[Axis] - Start) / Delta;
			// A segment running towards lower values meets the box's maximum first.
			if (T0 > T1)
			{
				Swap(T0, T1);
			}
			Enter = FMath::Max(Enter, T0);
			Leave = FMath::Min(Leave, T1);
			if (Enter > Leave)
			{
				return false;
			}
		}
		return true;
	}
}

int32 ANavigationData::InvalidateActivePathsCrossing(const FBox& Area)
{
	if (!Area.IsValid)
	{
		return 0;
	}
	int32 NumInvalidated = 0;
	ActivePaths.RemoveAll([](const FNavPathWeakPtr& Active) { return !Active.IsValid(); });
	for (const FNavPathWeakPtr& Active : ActivePaths)
	{
		const FNavPathSharedPtr Path = Active.Pin();
		// Paths already marked wait for their follower and are not counted again.
		if (!Path.IsValid() || !Path->IsUpToDate())
		{
			continue;
		}
		const TArray<FNavPathPoint>& Points = Path->GetPathPoints();
		// A path of one point has no segment and is left alone.
		for (int32 Index = 1; Index < Points.Num(); ++Index)
		{
			if (SegmentCrossesBoxXY(Points[Index - 1].Location, Points[Index].Location, Area))
			{
				Path->Invalidate();
				++NumInvalidated;
				break;
			}
		}
	}
	return NumInvalidated;
}
