#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BTComposite_Selector.generated.h"

// Runs its children in order until one succeeds; fails when all fail.
UCLASS()
class UBTComposite_Selector : public UBTCompositeNode
{
	GENERATED_BODY()

public:
	UBTComposite_Selector();

protected:
	int32 GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const override;
};
