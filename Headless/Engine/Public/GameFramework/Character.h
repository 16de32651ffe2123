#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "Character.generated.h"

class UCharacterMovementComponent;
class UCapsuleComponent;

// A pawn that walks: a capsule root and a character movement component.
UCLASS()
class ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter();

	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

private:
	UPROPERTY()
	UCharacterMovementComponent* CharacterMovement = nullptr;

	UPROPERTY()
	UCapsuleComponent* CapsuleComponent = nullptr;
};
