/*
 * Applies inversion to the raw condition; a decorator whose instance is missing refuses, inverted
 * or not.
 */
#include "BehaviorTree/BTDecorator.h"

bool UBTDecorator::WrappedCanExecute(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	const UBTDecorator* Node = static_cast<const UBTDecorator*>(GetNodeInstance(OwnerComp, NodeMemory));
	return Node && (Node->CalculateRawConditionValue(OwnerComp, NodeMemory) != IsInversed());
}
