#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/Decorators/BTDecorator_BlackboardBase.h"
#include "BTDecorator_Blackboard.generated.h"

// Passes while the key is set (or not set): true, not zero, a valid location, an object. A change that flips the
// result asks the tree, at once, to leave the running branch (Self) or to enter this one (LowerPriority).
UCLASS()
class UBTDecorator_Blackboard : public UBTDecorator_BlackboardBase
{
	GENERATED_BODY()

public:
	EBasicKeyOperation::Type BasicOperation = EBasicKeyOperation::Set;

protected:
	bool CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const override;
	EBlackboardNotificationResult OnBlackboardKeyValueChange(const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID) override;

	friend struct Headless::FBehaviorTreeBuilder;
};
