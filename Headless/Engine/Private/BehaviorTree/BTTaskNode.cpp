/*
 * Passes the tree's calls on to the task instance of the AI concerned, and reports a latent task's
 * end back to the component. The component deals in the tree's own nodes, so calls inward look up
 * the instance and calls outward name the template node.
 */
#include "BehaviorTree/BTTaskNode.h"

#include "BehaviorTree/BehaviorTreeComponent.h"

EBTNodeResult::Type UBTTaskNode::WrappedExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	UBTTaskNode* Node = static_cast<UBTTaskNode*>(GetNodeInstance(OwnerComp, NodeMemory));
	// A task without its instance fails, so the tree is not left waiting for it.
	return Node ? Node->ExecuteTask(OwnerComp, NodeMemory) : EBTNodeResult::Failed;
}

EBTNodeResult::Type UBTTaskNode::WrappedAbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	UBTTaskNode* Node = static_cast<UBTTaskNode*>(GetNodeInstance(OwnerComp, NodeMemory));
	// With no instance there is nothing to wind down, so the abort counts as finished at once.
	return Node ? Node->AbortTask(OwnerComp, NodeMemory) : EBTNodeResult::Aborted;
}

void UBTTaskNode::WrappedTickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) const
{
	if (UBTTaskNode* Node = static_cast<UBTTaskNode*>(GetNodeInstance(OwnerComp, NodeMemory)))
	{
		Node->TickTask(OwnerComp, NodeMemory, DeltaSeconds);
	}
}

void UBTTaskNode::WrappedOnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult) const
{
	UBTTaskNode* Node = static_cast<UBTTaskNode*>(GetNodeInstance(OwnerComp, NodeMemory));
	if (Node && bNotifyTaskFinished)
	{
		Node->OnTaskFinished(OwnerComp, NodeMemory, TaskResult);
	}
}

void UBTTaskNode::WrappedOnMessage(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, FName Message, int32 RequestID, bool bSuccess) const
{
	if (UBTTaskNode* Node = static_cast<UBTTaskNode*>(GetNodeInstance(OwnerComp, NodeMemory)))
	{
		Node->OnMessage(OwnerComp, NodeMemory, Message, RequestID, bSuccess);
	}
}

// By default the awaited message ends the task, its success flag deciding the result. A task that
// must go on after a message has to override this.
void UBTTaskNode::OnMessage(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/, FName /*Message*/, int32 /*RequestID*/, bool bSuccess)
{
	FinishLatentTask(OwnerComp, bSuccess ? EBTNodeResult::Succeeded : EBTNodeResult::Failed);
}

void UBTTaskNode::FinishLatentTask(UBehaviorTreeComponent& OwnerComp, EBTNodeResult::Type TaskResult) const
{
	// An AI's own instance stands for the tree's node.
	OwnerComp.OnTaskFinished(static_cast<const UBTTaskNode*>(GetTemplateNode()), TaskResult);
}

// For a task whose AbortTask could not finish at once: this tells the component that the abort is
// now complete.
void UBTTaskNode::FinishLatentAbort(UBehaviorTreeComponent& OwnerComp) const
{
	OwnerComp.OnTaskAborted(static_cast<const UBTTaskNode*>(GetTemplateNode()));
}

void UBTTaskNode::WaitForMessage(UBehaviorTreeComponent& OwnerComp, FName MessageType, int32 RequestID) const
{
	// Registered under the template node, the same one FinishLatentTask reports, so the component
	// sees a single identity for the task.
	OwnerComp.WaitForMessage(static_cast<const UBTTaskNode*>(GetTemplateNode()), MessageType, RequestID);
}
