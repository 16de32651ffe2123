#include "Headless/OverlapBroadPhase.h"

#include "Components/BoxComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/ShapeComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Actor.h"
#include "Headless/CollisionMath.h"
#include <algorithm>
#include <bit>
#include <cmath>
#include <new>
#include <type_traits>

namespace
{
	// A pawn's capsule (radius 34) covers one to four cells, a building tile a few; a cell holds a handful.
	constexpr double CellSize = 256.0;
	constexpr double InverseCellSize = 1.0 / CellSize;
	// A tower's range or the weapon's range area (radius up to about 900) still fits in cells; a primitive covering
	// more than this goes on the large list, which every query tests by bounds.
	constexpr int64 MaxCellsPerPrimitive = 64;
	// Cell coordinates are clamped here, so that packed keys never reach the empty marker.
	constexpr int64 CellLimit = int64(1) << 30;
	constexpr int64 EmptyKey = TNumericLimits<int64>::Min();
	constexpr int64 UnknownActorOrder = TNumericLimits<int64>::Max();
	// Traces are tested against bounds a hair larger than the shapes, so a grazing hit is never lost to rounding.
	constexpr double SegmentTolerance = 1.e-2;
	// Entries of the table of cell change times; a power of two, small enough to stay in the nearest cache.
	constexpr size_t NumCellChangeTimes = size_t(1) << 12;

	// The cell's floor taken by truncation and one step down for negative fractions: the library floor is a call
	// without SSE4.1, and every move and query asks for four of these. Clamping first keeps the truncation in range;
	// the limits are whole numbers, so the result is the clamped floor.
	int32 CellOf(double Coordinate)
	{
		if (Coordinate != Coordinate)
		{
			return 0;
		}
		const double Scaled = FMath::Clamp(Coordinate * InverseCellSize, double(-CellLimit), double(CellLimit));
		const int32 Truncated = int32(Scaled);
		return double(Truncated) > Scaled ? Truncated - 1 : Truncated;
	}

	// Whether bounds lie in exactly the cells from (MinX, MinY) to (MaxX, MaxY), for cells inside the clamping
	// limits, without taking the floors: a coordinate scaled to cells lies in [Cell, Cell + 1) exactly when CellOf
	// gives Cell (NaN lies in none). Every move asks it, so X and Y go through one pair of lanes.
	bool AreBoundsInCells(const FBox& Bounds, int32 MinX, int32 MinY, int32 MaxX, int32 MaxY)
	{
		using FLanePair = double __attribute__((vector_size(16)));
		const FLanePair MinScaled = FLanePair{Bounds.Min.X, Bounds.Min.Y} * InverseCellSize;
		const FLanePair MaxScaled = FLanePair{Bounds.Max.X, Bounds.Max.Y} * InverseCellSize;
		const FLanePair MinCell = {double(MinX), double(MinY)};
		const FLanePair MaxCell = {double(MaxX), double(MaxY)};
		const auto Inside = (MinCell <= MinScaled) & (MinScaled < MinCell + 1.0) & (MaxCell <= MaxScaled) & (MaxScaled < MaxCell + 1.0);
		return (Inside[0] & Inside[1]) != 0;
	}

	int64 CellKey(int32 X, int32 Y)
	{
		return (int64(X) << 32) | int64(uint32(Y));
	}

	// Both halves of the key (X and Y) must reach the low bits that pick the bucket.
	uint64 HashKey(int64 Key)
	{
		uint64 Hash = uint64(Key);
		Hash ^= Hash >> 33;
		Hash *= 0xFF51AFD7ED558CCDull;
		Hash ^= Hash >> 33;
		Hash *= 0xC4CEB9FE1A85EC53ull;
		Hash ^= Hash >> 33;
		return Hash;
	}

	// Every clock that may change what a kept clearance stands for without a placement: a collision setting, shape,
	// registration or destruction (the filter's verdicts), a garbage mark, a size (which may change without a
	// placement while an actor is still spawning), and the broad phase's own (see KeptClearanceClocks). All only
	// grow, so the sum stays exactly while each does.
	uint64 ClearanceClocks(uint64 BroadPhaseClocks)
	{
		return Headless::GOverlapFilterChanges + Headless::GGarbageMarkChanges + Headless::GOverlapShapeChanges + BroadPhaseClocks;
	}

	// FBox::Intersect of the bounds from Min to Max with the query's.
	bool BoundsMeet(const FVector& Min, const FVector& Max, const FBox& Query)
	{
		return !(Min.X > Query.Max.X || Query.Min.X > Max.X || Min.Y > Query.Max.Y || Query.Min.Y > Max.Y || Min.Z > Query.Max.Z || Query.Min.Z > Max.Z);
	}

	// How far the bounds from Min to Max lie from the query's along the axis that parts them most: a box moved less
	// than that still misses them. Not positive when they meet (an axis whose numbers do not compare parts nothing,
	// as in BoundsMeet).
	template <typename TCoordinate>
	double BoundsGap(const TCoordinate* Min, const TCoordinate* Max, const FBox& Query)
	{
		double Gap = -1.0;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			Gap = FMath::Max(Gap, FMath::Max(double(Min[Axis]) - Query.Max[Axis], Query.Min[Axis] - double(Max[Axis])));
		}
		return Gap;
	}

	// The entry of a cell in the table of change times: asked for every cell of every ask, so one multiply each.
	size_t ChangeTimeIndex(int32 X, int32 Y)
	{
		constexpr int32 IndexBits = 12;
		static_assert((size_t(1) << IndexBits) == NumCellChangeTimes, "the table's size is two to the index bits");
		return size_t((uint32(X) * 0x9E3779B1u + uint32(Y)) * 0x85EBCA77u >> (32 - IndexBits));
	}

	// The float next to a float, downwards or upwards: what std::nextafter gives towards an infinity, without the
	// library call. Floats of one sign step through their bit patterns in order, away from zero as the pattern
	// grows; from either zero the next is the smallest denormal of that side. Not for NaN.
	float FloatStep(float Value, bool bUp)
	{
		if (Value == 0.f)
		{
			return bUp ? std::bit_cast<float>(uint32(1)) : -std::bit_cast<float>(uint32(1));
		}
		const uint32 Bits = std::bit_cast<uint32>(Value);
		return std::bit_cast<float>((Value > 0.f) == bUp ? Bits + 1u : Bits - 1u);
	}

	// The nearest floats at or below and at or above a coordinate: bounds widened to these still hold the exact ones.
	// A rounding on the wrong side is one step off (an overflow to an infinity steps back to the largest float).
	float FloatBelow(double Value)
	{
		const float Rounded = float(Value);
		return double(Rounded) > Value ? FloatStep(Rounded, false) : Rounded;
	}

	float FloatAbove(double Value)
	{
		const float Rounded = float(Value);
		return double(Rounded) < Value ? FloatStep(Rounded, true) : Rounded;
	}

	template <typename TSlot>
	bool IsKept(const TSlot& Slot, const AActor* IgnoredOwner)
	{
		return !IgnoredOwner || Slot.Owner != IgnoredOwner;
	}

	bool SegmentMeetsBox(const FVector& Start, const FVector& Delta, const FVector& BoxMin, const FVector& BoxMax)
	{
		double EnterTime = 0.0;
		double ExitTime = 1.0;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			const double Min = BoxMin[Axis] - SegmentTolerance;
			const double Max = BoxMax[Axis] + SegmentTolerance;
			const double From = Start[Axis];
			const double Step = Delta[Axis];
			if (Step == 0.0)
			{
				if (From < Min || From > Max)
				{
					return false;
				}
				continue;
			}
			double Near = (Min - From) / Step;
			double Far = (Max - From) / Step;
			if (Near > Far)
			{
				std::swap(Near, Far);
			}
			EnterTime = FMath::Max(EnterTime, Near);
			ExitTime = FMath::Min(ExitTime, Far);
			if (EnterTime > ExitTime)
			{
				return false;
			}
		}
		return true;
	}

	// SegmentMeetsBox for a segment along Z alone, as a cursor ray straight down is: the same tests in the same
	// order, without the steps for the axes it does not cross.
	bool SegmentAlongZMeetsBox(const FVector& Start, double StepZ, const FVector& BoxMin, const FVector& BoxMax)
	{
		if (Start.X < BoxMin.X - SegmentTolerance || Start.X > BoxMax.X + SegmentTolerance || Start.Y < BoxMin.Y - SegmentTolerance ||
			Start.Y > BoxMax.Y + SegmentTolerance)
		{
			return false;
		}
		double Near = (BoxMin.Z - SegmentTolerance - Start.Z) / StepZ;
		double Far = (BoxMax.Z + SegmentTolerance - Start.Z) / StepZ;
		if (Near > Far)
		{
			std::swap(Near, Far);
		}
		return !(FMath::Max(0.0, Near) > FMath::Min(1.0, Far));
	}
}

namespace Headless
{
	// What a query reads of every primitive in the cells it walks, on one cache line: the exact bounds, the owner
	// and the mark of the last query that collected it. The rest of the slot is read for hits only.
	struct alignas(64) FOverlapBroadPhase::FHotSlot
	{
		FVector Min = FVector(TNumericLimits<double>::Max());
		FVector Max = FVector(TNumericLimits<double>::Lowest());
		const AActor* Owner = nullptr;
		uint32 Stamp = 0;
		// The placement clock's reading when the slot was last placed (see FKeptShape).
		uint32 Placed = 0;

		bool Intersects(const FBox& Query) const { return BoundsMeet(Min, Max, Query); }
	};

