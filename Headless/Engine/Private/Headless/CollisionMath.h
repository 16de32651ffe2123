// Headless-only: line tests against the shapes that stand in for physics geometry. Each fills Time (0 at Start,
// 1 at End), the world-space impact point and normal, and bStartPenetrating when Start is already inside.
#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "Headless/OverlapBroadPhase.h"

#include <bit>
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
		// Inline, as are a capsule's bounds: every walker's move makes one and places it.
		static FOverlapShape MakeCapsule(const FVector& InCenter, const FVector& InAxis, float InHalfHeight, float InRadius)
		{
			FOverlapShape Shape(NoInit);
			Shape.Kind = EKind::Capsule;
			Shape.Center = InCenter;
			Shape.Axis = InAxis;
			Shape.Radius = InRadius;
			Shape.SegmentHalfLength = SegmentHalfLengthOf(InHalfHeight, InRadius);
			return Shape;
		}
		static FOverlapShape MakeSphere(const FVector& InCenter, float InRadius) { return MakeCapsule(InCenter, FVector::UpVector, InRadius, InRadius); }

		// MakeCapsule(...).GetBounds(), to the bit, without building the shape.
		static FBox CapsuleBounds(const FVector& InCenter, const FVector& InAxis, float InHalfHeight, float InRadius)
		{
			return CapsuleBoundsOf(InCenter, InAxis, SegmentHalfLengthOf(InHalfHeight, InRadius), InRadius);
		}

		bool IsValid() const { return Kind != EKind::None; }
		// World-space bounds, for the broad phase.
		FBox GetBounds() const { return Kind == EKind::Capsule ? CapsuleBoundsOf(Center, Axis, SegmentHalfLength, Radius) : GetBoundsOfBox(); }

	private:
		static float SegmentHalfLengthOf(float HalfHeight, float Radius) { return FMath::Max(0.f, HalfHeight - Radius); }

		// The two end spheres' boxes joined: adding the same reach to both ends keeps their order, so the smaller end
		// less the reach is the smaller of the two ends less the reach, bit for bit. The ends are the segment's.
		// Every walker's move asks for these, so X and Y go through one pair of lanes: each lane takes exactly the
		// steps of the vectors' own arithmetic and of FMath::Min/Max (the first of the two when they compare equal).
		//
		// An upright axis (X and Y both +0, as a walker's is) with a finite segment of positive sign takes a shorter way to
		// the same bits: each lane's lower end adds +0 times the negated length (negative or -0), which is -0, and adding
		// -0 leaves every number as it is (-0 and NaN included); its upper end adds +0, which can only turn a -0 centre
		// into +0; both Min and Max take the lower end on a tie. So each lane's ends are the centre itself, less and plus
		// the reach. A NaN radius keeps the long way, where two NaNs meet in an order of their own.
		static FBox CapsuleBoundsOf(const FVector& InCenter, const FVector& InAxis, float InSegmentHalfLength, float InRadius)
		{
			using FLanePair = double __attribute__((vector_size(16)));
			const double Reach = double(InRadius);
			const double Down = double(-1.f * InSegmentHalfLength);
			const double Up = double(1.f * InSegmentHalfLength);
			const FLanePair CenterXY = {InCenter.X, InCenter.Y};
			FLanePair MinXY;
			FLanePair MaxXY;
			if (IsUpright(InAxis) && std::bit_cast<uint32>(InSegmentHalfLength) < 0x7F800000u && InRadius == InRadius)
			{
				MinXY = CenterXY - Reach;
				MaxXY = CenterXY + Reach;
			}
			else
			{
				const FLanePair AxisXY = {InAxis.X, InAxis.Y};
				const FLanePair BottomXY = CenterXY + AxisXY * Down;
				const FLanePair TopXY = CenterXY + AxisXY * Up;
				MinXY = (BottomXY <= TopXY ? BottomXY : TopXY) - Reach;
				MaxXY = (BottomXY >= TopXY ? BottomXY : TopXY) + Reach;
			}
			const double BottomZ = InCenter.Z + InAxis.Z * Down;
			const double TopZ = InCenter.Z + InAxis.Z * Up;
			return FBox(FVector(MinXY[0], MinXY[1], FMath::Min(BottomZ, TopZ) - Reach),
						FVector(MaxXY[0], MaxXY[1], FMath::Max(BottomZ, TopZ) + Reach));
		}
		// X and Y both +0 to the bit.
		static bool IsUpright(const FVector& InAxis) { return (std::bit_cast<uint64>(InAxis.X) | std::bit_cast<uint64>(InAxis.Y)) == 0; }
		// A box's bounds, or none.
		FBox GetBoundsOfBox() const;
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
