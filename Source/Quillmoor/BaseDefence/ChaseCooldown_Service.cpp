#include "BaseDefence/ChaseCooldown_Service.h"

#include "BaseDefence/WanderingEnemyController_CPP.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"

void UChaseCooldown_Service::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);

	AWanderingEnemyController_CPP* Controller = Cast<AWanderingEnemyController_CPP>(OwnerComp.GetAIOwner());
	if (!Controller)
	{
		return;
	}
	// Not clamped: the timer keeps falling until the player is sensed again and sets it back.
	Controller->chaseTimer -= DeltaSeconds;
	if (Controller->chaseTimer > 0.f)
	{
		return;
	}
	if (UBlackboardComponent* BlackboardComp = OwnerComp.GetBlackboardComponent())
	{
		BlackboardComp->SetValueAsBool(Controller->hasLineOfSightKey, false);
	}
}