	// A slot that has never moved keeps its bounds in the list, widened to floats so that a neighbourhood of a dozen
	// fits in a few cache lines: scenery around a walker is most of what its cells hold, and most of it is far
	// enough that the widened bounds miss. Whatever they do not rule out is tested exactly on the slot's hot line.
	struct FOverlapBroadPhase::FNeighbour
	{
		UPrimitiveComponent* Component;
		float Min[3];
		float Max[3];
		int32 SlotIndex;
		bool bSettled;
		// What the asker's filter (collision settings of both, the neighbour's actor) decided of it, while the
		// asker's verdicts are current (see FAsker).
		bool bDecided;
		bool bPasses;

		bool MayMeet(const FBox& Query) const
		{
			return !(double(Min[0]) > Query.Max.X || Query.Min.X > double(Max[0]) || double(Min[1]) > Query.Max.Y || Query.Min.Y > double(Max[1]) ||
					 double(Min[2]) > Query.Max.Z || Query.Min.Z > double(Max[2]));
		}
	};

	struct FOverlapBroadPhase::FSlot
	{
		enum class EPlace : uint8
		{
			None,
			Cells,
			Large,
		};

		// What every query that collects it reads first, together.
		UPrimitiveComponent* Component = nullptr;
		int64 ActorOrder = UnknownActorOrder;
		int64 ComponentOrder = 0;
		int32 MinX = 0;
		int32 MinY = 0;
		int32 MaxX = -1;
		int32 MaxY = -1;
		int32 LargeIndex = INDEX_NONE;
		EPlace Place = EPlace::None;
		bool bStale = false;
		// Its bounds have changed since it was first placed. Until then lists copy its bounds. The bounds themselves
		// are on its hot line.
		bool bMoved = false;
		// A slot in at most four cells (a walker's capsule) keeps their entries in the table of cell change times,
		// so that the test on each of its moves whether its cells changed reads four entries without hashing.
		bool bFewCells = false;
		uint16 CellChangeEntries[4] = {};
		// Some kept clearance has held it among the neighbours passing its asker's filter (see LatestPassingPlacement).
		// Never cleared, not even when the slot is made anew: a clearance that still names it must see its placements.
		bool bHeldPassing = false;
		// Its primitive is a sphere, whose own asks keep its shape (see KeepSphere): asked once, as a component's class
		// never changes.
		bool bSphere = false;

		void SetCells(int32 InMinX, int32 InMinY, int32 InMaxX, int32 InMaxY)
		{
			MinX = InMinX;
			MinY = InMinY;
			MaxX = InMaxX;
			MaxY = InMaxY;
			bFewCells = MaxX >= MinX && MaxY >= MinY && int64(MaxX) - int64(MinX) <= 1 && int64(MaxY) - int64(MinY) <= 1;
			if (bFewCells)
			{
				// A single column or row repeats its cells: the latest of the four is still the latest of its own.
				CellChangeEntries[0] = uint16(ChangeTimeIndex(MinX, MinY));
				CellChangeEntries[1] = uint16(ChangeTimeIndex(MinX, MaxY));
				CellChangeEntries[2] = uint16(ChangeTimeIndex(MaxX, MinY));
				CellChangeEntries[3] = uint16(ChangeTimeIndex(MaxX, MaxY));
			}
		}
	};
	static_assert(NumCellChangeTimes <= size_t(TNumericLimits<uint16>::Max()) + 1, "a kept entry of the change table fits 16 bits");

	// Side by side with Slots, index for index: what the slot's own asks for its overlaps keep, read by those only.
	struct FOverlapBroadPhase::FAsker
	{
		// What its last ask found in its cells, and when (on the cell change clock).
		std::vector<FNeighbour> Neighbours;
		uint32 NeighboursTime = 0;
		uint32 NeighboursGeneration = 0;
		bool bHasNeighbours = false;
		// The clocks its neighbours' verdicts were decided on: a collision setting, shape, registration or
		// destruction anywhere (not a pair beginning or ending), or an object marked as garbage, undecides them all.
		uint64 VerdictFilterChanges = 0;
		uint64 VerdictGarbageMarks = 0;

		void KeepVerdictsCurrent()
		{
			if (VerdictFilterChanges == GOverlapFilterChanges && VerdictGarbageMarks == GGarbageMarkChanges)
			{
				return;
			}
			for (FNeighbour& Neighbour : Neighbours)
			{
				Neighbour.bDecided = false;
			}
			VerdictFilterChanges = GOverlapFilterChanges;
			VerdictGarbageMarks = GGarbageMarkChanges;
		}

		// Fresh, keeping the memory of the neighbour list.
		void Reset()
		{
			std::vector<FNeighbour> Kept = std::move(Neighbours);
			*this = FAsker();
			Neighbours = std::move(Kept);
			Neighbours.clear();
		}
	};

	// Side by side with Slots, on two cache lines of its own (the second read only for more than two neighbours
	// passing the filter): what the slot's last ask through its kept neighbourhood found, for the moves that follow
	// (see KeepsLastQuery), all that those moves read here. Every neighbour's verdict of the filter was decided
	// then; only those that passed it can be found. A walker's cells lie in the bounds of several tower ranges.
	struct alignas(64) FOverlapBroadPhase::FClearance
	{
		static constexpr int32 MaxPassing = 18;

		// The shape's centre at the last test, and the square of how far the shape may move from there before a
		// test of those few could answer otherwise (negative for not at all).
		FVector Center = FVector::ZeroVector;
		double ReachSquared = -1.0;
		// The sum of the clocks that may change an answer without a placement, when the ask was made (see
		// ClearanceClocks).
		uint64 Clocks = 0;
		// The placement clock's reading at the last test, which no neighbour passing the filter may have passed.
		uint32 Placement = 0;
		// The time of the neighbourhood the ask was made in: its cells must not have changed since.
		uint32 CellTime = 0;
		// How many neighbours passed the filter, INDEX_NONE for nothing kept (a neighbourhood with more than a
		// few keeps nothing); which of them were found, a bit each; their slots, in the list's order.
		uint32 Found = 0;
		int8 NumPassing = INDEX_NONE;
		int32 Passing[MaxPassing] = {};
	};

	// Side by side with Slots, read only when a kept clearance is tested again: how far the shape may move from the
	// clearance's centre before each neighbour passing the filter could answer otherwise (see TestPassingAgain),
	// rounded down. A walker's clearance is mostly bound by one neighbour's surface at a time: the others need no
	// test until their own reach is spent.
	struct FOverlapBroadPhase::FPassingReaches
	{
		float Reach[FClearance::MaxPassing] = {};
	};

	// A primitive's overlap shape as the tests of others last read it. A sphere's or a box's shape follows from its
	// transform and its own radius or extent: a transform change marks it stale, so the slot is placed again before
	// any test reads it, and a size change advances the shape changes (see Headless::GOverlapShapeChanges). A tower's
	// range then gives every walker inside it the shape it read once, instead of building it for every test.
	struct FOverlapBroadPhase::FKeptShape
	{
		FOverlapShape Shape;
		uint64 ShapeChanges = 0;
		// The slot's placement it was read at; 0 for none.
		uint32 Placed = 0;
		// Whether the primitive last read here has a shape that may be kept: decided once per primitive.
		bool bKeepable = false;
		const UPrimitiveComponent* Component = nullptr;
	};
	static_assert(std::is_trivially_destructible_v<FOverlapShape>, "kept shapes are built over the last one in place");

	// A sphere's shape as its own last ask for its overlaps built it: its centre and radius (and the segment that
	// makes it a sphere) are all that differ from any other sphere's. A bag of a bobbing pile moves every frame and
	// is tested by every other bag of the pile in between, so the others read these few numbers instead of building
	// its whole shape for every test. Good for the placement it was kept at while no primitive's size has changed.
	struct FOverlapBroadPhase::FKeptSphere
	{
		FVector Center = FVector::ZeroVector;
		float Radius = 0.f;
		float SegmentHalfLength = 0.f;
		uint64 ShapeChanges = 0;
		// 0 for none.
		uint32 Placed = 0;
	};

	struct FOverlapBroadPhase::FCandidate
	{
		int64 ActorOrder;
		int64 ComponentOrder;
		UPrimitiveComponent* Component;
		int32 SlotIndex;

		bool operator<(const FCandidate& Other) const
		{
			return ActorOrder != Other.ActorOrder ? ActorOrder < Other.ActorOrder : ComponentOrder < Other.ComponentOrder;
		}
	};

	// One cell's slots in no particular order (queries sort what they find): the first few inside the cell's
	// bucket, the rest on the heap.
	class FCellList
	{
	public:
		bool IsEmpty() const { return Num == 0; }
		bool HasOverflowMemory() const { return Overflow.capacity() > 0; }
		bool NeedsOverflow() const { return Num >= InlineCount; }

		void Add(int32 SlotIndex)
		{
			if (Num < InlineCount)
			{
				Inline[Num] = SlotIndex;
			}
			else
			{
				Overflow.push_back(SlotIndex);
			}
			++Num;
		}

		// The last item takes the place of the removed one.
		void Remove(int32 SlotIndex)
		{
			for (int32 Index = 0; Index < Num; ++Index)
			{
				if (At(Index) == SlotIndex)
				{
					At(Index) = At(Num - 1);
					if (Num > InlineCount)
					{
						Overflow.pop_back();
					}
					--Num;
					return;
				}
			}
		}

