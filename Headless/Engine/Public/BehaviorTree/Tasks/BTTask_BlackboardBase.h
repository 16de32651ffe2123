#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_BlackboardBase.generated.h"

// A task that works on one blackboard key.
UCLASS(Abstract)
class UBTTask_BlackboardBase : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BlackboardKey;

	void InitializeFromAsset(UBehaviorTree& Asset) override;
};
