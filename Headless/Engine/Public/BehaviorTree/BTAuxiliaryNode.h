#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTNode.h"
#include "BTAuxiliaryNode.generated.h"

struct FBTAuxiliaryMemory
{
	float NextTickRemainingTime = 0.f;
	float AccumulatedDeltaTime = 0.f;
};

// A node that lives alongside a branch (decorators, services): told when its branch becomes and ceases to be
// relevant, and ticked while it is, at intervals when it asks for them.
UCLASS(Abstract)
class UBTAuxiliaryNode : public UBTNode
{
	GENERATED_BODY()

public:
	uint16 GetSpecialMemorySize() const override { return sizeof(FBTAuxiliaryMemory); }

	void WrappedOnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	void WrappedOnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	// With tick intervals: counts the time down and ticks once it has run out, with the time gathered since the
	// last tick.
	void WrappedTickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) const;

	// The child of the parent composite this node belongs to (decorators); -1 for a composite's own services.
	int32 GetChildIndex() const { return ChildIndex; }
	void SetChildIndex(int32 InChildIndex) { ChildIndex = InChildIndex; }
	bool WantsTick() const { return bNotifyTick; }

	float GetNextTickRemainingTime(uint8* NodeMemory) const;
	void SetNextTickTime(uint8* NodeMemory, float RemainingTime) const;

protected:
	virtual void OnBecomeRelevant(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) {}
	virtual void OnCeaseRelevant(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) {}
	virtual void TickNode(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/, float /*DeltaSeconds*/) {}

	bool bNotifyBecomeRelevant = false;
	bool bNotifyCeaseRelevant = false;
	bool bNotifyTick = false;
	bool bTickIntervals = false;

private:
	int32 ChildIndex = -1;
};