		// The heap part's memory, handed from an emptied cell to one that grows past its inline items.
		std::vector<int32> TakeOverflow() { return std::move(Overflow); }
		void GiveOverflow(std::vector<int32>&& Memory)
		{
			Overflow = std::move(Memory);
			Overflow.clear();
		}

		template <typename FunctionType>
		void ForEach(FunctionType&& Function) const
		{
			const int32 NumInline = FMath::Min(Num, InlineCount);
			for (int32 Index = 0; Index < NumInline; ++Index)
			{
				Function(Inline[Index]);
			}
			for (int32 Index = InlineCount; Index < Num; ++Index)
			{
				Function(Overflow[size_t(Index - InlineCount)]);
			}
		}

	private:
		static constexpr int32 InlineCount = 5;

		int32& At(int32 Index) { return Index < InlineCount ? Inline[Index] : Overflow[size_t(Index - InlineCount)]; }

		int32 Num = 0;
		int32 Inline[InlineCount] = {};
		std::vector<int32> Overflow;
	};

	// Open addressing over packed cell keys, each bucket holding its cell's slot list, so that a lookup of a cell
	// with a few slots reads one cache line. A cell that empties leaves the map at once (backward-shift deletion,
	// so no tombstones pile up): walkers cross new ground forever, and the map must stay the size of what is in it.
	// The heap memory of emptied crowded cells is kept on a short spare list for the next cell that crowds.
	class FOverlapBroadPhase::FCellMap
	{
	public:
		FCellMap() { Rehash(MinCapacity); }

		FCellList* Find(int64 Key)
		{
			const size_t Index = IndexOf(Key);
			return Index != NotFound ? &Buckets[Index].List : nullptr;
		}

		void Add(int64 Key, int32 SlotIndex)
		{
			FCellList& List = FindOrAdd(Key);
			if (List.NeedsOverflow() && !List.HasOverflowMemory() && !SpareOverflows.empty())
			{
				List.GiveOverflow(std::move(SpareOverflows.back()));
				SpareOverflows.pop_back();
			}
			List.Add(SlotIndex);
		}

		void Remove(int64 Key, int32 SlotIndex)
		{
			const size_t Index = IndexOf(Key);
			if (Index == NotFound)
			{
				return;
			}
			FCellList& List = Buckets[Index].List;
			List.Remove(SlotIndex);
			if (List.IsEmpty())
			{
				Erase(Index);
			}
		}

	private:
		struct alignas(64) FBucket
		{
			int64 Key = EmptyKey;
			FCellList List;
		};

		static constexpr size_t MinCapacity = 1024;
		static constexpr size_t NotFound = ~size_t(0);
		static constexpr size_t MaxSpareOverflows = 64;

		size_t HomeOf(int64 Key) const { return HashKey(Key) & Mask; }

		size_t IndexOf(int64 Key) const
		{
			for (size_t Index = HomeOf(Key);; Index = (Index + 1) & Mask)
			{
				const int64 Found = Buckets[Index].Key;
				if (Found == Key)
				{
					return Index;
				}
				if (Found == EmptyKey)
				{
					return NotFound;
				}
			}
		}

		FCellList& FindOrAdd(int64 Key)
		{
			const size_t Existing = IndexOf(Key);
			if (Existing != NotFound)
			{
				return Buckets[Existing].List;
			}
			if ((Count + 1) * 2 > Buckets.size())
			{
				Rehash(Buckets.size() * 2);
			}
			++Count;
			FBucket& Bucket = Buckets[FreeIndexFor(Key)];
			Bucket.Key = Key;
			return Bucket.List;
		}

		// Later buckets of the probe run move back into the hole when their home does not lie between the hole
		// and them, so every key stays reachable from its home without a gap.
		void Erase(size_t Hole)
		{
			if (Buckets[Hole].List.HasOverflowMemory() && SpareOverflows.size() < MaxSpareOverflows)
			{
				SpareOverflows.push_back(Buckets[Hole].List.TakeOverflow());
			}
			for (size_t Next = (Hole + 1) & Mask; Buckets[Next].Key != EmptyKey; Next = (Next + 1) & Mask)
			{
				const size_t Home = HomeOf(Buckets[Next].Key);
				const bool bHomeInRun = Hole <= Next ? (Hole < Home && Home <= Next) : (Hole < Home || Home <= Next);
				if (!bHomeInRun)
				{
					Buckets[Hole] = std::move(Buckets[Next]);
					Hole = Next;
				}
			}
			Buckets[Hole] = FBucket();
			--Count;
		}

		size_t FreeIndexFor(int64 Key) const
		{
			size_t Index = HomeOf(Key);
			while (Buckets[Index].Key != EmptyKey)
			{
				Index = (Index + 1) & Mask;
			}
			return Index;
		}

		void Rehash(size_t NewCapacity)
		{
			std::vector<FBucket> OldBuckets = std::move(Buckets);
			Buckets.clear();
			Buckets.resize(NewCapacity);
			Mask = NewCapacity - 1;
			for (FBucket& Old : OldBuckets)
			{
				if (Old.Key != EmptyKey)
				{
					FBucket& New = Buckets[FreeIndexFor(Old.Key)];
					New.Key = Old.Key;
					New.List = std::move(Old.List);
				}
			}
		}

		std::vector<FBucket> Buckets;
		std::vector<std::vector<int32>> SpareOverflows;
		size_t Count = 0;
		size_t Mask = 0;
	};

	FOverlapBroadPhase::FOverlapBroadPhase()
		: SphereOfKept(new FOverlapShape(FOverlapShape::MakeSphere(FVector::ZeroVector, 0.f)))
		, Cells(new FCellMap())
		, CellChangeTimes(NumCellChangeTimes, 0)
	{
	}

	// Primitives may be gone already; their slot numbers are checked against the slot's primitive wherever used.
	FOverlapBroadPhase::~FOverlapBroadPhase()
	{
		delete Cells;
	}

	int64 FOverlapBroadPhase::OrderOf(const AActor* Actor) const
	{
		const auto Found = ActorOrders.find(Actor);
		return Found != ActorOrders.end() ? Found->second : UnknownActorOrder;
	}

	void FOverlapBroadPhase::NoteActorAdded(const AActor* Actor)
	{
		const int64 Order = NextActorOrder++;
		ActorOrders[Actor] = Order;
		// Components register before their actor joins the list: they learn its place now.
		for (UActorComponent* Component : Actor->GetComponents())
		{
			UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
			const int32 SlotIndex = Primitive ? Primitive->BroadPhaseSlot : INDEX_NONE;
			if (SlotIndex != INDEX_NONE && size_t(SlotIndex) < Slots.size() && Slots[size_t(SlotIndex)].Component == Primitive)
			{
				FSlot& Slot = Slots[size_t(SlotIndex)];
				Slot.ActorOrder = Order;
				// Kept neighbour lists hold the list's order: those that may hold this slot are stale now, and so is
				// every kept clearance, whose neighbours passing the filter are in that order too.
				if (Slot.Place != FSlot::EPlace::None)
				{
					NoteSlotChanged(SlotIndex);
					++OrderChanges;
				}
			}
		}
	}

	void FOverlapBroadPhase::NoteActorRemoved(const AActor* Actor)
	{
		ActorOrders.erase(Actor);
	}

	// Asked on every move: the slot that is there already, found without a call.
	inline int32 FOverlapBroadPhase::SlotOf(UPrimitiveComponent* Component)
	{
		const int32 Existing = Component->BroadPhaseSlot;
		if (Existing != INDEX_NONE && size_t(Existing) < Hot.size() && Slots[size_t(Existing)].Component == Component)
		{
			return Existing;
		}
		return MakeSlot(Component);
	}

	int32 FOverlapBroadPhase::MakeSlot(UPrimitiveComponent* Component)
	{
		int32 SlotIndex = INDEX_NONE;
		if (!FreeSlots.empty())
		{
			SlotIndex = FreeSlots.back();
			FreeSlots.pop_back();
		}
		else
		{
			SlotIndex = int32(Slots.size());
			Slots.emplace_back();
			Hot.emplace_back();
			Askers.emplace_back();
			Clearances.emplace_back();
			PassingReaches.emplace_back();
			KeptShapes.emplace_back();
			KeptSpheres.emplace_back();
		}
		KeptSpheres[size_t(SlotIndex)].Placed = 0;
		FSlot& Slot = Slots[size_t(SlotIndex)];
		const bool bHeldPassing = Slot.bHeldPassing;
		Slot = FSlot();
		Slot.bHeldPassing = bHeldPassing;
		Slot.bSphere = Component->IsA<USphereComponent>();
		Askers[size_t(SlotIndex)].Reset();
		Clearances[size_t(SlotIndex)].NumPassing = INDEX_NONE;
		Hot[size_t(SlotIndex)] = FHotSlot();
		Hot[size_t(SlotIndex)].Owner = Component->GetOwner();
		Slot.Component = Component;
		Slot.ComponentOrder = ++NextComponentOrder;
		Slot.ActorOrder = OrderOf(Component->GetOwner());
		Component->BroadPhaseSlot = SlotIndex;
		++NumLive;
		return SlotIndex;
	}

	void FOverlapBroadPhase::MarkStale(UPrimitiveComponent* Component)
	{
		// Every move of every primitive comes here: the slot it has already is the whole of the common case, and
		// the rest are calls of their own.
		const int32 Existing = Component->BroadPhaseSlot;
		if (Existing == INDEX_NONE || size_t(Existing) >= Hot.size() || Slots[size_t(Existing)].Component != Component)
		{
			return MarkStaleInNewSlot(Component);
		}
		Component->bOverlapBoundsStale = true;
		FSlot& Slot = Slots[size_t(Existing)];
		if (Slot.bStale)
		{
			return;
		}
		Slot.bStale = true;
		if (Stale.size() == Stale.capacity())
		{
			return GrowStale(Existing);
		}
		Stale.push_back(Existing);
	}

