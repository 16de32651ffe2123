#include "GameFramework/CharacterMovementComponent.h"

UCharacterMovementComponent::UCharacterMovementComponent()
{
}
