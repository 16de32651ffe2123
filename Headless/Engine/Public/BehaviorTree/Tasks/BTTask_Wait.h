/*
 * Waits out a time span as a behavior tree task, with the countdown held in the node memory passed
 * to each call, not in the task object.
 */
#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_Wait.generated.h"

struct FBTWaitTaskMemory
{
	float RemainingWaitTime = 0.f;
};

// Waits WaitTime give or take RandomDeviation (drawn when it starts), then succeeds.
UCLASS()
class UBTTask_Wait : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_Wait();

	UPROPERTY(EditAnywhere, Category = "Wait")
	float WaitTime = 5.f;

	UPROPERTY(EditAnywhere, Category = "Wait")
	float RandomDeviation = 0.f;

	// Has to be the size of the struct that NodeMemory is read as.
	uint16 GetInstanceMemorySize() const override { return sizeof(FBTWaitTaskMemory); }

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
