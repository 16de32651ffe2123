#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BTDecorator_BlackboardBase.generated.h"

// A decorator on one blackboard key: it observes the key while it is relevant.
UCLASS(Abstract)
class UBTDecorator_BlackboardBase : public UBTDecorator
{
	GENERATED_BODY()

public:
	UBTDecorator_BlackboardBase();

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BlackboardKey;

	void InitializeFromAsset(UBehaviorTree& Asset) override;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	virtual EBlackboardNotificationResult OnBlackboardKeyValueChange(const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID);

private:
	// The observer registered for OwnerComp: it answers only while that tree still uses the blackboard.
	EBlackboardNotificationResult OnObservedKeyChange(const UBehaviorTreeComponent& OwnerComp, const UBlackboardComponent& Blackboard,
		FBlackboard::FKey ChangedKeyID);

	friend class UBlackboardComponent;
};
