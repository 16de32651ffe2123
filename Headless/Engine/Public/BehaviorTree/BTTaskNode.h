#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/BTNode.h"
#include "BTTaskNode.generated.h"

class UBTService;

// A leaf that does something: it succeeds or fails at once, or stays in progress until it finishes itself
// (FinishLatentTask). Aborting may likewise take time (FinishLatentAbort). Its services live while it runs.
UCLASS(Abstract)
class UBTTaskNode : public UBTNode
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TArray<TObjectPtr<UBTService>> Services;

	EBTNodeResult::Type WrappedExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	EBTNodeResult::Type WrappedAbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	void WrappedTickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) const;
	void WrappedOnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult) const;
	void WrappedOnMessage(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, FName Message, int32 RequestID, bool bSuccess) const;

	void FinishLatentTask(UBehaviorTreeComponent& OwnerComp, EBTNodeResult::Type TaskResult) const;
	void FinishLatentAbort(UBehaviorTreeComponent& OwnerComp) const;
	// Messages of that name and request reach OnMessage while the task runs.
	void WaitForMessage(UBehaviorTreeComponent& OwnerComp, FName MessageType, int32 RequestID) const;

	bool WantsTick() const { return bNotifyTick; }

protected:
	virtual EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) { return EBTNodeResult::Succeeded; }
	virtual EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) { return EBTNodeResult::Aborted; }
	virtual void TickTask(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/, float /*DeltaSeconds*/) {}
	virtual void OnTaskFinished(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/, EBTNodeResult::Type /*TaskResult*/) {}
	virtual void OnMessage(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, FName Message, int32 RequestID, bool bSuccess);

	bool bNotifyTick = false;
	bool bNotifyTaskFinished = false;

	// The tree ticks the running task's instance that it found when the task started.
	friend class UBehaviorTreeComponent;
};
