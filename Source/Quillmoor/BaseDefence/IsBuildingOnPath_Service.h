// Points a raid enemy at the building nearest to it, or at the Nexus when there is none, unless the enemy is
// after the player.
#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "IsBuildingOnPath_Service.generated.h"

UCLASS()
class QUILLMOOR_API UIsBuildingOnPath_Service : public UBTService
{
	GENERATED_BODY()

protected:
	virtual void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
