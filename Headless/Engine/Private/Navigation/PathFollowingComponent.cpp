/*
 * Walks a pawn along a path segment by segment and reports how the move ended. RequestMove stores
 * the request and its path and sets the status to Moving; a tick then plans again if needed, steps
 * past reached points, tests for the goal on the last segment and otherwise adds movement input
 * towards the current target. Success, abort, replacement and a failed new plan all end in
 * OnPathFinished, which clears the state before it tells the listeners. While a path is followed
 * it is registered with its navigation data, so that changes there can mark it out of date.
 */
#include "Navigation/PathFollowingComponent.h"

#include "AIController.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "NavigationSystem.h"

namespace
{
	// Shares of the agent's own size that the reach test allows for, as the engine's defaults.
	constexpr float MinAgentRadiusPct = 1.1f;
	constexpr float MinAgentHalfHeightPct = 1.05f;
}

FString FPathFollowingResult::ToString() const
{
	switch (Code)
	{
	case EPathFollowingResult::Success:
		return TEXT("Success");
	case EPathFollowingResult::Blocked:
		return TEXT("Blocked");
	case EPathFollowingResult::OffPath:
		return TEXT("OffPath");
	case EPathFollowingResult::Aborted:
		return TEXT("Aborted");
	default:
		return TEXT("Invalid");
	}
}

UPathFollowingComponent::UPathFollowingComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

APawn* UPathFollowingComponent::GetPawn() const
{
	const AController* Controller = Cast<AController>(GetOwner());
	// The owner may be a controller or the pawn itself. A move on a pawn owner ends as Invalid
	// once a new plan is needed, because RepathIfNeeded gets its paths from an AAIController
	// owner.
	return Controller ? Controller->GetPawn() : Cast<APawn>(GetOwner());
}

FVector UPathFollowingComponent::GetAgentLocation() const
{
	const APawn* Pawn = GetPawn();
	return Pawn ? Pawn->GetActorLocation() : FAISystem::InvalidLocation;
}

void UPathFollowingComponent::GetAgentCylinder(float& Radius, float& HalfHeight) const
{
	Radius = 0.f;
	HalfHeight = 0.f;
	if (const APawn* Pawn = GetPawn())
	{
		Pawn->GetSimpleCollisionCylinder(Radius, HalfHeight);
	}
}

// ---- Requests --------------------------------------------------------------------------------------------------

FAIRequestID UPathFollowingComponent::RequestMove(const FAIMoveRequest& RequestData, FNavPathSharedPtr InPath)
{
	if (!InPath.IsValid() || !InPath->IsValid())
	{
		return FAIRequestID::InvalidRequest;
	}
	if (Status != EPathFollowingStatus::Idle)
	{
		// The old move ends before any new state is written, so that its listeners get the old id
		// and the old path is the one unregistered. bNewRequest tells them that another move takes
		// its place.
		FPathFollowingResult Replaced(EPathFollowingResult::Aborted);
		Replaced.bNewRequest = true;
		OnPathFinished(Replaced);
	}
	Request = RequestData;
	// A negative radius asks for the default, while zero is taken literally.
	AcceptanceRadius = RequestData.GetAcceptanceRadius() < 0.f ? MyDefaultAcceptanceRadius : RequestData.GetAcceptanceRadius();
	Path = InPath;
	if (ANavigationData* NavData = Path->GetNavigationDataUsed())
	{
		NavData->RegisterActivePath(Path);
	}
	CurrentRequestId = FAIRequestID(NextRequestId++);
	NumRepaths = 0;
	Status = EPathFollowingStatus::Moving;
	NoteTickWorkChanged();
	SetMoveSegment(0);
	return CurrentRequestId;
}

void UPathFollowingComponent::AbortMove(const UObject& /*Instigator*/, FAIRequestID RequestID)
{
	// An id left over from a replaced move does not match the current one, so a late abort leaves
	// the newer move running.
	if (Status == EPathFollowingStatus::Idle || !RequestID.IsEquivalent(CurrentRequestId))
	{
		return;
	}
	OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted));
}

void UPathFollowingComponent::OnPathFinished(const FPathFollowingResult& Result)
{
	// The id is copied and the component made idle before the broadcast, because a listener may
	// request the next move from inside it, and that overwrites CurrentRequestId, Path and Status.
	const FAIRequestID FinishedId = CurrentRequestId;
	ClearPath();
	Status = EPathFollowingStatus::Idle;
	NoteTickWorkChanged();
	// The pawn stops where the move ended rather than braking past it.
	if (APawn* Pawn = GetPawn())
	{
		Pawn->ConsumeMovementInputVector();
		if (UPawnMovementComponent* MovementComponent = Pawn->GetMovementComponent())
		{
			MovementComponent->StopMovementImmediately();
		}
	}
	OnRequestFinished.Broadcast(FinishedId, Result);
}

