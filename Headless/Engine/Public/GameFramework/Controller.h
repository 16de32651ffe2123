#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

class ACharacter;
class APawn;

DECLARE_LOG_CATEGORY_EXTERN(LogController, Log, All);

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnPossessedPawnChanged, APawn*, OldPawn, APawn*, NewPawn);

// A non-physical actor that possesses a pawn and holds the rotation the pawn is aimed by.
UCLASS(Abstract)
class AController : public AActor
{
	GENERATED_BODY()

public:
	AController();

	UPROPERTY(BlueprintAssignable, Category = "Pawn")
	FOnPossessedPawnChanged OnPossessedPawnChanged;

	// Unpossesses the controller's old pawn and the pawn's old controller first.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual void Possess(APawn* InPawn);
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual void UnPossess();

	// Not reflected: the templated overloads share the name.
	APawn* GetPawn() const { return Pawn; }
	template<class T> T* GetPawn() const { return Cast<T>(Pawn); }
	ACharacter* GetCharacter() const { return Character; }
	template<class T> T* GetCharacter() const { return Cast<T>(Character); }

	// Inline: every AI controller's tick sets it, and a call that can see the body needs no call of its own.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual void SetControlRotation(const FRotator& NewRotation) { ControlRotation = NewRotation; }
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual FRotator GetControlRotation() const { return ControlRotation; }

	// Each true call stacks: as many false calls undo them.
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void SetIgnoreMoveInput(bool bNewMoveInput);
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void ResetIgnoreMoveInput() { IgnoreMoveInput = 0; }
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual bool IsMoveInputIgnored() const { return IgnoreMoveInput > 0; }
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void SetIgnoreLookInput(bool bNewLookInput);
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void ResetIgnoreLookInput() { IgnoreLookInput = 0; }
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual bool IsLookInputIgnored() const { return IgnoreLookInput > 0; }
	virtual void ResetIgnoreInputFlags();

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual bool IsLocalPlayerController() const { return false; }
	bool IsPlayerController() const { return IsLocalPlayerController(); }

	// Its pawn's eyes while it has one.
	void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;
	// No visibility-channel geometry between the eyes (or ViewPoint when not zero) and the other actor's
	// location, or, failing that, the top of its collision cylinder. The pawn and the other actor never block.
	UFUNCTION(BlueprintCallable, Category = "Controller")
	virtual bool LineOfSightTo(const AActor* Other, FVector ViewPoint = FVector::ZeroVector, bool bAlternateChecks = false) const;
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	virtual void StopMovement() {}

	// The possessed pawn is being destroyed.
	virtual void PawnPendingDestroy(APawn* InPawn);

	void PostInitializeComponents() override;
	void Destroyed() override;

protected:
	virtual void OnPossess(APawn* InPawn);
	virtual void OnUnPossess();
	virtual void SetPawn(APawn* InPawn);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "On Possess"))
	void ReceivePossess(APawn* PossessedPawn);
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "On UnPossess"))
	void ReceiveUnPossess(APawn* UnpossessedPawn);

	UPROPERTY()
	APawn* Pawn = nullptr;

	// Beside the pawn: a controller's tick reads the one and writes the other.
	FRotator ControlRotation = FRotator::ZeroRotator;

	UPROPERTY()
	ACharacter* Character = nullptr;

private:
	uint8 IgnoreMoveInput = 0;
	uint8 IgnoreLookInput = 0;
};