	void FOverlapBroadPhase::MarkStaleInNewSlot(UPrimitiveComponent* Component)
	{
		const int32 SlotIndex = MakeSlot(Component);
		Component->bOverlapBoundsStale = true;
		FSlot& Slot = Slots[size_t(SlotIndex)];
		if (!Slot.bStale)
		{
			Slot.bStale = true;
			Stale.push_back(SlotIndex);
		}
	}

	void FOverlapBroadPhase::GrowStale(int32 SlotIndex)
	{
		Stale.push_back(SlotIndex);
	}

	void FOverlapBroadPhase::Remove(UPrimitiveComponent* Component)
	{
		const int32 SlotIndex = Component->BroadPhaseSlot;
		if (SlotIndex == INDEX_NONE || size_t(SlotIndex) >= Slots.size() || Slots[size_t(SlotIndex)].Component != Component)
		{
			return;
		}
		Unbucket(SlotIndex);
		// A stale entry for this slot stays in the stale list and is skipped there.
		Slots[size_t(SlotIndex)] = FSlot();
		Askers[size_t(SlotIndex)].Reset();
		Clearances[size_t(SlotIndex)].NumPassing = INDEX_NONE;
		Hot[size_t(SlotIndex)] = FHotSlot();
		Component->BroadPhaseSlot = INDEX_NONE;
		Component->bOverlapBoundsStale = false;
		FreeSlots.push_back(SlotIndex);
		--NumLive;
	}

	void FOverlapBroadPhase::AddToCell(int64 Key, int32 SlotIndex)
	{
		Cells->Add(Key, SlotIndex);
		NoteCellChanged(Key);
	}

	void FOverlapBroadPhase::RemoveFromCell(int64 Key, int32 SlotIndex)
	{
		Cells->Remove(Key, SlotIndex);
		NoteCellChanged(Key);
	}

	void FOverlapBroadPhase::NoteCellChanged(int64 Key)
	{
		if (++ChangeClock == 0)
		{
			std::fill(CellChangeTimes.begin(), CellChangeTimes.end(), 0u);
			ChangeClock = 1;
			++Generation;
		}
		CellChangeTimes[ChangeTimeIndex(int32(Key >> 32), int32(uint32(Key)))] = ChangeClock;
	}

	void FOverlapBroadPhase::NoteLargeChanged()
	{
		++Generation;
	}

	void FOverlapBroadPhase::NoteSlotChanged(int32 SlotIndex)
	{
		const FSlot& Slot = Slots[size_t(SlotIndex)];
		if (Slot.Place == FSlot::EPlace::Large)
		{
			NoteLargeChanged();
			return;
		}
		for (int32 X = Slot.MinX; X <= Slot.MaxX; ++X)
		{
			for (int32 Y = Slot.MinY; Y <= Slot.MaxY; ++Y)
			{
				NoteCellChanged(CellKey(X, Y));
			}
		}
	}

	void FOverlapBroadPhase::Unbucket(int32 SlotIndex)
	{
		FSlot& Slot = Slots[size_t(SlotIndex)];
		if (Slot.Place == FSlot::EPlace::Large)
		{
			const int32 Moved = Large.back();
			Large[size_t(Slot.LargeIndex)] = Moved;
			Slots[size_t(Moved)].LargeIndex = Slot.LargeIndex;
			Large.pop_back();
			Slot.LargeIndex = INDEX_NONE;
			NoteLargeChanged();
		}
		else if (Slot.Place == FSlot::EPlace::Cells)
		{
			for (int32 X = Slot.MinX; X <= Slot.MaxX; ++X)
			{
				for (int32 Y = Slot.MinY; Y <= Slot.MaxY; ++Y)
				{
					RemoveFromCell(CellKey(X, Y), SlotIndex);
				}
			}
			--NumInCells;
		}
		Slot.Place = FSlot::EPlace::None;
	}

	void FOverlapBroadPhase::Bucket(int32 SlotIndex)
	{
		FSlot& Slot = Slots[size_t(SlotIndex)];
		if (int64(Slot.MaxX - Slot.MinX + 1) * int64(Slot.MaxY - Slot.MinY + 1) > MaxCellsPerPrimitive)
		{
			Slot.Place = FSlot::EPlace::Large;
			Slot.LargeIndex = int32(Large.size());
			Large.push_back(SlotIndex);
			NoteLargeChanged();
			return;
		}
		Slot.Place = FSlot::EPlace::Cells;
		for (int32 X = Slot.MinX; X <= Slot.MaxX; ++X)
		{
			for (int32 Y = Slot.MinY; Y <= Slot.MaxY; ++Y)
			{
				AddToCell(CellKey(X, Y), SlotIndex);
			}
		}
		++NumInCells;
	}

	// Every move places its slot: the clock's wrap is left to a call of its own.
	inline uint32 FOverlapBroadPhase::NextPlacement()
	{
		if (++PlacementClock == 0)
		{
			RestartPlacementClock();
		}
		return PlacementClock;
	}

	void FOverlapBroadPhase::RefreshSlot(int32 SlotIndex)
	{
		FSlot& Slot = Slots[size_t(SlotIndex)];
		UPrimitiveComponent* Component = Slot.Component;
		Component->bOverlapBoundsStale = false;
		if (!Component->IsRegistered() || Component->IsBeingDestroyed())
		{
			Unbucket(SlotIndex);
			return;
		}
		const FBox Bounds = Component->GetOverlapBounds();
		// Without geometry, moves cannot give it a shape: until its geometry changes, it need not be re-read.
		Component->bKnownWithoutShape = !Bounds.IsValid;
		// Placed anew: what was kept of its shape is stale.
		NotePlaced(SlotIndex, NextPlacement());
		PlaceSlot(SlotIndex, Bounds);
	}

	// The clocks a kept clearance is kept at and asked against: both sides must sum the same ones, the broad phase's
	// generation and its changes of a slot's order among them.
	inline uint64 FOverlapBroadPhase::KeptClearanceClocks() const
	{
		return ClearanceClocks(uint64(Generation) + OrderChanges);
	}

	inline void FOverlapBroadPhase::NotePlaced(int32 SlotIndex, uint32 Placed)
	{
		Hot[size_t(SlotIndex)].Placed = Placed;
		if (Slots[size_t(SlotIndex)].bHeldPassing)
		{
			LatestPassingPlacement = Placed;
		}
	}

	// Most moves of a slot that has moved before stay within its cells: only the bounds on its hot line change.
	inline void FOverlapBroadPhase::PlaceSlot(int32 SlotIndex, const FBox& Bounds)
	{
		const FSlot& Slot = Slots[size_t(SlotIndex)];
		if (Bounds.IsValid && Slot.bMoved && Slot.Place != FSlot::EPlace::None && AreBoundsInCells(Bounds, Slot.MinX, Slot.MinY, Slot.MaxX, Slot.MaxY))
		{
			FHotSlot& HotSlot = Hot[size_t(SlotIndex)];
			HotSlot.Min = Bounds.Min;
			HotSlot.Max = Bounds.Max;
			return;
		}
		PlaceSlotAnew(SlotIndex, Bounds);
	}

	void FOverlapBroadPhase::PlaceSlotAnew(int32 SlotIndex, const FBox& Bounds)
	{
		if (!Bounds.IsValid)
		{
			Unbucket(SlotIndex);
			return;
		}
		FSlot& Slot = Slots[size_t(SlotIndex)];
		FHotSlot& HotSlot = Hot[size_t(SlotIndex)];
		if (!Slot.bMoved && Slot.Place != FSlot::EPlace::None && !(HotSlot.Min == Bounds.Min && HotSlot.Max == Bounds.Max))
		{
			// Lists that copied its bounds are stale now.
			Slot.bMoved = true;
			NoteSlotChanged(SlotIndex);
		}
		HotSlot.Min = Bounds.Min;
		HotSlot.Max = Bounds.Max;
		// Most moves stay within the same cells: only the bounds change.
		if (Slot.Place != FSlot::EPlace::None && AreBoundsInCells(Bounds, Slot.MinX, Slot.MinY, Slot.MaxX, Slot.MaxY))
		{
			return;
		}
		const int32 MinX = CellOf(Bounds.Min.X);
		const int32 MinY = CellOf(Bounds.Min.Y);
		const int32 MaxX = CellOf(Bounds.Max.X);
		const int32 MaxY = CellOf(Bounds.Max.Y);
		const bool bSameCells = MinX == Slot.MinX && MinY == Slot.MinY && MaxX == Slot.MaxX && MaxY == Slot.MaxY;
		if (bSameCells && Slot.Place != FSlot::EPlace::None)
		{
			return;
		}
		if (Slot.Place == FSlot::EPlace::Cells && int64(MaxX - MinX + 1) * int64(MaxY - MinY + 1) <= MaxCellsPerPrimitive)
		{
			MoveCells(SlotIndex, MinX, MinY, MaxX, MaxY);
			return;
		}
		Unbucket(SlotIndex);
		Slot.SetCells(MinX, MinY, MaxX, MaxY);
		Bucket(SlotIndex);
	}

