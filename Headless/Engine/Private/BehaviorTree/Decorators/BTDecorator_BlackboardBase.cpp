/*
 * Resolves a decorator's blackboard key from its tree asset and observes that key for as long as
 * the decorator is relevant. Becoming relevant registers the decorator with the owner's
 * blackboard, and ceasing to be relevant removes it. A change arrives at OnObservedKeyChange,
 * which passes it on to OnBlackboardKeyValueChange.
 */
#include "BehaviorTree/Decorators/BTDecorator_BlackboardBase.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"

UBTDecorator_BlackboardBase::UBTDecorator_BlackboardBase()
{
	// Registering and unregistering both hang on these flags: without them the tree would not call
	// the two relevance methods.
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
}

void UBTDecorator_BlackboardBase::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	if (Asset.BlackboardAsset)
	{
		BlackboardKey.ResolveSelectedKey(*Asset.BlackboardAsset);
	}
}

void UBTDecorator_BlackboardBase::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent(); Blackboard && BlackboardKey.IsSet())
	{
		Blackboard->RegisterDecoratorObserver(BlackboardKey.GetSelectedKeyID(), *this, OwnerComp);
	}
}

void UBTDecorator_BlackboardBase::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
	{
		Blackboard->UnregisterObserversFrom(this);
	}
}

// The decorator answers for the tree that registered it.
EBlackboardNotificationResult UBTDecorator_BlackboardBase::OnObservedKeyChange(const UBehaviorTreeComponent& OwnerComp,
																			   const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID)
{
	// If the owner has switched to another blackboard since registration, the old one is told to
	// drop this observer.
	return OwnerComp.GetBlackboardComponent() == &Blackboard ? OnBlackboardKeyValueChange(Blackboard, ChangedKeyID)
															 : EBlackboardNotificationResult::RemoveObserver;
}

EBlackboardNotificationResult UBTDecorator_BlackboardBase::OnBlackboardKeyValueChange(const UBlackboardComponent& /*Blackboard*/,
																					   FBlackboard::FKey /*ChangedKeyID*/)
{
	return EBlackboardNotificationResult::ContinueObserving;
}
