// Ends a wandering enemy's chase once its chase time has run out.
#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "ChaseCooldown_Service.generated.h"

UCLASS()
class QUILLMOOR_API UChaseCooldown_Service : public UBTService
{
	GENERATED_BODY()

protected:
	virtual void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
