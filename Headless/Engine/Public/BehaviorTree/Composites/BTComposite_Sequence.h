#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BTComposite_Sequence.generated.h"

// Runs its children in order until one fails; succeeds when all succeed.
UCLASS()
class UBTComposite_Sequence : public UBTCompositeNode
{
	GENERATED_BODY()

public:
	UBTComposite_Sequence();

protected:
	int32 GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const override;
};
