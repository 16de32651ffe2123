// Headless-only: line tests against the shapes that stand in for physics geometry. Each fills Time (0 at Start,
// 1 at End), the world-space impact point and normal, and bStartPenetrating when Start is already inside.
#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"

namespace Headless
{
	// A box given in the local space of a transform (scale and rotation included); a zero-thickness box is a plane.
	bool LineTraceLocalBox(const FTransform& LocalToWorld, const FBox& LocalBox, const FVector& Start, const FVector& End, FHitResult& OutHit);
	bool LineTraceSphere(const FVector& Center, float Radius, const FVector& Start, const FVector& End, FHitResult& OutHit);
	// A capsule around Axis (unit length) with the given half height (cap to cap) and radius.
	bool LineTraceCapsule(const FVector& Center, const FVector& Axis, float HalfHeight, float Radius, const FVector& Start, const FVector& End,
						  FHitResult& OutHit);
}
