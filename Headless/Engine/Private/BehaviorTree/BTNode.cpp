/*
 * Holds what tree nodes share: their place in the tree, their world, and the step from a shared
 * node to an AI's own instance.
 */
#include "BehaviorTree/BTNode.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Engine/World.h"

UWorld* UBTNode::GetWorld() const
{
	// An AI's own instance lives in its component; a shared node knows the world that runs its tree.
	if (const UBehaviorTreeComponent* OwnerComp = Cast<UBehaviorTreeComponent>(GetOuter()))
	{
		return OwnerComp->GetWorld();
	}
	return TemplateWorld.Get();
}

void UBTNode::InitializeFromAsset(UBehaviorTree& /*Asset*/)
{
}

void UBTNode::InitializeNode(UBehaviorTree* InTreeAsset, UBTCompositeNode* InParentNode, uint16 InExecutionIndex, uint16 InMemoryOffset)
{
	TreeAsset = InTreeAsset;
	ParentNode = InParentNode;
	ExecutionIndex = InExecutionIndex;
	MemoryOffset = InMemoryOffset;
}

UBTNode* UBTNode::GetNodeInstance(const UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	// A node that needs no instance, or already is one, stands for itself.
	if (!bCreateNodeInstance || bIsInstanced)
	{
		return const_cast<UBTNode*>(this);
	}
	// For instanced nodes the memory starts with an index into the component's NodeInstances; a
	// bad index gives null, which callers must handle.
	const int32 InstanceIndex = *reinterpret_cast<int32*>(NodeMemory);
	return OwnerComp.NodeInstances.IsValidIndex(InstanceIndex) ? OwnerComp.NodeInstances[InstanceIndex].Get() : nullptr;
}