	// Only the cells it leaves and the cells it enters change, and only those it enters count as changed: a kept
	// neighbour list that still holds a slot which has left its cells finds the same, as every slot on it is tested
	// by its current bounds. A slot entering a cell may meet whoever is there, so their lists are stale.
	void FOverlapBroadPhase::MoveCells(int32 SlotIndex, int32 MinX, int32 MinY, int32 MaxX, int32 MaxY)
	{
		FSlot& Slot = Slots[size_t(SlotIndex)];
		for (int32 X = Slot.MinX; X <= Slot.MaxX; ++X)
		{
			for (int32 Y = Slot.MinY; Y <= Slot.MaxY; ++Y)
			{
				if (X < MinX || X > MaxX || Y < MinY || Y > MaxY)
				{
					Cells->Remove(CellKey(X, Y), SlotIndex);
				}
			}
		}
		for (int32 X = MinX; X <= MaxX; ++X)
		{
			for (int32 Y = MinY; Y <= MaxY; ++Y)
			{
				if (X < Slot.MinX || X > Slot.MaxX || Y < Slot.MinY || Y > Slot.MaxY)
				{
					AddToCell(CellKey(X, Y), SlotIndex);
				}
			}
		}
		Slot.SetCells(MinX, MinY, MaxX, MaxY);
	}

	// A stale entry for this slot stays in its list and is skipped there, unless it is the last one of the stale list
	// (its move has just marked it): then it leaves, and the next query finds the list as it was before the move. A
	// slot left stale by asks for own overlaps waits on the other list, which may leave this one empty.
	inline void FOverlapBroadPhase::MarkFresh(int32 SlotIndex, UPrimitiveComponent& Component, bool bWithoutShape)
	{
		FSlot& Slot = Slots[size_t(SlotIndex)];
		if (Slot.bStale && !Stale.empty() && Stale.back() == SlotIndex)
		{
			Stale.pop_back();
		}
		Slot.bStale = false;
		Component.bOverlapBoundsStale = false;
		Component.bKnownWithoutShape = bWithoutShape;
	}

	// Every move of a primitive with a shape comes here, through PlaceOwnShape: inline there.
	inline uint32 FOverlapBroadPhase::UpdateBounds(UPrimitiveComponent* Component, const FBox& Bounds)
	{
		const int32 SlotIndex = SlotOf(Component);
		MarkFresh(SlotIndex, *Component, !Bounds.IsValid);
		// Placed anew: what was kept of its shape is stale.
		const uint32 Placed = NextPlacement();
		NotePlaced(SlotIndex, Placed);
		PlaceSlot(SlotIndex, Bounds);
		return Placed;
	}

	inline void FOverlapBroadPhase::Refresh()
	{
		if (!Stale.empty() || !DeferredStale.empty())
		{
			RefreshStale();
		}
	}

	void FOverlapBroadPhase::RefreshStale()
	{
		for (const std::vector<int32>* List : {&DeferredStale, &Stale})
		{
			for (const int32 SlotIndex : *List)
			{
				FSlot& Slot = Slots[size_t(SlotIndex)];
				if (Slot.Component && Slot.bStale)
				{
					Slot.bStale = false;
					RefreshSlot(SlotIndex);
				}
			}
		}
		Stale.clear();
		DeferredStale.clear();
	}

	inline void FOverlapBroadPhase::RefreshForOwnOverlaps()
	{
		if (!Stale.empty() || DeferredFilterChanges != GOverlapFilterChanges)
		{
			RefreshStaleForOwnOverlaps();
		}
	}

	// The filter of an ask for own overlaps turns away every primitive that generates no overlap events, before
	// its bounds or shape are looked at; only its setter changes that, and it advances the filter changes. A
	// reading also tells the primitive whether it is known to be without a shape, which its moves heed only while
	// it has no collision geometry: a shape component always reads a shape, so it is left stale with or without
	// geometry, and any other primitive only while it has some.
	void FOverlapBroadPhase::RefreshStaleForOwnOverlaps()
	{
		if (DeferredFilterChanges != GOverlapFilterChanges)
		{
			// Sorted anew, in the order they were marked.
			DeferredStale.insert(DeferredStale.end(), Stale.begin(), Stale.end());
			std::swap(Stale, DeferredStale);
			DeferredStale.clear();
			DeferredFilterChanges = GOverlapFilterChanges;
		}
		for (const int32 SlotIndex : Stale)
		{
			FSlot& Slot = Slots[size_t(SlotIndex)];
			if (!Slot.Component || !Slot.bStale)
			{
				continue;
			}
			const UPrimitiveComponent& Component = *Slot.Component;
			if (!Component.GetGenerateOverlapEvents() && (Component.IsA<UShapeComponent>() || !Component.HasNoCollisionGeometry()))
			{
				DeferredStale.push_back(SlotIndex);
				continue;
			}
			Slot.bStale = false;
			RefreshSlot(SlotIndex);
		}
		Stale.clear();
	}

	uint32 FOverlapBroadPhase::NextStamp()
	{
		if (++Stamp == 0)
		{
			for (FHotSlot& Slot : Hot)
			{
				Slot.Stamp = 0;
			}
			Stamp = 1;
		}
		Candidates.clear();
		return Stamp;
	}

	void FOverlapBroadPhase::Collect(int32 SlotIndex, uint32 QueryStamp)
	{
		const FSlot& Slot = Slots[size_t(SlotIndex)];
		Hot[size_t(SlotIndex)].Stamp = QueryStamp;
		Candidates.push_back(FCandidate{Slot.ActorOrder, Slot.ComponentOrder, Slot.Component, SlotIndex});
	}

	void FOverlapBroadPhase::Emit(TArray<UPrimitiveComponent*>& OutPrimitives)
	{
		std::sort(Candidates.begin(), Candidates.end());
		for (const FCandidate& Candidate : Candidates)
		{
			OutPrimitives.Add(Candidate.Component);
		}
		Candidates.clear();
	}

	void FOverlapBroadPhase::Query(const FBox& Bounds, TArray<UPrimitiveComponent*>& OutPrimitives, const AActor* IgnoredOwner)
	{
		Refresh();
		QueryRefreshed(Bounds, OutPrimitives, IgnoredOwner);
	}

	void FOverlapBroadPhase::QueryRefreshed(const FBox& Bounds, TArray<UPrimitiveComponent*>& OutPrimitives, const AActor* IgnoredOwner)
	{
		if (!Bounds.IsValid)
		{
			return;
		}
		const uint32 QueryStamp = NextStamp();
		for (const int32 SlotIndex : Large)
		{
			const FHotSlot& HotSlot = Hot[size_t(SlotIndex)];
			if (IsKept(HotSlot, IgnoredOwner) && HotSlot.Intersects(Bounds))
			{
				Collect(SlotIndex, QueryStamp);
			}
		}
		const int32 MinX = CellOf(Bounds.Min.X);
		const int32 MinY = CellOf(Bounds.Min.Y);
		const int32 MaxX = CellOf(Bounds.Max.X);
		const int32 MaxY = CellOf(Bounds.Max.Y);
		// A query wider than the world's contents tests every primitive once instead of walking empty cells.
		if (int64(MaxX - MinX + 1) * int64(MaxY - MinY + 1) > int64(NumInCells))
		{
			for (size_t SlotIndex = 0; SlotIndex < Slots.size(); ++SlotIndex)
			{
				const FHotSlot& HotSlot = Hot[SlotIndex];
				if (IsKept(HotSlot, IgnoredOwner) && HotSlot.Intersects(Bounds) && Slots[SlotIndex].Place == FSlot::EPlace::Cells)
				{
					Collect(int32(SlotIndex), QueryStamp);
				}
			}
			Emit(OutPrimitives);
			return;
		}
		for (int32 X = MinX; X <= MaxX; ++X)
		{
			for (int32 Y = MinY; Y <= MaxY; ++Y)
			{
				const FCellList* List = Cells->Find(CellKey(X, Y));
				if (!List)
				{
					continue;
				}
				List->ForEach(
					[this, &Bounds, IgnoredOwner, QueryStamp](int32 SlotIndex)
					{
						const FHotSlot& HotSlot = Hot[size_t(SlotIndex)];
						if (HotSlot.Stamp != QueryStamp && IsKept(HotSlot, IgnoredOwner) && HotSlot.Intersects(Bounds))
						{
							Collect(SlotIndex, QueryStamp);
						}
					});
			}
		}
		Emit(OutPrimitives);
	}

	inline uint32 FOverlapBroadPhase::LatestCellChangeOf(const FSlot& Slot) const
	{
		if (Slot.bFewCells)
		{
			const uint16* Entries = Slot.CellChangeEntries;
			return FMath::Max(FMath::Max(CellChangeTimes[Entries[0]], CellChangeTimes[Entries[1]]),
							  FMath::Max(CellChangeTimes[Entries[2]], CellChangeTimes[Entries[3]]));
		}
		uint32 Latest = 0;
		for (int32 X = Slot.MinX; X <= Slot.MaxX; ++X)
		{
			for (int32 Y = Slot.MinY; Y <= Slot.MaxY; ++Y)
			{
				Latest = FMath::Max(Latest, CellChangeTimes[ChangeTimeIndex(X, Y)]);
			}
		}
		return Latest;
	}

