/*
 * Draws a random wait into node memory and counts it down each tick, succeeding when it runs out.
 */
#include "BehaviorTree/Tasks/BTTask_Wait.h"

UBTTask_Wait::UBTTask_Wait()
{
	NodeName = TEXT("Wait");
	bNotifyTick = true;
}

EBTNodeResult::Type UBTTask_Wait::ExecuteTask(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory)
{
	FBTWaitTaskMemory* MyMemory = CastInstanceNodeMemory<FBTWaitTaskMemory>(NodeMemory);
	// With WaitTime 5 and RandomDeviation 1 the wait is 4 to 6 seconds; with 1 and 3 the lower
	// bound is held at 0, giving 0 to 4.
	MyMemory->RemainingWaitTime = FMath::FRandRange(FMath::Max(0.f, WaitTime - RandomDeviation), WaitTime + RandomDeviation);
	return EBTNodeResult::InProgress;
}

void UBTTask_Wait::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FBTWaitTaskMemory* MyMemory = CastInstanceNodeMemory<FBTWaitTaskMemory>(NodeMemory);
	MyMemory->RemainingWaitTime -= DeltaSeconds;
	if (MyMemory->RemainingWaitTime <= 0.f)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}
