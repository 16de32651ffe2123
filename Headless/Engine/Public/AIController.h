#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "AITypes.h"
#include "GameFramework/Controller.h"
#include "Navigation/PathFollowingComponent.h"
#include "AIController.generated.h"

class UBehaviorTree;
class UBlackboardComponent;
class UBlackboardData;
class UBrainComponent;
class UNavigationPath;

// A controller driven by the game: it runs a behaviour tree on a blackboard, moves its pawn along navigation
// paths with its path following component, and keeps its control rotation on the pawn's facing.
UCLASS()
class AAIController : public AController
{
	GENERATED_BODY()

public:
	AAIController();

	UPROPERTY(BlueprintReadWrite, Category = "AI")
	TObjectPtr<UBrainComponent> BrainComponent;

	// The blackboard from the tree's asset and a behaviour tree component as the brain; the tree's first search
	// runs at the component's first tick. False (nothing started) for a null tree.
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual bool RunBehaviorTree(UBehaviorTree* BTAsset);

	// Makes (or reuses) the blackboard component and initialises it with the asset's keys.
	bool UseBlackboard(UBlackboardData* BlackboardAsset, UBlackboardComponent*& BlackboardComponent);

	UBlackboardComponent* GetBlackboardComponent() { return Blackboard; }
	const UBlackboardComponent* GetBlackboardComponent() const { return Blackboard; }
	UPathFollowingComponent* GetPathFollowingComponent() const { return PathFollowingComponent; }

	// Plans a path (unless told not to) and starts following it; AlreadyAtGoal when the goal is reached already.
	virtual FPathFollowingRequestResult MoveTo(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr* OutPath = nullptr);
	EPathFollowingRequestResult::Type MoveToActor(AActor* Goal, float AcceptanceRadius = -1.f, bool bStopOnOverlap = true,
												  bool bUsePathfinding = true, bool bCanStrafe = true, bool bAllowPartialPath = true);
	EPathFollowingRequestResult::Type MoveToLocation(const FVector& Dest, float AcceptanceRadius = -1.f, bool bStopOnOverlap = true,
													 bool bUsePathfinding = true, bool bProjectDestinationToNavigation = false,
													 bool bCanStrafe = true, bool bAllowPartialPath = true);
	void StopMovement() override;
	// The move's status as seen by Blueprints.
	EPathFollowingStatus::Type GetMoveStatus() const;

	// Plans a path for the request from the pawn's location; false without navigation data.
	bool FindPathForMoveRequest(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr& OutPath) const;

	void Tick(float DeltaTime) override;

	// The control rotation follows the pawn's facing.
	UPROPERTY(EditAnywhere, Category = "AI")
	bool bSetControlRotationFromPawnOrientation = true;
	// The tree stops when the pawn is unpossessed.
	UPROPERTY(EditAnywhere, Category = "AI")
	bool bStopAILogicOnUnposses = true;

protected:
	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;
	virtual void OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result);
	virtual void UpdateControlRotation(float DeltaTime, bool bUpdatePawn = true);

	UPROPERTY()
	TObjectPtr<UBlackboardComponent> Blackboard;

private:
	UPROPERTY(VisibleDefaultsOnly, Category = "AI")
	TObjectPtr<UPathFollowingComponent> PathFollowingComponent;
};