	// The slots that may be neighbours of the slot's primitive, other actors' only: the large ones, then those in its
	// cells, each with the time its cell last changed (0 for a large one: a change of their list moves the
	// generation). A slot in several of the cells comes once for each. Function returns false to stop the walk, and
	// the walk then returns false.
	template <typename FunctionType>
	inline bool FOverlapBroadPhase::ForEachNeighbourSlot(int32 SlotIndex, FunctionType&& Function)
	{
		const AActor* Owner = Hot[size_t(SlotIndex)].Owner;
		for (const int32 LargeSlot : Large)
		{
			if (IsKept(Hot[size_t(LargeSlot)], Owner) && !Function(LargeSlot, 0u))
			{
				return false;
			}
		}
		const FSlot& Slot = Slots[size_t(SlotIndex)];
		for (int32 X = Slot.MinX; X <= Slot.MaxX; ++X)
		{
			for (int32 Y = Slot.MinY; Y <= Slot.MaxY; ++Y)
			{
				const FCellList* List = Cells->Find(CellKey(X, Y));
				if (!List)
				{
					continue;
				}
				const uint32 ChangeTime = CellChangeTimes[ChangeTimeIndex(X, Y)];
				bool bGoesOn = true;
				List->ForEach(
					[this, Owner, ChangeTime, &Function, &bGoesOn](int32 Other)
					{
						if (bGoesOn && IsKept(Hot[size_t(Other)], Owner))
						{
							bGoesOn = Function(Other, ChangeTime);
						}
					});
				if (!bGoesOn)
				{
					return false;
				}
			}
		}
		return true;
	}

	// Every other actor's slot in the primitive's cells and on the large list, in the world's list order. Any
	// primitive whose bounds meet the primitive's own is among them while its cells have not changed, as those
	// bounds lie within its cells' reach.
	void FOverlapBroadPhase::KeepNeighbourhood(int32 SlotIndex)
	{
		const uint32 QueryStamp = NextStamp();
		ForEachNeighbourSlot(SlotIndex,
							 [this, QueryStamp](int32 Other, uint32 /*ChangeTime*/)
							 {
								 if (Hot[size_t(Other)].Stamp != QueryStamp)
								 {
									 Collect(Other, QueryStamp);
								 }
								 return true;
							 });
		std::sort(Candidates.begin(), Candidates.end());
		FAsker& Asker = Askers[size_t(SlotIndex)];
		Asker.Neighbours.clear();
		for (const FCandidate& Candidate : Candidates)
		{
			const FHotSlot& HotSlot = Hot[size_t(Candidate.SlotIndex)];
			Asker.Neighbours.push_back(FNeighbour{Candidate.Component,
												  {FloatBelow(HotSlot.Min.X), FloatBelow(HotSlot.Min.Y), FloatBelow(HotSlot.Min.Z)},
												  {FloatAbove(HotSlot.Max.X), FloatAbove(HotSlot.Max.Y), FloatAbove(HotSlot.Max.Z)},
												  Candidate.SlotIndex,
												  !Slots[size_t(Candidate.SlotIndex)].bMoved,
												  false,
												  false});
		}
		Candidates.clear();
		Asker.NeighboursTime = ChangeClock;
		Asker.NeighboursGeneration = Generation;
		Asker.VerdictFilterChanges = GOverlapFilterChanges;
		Asker.VerdictGarbageMarks = GGarbageMarkChanges;
	}

	FOverlapBroadPhase::FAsker* FOverlapBroadPhase::KeptAskerOf(int32 SlotIndex)
	{
		FSlot& Slot = Slots[size_t(SlotIndex)];
		if (Slot.Place != FSlot::EPlace::Cells)
		{
			return nullptr;
		}
		FAsker& Asker = Askers[size_t(SlotIndex)];
		// The cells unchanged since the list was kept: no change in them after it, and the large list and clock as
		// they were. Else it is kept anew at once: the moves that follow are answered from it while they keep clear.
		if (!Asker.bHasNeighbours || Asker.NeighboursGeneration != Generation || LatestCellChangeOf(Slot) > Asker.NeighboursTime)
		{
			KeepNeighbourhood(SlotIndex);
			Asker.bHasNeighbours = true;
		}
		return &Asker;
	}

	void FOverlapBroadPhase::RestartPlacementClock()
	{
		// Every slot reads as placed at 1 and nothing is kept, so no old reading can come round again.
		for (FHotSlot& Slot : Hot)
		{
			Slot.Placed = 1;
		}
		for (FKeptShape& Kept : KeptShapes)
		{
			Kept.Placed = 0;
		}
		for (FKeptSphere& Kept : KeptSpheres)
		{
			Kept.Placed = 0;
		}
		// And so does what primitives kept of their own placement.
		for (const FSlot& Slot : Slots)
		{
			if (Slot.Component)
			{
				Slot.Component->KeptOverlaps.Placed = 0;
			}
		}
		PlacementClock = 2;
		LatestPassingPlacement = 1;
		// Clearances kept by askers name readings of the old clock: their neighbourhoods go stale with them.
		++Generation;
	}

	template <typename FunctionType>
	inline auto FOverlapBroadPhase::WithShapeOf(int32 SlotIndex, const UPrimitiveComponent& Component, bool bSettled, FunctionType&& Function)
	{
		// Only what has stayed where it was first placed keeps its whole shape: the shapes of primitives on the move
		// would only crowd the cache.
		if (!bSettled)
		{
			// A slot that has moved since it was first placed was placed again since any shape was kept for it: only
			// what a sphere's own ask kept of it in this placement may be good.
			const FKeptSphere& Sphere = KeptSpheres[size_t(SlotIndex)];
			if (Sphere.Placed == Hot[size_t(SlotIndex)].Placed && Sphere.ShapeChanges == GOverlapShapeChanges)
			{
				SphereOfKept->Center = Sphere.Center;
				SphereOfKept->Radius = Sphere.Radius;
				SphereOfKept->SegmentHalfLength = Sphere.SegmentHalfLength;
				return Function(*SphereOfKept);
			}
			return Function(Component.GetOverlapShape());
		}
		const FKeptShape& Kept = KeptShapes[size_t(SlotIndex)];
		if (Kept.Placed == Hot[size_t(SlotIndex)].Placed && Kept.ShapeChanges == GOverlapShapeChanges)
		{
			return Function(Kept.Shape);
		}
		return Function(ReadShape(SlotIndex, Component));
	}

	inline bool FOverlapBroadPhase::MeetsShapeOf(const FOverlapShape& Shape, int32 SlotIndex, const UPrimitiveComponent& Component, bool bSettled)
	{
		return WithShapeOf(SlotIndex, Component, bSettled, [&Shape](const FOverlapShape& Other) { return ShapesOverlap(Shape, Other); });
	}

	const FOverlapShape& FOverlapBroadPhase::ReadShape(int32 SlotIndex, const UPrimitiveComponent& Component)
	{
		FKeptShape& Kept = KeptShapes[size_t(SlotIndex)];
		if (Kept.Component != &Component)
		{
			// Other primitives' shapes may follow from more than the slot's placement (a mesh's asset): they are
			// read every time.
			Kept.Component = &Component;
			Kept.bKeepable = Component.IsA<USphereComponent>() || Component.IsA<UBoxComponent>();
		}
		// Built where it is kept, without a copy: most reads are of primitives that move every frame (a bobbing
		// pile of bags) or are never kept.
		new (&Kept.Shape) FOverlapShape(Component.GetOverlapShape());
		Kept.Placed = Kept.bKeepable ? Hot[size_t(SlotIndex)].Placed : 0;
		Kept.ShapeChanges = GOverlapShapeChanges;
		return Kept.Shape;
	}

	inline void FOverlapBroadPhase::KeepSphere(int32 SlotIndex, const FOverlapShape& Shape)
	{
		// A sphere's shape comes from its transform and radius alone, and stands upright: the kept numbers with the
		// shared sphere's upright axis rebuild it exactly.
		if (Shape.Axis != FVector::UpVector)
		{
			return;
		}
		FKeptSphere& Sphere = KeptSpheres[size_t(SlotIndex)];
		Sphere.Center = Shape.Center;
		Sphere.Radius = Shape.Radius;
		Sphere.SegmentHalfLength = Shape.SegmentHalfLength;
		Sphere.ShapeChanges = GOverlapShapeChanges;
		Sphere.Placed = Hot[size_t(SlotIndex)].Placed;
	}

	bool FOverlapBroadPhase::KeepsOwnPlacement(UPrimitiveComponent* Component, uint32 Placed)
	{
		const int32 SlotIndex = Component->BroadPhaseSlot;
		if (Placed == 0 || SlotIndex == INDEX_NONE || size_t(SlotIndex) >= Hot.size() || Hot[size_t(SlotIndex)].Placed != Placed)
		{
			return false;
		}
		// Not placed since, a slot leaves its cells only when its primitive leaves the world (and is placed anew on
		// its return).
		const FSlot& Slot = Slots[size_t(SlotIndex)];
		if (Slot.Component != Component || Slot.Place == FSlot::EPlace::None)
		{
			return false;
		}
		// Its bounds, in its cells, and its placement stay: only its stale mark changes.
		MarkFresh(SlotIndex, *Component, false);
		return true;
	}

	FBox FOverlapBroadPhase::BoundsOf(const UPrimitiveComponent* Component) const
	{
		const FHotSlot& HotSlot = Hot[size_t(Component->BroadPhaseSlot)];
		return FBox(HotSlot.Min, HotSlot.Max);
	}

	inline int32 FOverlapBroadPhase::PlaceOwnShapeInSlot(UPrimitiveComponent* Component, const FOverlapShape& Shape, const FBox& Bounds, uint32& OutPlaced)
	{
		OutPlaced = UpdateBounds(Component, Bounds);
		const int32 SlotIndex = Component->BroadPhaseSlot;
		if (Shape.Kind == FOverlapShape::EKind::Capsule && Slots[size_t(SlotIndex)].bSphere)
		{
			KeepSphere(SlotIndex, Shape);
		}
		return SlotIndex;
	}

