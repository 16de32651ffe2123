/*
 * Resolves the task's key against the tree's blackboard asset; with no asset the key is left
 * unresolved.
 */
#include "BehaviorTree/Tasks/BTTask_BlackboardBase.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardData.h"

void UBTTask_BlackboardBase::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset)
	{
		BlackboardKey.ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}
