// Headless-only: the world's broad phase for overlaps, traces and box queries. Not engine API.
#pragma once

#include "CoreMinimal.h"
#include <memory>
#include <unordered_map>
#include <vector>

class AActor;
class UPrimitiveComponent;

namespace Headless
{
	struct FOverlapShape;

	// Every primitive that has been placed in a world, in dense slots: its bounds, its place in the world's list
	// and the cells of a uniform grid over X and Y that its bounds cover. Primitives too large for a few cells sit
	// on a list of their own that queries test by bounds, so neither a large primitive nor a large query ever walks
	// cells by the thousand. Moves only mark a primitive stale; the next query re-reads its bounds, and touches the
	// grid only when the cells it covers change. Results come back in the world's list order (the actor's place,
	// then the order in which the component first reached the world), as the engine's queries report them.
	//
	// A primitive asking for its own overlaps keeps what it found in its cells (every slot there, in the list's
	// order). While no slot has entered or left those cells since, the next ask only re-tests those slots' bounds:
	// a walker crosses a cell edge every few dozen frames, so among static scenery it skips the grid on most moves.
	class FOverlapBroadPhase
	{
	public:
		FOverlapBroadPhase();
		~FOverlapBroadPhase();
		FOverlapBroadPhase(const FOverlapBroadPhase&) = delete;
		FOverlapBroadPhase& operator=(const FOverlapBroadPhase&) = delete;

		// The actor has joined the world's list (which only ever appends): its primitives take its place.
		void NoteActorAdded(const AActor* Actor);
		// The primitive's transform or shape changed; the first call gives it its slot.
		void MarkStale(UPrimitiveComponent* Component);
		// The actor has left the world's list: its components are unregistered from here on.
		void NoteActorRemoved(const AActor* Actor);
		// The primitive's bounds as its caller has just built them from its shape (it is registered and not being
		// destroyed): its slot takes them now, so the query that follows does not build the shape again. Gives the
		// placement that took them.
		uint32 UpdateBounds(UPrimitiveComponent* Component, const FBox& Bounds);
		// The primitive leaves the world (its actor is destroyed).
		void Remove(UPrimitiveComponent* Component);

		// Every primitive whose bounds meet Bounds (touching counts), in the world's list order. Primitives that
		// are unregistered, being destroyed or without a shape are left out; collision settings are the caller's.
		// Box overlap queries by object type go through here. The components of IgnoredOwner, when given, are
		// left out too (a primitive's own actor never overlaps it).
		void Query(const FBox& Bounds, TArray<UPrimitiveComponent*>& OutPrimitives, const AActor* IgnoredOwner = nullptr);
		// What the primitive overlaps now, shaped as Shape, in the world's list order: UpdateBounds with the shape's
		// bounds, then Query with those and the primitive's own actor ignored, keeping those that pass its filter
		// (both collision settings, the other's actor) and whose shape meets Shape. While its kept neighbourhood is
		// still good the candidates come from there, and what the filter decided of each neighbour is kept with it
		// until a collision setting, shape, registration or destruction changes or an object is marked as garbage.
		//
		// A primitive's update first places its own shape (PlaceOwnShape gives the bounds that its slot took), then may
		// skip the query when KeepsLastQuery holds, else asks QueryOwnOverlaps with those bounds.
		void QueryOwnOverlaps(UPrimitiveComponent* Component, const FOverlapShape& Shape, const FBox& Bounds, TArray<UPrimitiveComponent*>& OutOverlaps);
		// UpdateBounds with the shape's bounds, which it returns, and OutPlaced set to the slot's placement that took them.
		FBox PlaceOwnShape(UPrimitiveComponent* Component, const FOverlapShape& Shape, uint32& OutPlaced);
		// PlaceOwnShape, its bounds in OutBounds, then KeepsLastQuery with them: a walking move's update in one call,
		// the slot found once.
		bool PlaceOwnShapeKeepingLastQuery(UPrimitiveComponent* Component, const FOverlapShape& Shape, FBox& OutBounds, uint32& OutPlaced);
		// For a primitive whose shape is bit for bit the one its slot took at placement Placed (not 0): whether the slot
		// has not been placed since, and if so it is left as it is, its bounds and placement kept (see BoundsOf). Every
		// test of it by others answers as before (its shape is the same), and its cells are those of the same bounds.
		bool KeepsOwnPlacement(UPrimitiveComponent* Component, uint32 Placed);
		// The bounds that the primitive's slot holds.
		FBox BoundsOf(const UPrimitiveComponent* Component) const;
		// Whether the primitive, just placed with Shape and Bounds, would find what its last QueryOwnOverlaps found:
		// since that query its kept neighbourhood has stayed good (or, kept anew, holds the same neighbours passing the
		// filter, in the same order) and no verdict of its filter has changed, and either
		// the shape has moved less than the query found it could before any answer could change, with no neighbour
		// that passes the filter placed again, or those few neighbours, tested again, answer as they did. The caller
		// makes sure that Shape differs from the query's only by its centre.
		bool KeepsLastQuery(const UPrimitiveComponent* Component, const FOverlapShape& Shape, const FBox& Bounds);
		// A primitive that a query found, with its place in the world's list: its actor's place, then the order in
		// which it first reached the world. A caller after one of them picks by this place without sorting them all.
		struct FListedPrimitive
		{
			UPrimitiveComponent* Component;
			int64 ActorOrder;
			int64 ComponentOrder;

