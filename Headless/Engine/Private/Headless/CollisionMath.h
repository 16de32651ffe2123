// Headless-only: line tests against the shapes that stand in for physics geometry. Each fills Time (0 at Start,
// 1 at End), the world-space impact point and normal, and bStartPenetrating when Start is already inside.
#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "Headless/OverlapBroadPhase.h"

#include <type_traits>

class AActor;

class UWorld;
class UPrimitiveComponent;

namespace Headless
{
	// A box given in the local space of a transform (scale and rotation included); a zero-thickness box is a plane.
	bool LineTraceLocalBox(const FTransform& LocalToWorld, const FBox& LocalBox, const FVector& Start, const FVector& End, FHitResult& OutHit);
	bool LineTraceSphere(const FVector& Center, float Radius, const FVector& Start, const FVector& End, FHitResult& OutHit);
	// A capsule around Axis (unit length) with the given half height (cap to cap) and radius.
	bool LineTraceCapsule(const FVector& Center, const FVector& Axis, float HalfHeight, float Radius, const FVector& Start, const FVector& End,
						  FHitResult& OutHit);
}

namespace Headless
{
	// What an overlap test needs of a primitive: a box in a transform's local space, or a swept sphere (a sphere is
	// a capsule whose segment has no length).
	struct FOverlapShape
	{
		enum class EKind : uint8
		{
			None,
			Box,
			Capsule,
		};

		EKind Kind = EKind::None;
		// A box's alone: a capsule never reads them, so MakeCapsule leaves them unbuilt (every walker's move makes one).
		union
		{
			FTransform LocalToWorld;
		};
		union
		{
			FBox LocalBox;
		};
		FVector Center = FVector::ZeroVector;
		FVector Axis = FVector::UpVector;
		float SegmentHalfLength = 0.f;
		float Radius = 0.f;

		FOverlapShape()
			: LocalToWorld()
			, LocalBox()
		{
		}
		// The box's members unbuilt, for a capsule.
		explicit FOverlapShape(ENoInit)
		{
		}

		static FOverlapShape MakeBox(const FTransform& InLocalToWorld, const FBox& InLocalBox);
		static FOverlapShape MakeCapsule(const FVector& InCenter, const FVector& InAxis, float InHalfHeight, float InRadius);
		static FOverlapShape MakeSphere(const FVector& InCenter, float InRadius) { return MakeCapsule(InCenter, FVector::UpVector, InRadius, InRadius); }

		// MakeCapsule(...).GetBounds(), to the bit, without building the shape.
		static FBox CapsuleBounds(const FVector& InCenter, const FVector& InAxis, float InHalfHeight, float InRadius);

		bool IsValid() const { return Kind != EKind::None; }
		// World-space bounds, for the broad phase.
		FBox GetBounds() const;
	};

	static_assert(std::is_trivially_copyable_v<FTransform> && std::is_trivially_destructible_v<FTransform> && std::is_trivially_copyable_v<FBox> &&
					  std::is_trivially_destructible_v<FBox>,
				  "FOverlapShape copies its unbuilt box members as they are");

	// Touching counts as overlapping, as it does for the engine's initial-overlap queries.
	bool ShapesOverlap(const FOverlapShape& A, const FOverlapShape& B);
	// Overlap queries need shared volume: shapes that only touch do not count. A zero-thickness box inside the
	// other shape still does.
	bool ShapesInterpenetrate(const FOverlapShape& A, const FOverlapShape& B);

	// How far A may be moved without turning (its axis, radius and segment as they are) before ShapesOverlap(A, B)
	// could answer otherwise: the distance between the two surfaces, apart or interpenetrating. Measured for a
	// capsule or sphere A against a sphere B; 0 for every other pair and for numbers that are not finite. It is
	// worked out in floating point, as the test is: the caller keeps ClearanceAllowance(A) back from it.
	double ShapeClearance(const FOverlapShape& A, const FOverlapShape& B);
	// ShapesOverlap(A, B), lowering Clearance to ShapeClearance(A, B) or a measure of the same distance as good.
	bool ShapesOverlapKeepingClearance(const FOverlapShape& A, const FOverlapShape& B, double& Clearance);
	// What a clearance measured for A leaves for rounding, in the test and in the clearance itself: a whole unit, far
	// above the test's own tolerance, and a millionth of A's coordinates and size, far above any rounding at them.
	double ClearanceAllowance(const FOverlapShape& A);

	// The broad phase: primitives that may overlap and whose bounds touch Bounds, in the world's list order,
	// without those of IgnoredOwner (the asking primitive's own actor).
	void FindOverlapCandidates(const UWorld& World, const FBox& Bounds, TArray<UPrimitiveComponent*>& OutCandidates,
							   const AActor* IgnoredOwner = nullptr);
	// Whether traces, queries and overlaps see the actor's components at all: valid, not being destroyed, collision on.
	bool IsTraceableActor(const AActor* Actor);
}
