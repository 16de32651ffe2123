#pragma once

#include "CoreMinimal.h"
#include "AITypes.h"
#include "BehaviorTree/Tasks/BTTask_BlackboardBase.h"
#include "BTTask_MoveTo.generated.h"

struct FBTMoveToTaskMemory
{
	FAIRequestID MoveRequestID;
};

// Moves the AI to the key's actor (followed as it moves) or location along a path, and succeeds once the goal is
// reached within AcceptableRadius; fails when no path is found or the move fails.
UCLASS()
class UBTTask_MoveTo : public UBTTask_BlackboardBase
{
	GENERATED_BODY()

public:
	UBTTask_MoveTo();

	UPROPERTY(EditAnywhere, Category = "Node")
	float AcceptableRadius = 5.f;

	UPROPERTY(EditAnywhere, Category = "Node")
	bool bAllowPartialPath = true;

	// The goal actor's moves are followed: the last segment heads for where it is, and the path is planned again
	// once it has gone beyond the tether.
	UPROPERTY(EditAnywhere, Category = "Node")
	bool bTrackMovingGoal = true;

	UPROPERTY(EditAnywhere, Category = "Node")
	bool bProjectGoalLocation = true;

	UPROPERTY(EditAnywhere, Category = "Node")
	bool bReachTestIncludesAgentRadius = true;

	UPROPERTY(EditAnywhere, Category = "Node")
	bool bReachTestIncludesGoalRadius = true;

	UPROPERTY(EditAnywhere, Category = "Node")
	bool bUsePathfinding = true;

	uint16 GetInstanceMemorySize() const override { return sizeof(FBTMoveToTaskMemory); }
	void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const override;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnMessage(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, FName Message, int32 RequestID, bool bSuccess) override;
};
