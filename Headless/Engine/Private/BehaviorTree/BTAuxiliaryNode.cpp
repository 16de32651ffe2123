/*
 * Forwards the tree's calls to the node that should receive them: the shared node itself, or the
 * AI's own instance found through its memory. The notify flags decide whether a call goes through
 * at all, and the countdown for spaced ticks lives in node memory, so AIs sharing a node keep
 * separate timers.
 */
#include "BehaviorTree/BTAuxiliaryNode.h"

#include "BehaviorTree/BehaviorTreeComponent.h"

void UBTAuxiliaryNode::WrappedOnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	if (bNotifyBecomeRelevant)
	{
		if (UBTAuxiliaryNode* Node = static_cast<UBTAuxiliaryNode*>(GetNodeInstance(OwnerComp, NodeMemory)))
		{
			Node->OnBecomeRelevant(OwnerComp, NodeMemory);
		}
	}
}

void UBTAuxiliaryNode::WrappedOnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	if (bNotifyCeaseRelevant)
	{
		if (UBTAuxiliaryNode* Node = static_cast<UBTAuxiliaryNode*>(GetNodeInstance(OwnerComp, NodeMemory)))
		{
			Node->OnCeaseRelevant(OwnerComp, NodeMemory);
		}
	}
}

void UBTAuxiliaryNode::WrappedTickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) const
{
	if (!bNotifyTick)
	{
		return;
	}
	// Services are mostly shared nodes, which are their own instance: no look-up on every tick for them.
	UBTAuxiliaryNode* Node = HasInstance() && !IsInstanced() ? static_cast<UBTAuxiliaryNode*>(GetNodeInstance(OwnerComp, NodeMemory))
															 : const_cast<UBTAuxiliaryNode*>(this);
	if (!Node)
	{
		return;
	}
	if (!bTickIntervals)
	{
		Node->TickNode(OwnerComp, NodeMemory, DeltaSeconds);
		return;
	}
	FBTAuxiliaryMemory* AuxMemory = GetSpecialNodeMemory<FBTAuxiliaryMemory>(NodeMemory);
	AuxMemory->NextTickRemainingTime -= DeltaSeconds;
	AuxMemory->AccumulatedDeltaTime += DeltaSeconds;
	if (AuxMemory->NextTickRemainingTime > 0.f)
	{
		return;
	}
	// The node gets all the time since its last tick, not just this frame's. With 0.5 remaining
	// and steps of 0.2, the third step brings it to -0.1 and the node ticks with 0.6. Unless that
	// tick sets a new time, the node ticks again next frame.
	const float UseDeltaTime = AuxMemory->AccumulatedDeltaTime;
	AuxMemory->AccumulatedDeltaTime = 0.f;
	Node->TickNode(OwnerComp, NodeMemory, UseDeltaTime);
}

float UBTAuxiliaryNode::GetNextTickRemainingTime(uint8* NodeMemory) const
{
	return bTickIntervals ? GetSpecialNodeMemory<FBTAuxiliaryMemory>(NodeMemory)->NextTickRemainingTime : 0.f;
}

// Does nothing for nodes without tick intervals, whose timer is not used.
void UBTAuxiliaryNode::SetNextTickTime(uint8* NodeMemory, float RemainingTime) const
{
	if (bTickIntervals)
	{
		GetSpecialNodeMemory<FBTAuxiliaryMemory>(NodeMemory)->NextTickRemainingTime = RemainingTime;
	}
}
