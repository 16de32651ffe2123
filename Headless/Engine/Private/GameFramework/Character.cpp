/*
 * Assembles a pawn from a collision capsule as root, a skeletal mesh attached to it and a movement
 * component, and plays montages on that mesh. The montage methods look up the mesh's animation
 * instance on each call rather than storing it. Without a mesh or an instance they do nothing and
 * return zero or null.
 */
#include "GameFramework/Character.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/CharacterMovementComponent.h"

// The engine's sub-object names, which content and lookups by name rely on.
const FName ACharacter::MeshComponentName(TEXT("CharacterMesh0"));
const FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));
const FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));

ACharacter::ACharacter()
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
	// Radius 34 and half height 88, so the capsule stands 176 units tall.
	CapsuleComponent->InitCapsuleSize(34.f, 88.f);
	CapsuleComponent->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName, false);
	RootComponent = CapsuleComponent;

	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);

	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(MeshComponentName);
	Mesh->SetupAttachment(CapsuleComponent);
	Mesh->SetCollisionProfileName(FName(TEXT("CharacterMesh")), false);
	Mesh->SetGenerateOverlapEvents(false);
}

// Returns the stored component, which spares the component search in APawn's version. The pawn's
// movement input and velocity go through this call.
UPawnMovementComponent* ACharacter::GetMovementComponent() const
{
	return CharacterMovement;
}

float ACharacter::PlayAnimMontage(UAnimMontage* AnimMontage, float InPlayRate, FName StartSectionName)
{
	UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	if (!AnimMontage || !AnimInstance)
	{
		return 0.f;
	}
	const float Duration = AnimInstance->Montage_Play(AnimMontage, InPlayRate);
	// A positive length means that the montage started, so only then is there something to jump
	// within.
	if (Duration > 0.f && StartSectionName != NAME_None)
	{
		AnimInstance->Montage_JumpToSection(StartSectionName, AnimMontage);
	}
	return Duration;
}

void ACharacter::StopAnimMontage(UAnimMontage* AnimMontage)
{
	UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	// Null stands for whichever montage is active now, which may be none.
	UAnimMontage* MontageToStop = AnimMontage ? AnimMontage : GetCurrentMontage();
	if (AnimInstance && MontageToStop && AnimInstance->Montage_IsPlaying(MontageToStop))
	{
		// Blends out over a quarter of a second instead of cutting off.
		AnimInstance->Montage_Stop(0.25f, MontageToStop);
	}
}

UAnimMontage* ACharacter::GetCurrentMontage() const
{
	const UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	return AnimInstance ? AnimInstance->GetCurrentActiveMontage() : nullptr;
}
