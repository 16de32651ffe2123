#include "BehaviorTree/BTService.h"

UBTService::UBTService()
{
	bNotifyTick = true;
	bTickIntervals = true;
	bNotifyBecomeRelevant = true;
}

void UBTService::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float /*DeltaSeconds*/)
{
	ScheduleNextTick(OwnerComp, NodeMemory);
}

// The first activation always draws (the remaining time starts at 0); later ones keep the running countdown
// unless told to restart it.
void UBTService::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	if (bRestartTimerOnEachActivation || GetNextTickRemainingTime(NodeMemory) <= 0.f)
	{
		ScheduleNextTick(OwnerComp, NodeMemory);
	}
}

void UBTService::ScheduleNextTick(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory)
{
	const float NextTickTime = FMath::FRandRange(FMath::Max(0.f, Interval - RandomDeviation), Interval + RandomDeviation);
	SetNextTickTime(NodeMemory, NextTickTime);
}

void UBTService::NotifyParentActivation(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	if (!bCallTickOnSearchStart)
	{
		return;
	}
	if (UBTService* Node = static_cast<UBTService*>(GetNodeInstance(OwnerComp, NodeMemory)))
	{
		Node->TickNode(OwnerComp, NodeMemory, 0.f);
	}
}
