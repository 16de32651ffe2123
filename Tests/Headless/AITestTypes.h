// Behaviour-tree nodes, pawns and content that log what they do, for the AI contract tests.
#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "AIController.h"
#include "GameFramework/Actor.h"
#include "NavAreas/NavArea.h"
#include "AITestTypes.generated.h"

class UBoxComponent;
class UNavModifierComponent;
class UPawnSensingComponent;

struct FAITestTaskMemory
{
	int32 TicksLeft = 0;
};

// Logs "<time> <name> execute", "... finish <result>" and "... abort"; ends with Result at once, or after
// TicksToRun ticks when that is above 0 (then it stays in progress until then; -1: forever).
UCLASS()
class UAITestTask_Log : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UAITestTask_Log();

	EBTNodeResult::Type Result = EBTNodeResult::Succeeded;
	int32 TicksToRun = 0;

	uint16 GetInstanceMemorySize() const override { return sizeof(FAITestTaskMemory); }

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};

// Logs "<time> <name> relevant <next tick in>", "... tick <time since the last tick>" and "... ceases".
UCLASS()
class UAITestService_Log : public UBTService
{
	GENERATED_BODY()

public:
	UAITestService_Log();

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};

// Scenery that blocks pawns and sight: a box of the given half size.
UCLASS()
class AAITestWall : public AActor
{
	GENERATED_BODY()

public:
	AAITestWall();

	void SetExtent(const FVector& Extent);

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A placed building as the navigation sees it: a box without collision and a nav modifier (no navigation).
UCLASS()
class AAITestBuilding : public AActor
{
	GENERATED_BODY()

public:
	AAITestBuilding();

	void SetExtent(const FVector& Extent);

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	UPROPERTY()
	TObjectPtr<UNavModifierComponent> NavModifier;
};

// Ground that costs ten times as much to cross.
UCLASS()
class UAITestNavArea_Mud : public UNavArea
{
	GENERATED_BODY()

public:
	UAITestNavArea_Mud();
};

// Ground that is cheap to cross but dear to enter.
UCLASS()
class UAITestNavArea_Toll : public UNavArea
{
	GENERATED_BODY()

public:
	UAITestNavArea_Toll();
};

// An AI controller that senses pawns ("PawnSensing") every 0.45 s.
UCLASS()
class AAITestSensingController : public AAIController
{
	GENERATED_BODY()

public:
	AAITestSensingController();

	UPROPERTY()
	TObjectPtr<UPawnSensingComponent> PawnSensing;
};

namespace AITest
{
	// "<time> <text>" into the event log, the time being the world's.
	void Log(const UObject* WorldContext, const FString& Text);
}
