/*
 * Ties a movement component to the scene component it moves and to its world's list. Registering
 * falls back to the owner's root component when none was set and automatic choice is on, then
 * joins the list; unregistering leaves it.
 */
#include "Components/MovementComponent.h"

#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

UMovementComponent::UMovementComponent()
{
	bAutoActivate = true;
	// Ticking only gates the movement pass: the integration itself runs there, not in the actor pass.
	PrimaryComponentTick.bCanEverTick = true;
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = NewUpdatedComponent;
}

void UMovementComponent::StopMovementImmediately()
{
	Velocity = FVector::ZeroVector;
}

void UMovementComponent::OnRegister()
{
	Super::OnRegister();
	if (!UpdatedComponent && bAutoRegisterUpdatedComponent)
	{
		if (AActor* Owner = GetOwner())
		{
			SetUpdatedComponent(Owner->GetRootComponent());
		}
	}
	if (UWorld* World = GetWorld())
	{
		World->AddMovementComponent(this);
	}
}

void UMovementComponent::OnUnregister()
{
	if (UWorld* World = GetWorld())
	{
		// Leaves the list before the base class unregisters, mirroring the order in OnRegister.
		World->RemoveMovementComponent(this);
	}
	Super::OnUnregister();
}
