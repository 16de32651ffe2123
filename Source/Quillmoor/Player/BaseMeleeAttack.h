// One hit of a melee combo: spawned by the weapon at the character for one combo step, it rides along with the
// character, plays its montage there, and hurts and pushes what its hit volume overlaps while its effect is on.
#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "GameFramework/Actor.h"
#include "BaseMeleeAttack.generated.h"

class ABaseWeapon;
class AMainCharacter;
class UAnimMontage;
class UPrimitiveComponent;
class USceneComponent;
class UStaticMeshComponent;

UCLASS(Abstract)
class QUILLMOOR_API ABaseMeleeAttack : public AActor
{
	GENERATED_BODY()

public:
	ABaseMeleeAttack();

	// True: the montage's notifies drive the phases through the weapon; false: the weapon's countdowns do.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool UsedAnimationToUpdate = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float TimeToFinishAttack = 1.f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float TimerToFinishAttack = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float TimeToApplyEffect = 0.4f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float TimerToApplyEffect = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float TimeToStopEffect = 0.f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float TimerToStopEffect = 0.f;

	// Without it the hit volume stays on until the attack actor is destroyed.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool HaveStopEffect = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	bool HaveAlreadyApplyEffect = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	bool HaveAlreadyStopEffect = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float SwayForwardForce = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float SwayBackwardForce = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float PushForce = 0.f;

	// Multiplies the character's attack damage.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float DamageRatio = 1.f;

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<USceneComponent> DefaultSceneComponent = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UStaticMeshComponent> CollisionMesh = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<ABaseWeapon> Weapon = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UAnimMontage> AttackMontage = nullptr;

public:
	// Runs before the weapon finishes the spawn, so the attack is already riding on the character when it is
	// constructed.
	virtual void Start(ABaseWeapon* _weapon);
	virtual void End();

	UFUNCTION()
	virtual void OnTriggerBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
								int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	virtual void OnTriggerEnd(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
							  int32 OtherBodyIndex);

	virtual void ApplyEffect();
	virtual void StopEffect();

	virtual void OnConstruction(const FTransform& Transform) override;

	UFUNCTION(BlueprintImplementableEvent)
	void Start_BP();

	UFUNCTION(BlueprintImplementableEvent)
	void End_BP();

	UFUNCTION(BlueprintImplementableEvent)
	void ApplyEffect_BP();

	UFUNCTION(BlueprintImplementableEvent)
	void StopEffect_BP();

	UFUNCTION(BlueprintImplementableEvent)
	void OnTriggerBegin_BP(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
						   bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION(BlueprintImplementableEvent)
	void OnTriggerEnd_BP(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

private:
	// Null for an attack started without a weapon, or by a weapon nobody holds.
	AMainCharacter* GetWeaponCharacter() const;
};