			bool ComesBefore(const FListedPrimitive& Other) const
			{
				return ActorOrder != Other.ActorOrder ? ActorOrder < Other.ActorOrder : ComponentOrder < Other.ComponentOrder;
			}
		};
		// Every primitive of an actor in the world's list whose bounds the segment from Start to End crosses or
		// touches, once, in no particular order.
		void QuerySegment(const FVector& Start, const FVector& End, TArray<FListedPrimitive>& OutPrimitives);

		// The slots in use, for tests and benchmarks.
		int32 Num() const { return NumLive; }

	private:
		struct FSlot;
		struct FHotSlot;
		struct FCandidate;
		struct FNeighbour;
		struct FAsker;
		struct FClearance;
		struct FPassingReaches;
		struct FKeptShape;
		struct FKeptSphere;
		class FCellMap;

		int32 SlotOf(UPrimitiveComponent* Component);
		// PlaceOwnShape with the shape's bounds already built; gives the slot.
		int32 PlaceOwnShapeInSlot(UPrimitiveComponent* Component, const FOverlapShape& Shape, const FBox& Bounds, uint32& OutPlaced);
		// KeepsLastQuery for the primitive in that slot.
		bool KeepsLastQueryInSlot(int32 SlotIndex, const UPrimitiveComponent& Component, const FOverlapShape& Shape, const FBox& Bounds);
		// MarkStale for a primitive without a slot here yet.
		FORCENOINLINE void MarkStaleInNewSlot(UPrimitiveComponent* Component);
		// The stale list's push when it is full, which allocates.
		FORCENOINLINE void GrowStale(int32 SlotIndex);
		// A new slot for the primitive, which has none here.
		int32 MakeSlot(UPrimitiveComponent* Component);
		void Refresh();
		// Refresh with slots on the stale list.
		void RefreshStale();
		// Refresh for an ask of a primitive's own overlaps, which only ever reports primitives that generate overlap
		// events: a stale slot whose primitive generates none cannot be among what the ask finds wherever it has
		// gone, so it stays stale (its moves mark nothing more) until a query that may find it.
		void RefreshForOwnOverlaps();
		void RefreshStaleForOwnOverlaps();
		void QueryRefreshed(const FBox& Bounds, TArray<UPrimitiveComponent*>& OutPrimitives, const AActor* IgnoredOwner);
		void RefreshSlot(int32 SlotIndex);
		void PlaceSlot(int32 SlotIndex, const FBox& Bounds);
		// The slot is no longer stale after its primitive's move (see UpdateBounds and KeepsOwnPlacement).
		void MarkFresh(int32 SlotIndex, UPrimitiveComponent& Component, bool bWithoutShape);
		// PlaceSlot past its common case: a first move, other cells, no shape.
		void PlaceSlotAnew(int32 SlotIndex, const FBox& Bounds);
		void Unbucket(int32 SlotIndex);
		// A slot in cells moves to other cells, still in cells.
		void MoveCells(int32 SlotIndex, int32 MinX, int32 MinY, int32 MaxX, int32 MaxY);
		void Bucket(int32 SlotIndex);
		void AddToCell(int64 Key, int32 SlotIndex);
		void RemoveFromCell(int64 Key, int32 SlotIndex);
		void NoteCellChanged(int64 Key);
		void NoteLargeChanged();
		void NoteSlotChanged(int32 SlotIndex);
		// The latest time on the cell change clock at which one of the slot's cells gained or lost a slot.
		uint32 LatestCellChangeOf(const FSlot& Slot) const;
		void KeepNeighbourhood(int32 SlotIndex);
		// The primitive's overlap shape, which is in that slot: kept from its last placement while no primitive's
		// size has changed since, for primitives whose shape comes from their transform and their own size alone
		// (spheres and boxes); built anew for the others.
		// Whether Shape meets it; the shape is kept only for a settled slot (one that has not moved since it was first
		// placed).
		bool MeetsShapeOf(const FOverlapShape& Shape, int32 SlotIndex, const UPrimitiveComponent& Component, bool bSettled);
		// Function's answer for the shape that MeetsShapeOf tests, kept or read as it is there.
		template <typename FunctionType>
		auto WithShapeOf(int32 SlotIndex, const UPrimitiveComponent& Component, bool bSettled, FunctionType&& Function);
		// KeepsLastQuery's answer to a change in the primitive's cells since its last query: whether the neighbours in its
		// cells that pass its filter are among those that the query found passing; those no longer there leave the kept.
		bool PassesTheSameAcrossCellChange(const UPrimitiveComponent& Component, FClearance& Kept);
		// Function for each slot that may be a neighbour of the slot's primitive (see KeepNeighbourhood).
		template <typename FunctionType>
		bool ForEachNeighbourSlot(int32 SlotIndex, FunctionType&& Function);
		// The slot's bit among the kept neighbours passing the filter (see PassesTheSameAcrossCellChange), or 0.
		static uint32 PassingBitOf(const FClearance& Kept, int32 SlotIndex);
		// The kept neighbours passing the filter outside Seen (a bit each) leave, unless one of them was found.
		bool LeaveThoseGone(int32 AskerIndex, FClearance& Kept, uint32 Seen);
		// A neighbour's bounds and shape tested against the asker's, lowering Clearance to the gap found.
		bool MeetsKeepingClearance(int32 SlotIndex, const UPrimitiveComponent& Component, bool bSettled, const FOverlapShape& Shape, const FBox& Bounds,
								   double& Clearance);
		// KeepsLastQuery's tests of the neighbours that passed the filter of the asker in that slot, those whose reach is
		// spent or that were placed again; they keep the reaches they find.
		bool TestPassingAgain(int32 AskerIndex, FClearance& Kept, const FOverlapShape& Shape, const FBox& Bounds);
		// Keeps the shape's place and how far it may move from there, the least reach of those neighbours.
		void KeepReach(FClearance& Kept, const FOverlapShape& Shape, double Reach);
		// The walk over the asker's kept neighbourhood of a round shape, keeping what later moves need (see FClearance).
		void QueryNeighboursKeepingClearance(FAsker& Asker, FClearance& Kept, UPrimitiveComponent* Component, const FOverlapShape& Shape,
											 const FBox& Bounds, TArray<UPrimitiveComponent*>& OutOverlaps);
		// A sphere's own ask keeps its centre and radius for the tests of others until its slot is placed again.
		void KeepSphere(int32 SlotIndex, const FOverlapShape& Shape);
		// What is read when nothing is kept for the slot's placement: reads the shape and keeps it where it may.
		const FOverlapShape& ReadShape(int32 SlotIndex, const UPrimitiveComponent& Component);
		// A reading of the placement clock for a slot being placed; never 0, which no kept shape matches.
		uint32 NextPlacement();
		// The clocks that a kept clearance holds while it stands (see ClearanceClocks).
		uint64 KeptClearanceClocks() const;
		// The slot's placement is Placed (see LatestPassingPlacement).
		void NotePlaced(int32 SlotIndex, uint32 Placed);
		// The placement clock wrapped.
		void RestartPlacementClock();
		// The slot's kept neighbourhood, kept anew when its cells have changed since; null for a slot outside the
		// cells (on the large list), whose ask needs a query of its own.
		FAsker* KeptAskerOf(int32 SlotIndex);
		uint32 NextStamp();
		void Collect(int32 SlotIndex, uint32 Stamp);
		void Emit(TArray<UPrimitiveComponent*>& OutPrimitives);
		int64 OrderOf(const AActor* Actor) const;

