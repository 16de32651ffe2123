#include "BehaviorTree/Tasks/BTTask_BlueprintBase.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "GameFramework/Pawn.h"

UBTTask_BlueprintBase::UBTTask_BlueprintBase()
{
	bCreateNodeInstance = true;
	bNotifyTick = true;
}

bool UBTTask_BlueprintBase::HasScriptEvent(const TCHAR* EventName) const
{
	return GetClass()->FindScriptOverride(FName(EventName)) != nullptr;
}

EBTNodeResult::Type UBTTask_BlueprintBase::ExecuteTask(UBehaviorTreeComponent& InOwnerComp, uint8* /*NodeMemory*/)
{
	OwnerComp = &InOwnerComp;
	bIsAborting = false;
	const bool bHasExecute = HasScriptEvent(TEXT("ReceiveExecuteAI"));
	CurrentCallResult = (bHasExecute || HasScriptEvent(TEXT("ReceiveTickAI"))) ? EBTNodeResult::InProgress : EBTNodeResult::Failed;
	AAIController* AIOwner = InOwnerComp.GetAIOwner();
	if (bHasExecute && AIOwner)
	{
		// A FinishExecute inside the event is the task's result.
		bStoreFinishResult = true;
		ReceiveExecuteAI(AIOwner, AIOwner->GetPawn());
		bStoreFinishResult = false;
	}
	return CurrentCallResult;
}

EBTNodeResult::Type UBTTask_BlueprintBase::AbortTask(UBehaviorTreeComponent& InOwnerComp, uint8* /*NodeMemory*/)
{
	AAIController* AIOwner = InOwnerComp.GetAIOwner();
	if (!HasScriptEvent(TEXT("ReceiveAbortAI")) || !AIOwner)
	{
		return EBTNodeResult::Aborted;
	}
	bIsAborting = true;
	CurrentCallResult = EBTNodeResult::InProgress;
	bStoreFinishResult = true;
	ReceiveAbortAI(AIOwner, AIOwner->GetPawn());
	bStoreFinishResult = false;
	return CurrentCallResult;
}

void UBTTask_BlueprintBase::TickTask(UBehaviorTreeComponent& InOwnerComp, uint8* /*NodeMemory*/, float DeltaSeconds)
{
	AAIController* AIOwner = InOwnerComp.GetAIOwner();
	if (!bIsAborting && AIOwner && HasScriptEvent(TEXT("ReceiveTickAI")))
	{
		ReceiveTickAI(AIOwner, AIOwner->GetPawn(), DeltaSeconds);
	}
}

void UBTTask_BlueprintBase::FinishExecute(bool bSuccess)
{
	const EBTNodeResult::Type Result = bSuccess ? EBTNodeResult::Succeeded : EBTNodeResult::Failed;
	if (bStoreFinishResult && !bIsAborting)
	{
		CurrentCallResult = Result;
	}
	else if (OwnerComp && !bIsAborting)
	{
		FinishLatentTask(*OwnerComp, Result);
	}
}

void UBTTask_BlueprintBase::FinishAbort()
{
	if (bStoreFinishResult && bIsAborting)
	{
		CurrentCallResult = EBTNodeResult::Aborted;
		bIsAborting = false;
	}
	else if (OwnerComp && bIsAborting)
	{
		bIsAborting = false;
		FinishLatentAbort(*OwnerComp);
	}
}