	FBox FOverlapBroadPhase::PlaceOwnShape(UPrimitiveComponent* Component, const FOverlapShape& Shape, uint32& OutPlaced)
	{
		// The bounds are built once: the primitive's own slot takes them, and a query that follows uses them.
		const FBox Bounds = Shape.GetBounds();
		PlaceOwnShapeInSlot(Component, Shape, Bounds, OutPlaced);
		return Bounds;
	}

	bool FOverlapBroadPhase::PlaceOwnShapeKeepingLastQuery(UPrimitiveComponent* Component, const FOverlapShape& Shape, FBox& OutBounds, uint32& OutPlaced)
	{
		OutBounds = Shape.GetBounds();
		const int32 SlotIndex = PlaceOwnShapeInSlot(Component, Shape, OutBounds, OutPlaced);
		return KeepsLastQueryInSlot(SlotIndex, *Component, Shape, OutBounds);
	}

	// Among static scenery and tower ranges nothing but the walker moves: while it keeps clear of every neighbour's
	// surface by what it kept, every answer of its query stands. Anything else that could change an answer moves a
	// clock asked here: a slot entering its cells (the neighbourhood, kept anew: it must hold the same neighbours
	// passing the filter), a change of the large list, a collision setting, shape, registration, destruction or
	// garbage mark (the verdicts of the filter), a size (the shape changes), a neighbour that passes its filter
	// placed again (the placement clock). Past its clearance, or with such a neighbour placed again, the few
	// neighbours that pass the filter are tested again as the query would: the same answers keep what it found.
	bool FOverlapBroadPhase::KeepsLastQuery(const UPrimitiveComponent* Component, const FOverlapShape& Shape, const FBox& Bounds)
	{
		return KeepsLastQueryInSlot(Component->BroadPhaseSlot, *Component, Shape, Bounds);
	}

	inline bool FOverlapBroadPhase::KeepsLastQueryInSlot(int32 SlotIndex, const UPrimitiveComponent& Component, const FOverlapShape& Shape, const FBox& Bounds)
	{
		FClearance& Clearance = Clearances[size_t(SlotIndex)];
		if (Clearance.NumPassing < 0 || Clearance.Clocks != KeptClearanceClocks())
		{
			return false;
		}
		// Moved primitives take their places first, as the query would have them.
		RefreshForOwnOverlaps();
		const FSlot& Slot = Slots[size_t(SlotIndex)];
		if (Slot.Place != FSlot::EPlace::Cells || (LatestCellChangeOf(Slot) > Clearance.CellTime && !PassesTheSameAcrossCellChange(Component, Clearance)))
		{
			return false;
		}
		if (!((Shape.Center - Clearance.Center).SizeSquared() < Clearance.ReachSquared))
		{
			return TestPassingAgain(SlotIndex, Clearance, Shape, Bounds);
		}
		// No slot that any clearance holds passing has been placed since this one's test: none of its own has.
		if (LatestPassingPlacement <= Clearance.Placement)
		{
			return true;
		}
		for (int32 Index = 0; Index < Clearance.NumPassing; ++Index)
		{
			if (Hot[size_t(Clearance.Passing[Index])].Placed > Clearance.Placement)
			{
				return TestPassingAgain(SlotIndex, Clearance, Shape, Bounds);
			}
		}
		return true;
	}

	// The bit of the slot among the kept neighbours passing the filter, 0 when it is not one of them.
	inline uint32 FOverlapBroadPhase::PassingBitOf(const FClearance& Kept, int32 SlotIndex)
	{
		for (int32 Index = 0; Index < Kept.NumPassing; ++Index)
		{
			if (Kept.Passing[Index] == SlotIndex)
			{
				return 1u << Index;
			}
		}
		return 0u;
	}

	// A walker crossing into other cells, or another slot entering its cells, changes its neighbourhood; most such
	// changes bring or take only what its filter turns away (scenery, other walkers). The neighbourhood is walked, as
	// the query would keep it: when the neighbours that pass the filter are among the slots that the last
	// query found passing, every one of them that is still there, the query would test exactly those again, in the
	// same order, and what was kept of them still stands. One no longer there leaves the kept ones, unless it was
	// found (its bounds no longer meet the walker's, so the answer changes). Only a slot in a cell changed since
	// may be new to the neighbourhood (a slot entering a cell marks it, and so does the walker entering one): the
	// others in unchanged cells were there at the last query, which decided them all, so only the slots in changed
	// cells that were not found passing need their verdict.
	bool FOverlapBroadPhase::PassesTheSameAcrossCellChange(const UPrimitiveComponent& Component, FClearance& Kept)
	{
		const int32 SlotIndex = Component.BroadPhaseSlot;
		uint32 Seen = 0;
		const bool bAsKept = ForEachNeighbourSlot(SlotIndex,
												  [this, &Component, &Kept, &Seen](int32 Other, uint32 ChangeTime)
												  {
													  if (const uint32 Bit = PassingBitOf(Kept, Other))
													  {
														  Seen |= Bit;
														  return true;
													  }
													  return ChangeTime <= Kept.CellTime || !Component.PassesOverlapFilter(*Slots[size_t(Other)].Component);
												  });
		if (!bAsKept)
		{
			return false;
		}
		const uint32 All = Kept.NumPassing > 0 ? ~uint32(0) >> (32 - Kept.NumPassing) : 0u;
		if (Seen != All && !LeaveThoseGone(SlotIndex, Kept, Seen))
		{
			return false;
		}
		Kept.CellTime = ChangeClock;
		return true;
	}

	// The kept neighbours passing the filter that are no longer in the walker's cells leave, the others keep their
	// order and what was found of them; false, and nothing changed, when one that leaves was found.
	bool FOverlapBroadPhase::LeaveThoseGone(int32 AskerIndex, FClearance& Kept, uint32 Seen)
	{
		FPassingReaches& Reaches = PassingReaches[size_t(AskerIndex)];
		if ((Kept.Found & ~Seen) != 0)
		{
			return false;
		}
		int32 NumKept = 0;
		uint32 Found = 0;
		for (int32 Index = 0; Index < Kept.NumPassing; ++Index)
		{
			if (((Seen >> Index) & 1u) == 0)
			{
				continue;
			}
			Found |= ((Kept.Found >> Index) & 1u) << NumKept;
			Reaches.Reach[NumKept] = Reaches.Reach[Index];
			Kept.Passing[NumKept++] = Kept.Passing[Index];
		}
		Kept.NumPassing = int8(NumKept);
		Kept.Found = Found;
		return true;
	}

	// One neighbour's test of the walk that keeps a clearance: its bounds, then its shape, read as MeetsShapeOf
	// reads it, lowering Clearance to the gap that either test finds.
	inline bool FOverlapBroadPhase::MeetsKeepingClearance(int32 SlotIndex, const UPrimitiveComponent& Component, bool bSettled, const FOverlapShape& Shape,
														 const FBox& Bounds, double& Clearance)
	{
		const FHotSlot& HotSlot = Hot[size_t(SlotIndex)];
		if (!HotSlot.Intersects(Bounds))
		{
			const double Min[3] = {HotSlot.Min.X, HotSlot.Min.Y, HotSlot.Min.Z};
			const double Max[3] = {HotSlot.Max.X, HotSlot.Max.Y, HotSlot.Max.Z};
			Clearance = FMath::Min(Clearance, BoundsGap(Min, Max, Bounds));
			return false;
		}
		return WithShapeOf(SlotIndex, Component, bSettled,
						   [&Shape, &Clearance](const FOverlapShape& Other) { return ShapesOverlapKeepingClearance(Shape, Other, Clearance); });
	}

	// The tests of the asker's neighbourhood walk, for the neighbours that passed the filter only: their bounds,
	// then their shapes, read as the walk reads them, each for a neighbour that was placed again or whose own reach
	// what is left of it would not last another move as long (it is near spent, and would bind the next retest).
	// The clearance's centre follows the shape: every other neighbour's reach from there is what it had less how far
	// the shape has moved, and each tested one's is what its test found.
	bool FOverlapBroadPhase::TestPassingAgain(int32 AskerIndex, FClearance& Kept, const FOverlapShape& Shape, const FBox& Bounds)
	{
		FPassingReaches& Reaches = PassingReaches[size_t(AskerIndex)];
		// Rounded up past any error of the root, so that what is left of a reach never grows by it.
		const double Moved = FMath::Sqrt((Shape.Center - Kept.Center).SizeSquared()) * (1.0 + 1.e-12);
		const double Allowance = ClearanceAllowance(Shape);
		double Least = TNumericLimits<double>::Max();
		for (int32 Index = 0; Index < Kept.NumPassing; ++Index)
		{
			const int32 SlotIndex = Kept.Passing[Index];
			double Reach = double(Reaches.Reach[Index]) - Moved;
			if (!(Reach > Moved) || Hot[size_t(SlotIndex)].Placed > Kept.Placement)
			{
				const FSlot& Slot = Slots[size_t(SlotIndex)];
				double Clearance = TNumericLimits<double>::Max();
				const bool bFound = MeetsKeepingClearance(SlotIndex, *Slot.Component, !Slot.bMoved, Shape, Bounds, Clearance);
				if (bFound != (((Kept.Found >> Index) & 1u) != 0))
				{
					// The query that follows keeps the clearance anew.
					Kept.NumPassing = INDEX_NONE;
					return false;
				}
				Reach = Clearance - Allowance;
			}
			Reaches.Reach[Index] = FloatBelow(Reach);
			Least = FMath::Min(Least, double(Reaches.Reach[Index]));
		}
		KeepReach(Kept, Shape, Least);
		return true;
	}

