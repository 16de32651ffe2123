#include "Components/SphereComponent.h"

#include "Headless/CollisionMath.h"

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
	SphereRadius = InSphereRadius;
	if (bUpdateOverlaps && IsRegistered())
	{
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
