/*
 * Finds a composite's children by index or by node, and sets up its node memory.
 */
#include "BehaviorTree/BTCompositeNode.h"

#include "BehaviorTree/BTTaskNode.h"

UBTNode* UBTCompositeNode::GetChildNode(int32 Index) const
{
	if (!Children.IsValidIndex(Index))
	{
		return nullptr;
	}
	// A child entry is either a composite or a task; the composite is preferred if set.
	return Children[Index].ChildComposite ? static_cast<UBTNode*>(Children[Index].ChildComposite.Get())
										  : static_cast<UBTNode*>(Children[Index].ChildTask.Get());
}

int32 UBTCompositeNode::GetChildIndex(const UBTNode& ChildNode) const
{
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		if (GetChildNode(Index) == &ChildNode)
		{
			return Index;
		}
	}
	// A node that is not a child yields this marker, not a valid index.
	return BTSpecialChild::ReturnToParent;
}

void UBTCompositeNode::InitializeMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory) const
{
	// Constructs in place; the tree's memory block owns the storage.
	new (NodeMemory) FBTCompositeMemory();
}