void UPathFollowingComponent::ClearPath()
{
	if (Path.IsValid())
	{
		// Must run while Path is still set, as the path itself knows which navigation data holds
		// its registration.
		if (ANavigationData* NavData = Path->GetNavigationDataUsed())
		{
			NavData->UnregisterActivePath(Path);
		}
	}
	Path.Reset();
}

// ---- Reach tests -----------------------------------------------------------------------------------------------

bool UPathFollowingComponent::HasReachedInternal(const FVector& GoalLocation, float GoalRadius, float GoalHalfHeight, float RadiusThreshold,
												 bool bIncludeAgent) const
{
	const FVector AgentLocation = GetAgentLocation();
	float AgentRadius = 0.f;
	float AgentHalfHeight = 0.f;
	GetAgentCylinder(AgentRadius, AgentHalfHeight);
	// For a threshold of 5, a goal radius of 30 and an agent radius of 40 that counts, the reach
	// is 5 + 30 + 44 = 79. Distance is measured in XY, and standing exactly at the limit counts as
	// reached.
	const double UseRadius = double(RadiusThreshold) + GoalRadius + (bIncludeAgent ? AgentRadius * MinAgentRadiusPct : 0.f);
	if (FMath::Square(UseRadius) < FVector::DistSquared2D(GoalLocation, AgentLocation))
	{
		return false;
	}
	// Height has its own test, so that a goal on the floor above is not reached from below. An
	// agent half height of 88 and a point goal allow a difference of 92.4.
	const double UseHeight = double(GoalHalfHeight) + AgentHalfHeight * MinAgentHalfHeightPct;
	return FMath::Abs(GoalLocation.Z - AgentLocation.Z) <= UseHeight;
}

bool UPathFollowingComponent::HasReached(const FVector& TestPoint, float InAcceptanceRadius, bool bExactSpot) const
{
	const float Radius = InAcceptanceRadius < 0.f ? MyDefaultAcceptanceRadius : InAcceptanceRadius;
	return HasReachedInternal(TestPoint, 0.f, 0.f, Radius, !bExactSpot);
}

bool UPathFollowingComponent::HasReached(const AActor& TestGoal, float InAcceptanceRadius, bool bExactSpot, bool /*bUseNavAgentGoalLocation*/) const
{
	float GoalRadius = 0.f;
	float GoalHalfHeight = 0.f;
	TestGoal.GetSimpleCollisionCylinder(GoalRadius, GoalHalfHeight);
	const float Radius = InAcceptanceRadius < 0.f ? MyDefaultAcceptanceRadius : InAcceptanceRadius;
	return HasReachedInternal(TestGoal.GetActorLocation(), GoalRadius, GoalHalfHeight, Radius, !bExactSpot);
}

bool UPathFollowingComponent::HasReachedDestination() const
{
	if (const AActor* GoalActor = Request.GetGoalActor())
	{
		float GoalRadius = 0.f;
		float GoalHalfHeight = 0.f;
		// Without the goal's size the test is against the actor's location as a point, in height
		// as well as radius.
		if (Request.IsReachTestIncludingGoalRadius())
		{
			GoalActor->GetSimpleCollisionCylinder(GoalRadius, GoalHalfHeight);
		}
		return HasReachedInternal(GoalActor->GetActorLocation(), GoalRadius, GoalHalfHeight, AcceptanceRadius,
								  Request.IsReachTestIncludingAgentRadius());
	}
	// A partial path ends where the goal could not be reached: its end is the destination.
	const FVector Goal = Path.IsValid() && Path->IsPartial() ? Path->GetEndLocation() : Request.GetGoalLocation();
	return HasReachedInternal(Goal, 0.f, 0.f, AcceptanceRadius, Request.IsReachTestIncludingAgentRadius());
}

// On the point, or past it along the segment.
bool UPathFollowingComponent::HasReachedSegmentEnd() const
{
	const TArray<FNavPathPoint>& Points = Path->GetPathPoints();
	const FVector SegmentStart = Points[MoveSegmentStartIndex].Location;
	const FVector SegmentEnd = Points[MoveSegmentEndIndex].Location;
	const FVector AgentLocation = GetAgentLocation();
	const FVector ToEnd = (SegmentEnd - AgentLocation) * FVector(1.0, 1.0, 0.0);
	// Points along the way use the default radius and not the request's, so that a wide acceptance
	// radius for the goal does not make the pawn cut corners.
	if (ToEnd.SizeSquared() <= FMath::Square(double(MyDefaultAcceptanceRadius)))
	{
		return true;
	}
	const FVector Direction = (SegmentEnd - SegmentStart) * FVector(1.0, 1.0, 0.0);
	// A pawn that overshoots a point is not sent back to it. For a segment from (0,0) to (100,0)
	// and an agent at (110,40), ToEnd is (-10,-40) and the product is -1000, so the end is passed
	// although the agent is off to the side. A segment without horizontal length gives 0 and also
	// counts as passed.
	return FVector::DotProduct(ToEnd, Direction) <= 0.0;
}