	void FOverlapBroadPhase::KeepReach(FClearance& Kept, const FOverlapShape& Shape, double Reach)
	{
		Kept.Center = Shape.Center;
		Kept.ReachSquared = Reach > 0.0 ? Reach * Reach : -1.0;
		Kept.Placement = PlacementClock;
	}

	void FOverlapBroadPhase::QueryOwnOverlaps(UPrimitiveComponent* Component, const FOverlapShape& Shape, const FBox& Bounds,
											  TArray<UPrimitiveComponent*>& OutOverlaps)
	{
		RefreshForOwnOverlaps();
		Clearances[size_t(Component->BroadPhaseSlot)].NumPassing = INDEX_NONE;
		FAsker* Asker = KeptAskerOf(Component->BroadPhaseSlot);
		if (!Asker)
		{
			QueryRefreshed(Bounds, OutOverlaps, Component->GetOwner());
			// One pass, the cheapest test first.
			OutOverlaps.RemoveAll(
				[this, Component, &Shape](const UPrimitiveComponent* Candidate)
				{ return !Component->PassesOverlapFilter(*Candidate) || !MeetsShapeOf(Shape, Candidate->BroadPhaseSlot, *Candidate, !Slots[size_t(Candidate->BroadPhaseSlot)].bMoved); });
			return;
		}
		Asker->KeepVerdictsCurrent();
		// Only a round shape's moves may keep what it found.
		if (Shape.Kind == FOverlapShape::EKind::Capsule)
		{
			QueryNeighboursKeepingClearance(*Asker, Clearances[size_t(Component->BroadPhaseSlot)], Component, Shape, Bounds, OutOverlaps);
			return;
		}
		for (FNeighbour& Neighbour : Asker->Neighbours)
		{
			// Most neighbours that pass the bounds are turned away by the filter (a walker's neighbours are mostly
			// blocking scenery and other walkers): a verdict already known goes first, as it needs no bounds.
			if (Neighbour.bDecided && !Neighbour.bPasses)
			{
				continue;
			}
			if ((Neighbour.bSettled && !Neighbour.MayMeet(Bounds)) || !Hot[size_t(Neighbour.SlotIndex)].Intersects(Bounds))
			{
				continue;
			}
			if (!Neighbour.bDecided)
			{
				Neighbour.bPasses = Component->PassesOverlapFilter(*Neighbour.Component);
				Neighbour.bDecided = true;
			}
			if (Neighbour.bPasses && MeetsShapeOf(Shape, Neighbour.SlotIndex, *Neighbour.Component, Neighbour.bSettled))
			{
				OutOverlaps.Add(Neighbour.Component);
			}
		}
	}

	// The same verdicts in the same order as the plain walk over the neighbours, with every neighbour's verdict of
	// the filter decided, and the least clearance to a neighbour that passes it: the gap between the bounds where
	// they do not meet (both boxes move with the shape), else the gap between the shapes where it is measured
	// (none otherwise, which keeps nothing).
	void FOverlapBroadPhase::QueryNeighboursKeepingClearance(FAsker& Asker, FClearance& Kept, UPrimitiveComponent* Component, const FOverlapShape& Shape,
															 const FBox& Bounds, TArray<UPrimitiveComponent*>& OutOverlaps)
	{
		static_assert(sizeof(FClearance) == 128, "a kept clearance is two cache lines");
		static_assert(FClearance::MaxPassing <= 32, "a bit of Found for each neighbour passing the filter");
		FPassingReaches& Reaches = PassingReaches[size_t(Component->BroadPhaseSlot)];
		const double Allowance = ClearanceAllowance(Shape);
		double Least = TNumericLimits<double>::Max();
		int32 NumPassing = 0;
		uint32 Found = 0;
		for (FNeighbour& Neighbour : Asker.Neighbours)
		{
			if (Neighbour.bDecided && !Neighbour.bPasses)
			{
				continue;
			}
			if (!Neighbour.bDecided)
			{
				Neighbour.bPasses = Component->PassesOverlapFilter(*Neighbour.Component);
				Neighbour.bDecided = true;
				if (!Neighbour.bPasses)
				{
					continue;
				}
			}
			const int32 PassingIndex = NumPassing++;
			// The float bounds hold the exact ones, so the gap to them is never more than the exact gap.
			double Clearance = TNumericLimits<double>::Max();
			if (Neighbour.bSettled && !Neighbour.MayMeet(Bounds))
			{
				Clearance = BoundsGap(Neighbour.Min, Neighbour.Max, Bounds);
			}
			else if (MeetsKeepingClearance(Neighbour.SlotIndex, *Neighbour.Component, Neighbour.bSettled, Shape, Bounds, Clearance))
			{
				OutOverlaps.Add(Neighbour.Component);
				Found |= 1u << FMath::Min(PassingIndex, 31);
			}
			if (PassingIndex < FClearance::MaxPassing)
			{
				Kept.Passing[PassingIndex] = Neighbour.SlotIndex;
				Slots[size_t(Neighbour.SlotIndex)].bHeldPassing = true;
				Reaches.Reach[PassingIndex] = FloatBelow(Clearance - Allowance);
				Least = FMath::Min(Least, double(Reaches.Reach[PassingIndex]));
			}
		}
		if (NumPassing > FClearance::MaxPassing)
		{
			Kept.NumPassing = INDEX_NONE;
			return;
		}
		KeepReach(Kept, Shape, Least);
		Kept.Clocks = KeptClearanceClocks();
		Kept.CellTime = Asker.NeighboursTime;
		Kept.NumPassing = int8(NumPassing);
		Kept.Found = Found;
	}

	void FOverlapBroadPhase::QuerySegment(const FVector& Start, const FVector& End, TArray<FListedPrimitive>& OutPrimitives)
	{
		Refresh();
		const FVector Delta = End - Start;
		const uint32 QueryStamp = NextStamp();
		const bool bAlongZ = Delta.X == 0.0 && Delta.Y == 0.0 && Delta.Z != 0.0;
		const auto Consider = [this, &Start, &Delta, bAlongZ, QueryStamp, &OutPrimitives](int32 SlotIndex)
		{
			// The bounds from the hot line, which a placed slot keeps equal to its own: the slot itself is read only
			// for what the segment meets. Only actors in the world's list are traced.
			FHotSlot& HotSlot = Hot[size_t(SlotIndex)];
			if (HotSlot.Stamp != QueryStamp && (bAlongZ ? SegmentAlongZMeetsBox(Start, Delta.Z, HotSlot.Min, HotSlot.Max)
														: SegmentMeetsBox(Start, Delta, HotSlot.Min, HotSlot.Max)))
			{
				const FSlot& Slot = Slots[size_t(SlotIndex)];
				if (Slot.ActorOrder != UnknownActorOrder)
				{
					HotSlot.Stamp = QueryStamp;
					OutPrimitives.Add(FListedPrimitive{Slot.Component, Slot.ActorOrder, Slot.ComponentOrder});
				}
			}
		};
		for (const int32 SlotIndex : Large)
		{
			Consider(SlotIndex);
		}
		const int32 StartX = CellOf(FMath::Min(Start.X, End.X) - SegmentTolerance);
		const int32 EndX = CellOf(FMath::Max(Start.X, End.X) + SegmentTolerance);
		// A cursor's ray falls straight down: its ends share X and Y, and so the cells they lie in.
		const int32 SpanY = Start.Y == End.Y ? 1 : FMath::Abs(CellOf(End.Y) - CellOf(Start.Y)) + 1;
		if (int64(EndX - StartX + 1) + int64(SpanY) > int64(NumInCells))
		{
			for (size_t SlotIndex = 0; SlotIndex < Slots.size(); ++SlotIndex)
			{
				if (Slots[SlotIndex].Place == FSlot::EPlace::Cells)
				{
					Consider(int32(SlotIndex));
				}
			}
			return;
		}
		// Column by column: the cells that the segment's stretch within each column covers in Y. A segment without
		// a step in X covers the same stretch in every column.
		const bool bSteadyX = Delta.X == 0.0;
		const int32 SteadyMinY = bSteadyX ? CellOf(FMath::Min(Start.Y, End.Y) - SegmentTolerance) : 0;
		const int32 SteadyMaxY = bSteadyX ? CellOf(FMath::Max(Start.Y, End.Y) + SegmentTolerance) : -1;
		for (int32 X = StartX; X <= EndX; ++X)
		{
			int32 MinY = SteadyMinY;
			int32 MaxY = SteadyMaxY;
			if (!bSteadyX)
			{
				const double ColumnMin = double(X) * CellSize - SegmentTolerance;
				const double ColumnMax = double(X + 1) * CellSize + SegmentTolerance;
				const double TimeA = FMath::Clamp((ColumnMin - Start.X) / Delta.X, 0.0, 1.0);
				const double TimeB = FMath::Clamp((ColumnMax - Start.X) / Delta.X, 0.0, 1.0);
				const double FromY = Start.Y + Delta.Y * TimeA;
				const double ToY = Start.Y + Delta.Y * TimeB;
				MinY = CellOf(FMath::Min(FromY, ToY) - SegmentTolerance);
				MaxY = CellOf(FMath::Max(FromY, ToY) + SegmentTolerance);
			}
			for (int32 Y = MinY; Y <= MaxY; ++Y)
			{
				if (const FCellList* List = Cells->Find(CellKey(X, Y)))
				{
					List->ForEach(Consider);
				}
			}
		}
	}
}
