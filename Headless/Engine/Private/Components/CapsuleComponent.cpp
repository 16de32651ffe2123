/*
 * Holds a capsule's size and gives its shape to line traces and overlap tests. Sizes are stored
 * unscaled and the scale is applied on each query. The overlap queries share a cached up axis, so
 * an unchanged rotation costs no new vector math.
 */
#include "Components/CapsuleComponent.h"

#include "Headless/CollisionMath.h"

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
	CapsuleRadius = FMath::Max(0.f, InRadius);
	// The half height includes the round caps, so it cannot be less than the radius: radius 50
	// with half height 30 is stored as 50 and 50, a sphere.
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

// The reference is to the cache, so its value changes at the next call with another rotation.
inline const FVector& UCapsuleComponent::OverlapAxisFor(const FQuat& Rotation) const
{
	// Compared exactly, with no tolerance. A rotation holding NaN equals nothing, so it is worked
	// out anew each time.
	if (!(Rotation.X == OverlapAxisRotation.X && Rotation.Y == OverlapAxisRotation.Y && Rotation.Z == OverlapAxisRotation.Z &&
		  Rotation.W == OverlapAxisRotation.W))
	{
		OverlapAxisRotation = Rotation;
		// A finite turn about Z alone rotates the up vector into exactly itself: every term that RotateVector adds
		// to it is a product with a zero, a signed zero, and adding one leaves 0 and 1 as they are.
		const bool bTurnAboutZ = Rotation.X == 0.0 && Rotation.Y == 0.0 && FMath::IsFinite(Rotation.Z) && FMath::IsFinite(Rotation.W);
		OverlapAxis = bTurnAboutZ ? FVector::UpVector : Rotation.GetUpVector();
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

// Uses the same position, axis and scaled size as GetOverlapShape; change both together, or the
// bounds may no longer enclose the shape.
FBox UCapsuleComponent::GetOverlapBounds() const
{
	const FTransform& Transform = GetComponentTransform();
	const FVector& Axis = OverlapAxisFor(Transform.GetRotation());
	const float Scale = GetShapeScale();
	return Headless::FOverlapShape::CapsuleBounds(Transform.GetTranslation(), Axis, CapsuleHalfHeight * Scale, CapsuleRadius * Scale);
}
