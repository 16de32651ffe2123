/*
 * Each tick compares the distance from the controlled enemy to the blackboard's target with the
 * enemy's range, and writes the result back as a flag.
 */
#include "BaseDefence/HasRange_Service.h"

#include "AIController.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/EnemyAIDistance.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"

void UHasRange_Service::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);

	const AAIController* Controller = OwnerComp.GetAIOwner();
	const AEnemy_CPP* Enemy = Controller ? Cast<AEnemy_CPP>(Controller->GetPawn()) : nullptr;
	UBlackboardComponent* BlackboardComp = OwnerComp.GetBlackboardComponent();
	if (!Enemy || !BlackboardComp)
	{
		return;
	}
	static const FName TargetKey(TEXT("Target"));
	static const FName InRangeKey(TEXT("IsInAttackRange"));
	const AActor* Target = Cast<AActor>(BlackboardComp->GetValueAsObject(TargetKey));
	if (!Target)
	{
		// With no target the flag isn't written and keeps its last value.
		return;
	}
	// Between the two locations, whatever the sizes of the two actors.
	const float SquaredDistance = EnemyAI::GetSquaredDistance(EnemyAI::GetRootLocation(Target), EnemyAI::GetRootLocation(Enemy));
	const float Range = Enemy->attackRange;
	// Both sides are squared, which saves a square root: a range of 200 gives 40000, and a target
	// exactly 200 away is in range.
	BlackboardComp->SetValueAsBool(InRangeKey, Range * Range >= SquaredDistance);
}
