/*
 * Passes movement input on to the pawn that owns the updated component. The pawn holds the vectors
 * and this component only the pointer; without a pawn, input is dropped and queries answer zero or
 * false.
 */
#include "GameFramework/PawnMovementComponent.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Pawn.h"

void UPawnMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	// With no updated component, the component's own actor is tried; an actor that is not a pawn
	// leaves this null.
	PawnOwner = Cast<APawn>(NewUpdatedComponent ? NewUpdatedComponent->GetOwner() : GetOwner());
}

void UPawnMovementComponent::AddInputVector(FVector WorldVector, bool bForce)
{
	if (PawnOwner)
	{
		PawnOwner->Internal_AddMovementInput(WorldVector, bForce);
	}
}

FVector UPawnMovementComponent::GetPendingInputVector() const
{
	return PawnOwner ? PawnOwner->Internal_GetPendingMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::GetLastInputVector() const
{
	return PawnOwner ? PawnOwner->GetLastMovementInputVector() : FVector::ZeroVector;
}

bool UPawnMovementComponent::IsMoveInputIgnored() const
{
	return PawnOwner && PawnOwner->IsMoveInputIgnored();
}
