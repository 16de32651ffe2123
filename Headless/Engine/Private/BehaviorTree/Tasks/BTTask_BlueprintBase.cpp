/*
 * Runs a task whose behaviour is written in script events for execute, abort and tick. Each native
 * entry point raises its event if the class overrides it, and the script answers through
 * FinishExecute or FinishAbort. An answer given inside the event becomes the return value through
 * CurrentCallResult; a later one finishes the waiting task through the stored OwnerComp.
 */
#include "BehaviorTree/Tasks/BTTask_BlueprintBase.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "GameFramework/Pawn.h"

UBTTask_BlueprintBase::UBTTask_BlueprintBase()
{
	// The run's state is kept in members of this object, so trees must not share one node.
	bCreateNodeInstance = true;
	bNotifyTick = true;
}

bool UBTTask_BlueprintBase::HasScriptEvent(FName EventName) const
{
	return GetClass()->FindScriptOverride(EventName) != nullptr;
}

// The event names are looked up in the name table once: a running task asks for its tick event every frame.
namespace
{
	FName ExecuteEventName()
	{
		static const FName Name(TEXT("ReceiveExecuteAI"));
		return Name;
	}

	FName AbortEventName()
	{
		static const FName Name(TEXT("ReceiveAbortAI"));
		return Name;
	}

	FName TickEventName()
	{
		static const FName Name(TEXT("ReceiveTickAI"));
		return Name;
	}
}

EBTNodeResult::Type UBTTask_BlueprintBase::ExecuteTask(UBehaviorTreeComponent& InOwnerComp, uint8* /*NodeMemory*/)
{
	OwnerComp = &InOwnerComp;
	bIsAborting = false;
	const bool bHasExecute = HasScriptEvent(ExecuteEventName());
	// A class with only a tick event stays in progress until FinishExecute is called; one with
	// neither event fails at once.
	CurrentCallResult = (bHasExecute || HasScriptEvent(TickEventName())) ? EBTNodeResult::InProgress : EBTNodeResult::Failed;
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
	if (!HasScriptEvent(AbortEventName()) || !AIOwner)
	{
		return EBTNodeResult::Aborted;
	}
	// Set before the event is raised, so that FinishAbort is accepted inside it and FinishExecute
	// is ignored.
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
	if (!bIsAborting && AIOwner && HasScriptEvent(TickEventName()))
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
		// Reached when the script finishes after ExecuteTask has returned, for example from a tick
		// or a timer.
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
		// Cleared before the tree is told, so a repeated FinishAbort does nothing.
		bIsAborting = false;
		FinishLatentAbort(*OwnerComp);
	}
}
