// Headless-only: line tests against the shapes that stand in for physics geometry. Each fills Time (0 at Start,
// 1 at End), the world-space impact point and normal, and bStartPenetrating when Start is already inside.
#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include <unordered_map>
#include <vector>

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
		FTransform LocalToWorld;
		FBox LocalBox;
		FVector Center = FVector::ZeroVector;
		FVector Axis = FVector::UpVector;
		float SegmentHalfLength = 0.f;
		float Radius = 0.f;

		static FOverlapShape MakeBox(const FTransform& InLocalToWorld, const FBox& InLocalBox);
		static FOverlapShape MakeCapsule(const FVector& InCenter, const FVector& InAxis, float InHalfHeight, float InRadius);
		static FOverlapShape MakeSphere(const FVector& InCenter, float InRadius) { return MakeCapsule(InCenter, FVector::UpVector, InRadius, InRadius); }

		bool IsValid() const { return Kind != EKind::None; }
		// World-space bounds, for the broad phase.
		FBox GetBounds() const;
	};

	// Touching counts as overlapping, as it does for the engine's initial-overlap queries.
	bool ShapesOverlap(const FOverlapShape& A, const FOverlapShape& B);
	// Overlap queries need shared volume: shapes that only touch do not count. A zero-thickness box inside the
	// other shape still does.
	bool ShapesInterpenetrate(const FOverlapShape& A, const FOverlapShape& B);

	// The broad phase: primitives that may overlap and whose bounds touch Bounds, in the world's list order.
	void FindOverlapCandidates(const UWorld& World, const FBox& Bounds, TArray<UPrimitiveComponent*>& OutCandidates);

	// A uniform grid of primitives' bounds, per world. Moves only mark a primitive stale; it is re-bucketed when
	// the next query needs it, so a frame of moves costs about one bucket update per move. Order keys follow the
	// world's actor list (which only ever appends), so results come back in that order without walking it.
	class FOverlapBroadPhase
	{
	public:
		void NoteActorAdded(const AActor* Actor);
		void MarkStale(UPrimitiveComponent* Component);
		void Remove(UPrimitiveComponent* Component);
		void Query(const FBox& Bounds, TArray<UPrimitiveComponent*>& OutCandidates);

	private:
		struct FEntry
		{
			int64 ComponentOrder = 0;
			FIntVector MinCell;
			FIntVector MaxCell;
			bool bInCells = false;
			bool bOversized = false;
			bool bStale = false;
		};

		void Refresh();
		void Unbucket(UPrimitiveComponent* Component, FEntry& Entry);
		void Bucket(UPrimitiveComponent* Component, FEntry& Entry);
		FIntVector CellOf(const FVector& Point) const;
		static int64 CellKey(int32 X, int32 Y, int32 Z);

		std::unordered_map<const AActor*, int64> ActorOrders;
		std::unordered_map<UPrimitiveComponent*, FEntry> Entries;
		std::unordered_map<int64, std::vector<UPrimitiveComponent*>> Cells;
		std::vector<UPrimitiveComponent*> Oversized;
		std::vector<UPrimitiveComponent*> Stale;
		int64 NextActorOrder = 0;
		int64 NextComponentOrder = 0;
	};
}