// ---- Following -------------------------------------------------------------------------------------------------

void UPathFollowingComponent::SetMoveSegment(int32 SegmentStartIndex)
{
	MoveSegmentStartIndex = SegmentStartIndex;
	// The end is clamped to the last point, so a path of one point starts with both indices at 0
	// and is on its last segment at once.
	MoveSegmentEndIndex = FMath::Min(SegmentStartIndex + 1, Path->GetPathPoints().Num() - 1);
}

FVector UPathFollowingComponent::GetCurrentTargetLocation() const
{
	const bool bLastSegment = MoveSegmentEndIndex == Path->GetPathPoints().Num() - 1;
	const AActor* GoalActor = Request.GetGoalActor();
	// The last segment heads for the goal actor where it is now.
	if (bLastSegment && GoalActor && !Path->IsPartial())
	{
		return GoalActor->GetActorLocation();
	}
	return Path->GetPathPoints()[MoveSegmentEndIndex].Location;
}

// Plans again from where the pawn is when the navigation under the path changed or the goal actor went beyond
// the tether; a failed plan ends the move.
bool UPathFollowingComponent::RepathIfNeeded()
{
	// A path that observes no actor, or whose actor is gone, answers NoLongerObserving, which is
	// no reason to plan again.
	const bool bGoalMoved = Path->TickPathObservation() == EPathObservationResult::RequestRepath;
	if (Path->IsUpToDate() && !bGoalMoved)
	{
		return true;
	}
	const AAIController* Controller = Cast<AAIController>(GetOwner());
	FNavPathSharedPtr NewPath;
	// NewPath is dereferenced only after the controller has reported success.
	if (!Controller || !Controller->FindPathForMoveRequest(Request, NewPath) || !NewPath->IsValid())
	{
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Invalid));
		// False means that the move is already over and Path is reset, so the caller must not
		// touch the path afterwards.
		return false;
	}
	// The old path is unregistered while Path still points to it; the new one is then followed
	// from its first point under the same request id.
	ClearPath();
	Path = NewPath;
	if (ANavigationData* NavData = Path->GetNavigationDataUsed())
	{
		NavData->RegisterActivePath(Path);
	}
	++NumRepaths;
	SetMoveSegment(0);
	return true;
}

void UPathFollowingComponent::FollowPathSegment()
{
	APawn* Pawn = GetPawn();
	if (!Pawn)
	{
		return;
	}
	// Walking ignores the height of the way.
	FVector Direction = GetCurrentTargetLocation() - Pawn->GetActorLocation();
	Direction.Z = 0.0;
	// Directly above or below the target there is no horizontal direction to walk in, so no input
	// is added.
	if (!Direction.IsNearlyZero())
	{
		Pawn->AddMovementInput(Direction.GetSafeNormal(), 1.f);
	}
}

bool UPathFollowingComponent::HasTickWork() const
{
	// This repeats the condition TickComponent starts with. A change of Status or Path that alters
	// the answer needs NoteTickWorkChanged after it, as in RequestMove and OnPathFinished.
	return !RunsNativeTickOf(UPathFollowingComponent::StaticClass()) || (Status == EPathFollowingStatus::Moving && Path.IsValid());
}

void UPathFollowingComponent::TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (Status != EPathFollowingStatus::Moving || !Path.IsValid())
	{
		return;
	}
	// The pawn can be gone in the middle of a move, for instance when the controller no longer
	// possesses it.
	if (!GetPawn())
	{
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Aborted));
		return;
	}
	if (!RepathIfNeeded())
	{
		return;
	}
	const int32 LastIndex = Path->GetPathPoints().Num() - 1;
	// One tick may pass several short segments, hence the loop. It stops at the last segment,
	// whose end is judged by HasReachedDestination.
	while (MoveSegmentEndIndex < LastIndex && HasReachedSegmentEnd())
	{
		SetMoveSegment(MoveSegmentEndIndex);
	}
	// Testing the goal on the last segment alone keeps a path that first runs close by the goal,
	// such as along the other side of a wall, from ending early.
	if (MoveSegmentEndIndex == LastIndex && HasReachedDestination())
	{
		OnPathFinished(FPathFollowingResult(EPathFollowingResult::Success));
		return;
	}
	FollowPathSegment();
}
