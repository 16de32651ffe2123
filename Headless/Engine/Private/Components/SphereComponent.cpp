#include "Components/SphereComponent.h"

#include "Headless/CollisionMath.h"

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
	SphereRadius = InSphereRadius;
	if (bUpdateOverlaps && IsRegistered())
	{
		// A new size even where the update stops short (an actor still spawning has no overlaps yet).
		++Headless::GOverlapShapeChanges;
		UpdateOverlaps();
		return;
	}
	MarkShapeChanged();
}

bool USphereComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& /*Params*/)
{
	return Headless::LineTraceSphere(GetComponentLocation(), GetScaledSphereRadius(), Start, End, OutHit);
}

Headless::FOverlapShape USphereComponent::GetOverlapShape() const
{
	return Headless::FOverlapShape::MakeSphere(GetComponentLocation(), GetScaledSphereRadius());
}