		std::vector<FSlot> Slots;
		// Side by side with Slots, index for index: what queries read of every slot they pass. Its size is Slots' and
		// its stride a cache line, so the checks of a slot number on every move read it.
		std::vector<FHotSlot> Hot;
		std::vector<FAsker> Askers;
		// Side by side with Slots: what the slot's last ask kept of its clearance (see KeepsLastQuery).
		std::vector<FClearance> Clearances;
		// Side by side with Slots: each kept neighbour's own reach (see TestPassingAgain).
		std::vector<FPassingReaches> PassingReaches;
		// Side by side with Slots: the shapes that overlap tests of others kept (see MeetsShapeOf).
		std::vector<FKeptShape> KeptShapes;
		// Side by side with Slots: what a sphere on the move found of itself when it last asked (see KeepSphere).
		std::vector<FKeptSphere> KeptSpheres;
		// A sphere's shape that tests of a kept sphere fill in: only its centre, radius and segment differ.
		std::unique_ptr<FOverlapShape> SphereOfKept;
		std::vector<int32> FreeSlots;
		std::vector<int32> Stale;
		std::vector<int32> Large;
		std::vector<FCandidate> Candidates;
		FCellMap* Cells = nullptr;
		// Looked up when a slot is made, never per query.
		std::unordered_map<const AActor*, int64> ActorOrders;
		int64 NextActorOrder = 0;
		int64 NextComponentOrder = 0;
		int32 NumLive = 0;
		int32 NumInCells = 0;
		uint32 Stamp = 0;
		// When a cell last gained or lost a slot, by a hash of the cell (cells sharing an entry only cost a
		// needless re-query), on a clock that every such change advances.
		std::vector<uint32> CellChangeTimes;
		uint32 ChangeClock = 0;
		// Advanced when the large list changes, and when the clock wraps: every kept neighbourhood is then stale.
		uint32 Generation = 0;
		// Advanced when a placed slot takes its actor's place in the list: kept clearances hold neighbours in that order.
		uint64 OrderChanges = 0;
		// Advanced by every placement of a slot: a kept shape names the placement it was read at.
		uint32 PlacementClock = 0;
		// At least the latest placement of every slot that a kept clearance has held passing (FSlot::bHeldPassing): while
		// it is no later than a clearance's last test, none of that clearance's neighbours passing the filter has been
		// placed since. Tower ranges stand still while walkers, which pass no other walker's filter, move.
		uint32 LatestPassingPlacement = 0;
		// Stale slots that asks for own overlaps have left stale, and the filter changes count when those asks last
		// sorted the stale slots: while no collision setting has changed since, these still generate no overlap
		// events, and the asks need not look at them again.
		std::vector<int32> DeferredStale;
		uint64 DeferredFilterChanges = 0;
	};
}
