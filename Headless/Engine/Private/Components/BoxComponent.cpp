#include "Components/BoxComponent.h"

#include "Headless/CollisionMath.h"

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
	BoxExtent = InBoxExtent;
	if (bUpdateOverlaps && IsRegistered())
	{
		// A new size even where the update stops short (an actor still spawning has no overlaps yet).
		++Headless::GOverlapShapeChanges;
		UpdateOverlaps();
		return;
	}
	MarkShapeChanged();
}

bool UBoxComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& /*Params*/)
{
	return Headless::LineTraceLocalBox(GetComponentTransform(), FBox(-BoxExtent, BoxExtent), Start, End, OutHit);
}

Headless::FOverlapShape UBoxComponent::GetOverlapShape() const
{
	return Headless::FOverlapShape::MakeBox(GetComponentTransform(), FBox(-BoxExtent, BoxExtent));
}
