#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTAuxiliaryNode.h"
#include "BTService.generated.h"

// Runs while its branch is active, every Interval seconds give or take RandomDeviation: on activation, when its
// remaining time is not above 0 (always the first time) or the restart flag is set, it draws the next tick from
// [max(0, Interval - RandomDeviation), Interval + RandomDeviation]; it ticks at the first tree tick where that time
// has run out, with the time since its last tick, and TickNode draws the next.
UCLASS(Abstract)
class UBTService : public UBTAuxiliaryNode
{
	GENERATED_BODY()

public:
	UBTService();

	// Ticks once with no time when the search enters its branch.
	void NotifyParentActivation(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);
	float GetInterval() const { return Interval; }
	float GetRandomDeviation() const { return RandomDeviation; }

protected:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void ScheduleNextTick(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);

	UPROPERTY(EditAnywhere, Category = "Service")
	float Interval = 0.5f;

	UPROPERTY(EditAnywhere, Category = "Service")
	float RandomDeviation = 0.1f;

	UPROPERTY(EditAnywhere, Category = "Service")
	bool bCallTickOnSearchStart = false;

	UPROPERTY(EditAnywhere, Category = "Service")
	bool bRestartTimerOnEachActivation = false;

	friend struct Headless::FBehaviorTreeBuilder;
};
