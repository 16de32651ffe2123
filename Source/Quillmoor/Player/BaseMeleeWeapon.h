// A weapon that fights in combos: each attack press or held button plays the next attack actor of its list at the
// character, turned towards the chosen enemy or the cursor; the attack's phases run on countdowns or on the
// montage's notifies, and a short window after each attack decides whether the combo goes on. A trigger volume
// around the character tells which enemies are in reach and which one is the target.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Player/BaseWeapon.h"
#include "Templates/SubclassOf.h"
#include "BaseMeleeWeapon.generated.h"

class ABaseMeleeAttack;
class AMeleeWeaponRangeArea;
class UPrimitiveComponent;

UCLASS(Abstract)
class QUILLMOOR_API ABaseMeleeWeapon : public ABaseWeapon
{
	GENERATED_BODY()

protected:
	// The combo, in play order.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TSubclassOf<ABaseMeleeAttack>> AttackList;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	int32 NextAttackID = 0;

	// Open between two attacks of a combo.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	bool CanCombo = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<ABaseMeleeAttack> CurAttack = nullptr;

	// How long the combo window waits for the button.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float TimeToEndAttack = 0.2f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float TimerToEndAttack = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<AMeleeWeaponRangeArea> RangeAreaClass;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<AMeleeWeaponRangeArea> RangeArea = nullptr;

	// In the order they entered the range area.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TArray<TObjectPtr<AActor>> InRangeEnemies;

	// Cosine of the half-angle of the cone around the cursor direction in which a target is chosen.
	UPROPERTY(EditAnywhere)
	float MinimumEnemyInAttackDirectionDotProductResult = 0.8f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<AActor> Target = nullptr;

public:
	virtual void Tick(float DeltaTime) override;

	virtual void AttackPressed() override;
	virtual void ChainAttack() override;
	virtual void StopAttack() override;

	virtual void TickTargetSelection(float DeltaTime);
	virtual void AttackApplyEffect();
	virtual void AttackStopEffect();
	// Ends the running attack and opens the combo window.
	virtual void AttackFinish();
	virtual void AttackSwayForward();
	virtual void AttackSwayBackward();

	// Called by the notifies of the attack montages; they only act for an attack that is driven by its animation.
	UFUNCTION(BlueprintCallable)
	virtual void AttackApplyEffectFromNotify();

	UFUNCTION(BlueprintCallable)
	virtual void AttackStopEffectFromNotify();

	UFUNCTION(BlueprintCallable)
	virtual void AttackFinishFromNotify();

	UFUNCTION(BlueprintCallable)
	virtual void AttackSwayForwardFromNotify();

	UFUNCTION(BlueprintCallable)
	virtual void AttackSwayBackwardFromNotify();

	virtual void OnRangeAreaBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
								  int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
	virtual void OnRangeAreaEnd(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
								int32 OtherBodyIndex);
	virtual void SpawnRangeArea();
	virtual void DestroyRangeArea();
	virtual void RotateToCursor();
	virtual void RotateToTarget();

	void TickCombo(float DeltaTime);
	void TickFinishAttack(float DeltaTime);
	void TickApplyEffect(float DeltaTime);
	void TickStopEffect(float DeltaTime);

protected:
	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

private:
	// The notify entry points answer only to an attack that its montage drives.
	bool IsRunningAnimationDrivenAttack() const;
	void ShowSpawnFailure() const;
	void AddSwayImpulse(float Force) const;
	// Only the yaw changes; a direction with no horizontal component leaves it as it is.
	void TurnCharacterAlong(const FVector& Direction) const;
	static bool IsEnemy(AActor* Actor);
	static void SetOutline(AActor* Actor, bool bEnable);
};
