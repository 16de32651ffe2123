// The player's third-person character: its components, camera, input bindings, world-axis movement with the
// movement tutorial, the cursor direction the weapons aim with, and the player's side of the damage interfaces.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Character.h"
#include "Interfaces/DamageInterface.h"
#include "MainCharacter.generated.h"

class UAnimMontage;
class UCameraComponent;
class UCombatComponent;
class UHUD_Widget;
class UInputComponent;
class UInteractComponent;
class UInventoryComponent;
class UPlayerHealthComponent;
class USpringArmComponent;
class UStatsComponent;

UCLASS()
class QUILLMOOR_API AMainCharacter : public ACharacter, public IDamager, public IDamageable
{
	GENERATED_BODY()

public:
	AMainCharacter();

	// Movement axes used so far (0, 1, 2), 3 once the tutorial event has fired.
	UPROPERTY(BlueprintReadOnly)
	int32 countMoveTuto = 0;

	bool movedForwardTuto = false;
	bool movedRightTuto = false;

	// Walk speed given back when the player respawns.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxWalkSpeed = 0.f;

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<USpringArmComponent> CameraBoom = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UCameraComponent> FollowCamera = nullptr;

public:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UStatsComponent> StatsComponent = nullptr;

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UPlayerHealthComponent> HealthComponent = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UCombatComponent> CombatComponent = nullptr;

public:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UInventoryComponent> InventoryComponent = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UInteractComponent> InteractComponent = nullptr;

	// Written by the workbench and the builder.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool inWorkbenchRange = false;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UAnimMontage> interactAnim = nullptr;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UAnimMontage> gatherAnimAxe = nullptr;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UAnimMontage> gatherAnimPickaxe = nullptr;

	// Made and assigned by the content.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UHUD_Widget> HUD_widget = nullptr;

	// Horizontal unit vector from the character towards the point under the mouse cursor.
	FVector CursorDirection = FVector::ZeroVector;

protected:
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ETraceTypeQuery> MouseCursorHitChannel = TraceTypeQuery1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UAnimMontage> HitMontage = nullptr;

public:
	// Raised when a gathering is cancelled.
	UFUNCTION(BlueprintImplementableEvent)
	void BP_HideAxe();

	// Raised once, when both movement axes have been used.
	UFUNCTION(BlueprintImplementableEvent)
	void BP_TutorialIsValidate();

	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
	virtual void Tick(float DeltaTime) override;

	void MoveForward(float Value);
	void MoveRight(float Value);

	// The speed skill's boost; a walk speed that falls to 0 or below goes back to the statistics' speed.
	void AddMaxWalkSpeed(float _delta);

	void TickCursorDirection();

	virtual AActor* GetDamageableActor_Implementation() override;
	virtual ETeam GetDamageableTeam_Implementation() override;
	virtual void ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage) override;
	virtual AActor* GetDamagerActor_Implementation() override;
	virtual ETeam GetDamagerTeam_Implementation() override;
	virtual void ApplyDamageTo_Implementation(const TScriptInterface<IDamageable>& damageable, float damage) override;

	USpringArmComponent* GetCameraBoom() const { return CameraBoom; }
	UCameraComponent* GetFollowCamera() const { return FollowCamera; }
	UPlayerHealthComponent* GetHealthComponent() const { return HealthComponent; }
	UCombatComponent* GetCombatComponent() const { return CombatComponent; }

protected:
	virtual void BeginPlay() override;

	UFUNCTION()
	void OnDamaged(const TScriptInterface<IDamager>& _damager, float _damage);

	UFUNCTION()
	void OnDeath();

private:
	// The shared body of the two axis handlers: the axis's tutorial flag counts once.
	void MoveAlongWorldAxis(const FVector& Axis, float Value, bool& bAxisCounted);
};
