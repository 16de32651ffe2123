/*
 * Runs children in order until one does not fail. With three children, a failure of child 1 leads
 * to 2; other results return to the parent.
 */
#include "BehaviorTree/Composites/BTComposite_Selector.h"

UBTComposite_Selector::UBTComposite_Selector()
{
	NodeName = TEXT("Selector");
}

int32 UBTComposite_Selector::GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const
{
	if (PrevChild == BTSpecialChild::NotInitialized)
	{
		return Children.Num() > 0 ? 0 : BTSpecialChild::ReturnToParent;
	}
	if (LastResult == EBTNodeResult::Failed && PrevChild + 1 < Children.Num())
	{
		return PrevChild + 1;
	}
	return BTSpecialChild::ReturnToParent;
}
