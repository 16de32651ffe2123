#include "Player/MainCharacterAnimInstance.h"

#include "GameFramework/CharacterMovementComponent.h"
#include "Player/MainCharacter.h"

void UMainCharacterAnimInstance::NativeInitializeAnimation()
{
	Super::NativeInitializeAnimation();
	AActor* Owner = GetOwningActor();
	if (!Owner)
	{
		return;
	}
	Character = Cast<AMainCharacter>(Owner);
	if (!Character)
	{
		// Another mesh owner: the components read before are kept, as the animation Blueprint may still use them.
		return;
	}
	MovementComponent = Character->GetCharacterMovement();
	CombatComponent = Character->GetCombatComponent();
}

void UMainCharacterAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
}
