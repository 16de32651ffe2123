#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"

bool UBTDecorator_Blackboard::CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/) const
{
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	const bool bIsSet = Blackboard && Blackboard->IsKeySet(BlackboardKey.GetSelectedKeyID());
	return BasicOperation == EBasicKeyOperation::Set ? bIsSet : !bIsSet;
}

// Asks for a new search only when the result no longer matches where execution is: inside the branch and now
// failing, or outside it and now passing.
EBlackboardNotificationResult UBTDecorator_Blackboard::OnBlackboardKeyValueChange(const UBlackboardComponent& Blackboard,
																				  FBlackboard::FKey ChangedKeyID)
{
	const AAIController* AIOwner = Cast<AAIController>(Blackboard.GetOwner());
	UBehaviorTreeComponent* BehaviorComp = AIOwner ? Cast<UBehaviorTreeComponent>(AIOwner->BrainComponent.Get()) : nullptr;
	if (!BehaviorComp)
	{
		return EBlackboardNotificationResult::RemoveObserver;
	}
	if (ChangedKeyID != BlackboardKey.GetSelectedKeyID())
	{
		return EBlackboardNotificationResult::ContinueObserving;
	}
	const bool bIsExecutingBranch = BehaviorComp->IsExecutingBranch(this, GetChildIndex());
	const bool bPass = WrappedCanExecute(*BehaviorComp, BehaviorComp->GetNodeMemory(this));
	if (bIsExecutingBranch != bPass)
	{
		BehaviorComp->RequestExecution(this);
	}
	return EBlackboardNotificationResult::ContinueObserving;
}
