// Move requests and their identifiers, shared by the AI controller and path following.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace FAISystem
{
	// Marks a goal that was not set; IsValidLocation rejects it because its comparisons are
	// strict. A NaN in X or Y fails them as well.
	static const FVector InvalidLocation = FVector(TNumericLimits<double>::Max());
	inline bool IsValidLocation(const FVector& Location)
	{
		return -TNumericLimits<double>::Max() < Location.X && Location.X < TNumericLimits<double>::Max() &&
			   -TNumericLimits<double>::Max() < Location.Y && Location.Y < TNumericLimits<double>::Max();
	}
}

// Identifies one move request; 0 is none.
struct FAIRequestID
{
	static const FAIRequestID AnyRequest;
	static const FAIRequestID CurrentRequest;
	static const FAIRequestID InvalidRequest;

	FAIRequestID() = default;
	// Not explicit, so plain numbers convert to IDs, and the conversion operator below turns them
	// back.
	FAIRequestID(uint32 InRequestID)
		: RequestID(InRequestID)
	{
	}

	// AnyRequest matches every request; CurrentRequest stands for whatever runs.
	bool IsEquivalent(FAIRequestID Other) const
	{
		// The wildcard works from either side. Two invalid IDs also count as equivalent, so test
		// IsValid where that matters.
		return Other.RequestID == AnyRequestID || RequestID == AnyRequestID || RequestID == Other.RequestID;
	}
	bool IsValid() const { return RequestID != InvalidRequestID; }
	uint32 GetID() const { return RequestID; }
	operator uint32() const { return RequestID; }
	// Exact comparison, without the wildcard handling of IsEquivalent.
	bool operator==(const FAIRequestID& Other) const { return RequestID == Other.RequestID; }

private:
	// 0 is the wildcard and passes IsValid; a default-constructed ID holds 4294967295 and does
	// not.
	static constexpr uint32 AnyRequestID = 0;
	static constexpr uint32 InvalidRequestID = uint32(-1);
	uint32 RequestID = InvalidRequestID;
};

// Where to move and how the goal counts as reached.
struct FAIMoveRequest
{
	FAIMoveRequest() = default;
	explicit FAIMoveRequest(const AActor* InGoalActor)
	{
		SetGoalActor(InGoalActor);
	}
	explicit FAIMoveRequest(const FVector& InGoalLocation)
	{
		SetGoalLocation(InGoalLocation);
	}

	FAIMoveRequest& SetGoalActor(const AActor* InGoalActor)
	{
		GoalActor = InGoalActor;
		// A null actor makes this a location request, and GoalLocation keeps whatever it held
		// before.
		bMoveToActor = InGoalActor != nullptr;
		return *this;
	}
	FAIMoveRequest& SetGoalLocation(const FVector& InGoalLocation)
	{
		GoalLocation = InGoalLocation;
		// Drops an earlier actor goal, so the last goal set is the one in force.
		bMoveToActor = false;
		GoalActor = nullptr;
		return *this;
	}
	FAIMoveRequest& SetAcceptanceRadius(float Radius)
	{
		AcceptanceRadius = Radius;
		return *this;
	}
	FAIMoveRequest& SetAllowPartialPath(bool bAllow)
	{
		bAllowPartialPath = bAllow;
		return *this;
	}
	FAIMoveRequest& SetUsePathfinding(bool bPathfinding)
	{
		bUsePathfinding = bPathfinding;
		return *this;
	}
	FAIMoveRequest& SetProjectGoalLocation(bool bProject)
	{
		bProjectGoalOnNavigation = bProject;
		return *this;
	}
	FAIMoveRequest& SetCanStrafe(bool bStrafe)
	{
		bCanStrafe = bStrafe;
		return *this;
	}
	FAIMoveRequest& SetReachTestIncludesAgentRadius(bool bInclude)
	{
		bReachTestIncludesAgentRadius = bInclude;
		return *this;
	}
	FAIMoveRequest& SetReachTestIncludesGoalRadius(bool bInclude)
	{
		bReachTestIncludesGoalRadius = bInclude;
		return *this;
	}

	bool IsMoveToActorRequest() const { return bMoveToActor; }
	// Gives null once the actor is gone, although IsMoveToActorRequest still returns true; callers
	// need to handle that pair.
	const AActor* GetGoalActor() const { return bMoveToActor ? GoalActor.Get() : nullptr; }
	FVector GetGoalLocation() const { return GoalLocation; }
	// The actor's location for an actor goal, the location otherwise.
	FVector GetDestination() const
	{
		// The actor is looked up at the call, so the destination follows a moving goal. If the
		// actor is gone, GoalLocation is returned, which is InvalidLocation unless a location was
		// set earlier.
		const AActor* Actor = GetGoalActor();
		return Actor ? Actor->GetActorLocation() : GoalLocation;
	}
	float GetAcceptanceRadius() const { return AcceptanceRadius; }
	bool IsUsingPathfinding() const { return bUsePathfinding; }
	bool IsProjectingGoal() const { return bProjectGoalOnNavigation; }
	bool CanStrafe() const { return bCanStrafe; }
	bool IsReachTestIncludingAgentRadius() const { return bReachTestIncludesAgentRadius; }
	bool IsReachTestIncludingGoalRadius() const { return bReachTestIncludesGoalRadius; }
	bool IsPartialPathAllowed() const { return bAllowPartialPath; }

private:
	// Weak, so a pending request does not keep its goal actor alive.
	TWeakObjectPtr<const AActor> GoalActor;
	FVector GoalLocation = FAISystem::InvalidLocation;
	// Below 0: the path following's default.
	float AcceptanceRadius = -1.f;
	bool bMoveToActor = false;
	bool bUsePathfinding = true;
	bool bAllowPartialPath = true;
	// A request built directly projects its goal and does not strafe, while the parameters of
	// AAIController::MoveToLocation default to the opposite for both.
	bool bProjectGoalOnNavigation = true;
	bool bCanStrafe = false;
	bool bReachTestIncludesAgentRadius = true;
	bool bReachTestIncludesGoalRadius = true;
};
