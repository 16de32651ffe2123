// Steers a raid enemy: runs its behaviour tree, tells the tree where the Nexus is, turns the enemy on whoever hits
// it, and keeps a synchronous path that it may re-plan once per period.
#pragma once

#include "CoreMinimal.h"
#include "AIController.h"
#include "Interfaces/DamageInterface.h"
#include "WaveEnemyController_CPP.generated.h"

class UBehaviorTree;
class UNavigationSystemV1;

UCLASS()
class QUILLMOOR_API AWaveEnemyController_CPP : public AAIController
{
	GENERATED_BODY()

public:
	AWaveEnemyController_CPP();

	FName isDeadKey;
	FName gotHitKey;
	FName nexusKey;
	FName targetKey;
	FName hitAnimKey;
	FName deathAnimKey;
	// Written by the range service, not here.
	FName isInAttackRangeKey;

	// What the enemy is after: its last attacker, the nearest building, or the Nexus.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	TObjectPtr<AActor> target;

	UPROPERTY(EditDefaultsOnly)
	TObjectPtr<UBehaviorTree> behaviorTreeAsset;

	// Seconds left before the next re-plan is due.
	float timerRecomputePath = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float maxTimerRecomputePath = 1.f;

	TArray<FVector> pathPoints;
	bool isPathPartial = false;
	bool isPathValid = false;
	// A re-plan is due.
	bool canRecomputePath = false;

	UFUNCTION()
	void SetGotHit(const TScriptInterface<IDamager>& _attacker, float _damage);

	UFUNCTION()
	void SetIsDead();

	// Plans a path from the pawn to the target once a re-plan is due; otherwise returns the stored points.
	UFUNCTION()
	TArray<FVector> TryRecomputePath(UWorld* world, const UNavigationSystemV1* navMesh, const AActor* curTarget);

	virtual void Tick(float DeltaTime) override;

protected:
	virtual void OnPossess(APawn* InPawn) override;
};
