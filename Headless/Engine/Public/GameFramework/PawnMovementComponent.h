#pragma once

#include "CoreMinimal.h"
#include "Components/MovementComponent.h"
#include "GameFramework/Pawn.h"
#include "PawnMovementComponent.generated.h"

class APawn;

// Moves a pawn from the movement input its owner gathers (AddMovementInput) each frame.
UCLASS(Abstract)
class UPawnMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	virtual void AddInputVector(FVector WorldVector, bool bForce = false);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	FVector GetPendingInputVector() const;
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	FVector GetLastInputVector() const;
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	virtual FVector ConsumeInputVector();
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	virtual bool IsMoveInputIgnored() const;

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	APawn* GetPawnOwner() const { return PawnOwner; }

	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;

protected:
	UPROPERTY()
	APawn* PawnOwner = nullptr;
};

// Inline: every walker's move consumes its input first, and a call that can see the body needs no call of its own.
inline FVector UPawnMovementComponent::ConsumeInputVector()
{
	return PawnOwner ? PawnOwner->Internal_ConsumeMovementInputVector() : FVector::ZeroVector;
}
