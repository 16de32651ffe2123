#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "Character.generated.h"

class UAnimMontage;
class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;

// A pawn that walks: a capsule root ("CollisionCylinder", profile "Pawn"), a character movement component and a
// skeletal mesh ("CharacterMesh0", profile "CharacterMesh") attached to the capsule, whose anim instance plays the
// character's montages.
UCLASS()
class ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter();

	static const FName MeshComponentName;
	static const FName CharacterMovementComponentName;
	static const FName CapsuleComponentName;

	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
	// The character's own movement component, as the engine's character answers: no search of its components.
	UPawnMovementComponent* GetMovementComponent() const override;
	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
	USkeletalMeshComponent* GetMesh() const { return Mesh; }

	// The montage's length over the rate; 0 for a null montage or a mesh without an anim instance.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	virtual float PlayAnimMontage(UAnimMontage* AnimMontage, float InPlayRate = 1.f, FName StartSectionName = NAME_None);
	// A null montage stops whatever montage plays.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	virtual void StopAnimMontage(UAnimMontage* AnimMontage = nullptr);
	UFUNCTION(BlueprintCallable, Category = "Animation")
	UAnimMontage* GetCurrentMontage() const;

private:
	UPROPERTY()
	UCharacterMovementComponent* CharacterMovement = nullptr;

	UPROPERTY()
	UCapsuleComponent* CapsuleComponent = nullptr;

	UPROPERTY()
	USkeletalMeshComponent* Mesh = nullptr;
};
