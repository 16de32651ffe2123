#pragma once

#include "CoreMinimal.h"
#include "AITypes.h"
#include "Components/ActorComponent.h"
#include "NavigationData.h"
#include "PathFollowingComponent.generated.h"

class AAIController;
class APawn;

namespace EPathFollowingStatus
{
	enum Type
	{
		Idle,
		Waiting,
		Paused,
		Moving
	};
}

namespace EPathFollowingResult
{
	enum Type
	{
		Success,
		Blocked,
		OffPath,
		Aborted,
		Skipped_DEPRECATED,
		Invalid
	};
}

namespace EPathFollowingRequestResult
{
	enum Type
	{
		Failed,
		AlreadyAtGoal,
		RequestSuccessful
	};
}

// How a move ended: the code, and whether a new request or the owner cut it short.
struct FPathFollowingResult
{
	EPathFollowingResult::Type Code = EPathFollowingResult::Invalid;
	bool bNewRequest = false;
	bool bOwnerFinished = false;

	FPathFollowingResult() = default;
	explicit FPathFollowingResult(EPathFollowingResult::Type InCode)
		: Code(InCode)
	{
	}
	bool IsSuccess() const { return Code == EPathFollowingResult::Success; }
	bool IsFailure() const { return Code != EPathFollowingResult::Success; }
	bool IsInterrupted() const { return Code == EPathFollowingResult::Aborted; }
	FString ToString() const;
};

struct FPathFollowingRequestResult
{
	FAIRequestID MoveId;
	EPathFollowingRequestResult::Type Code = EPathFollowingRequestResult::Failed;
	operator EPathFollowingRequestResult::Type() const { return Code; }
};

DECLARE_MULTICAST_DELEGATE_TwoParams(FPathFollowingRequestFinished, FAIRequestID /*RequestID*/, const FPathFollowingResult& /*Result*/);

// Steers the controller's pawn along a path by movement input, one segment at a time, and reports how the move
// ended. Intermediate points count as reached once the pawn is on them or past them along the segment; the goal
// with the engine's reach test (acceptance radius, plus the agent's radius and the goal actor's when asked, and
// the heights). A path that is invalidated, or whose goal actor has gone beyond its tether, is planned again at
// the next tick.
UCLASS()
class UPathFollowingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPathFollowingComponent();

	static constexpr float DefaultAcceptanceRadius = -1.f;

	FPathFollowingRequestFinished OnRequestFinished;

	// Replaces any running move (which ends Aborted, as a new request).
	FAIRequestID RequestMove(const FAIMoveRequest& RequestData, FNavPathSharedPtr InPath);
	void AbortMove(const UObject& Instigator, FAIRequestID RequestID = FAIRequestID::CurrentRequest);

	EPathFollowingStatus::Type GetStatus() const { return Status; }
	FAIRequestID GetCurrentRequestId() const { return CurrentRequestId; }
	FNavPathSharedPtr GetPath() const { return Path; }
	int32 GetCurrentPathIndex() const { return MoveSegmentStartIndex; }
	int32 GetNextPathIndex() const { return MoveSegmentEndIndex; }
	// How many times the current move planned its path again.
	int32 GetNumRepaths() const { return NumRepaths; }

	// The reach test against a location or an actor, with this component's agent.
	bool HasReached(const FVector& TestPoint, float InAcceptanceRadius = DefaultAcceptanceRadius, bool bExactSpot = false) const;
	bool HasReached(const AActor& TestGoal, float InAcceptanceRadius = DefaultAcceptanceRadius, bool bExactSpot = false,
					bool bUseNavAgentGoalLocation = true) const;

	void TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	// Only a move in progress has anything to tick.
	bool HasTickWork() const override;

protected:
	// Used for the goal when a request's acceptance radius is below 0.
	UPROPERTY(EditDefaultsOnly, Category = "PathFollowing")
	float MyDefaultAcceptanceRadius = 3.f;

private:
	APawn* GetPawn() const;
	FVector GetAgentLocation() const;
	void GetAgentCylinder(float& Radius, float& HalfHeight) const;
	bool HasReachedInternal(const FVector& GoalLocation, float GoalRadius, float GoalHalfHeight, float RadiusThreshold, bool bIncludeAgent) const;
	bool HasReachedDestination() const;
	bool HasReachedSegmentEnd() const;
	FVector GetCurrentTargetLocation() const;
	void SetMoveSegment(int32 SegmentStartIndex);
	bool RepathIfNeeded();
	void FollowPathSegment();
	void OnPathFinished(const FPathFollowingResult& Result);
	void ClearPath();

	FNavPathSharedPtr Path;
	FAIMoveRequest Request;
	FAIRequestID CurrentRequestId = FAIRequestID::InvalidRequest;
	uint32 NextRequestId = 1;
	float AcceptanceRadius = 3.f;
	int32 MoveSegmentStartIndex = 0;
	int32 MoveSegmentEndIndex = 1;
	int32 NumRepaths = 0;
	EPathFollowingStatus::Type Status = EPathFollowingStatus::Idle;
};
