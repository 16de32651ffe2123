#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_BlueprintBase.generated.h"

class AAIController;
class APawn;

// A task written in Blueprint: each AI gets its own instance. Execute raises ReceiveExecuteAI and the task runs
// until the script calls FinishExecute (at once, inside the event, counts too); a script without events fails.
// Abort raises ReceiveAbortAI and waits for FinishAbort; without that event the task is aborted at once.
UCLASS(Abstract, Blueprintable)
class UBTTask_BlueprintBase : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_BlueprintBase();

	UFUNCTION(BlueprintCallable, Category = "AI|BehaviorTree")
	void FinishExecute(bool bSuccess);
	UFUNCTION(BlueprintCallable, Category = "AI|BehaviorTree")
	void FinishAbort();

protected:
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveExecuteAI(AAIController* OwnerController, APawn* ControlledPawn);
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveAbortAI(AAIController* OwnerController, APawn* ControlledPawn);
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveTickAI(AAIController* OwnerController, APawn* ControlledPawn, float DeltaSeconds);

	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

private:
	bool HasScriptEvent(FName EventName) const;

	UBehaviorTreeComponent* OwnerComp = nullptr;
	EBTNodeResult::Type CurrentCallResult = EBTNodeResult::InProgress;
	bool bStoreFinishResult = false;
	bool bIsAborting = false;
};
