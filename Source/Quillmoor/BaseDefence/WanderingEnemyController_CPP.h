// Steers an enemy that roams outside the base: runs its behaviour tree, remembers where it started, senses the
// player by sight and hearing and marks a chase in the blackboard.
#pragma once

#include "CoreMinimal.h"
#include "AIController.h"
#include "Interfaces/DamageInterface.h"
#include "WanderingEnemyController_CPP.generated.h"

class UBehaviorTree;
class UPawnSensingComponent;

UCLASS()
class QUILLMOOR_API AWanderingEnemyController_CPP : public AAIController
{
	GENERATED_BODY()

public:
	AWanderingEnemyController_CPP();

	// Seconds that a chase lasts after the player was last sensed.
	float maxChaseTimer = 4.f;

	// Seconds left of the current chase, counted down by the chase service.
	UPROPERTY(BlueprintReadWrite)
	float chaseTimer = 0.f;

	UPROPERTY(EditAnywhere, Instanced)
	TObjectPtr<UPawnSensingComponent> pawnSensing;

	FName isDeadKey;
	FName gotHitKey;
	FName hasLineOfSightKey;
	// Written by the range service, not here.
	FName isInAttackRangeKey;
	FName targetKey;
	FName hitAnimKey;
	FName deathAnimKey;

	// The player pawn last sensed.
	APawn* detectedPawn = nullptr;

	// Where the enemy stood when it was possessed, for the content's roaming.
	UPROPERTY(BlueprintReadOnly)
	FVector patrolOrigin = FVector::ZeroVector;

	UPROPERTY(EditDefaultsOnly)
	TObjectPtr<UBehaviorTree> behaviorTreeAsset;

	// Only the first player's pawn starts a chase.
	UFUNCTION()
	void OnPawnDetection(APawn* _pawn);

	// Hearing the player counts as seeing it.
	UFUNCTION()
	void OnPawnHear(APawn* _pawn, const FVector& _location, float _volume);

	UFUNCTION()
	void SetGotHit(const TScriptInterface<IDamager>& _attacker, float _damage);

	UFUNCTION()
	void SetIsDead();

protected:
	virtual void OnPossess(APawn* InPawn) override;
};
