// Tells an enemy's tree whether its current target is within the enemy's attack range.
#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "HasRange_Service.generated.h"

UCLASS()
class QUILLMOOR_API UHasRange_Service : public UBTService
{
	GENERATED_BODY()

protected:
	virtual void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
