#include "Components/CapsuleComponent.h"

#include "Headless/CollisionMath.h"

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
	CapsuleRadius = FMath::Max(0.f, InRadius);
	CapsuleHalfHeight = FMath::Max(CapsuleRadius, InHalfHeight);
	MarkShapeChanged();
}

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps)
{
	InitCapsuleSize(InRadius, InHalfHeight);
	if (bUpdateOverlaps && IsRegistered())
	{
		UpdateOverlaps();
	}
}

bool UCapsuleComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& /*Params*/)
{
	return Headless::LineTraceCapsule(GetComponentLocation(), GetUpVector(), GetScaledCapsuleHalfHeight(), GetScaledCapsuleRadius(), Start, End,
									  OutHit);
}

inline const FVector& UCapsuleComponent::OverlapAxisFor(const FQuat& Rotation) const
{
	if (!(Rotation.X == OverlapAxisRotation.X && Rotation.Y == OverlapAxisRotation.Y && Rotation.Z == OverlapAxisRotation.Z &&
		  Rotation.W == OverlapAxisRotation.W))
	{
		OverlapAxisRotation = Rotation;
		OverlapAxis = Rotation.GetUpVector();
	}
	return OverlapAxis;
}

Headless::FOverlapShape UCapsuleComponent::GetOverlapShape() const
{
	const FTransform& Transform = GetComponentTransform();
	const FVector& Axis = OverlapAxisFor(Transform.GetRotation());
	const float Scale = GetShapeScale();
	return Headless::FOverlapShape::MakeCapsule(Transform.GetTranslation(), Axis, CapsuleHalfHeight * Scale, CapsuleRadius * Scale);
}

FBox UCapsuleComponent::GetOverlapBounds() const
{
	const FTransform& Transform = GetComponentTransform();
	const FVector& Axis = OverlapAxisFor(Transform.GetRotation());
	const float Scale = GetShapeScale();
	return Headless::FOverlapShape::CapsuleBounds(Transform.GetTranslation(), Axis, CapsuleHalfHeight * Scale, CapsuleRadius * Scale);
}
