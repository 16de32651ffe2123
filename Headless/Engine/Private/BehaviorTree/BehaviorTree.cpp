/*
 * Lays out a behaviour tree asset before it runs. A depth-first walk from the root gives each node
 * its execution index and its offset in one shared block of instance memory. Nodes are initialized
 * from the asset in a second pass, when the list and the total size are complete. While the dirty
 * flag is clear, later calls return at once and the layout stays.
 */
#include "BehaviorTree/BehaviorTree.h"

#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"

// Execution order, as priorities compare: a composite, its services, then each child's decorators followed by the
// child (a task followed by its services).
void UBehaviorTree::PrepareForExecution()
{
	if (!bLayoutDirty)
	{
		return;
	}
	bLayoutDirty = false;
	NodesInExecutionOrder.Reset();
	InstanceMemorySize = 0;
	if (RootNode)
	{
		AddNode(RootNode, nullptr);
	}
	for (UBTNode* Node : NodesInExecutionOrder)
	{
		Node->InitializeFromAsset(*this);
	}
}

void UBehaviorTree::AddNode(UBTNode* Node, UBTCompositeNode* Parent)
{
	if (!Node)
	{
		return;
	}
	const uint32 Special = Node->AlignedSpecialMemorySize();
	// An instanced node needs room for at least an int32, the index of its instance in the
	// component.
	const uint32 Own = FMath::Max<uint32>(Node->GetInstanceMemorySize(), Node->HasInstance() ? sizeof(int32) : 0);
	const uint32 Offset = InstanceMemorySize + Special;
	// Rounded up to 8: with 16 special bytes and 5 own bytes, a node at 0 gets offset 16 and the
	// total becomes 24.
	InstanceMemorySize = Offset + ((Own + 7) & ~7u);
	Node->InitializeNode(this, Parent, uint16(NodesInExecutionOrder.Num()), uint16(Offset));
	NodesInExecutionOrder.Add(Node);

	if (UBTCompositeNode* Composite = Cast<UBTCompositeNode>(Node))
	{
		for (UBTService* Service : Composite->Services)
		{
			AddNode(Service, Composite);
		}
		for (int32 ChildIndex = 0; ChildIndex < Composite->Children.Num(); ++ChildIndex)
		{
			FBTCompositeChild& Child = Composite->Children[ChildIndex];
			for (UBTDecorator* Decorator : Child.Decorators)
			{
				AddNode(Decorator, Composite);
				Decorator->SetChildIndex(ChildIndex);
			}
			AddNode(Composite->GetChildNode(ChildIndex), Composite);
		}
	}
	else if (UBTTaskNode* Task = Cast<UBTTaskNode>(Node))
	{
		for (UBTService* Service : Task->Services)
		{
			AddNode(Service, Parent);
			Service->SetChildIndex(Parent ? Parent->GetChildIndex(*Task) : -1);
		}
	}
}
