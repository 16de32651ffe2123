#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class AController;
class APlayerController;
class UInputComponent;
class UPawnMovementComponent;

DECLARE_LOG_CATEGORY_EXTERN(LogPawn, Log, All);

// Which local player possesses a placed pawn when play begins; the world setup's login reads it.
namespace EAutoReceiveInput
{
	enum Type
	{
		Disabled,
		Player0,
		Player1,
		Player2,
		Player3,
	};
}

// Whether a pawn gets an AI controller of its AIControllerClass by itself: placed in the level (here: spawned
// before play begins), spawned later, both or never.
UENUM(BlueprintType)
enum class EAutoPossessAI : uint8
{
	Disabled,
	PlacedInWorld,
	Spawned,
	PlacedInWorldOrSpawned,
};

// An actor that a controller can possess. A player's pawn gets a fresh input component at every possession,
// set up by SetupPlayerInputComponent, and loses it when unpossessed.
UCLASS()
class APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn();

	// Not reflected: the header tool reads plain enums only.
	TEnumAsByte<EAutoReceiveInput::Type> AutoPossessPlayer = EAutoReceiveInput::Disabled;

	// The controller's rotation drives these axes of the pawn's rotation every player tick.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pawn")
	bool bUseControllerRotationPitch = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pawn")
	bool bUseControllerRotationYaw = true;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pawn")
	bool bUseControllerRotationRoll = false;

	// The controller SpawnDefaultController makes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Pawn")
	TSubclassOf<AController> AIControllerClass;

	UPROPERTY(EditAnywhere, Category = "Pawn")
	EAutoPossessAI AutoPossessAI = EAutoPossessAI::PlacedInWorld;

	// Height of the eyes above the pawn's location.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float BaseEyeHeight = 64.f;

	// Spawns an AIControllerClass controller at the pawn and lets it possess the pawn, unless it has a controller.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual void SpawnDefaultController();

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual FVector GetPawnViewLocation() const;
	// The controller's rotation while possessed, else the pawn's.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual FRotator GetViewRotation() const;
	void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;

	// A pawn placed in the level gets its AI controller here, before it begins play.
	void PostInitializeComponents() override;

	AController* GetController() const { return Controller; }
	template<class T> T* GetController() const { return Cast<T>(Controller); }
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	bool IsPlayerControlled() const;
	bool IsLocallyControlled() const { return IsPlayerControlled(); }
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	FRotator GetControlRotation() const;

	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();
	// Runs after every possession.
	virtual void Restart();
	// Makes the input component and lets SetupPlayerInputComponent bind it, when the controller is a player's.
	virtual void PawnClientRestart();
	virtual void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.f);

	// Input: only a flag here; the controller puts the pawn's component on its input stack while it is set.
	void EnableInput(APlayerController* PlayerController) override;
	void DisableInput(APlayerController* PlayerController) override;
	bool InputEnabled() const { return bInputEnabled; }

	// ---- Movement input: gathered here, consumed by the movement component each frame --------------------

	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.f, bool bForce = false);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	FVector GetLastMovementInputVector() const { return LastControlInputVector; }
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual FVector ConsumeMovementInputVector();
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual bool IsMoveInputIgnored() const;
	UFUNCTION(BlueprintCallable, Category = "Pawn|Input")
	virtual void AddControllerYawInput(float Val);

	void Internal_AddMovementInput(FVector WorldAccel, bool bForce = false);
	FVector Internal_ConsumeMovementInputVector()
	{
		LastControlInputVector = ControlInputVector;
		ControlInputVector = FVector::ZeroVector;
		return LastControlInputVector;
	}
	FVector Internal_GetPendingMovementInputVector() const { return ControlInputVector; }

	virtual UPawnMovementComponent* GetMovementComponent() const;
	virtual FVector GetVelocity() const;

	void Destroyed() override;

protected:
	virtual void SetupPlayerInputComponent(UInputComponent* /*PlayerInputComponent*/) {}
	virtual UInputComponent* CreatePlayerInputComponent();
	virtual void DestroyPlayerInputComponent();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Possessed"))
	void ReceivePossessed(AController* NewController);
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Unpossessed"))
	void ReceiveUnpossessed(AController* OldController);

	UPROPERTY()
	AController* Controller = nullptr;

private:
	void DetachFromControllerPendingDestroy();

	FVector ControlInputVector = FVector::ZeroVector;
	FVector LastControlInputVector = FVector::ZeroVector;
	bool bInputEnabled = true;
};
