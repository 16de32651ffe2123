// A building footprint for the navigation benchmarks and a service for the chase tree.
#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "GameFramework/Actor.h"
#include "AIBenchmarkTypes.generated.h"

class UBoxComponent;
class UNavModifierComponent;

UCLASS()
class ABenchmarkBuilding : public AActor
{
	GENERATED_BODY()

public:
	ABenchmarkBuilding();

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	UPROPERTY()
	TObjectPtr<UNavModifierComponent> NavModifier;
};

// Counts its ticks, as the game's services read the blackboard and write one key.
UCLASS()
class UBenchmarkService : public UBTService
{
	GENERATED_BODY()

public:
	int32 Ticks = 0;

protected:
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
