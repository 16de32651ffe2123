/*
 * Runs children in order while they succeed. With three children, success of child 1 leads to 2;
 * success of 2 returns to the parent.
 */
#include "BehaviorTree/Composites/BTComposite_Sequence.h"

UBTComposite_Sequence::UBTComposite_Sequence()
{
	NodeName = TEXT("Sequence");
}

int32 UBTComposite_Sequence::GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const
{
	if (PrevChild == BTSpecialChild::NotInitialized)
	{
		return Children.Num() > 0 ? 0 : BTSpecialChild::ReturnToParent;
	}
	if (LastResult == EBTNodeResult::Succeeded && PrevChild + 1 < Children.Num())
	{
		return PrevChild + 1;
	}
	return BTSpecialChild::ReturnToParent;
}
