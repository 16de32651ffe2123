#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTAuxiliaryNode.h"
#include "BTDecorator.generated.h"

// Guards the child it decorates: the search enters the child only while the condition holds (inverted on
// request), and with an abort mode it watches the condition and cuts into its own branch or lower ones.
UCLASS(Abstract)
class UBTDecorator : public UBTAuxiliaryNode
{
	GENERATED_BODY()

public:
	bool WrappedCanExecute(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	EBTFlowAbortMode::Type GetFlowAbortMode() const { return FlowAbortMode; }
	bool IsInversed() const { return bInverseCondition; }
	void SetIsInversed(bool bShouldBeInversed) { bInverseCondition = bShouldBeInversed; }

	// Whether the decorator watches its condition while the branch it decorates runs (Self, Both) or while a
	// lower-priority branch runs (LowerPriority, Both).
	bool ObservesOwnBranch() const { return FlowAbortMode == EBTFlowAbortMode::Self || FlowAbortMode == EBTFlowAbortMode::Both; }
	bool ObservesLowerPriority() const { return FlowAbortMode == EBTFlowAbortMode::LowerPriority || FlowAbortMode == EBTFlowAbortMode::Both; }

protected:
	virtual bool CalculateRawConditionValue(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) const { return true; }

	EBTFlowAbortMode::Type FlowAbortMode = EBTFlowAbortMode::None;

private:
	bool bInverseCondition = false;

	friend struct Headless::FBehaviorTreeBuilder;
};
