/*
 * Gives the ground its owner covers an area class in the navigation. Registering, a new area class
 * and a move of the owner's root all report to the navigation system, which has the navmesh read
 * the bounds and class afresh once one is built; unregistering withdraws the modifier.
 */
#include "NavModifierComponent.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "Headless/CollisionMath.h"
#include "NavAreas/NavArea_Null.h"
#include "NavigationSystem.h"

UNavModifierComponent::UNavModifierComponent()
{
	AreaClass = UNavArea_Null::StaticClass();
}

void UNavModifierComponent::SetAreaClass(TSubclassOf<UNavArea> NewAreaClass)
{
	if (AreaClass == NewAreaClass)
	{
		return;
	}
	AreaClass = NewAreaClass;
	NotifyNavigation();
}

FBox UNavModifierComponent::GetNavigationBounds() const
{
	const AActor* Owner = GetOwner();
	if (!Owner)
	{
		return FBox(ForceInit);
	}
	// Both unions are gathered in one pass. Shapes with collision win, the union of all shapes
	// serves when none collides, and an owner with no usable shape gets a box of FailsafeExtent
	// around its location.
	FBox Colliding(ForceInit);
	FBox All(ForceInit);
	for (UActorComponent* Component : Owner->GetComponents())
	{
		const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
		if (!Primitive || !Primitive->IsRegistered())
		{
			continue;
		}
		const Headless::FOverlapShape Shape = Primitive->GetOverlapShape();
		if (!Shape.IsValid())
		{
			continue;
		}
		All += Shape.GetBounds();
		if (Primitive->IsCollisionEnabled())
		{
			Colliding += Shape.GetBounds();
		}
	}
	if (Colliding.IsValid)
	{
		return Colliding;
	}
	if (All.IsValid)
	{
		return All;
	}
	const FVector Location = Owner->GetActorLocation();
	return FBox(Location - FailsafeExtent, Location + FailsafeExtent);
}

void UNavModifierComponent::OnRegister()
{
	Super::OnRegister();
	AActor* Owner = GetOwner();
	if (USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr)
	{
		// The root is remembered because the owner may have a different one by the time of
		// OnUnregister, and the handle has to be removed from the component it was added to.
		ObservedRoot = Root;
		TransformUpdatedHandle = Root->TransformUpdated.AddUObject(this, &UNavModifierComponent::OnOwnerTransformUpdated);
	}
	NotifyNavigation();
}

void UNavModifierComponent::OnUnregister()
{
	if (USceneComponent* Root = ObservedRoot.Get())
	{
		Root->TransformUpdated.Remove(TransformUpdatedHandle);
	}
	ObservedRoot.Reset();
	if (UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent(GetWorld()))
	{
		NavSys->UnregisterNavModifier(this);
	}
	Super::OnUnregister();
}

void UNavModifierComponent::OnOwnerTransformUpdated(USceneComponent* /*UpdatedComponent*/, EUpdateTransformFlags /*UpdateTransformFlags*/,
													ETeleportType /*Teleport*/)
{
	NotifyNavigation();
}

void UNavModifierComponent::NotifyNavigation()
{
	// An area class set before registration is just stored; OnRegister reports it later.
	if (!IsRegistered())
	{
		return;
	}
	if (UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent(GetWorld()))
	{
		NavSys->UpdateNavModifier(this);
	}
}
