/*
 * Lays a flat grid of square cells over the navigation bounds and finds paths on it. Layout has to
 * come first, as it sizes the arrays and drops earlier scenery and stamps; BlockScenery, SetStamp
 * and RemoveStamp then change cells through RecomputeCells, which also refreshes the allowed
 * moves. FindPath projects both ends onto passable cells, compares their regions, runs A* and
 * hands the cells to PullString, which reduces them to corners. It is const but writes shared
 * scratch, so one grid serves one search at a time.
 */
#include "NavMesh/NavGrid.h"

#include "NavAreas/NavArea.h"
#include "NavAreas/NavArea_Default.h"
#include "NavAreas/NavArea_Null.h"

#include <algorithm>

namespace
{
	constexpr double Sqrt2 = 1.4142135623730951;
	// The search's eight directions: the straight ones first, then the diagonals.
	constexpr int32 StepX[8] = {1, -1, 0, 0, 1, 1, -1, -1};
	// The order is shared: the bits of a Moves mask, StepCell in FindPath and the test Direction
	// >= 4 for a diagonal all depend on it.
	constexpr int32 StepY[8] = {0, 0, 1, -1, 1, -1, 1, -1};
}

namespace Headless
{
	// Rounds up to whole cells: a single box 120 wide with cells of 50 gives CeilToInt(2.4) = 3
	// columns. The third column's centre lies at 125, outside the box, so that column stays
	// impassable. Without valid bounds both counts stay 0 and queries find nothing.
	void FNavGrid::Layout(const TArray<FBox>& Bounds, float InCellSize)
	{
		// At least 1, since positions are divided by it.
		CellSize = FMath::Max(InCellSize, 1.f);
		FBox Union(ForceInit);
		for (const FBox& Box : Bounds)
		{
			Union += Box;
		}
		NumX = 0;
		NumY = 0;
		if (!Union.IsValid)
		{
			return;
		}
		Origin = FVector2D(Union.Min.X, Union.Min.Y);
		MinZ = Union.Min.Z;
		MaxZ = Union.Max.Z;
		NumX = FMath::Max(1, FMath::CeilToInt(float((Union.Max.X - Union.Min.X) / CellSize)));
		NumY = FMath::Max(1, FMath::CeilToInt(float((Union.Max.Y - Union.Min.Y) / CellSize)));
		const int32 NumCells = NumX * NumY;
		InBounds.Init(0, NumCells);
		Scenery.Init(0, NumCells);
		CellAreas.Init(NullArea, NumCells);
		Moves.Init(0, NumCells);
		// Boxes that lie apart leave gaps in their union; only cells inside some box count as in
		// bounds.
		for (const FBox& Box : Bounds)
		{
			const FCellRect Rect = CellsInBox(Box);
			for (int32 Y = Rect.MinY; Y <= Rect.MaxY; ++Y)
			{
				for (int32 X = Rect.MinX; X <= Rect.MaxX; ++X)
				{
					InBounds[CellIndex(X, Y)] = 1;
				}
			}
		}
		AreaClasses.Reset();
		AreaCosts.Reset();
		AreaEnteringCosts.Reset();
		Stamps.Reset();
		bRegionsDirty = true;
		// The null area holds slot 0 and never enters the search.
		AreaClasses.Add(UNavArea_Null::StaticClass());
		// The null slot's costs only keep the three area arrays in step by index.
		AreaCosts.Add(0.f);
		AreaEnteringCosts.Add(0.f);
		// Has to be the second class added, so that it lands in slot 1, the value of DefaultArea.
		AreaIndexOf(UNavArea_Default::StaticClass());
		RecomputeCells(FCellRect{0, 0, NumX - 1, NumY - 1});

		// These two may start uninitialised because a search reads a cell's entry only after
		// stamping the cell as seen.
		CostSoFar.SetNumUninitialized(NumCells);
		CameFrom.SetNumUninitialized(NumCells);
		SeenStamp.Init(0, NumCells);
		ClosedStamp.Init(0, NumCells);
		Open.Reserve(NumCells);
		CellPath.Reserve(NumCells);
		// A search raises the counter before using it, so a stamp of 0 means the cell was not
		// visited.
		SearchStamp = 0;
	}

	// Returns the slot of a class, adding it on first use with costs read from its default object.
	// A null pointer and children of the null area share slot 0. Once 64 slots are taken, a new
	// class falls back to the default area.
	uint8 FNavGrid::AreaIndexOf(UClass* AreaClass)
	{
		if (!AreaClass || AreaClass->IsChildOf(UNavArea_Null::StaticClass()))
		{
			return NullArea;
		}
		const int32 Existing = AreaClasses.Find(AreaClass);
		if (Existing != INDEX_NONE)
		{
			return uint8(Existing);
		}
		// The search keeps the areas of a path in a 64-bit mask.
		if (AreaClasses.Num() >= 64)
		{
			return DefaultArea;
		}
		const UNavArea* Defaults = AreaClass->IsChildOf(UNavArea::StaticClass()) ? Cast<UNavArea>(AreaClass->GetDefaultObject()) : nullptr;
		AreaClasses.Add(AreaClass);
		// Costs below zero are raised to 0, because the search closes a cell for good and so needs
		// steps that never make a path cheaper.
		AreaCosts.Add(Defaults ? FMath::Max(Defaults->GetDefaultCost(), 0.f) : 1.f);
		AreaEnteringCosts.Add(Defaults ? FMath::Max(Defaults->GetFixedAreaEnteringCost(), 0.f) : 0.f);
		return uint8(AreaClasses.Num() - 1);
	}

	// Rounds down, so a point 10 before the origin gives cell -1 with cells of 50, not 0. The
	// result may lie off the grid; IsCellPassable checks for that.
	FIntPoint FNavGrid::CellOf(const FVector& Point) const
	{
		return FIntPoint(FMath::FloorToInt(float((Point.X - Origin.X) / CellSize)), FMath::FloorToInt(float((Point.Y - Origin.Y) / CellSize)));
	}

	FVector FNavGrid::CellCenter(int32 Cell, double Z) const
	{
		const int32 X = Cell % NumX;
		const int32 Y = Cell / NumX;
		return FVector(Origin.X + (X + 0.5) * CellSize, Origin.Y + (Y + 0.5) * CellSize, Z);
	}

	// The cells whose centres lie inside the box (edges included).
	FNavGrid::FCellRect FNavGrid::CellsInBox(const FBox& Box) const
	{
		FCellRect Rect;
		if (!Box.IsValid || !IsLaidOut())
		{
			return Rect;
		}
		// Cell X has its centre at Origin.X + (X + 0.5) * CellSize, solved here for X. With cells
		// of 50, a box from 30 to 130 gives CeilToInt(0.1) = 1 and FloorToInt(2.1) = 2, the
		// centres 75 and 125. A box from 30 to 40 holds no centre and gives 1..0, which IsEmpty
		// reports.
		Rect.MinX = FMath::Max(0, FMath::CeilToInt(float((Box.Min.X - Origin.X) / CellSize - 0.5)));
		Rect.MinY = FMath::Max(0, FMath::CeilToInt(float((Box.Min.Y - Origin.Y) / CellSize - 0.5)));
		Rect.MaxX = FMath::Min(NumX - 1, FMath::FloorToInt(float((Box.Max.X - Origin.X) / CellSize - 0.5)));
		Rect.MaxY = FMath::Min(NumY - 1, FMath::FloorToInt(float((Box.Max.Y - Origin.Y) / CellSize - 0.5)));
		return Rect;
	}

	FBox FNavGrid::BoxOfCells(const FCellRect& Rect) const
	{
		if (Rect.IsEmpty())
		{
			return FBox(ForceInit);
		}
		// Covers whole cells, hence the + 1 on the far side, and the grid's full height, so it can
		// be larger than the box the cells came from.
		return FBox(FVector(Origin.X + Rect.MinX * CellSize, Origin.Y + Rect.MinY * CellSize, MinZ),
					FVector(Origin.X + (Rect.MaxX + 1) * CellSize, Origin.Y + (Rect.MaxY + 1) * CellSize, MaxZ));
	}

	void FNavGrid::BlockScenery(const FBox& Box)
	{
		const FCellRect Rect = CellsInBox(Box);
		for (int32 Y = Rect.MinY; Y <= Rect.MaxY; ++Y)
		{
			for (int32 X = Rect.MinX; X <= Rect.MaxX; ++X)
			{
				Scenery[CellIndex(X, Y)] = 1;
			}
		}
		RecomputeCells(Rect);
	}

	// A null stamp always wins; otherwise the latest stamp's area does.
	void FNavGrid::RecomputeCells(const FCellRect& Rect)
	{
		for (int32 Y = Rect.MinY; Y <= Rect.MaxY; ++Y)
		{
			for (int32 X = Rect.MinX; X <= Rect.MaxX; ++X)
			{
				const int32 Cell = CellIndex(X, Y);
				// Bounds and scenery come before stamps: for a cell that is null here the loop
				// below does not run, so no stamp can open it up.
				uint8 Area = (InBounds[Cell] && !Scenery[Cell]) ? DefaultArea : NullArea;
				for (int32 Index = 0; Area != NullArea && Index < Stamps.Num(); ++Index)
				{
					if (Stamps[Index].Cells.Contains(X, Y))
					{
						Area = Stamps[Index].Area;
					}
				}
				// Regions depend only on what is passable, so a change between two passable areas,
				// say 1 to 3, leaves them valid.
				bRegionsDirty |= CellAreas[Cell] != Area && (CellAreas[Cell] == NullArea || Area == NullArea);
				CellAreas[Cell] = Area;
			}
		}
		// The moves of neighbouring cells depend on these cells too, so the rectangle grows by one
		// on each side. An empty one is kept out, since widening 0..-1 would turn it into cell 0.
		if (!Rect.IsEmpty())
		{
			RecomputeMoves(FCellRect{FMath::Max(Rect.MinX - 1, 0), FMath::Max(Rect.MinY - 1, 0), FMath::Min(Rect.MaxX + 1, NumX - 1),
									 FMath::Min(Rect.MaxY + 1, NumY - 1)});
		}
	}

	void FNavGrid::RecomputeMoves(const FCellRect& Rect)
	{
		for (int32 Y = Rect.MinY; Y <= Rect.MaxY; ++Y)
		{
			for (int32 X = Rect.MinX; X <= Rect.MaxX; ++X)
			{
				uint8 Mask = 0;
				for (int32 Direction = 0; Direction < 8; ++Direction)
				{
					const int32 NX = X + StepX[Direction];
					const int32 NY = Y + StepY[Direction];
					const bool bDiagonal = Direction >= 4;
					// From (2, 2) to (3, 3), both (3, 2) and (2, 3) have to be passable as well.
					// IsCellPassable refuses cells off the grid, so no mask holds a move that
					// leaves it.
					if (IsCellPassable(NX, NY) && (!bDiagonal || (IsCellPassable(NX, Y) && IsCellPassable(X, NY))))
					{
						Mask |= uint8(1u << Direction);
					}
				}
				Moves[CellIndex(X, Y)] = Mask;
			}
		}
	}

	// Floods breadth-first from each passable cell that has no label yet; impassable cells keep
	// INDEX_NONE. Work is put off until a query needs it, so many stamp changes in a row cost one
	// flood.
	void FNavGrid::UpdateRegions() const
	{
		if (!bRegionsDirty)
		{
			return;
		}
		bRegionsDirty = false;
		const int32 NumCells = NumX * NumY;
		Regions.Init(INDEX_NONE, NumCells);
		RegionQueue.Reset();
		// Raw views of the labels and areas, which hold still meanwhile: every change of what is passable floods the
		// whole grid again.
		int32* Labels = Regions.GetData();
		const uint8* Areas = CellAreas.GetData();
		int32 NextRegion = 0;
		const auto Reach = [Labels, Areas, &NextRegion, this](int32 Next)
		{
			if (Areas[Next] != NullArea && Labels[Next] == INDEX_NONE)
			{
				// Labelled when queued, not when taken out, so no cell enters the queue twice.
				Labels[Next] = NextRegion;
				RegionQueue.Add(Next);
			}
		};
		for (int32 Seed = 0; Seed < NumCells; ++Seed)
		{
			if (Labels[Seed] != INDEX_NONE || Areas[Seed] == NullArea)
			{
				continue;
			}
			Labels[Seed] = NextRegion;
			RegionQueue.Reset();
			RegionQueue.Add(Seed);
			// Reach appends while Head advances, so Num() is read afresh on each pass.
			for (int32 Head = 0; Head < RegionQueue.Num(); ++Head)
			{
				const int32 Cell = RegionQueue[Head];
				const int32 Y = Cell / NumX;
				const int32 X = Cell - Y * NumX;
				// Without the column checks, Cell + 1 from the last column would land in the first
				// column of the next row.
				if (X + 1 < NumX)
				{
					Reach(Cell + 1);
				}
				if (X > 0)
				{
					Reach(Cell - 1);
				}
				if (Y + 1 < NumY)
				{
					Reach(Cell + NumX);
				}
				if (Y > 0)
				{
					Reach(Cell - NumX);
				}
			}
			++NextRegion;
		}
	}

	// The nearest by the search's own distance; of equally near cells the first in the grid.
	int32 FNavGrid::NearestReachableCell(int32 StartCell, int32 EndCell) const
	{
		// Reads the labels as they stand, so UpdateRegions has to run first. The start is the
		// first candidate and may itself be the answer.
		const int32 Region = Regions[StartCell];
		int32 Best = StartCell;
		float BestDistance = Heuristic(StartCell, EndCell);
		for (int32 Cell = 0; Cell < Regions.Num(); ++Cell)
		{
			if (Regions[Cell] != Region)
			{
				continue;
			}
			const float Distance = Heuristic(Cell, EndCell);
			if (Distance < BestDistance)
			{
				BestDistance = Distance;
				Best = Cell;
			}
		}
		return Best;
	}

	// Recomputes the rectangle around both the old and the new cells, so that cells the stamp has
	// left fall back to what lies beneath. Moving from columns 2..4 to 6..8 recomputes 2..8. An
	// existing stamp keeps its place in Stamps, and with it its rank among overlapping ones.
	FBox FNavGrid::SetStamp(const UNavModifierComponent* Modifier, const FBox& Box, UClass* AreaClass)
	{
		FCellRect Changed;
		FStamp* Stamp = Stamps.FindByPredicate([Modifier](const FStamp& Candidate) { return Candidate.Modifier == Modifier; });
		if (!Stamp)
		{
			Stamp = &Stamps.AddDefaulted_GetRef();
			Stamp->Modifier = Modifier;
		}
		else
		{
			Changed = Stamp->Cells;
		}
		Stamp->Cells = CellsInBox(Box);
		Stamp->Area = AreaIndexOf(AreaClass);
		const FCellRect& New = Stamp->Cells;
		if (Changed.IsEmpty())
		{
			Changed = New;
		}
		else if (!New.IsEmpty())
		{
			Changed = FCellRect{FMath::Min(Changed.MinX, New.MinX), FMath::Min(Changed.MinY, New.MinY), FMath::Max(Changed.MaxX, New.MaxX),
								FMath::Max(Changed.MaxY, New.MaxY)};
		}
		RecomputeCells(Changed);
		return BoxOfCells(Changed);
	}

	FBox FNavGrid::RemoveStamp(const UNavModifierComponent* Modifier)
	{
		const int32 Index = Stamps.IndexOfByPredicate([Modifier](const FStamp& Candidate) { return Candidate.Modifier == Modifier; });
		if (Index == INDEX_NONE)
		{
			return FBox(ForceInit);
		}
		// Copied before the removal takes the stamp away; the recompute has to run afterwards,
		// when the list no longer holds it.
		const FCellRect Changed = Stamps[Index].Cells;
		Stamps.RemoveAt(Index);
		RecomputeCells(Changed);
		return BoxOfCells(Changed);
	}

	bool FNavGrid::IsCellPassable(int32 X, int32 Y) const
	{
		return X >= 0 && Y >= 0 && X < NumX && Y < NumY && CellAreas[CellIndex(X, Y)] != NullArea;
	}

	bool FNavGrid::IsPassable(const FVector& Point) const
	{
		const FIntPoint Cell = CellOf(Point);
		return IsLaidOut() && IsCellPassable(Cell.X, Cell.Y);
	}

	UClass* FNavGrid::GetAreaClassAt(const FVector& Point) const
	{
		const FIntPoint Cell = CellOf(Point);
		return IsLaidOut() && IsCellPassable(Cell.X, Cell.Y) ? AreaClasses[CellAreas[CellIndex(Cell.X, Cell.Y)]] : nullptr;
	}

	bool FNavGrid::Project(const FVector& Point, const FVector& Extent, FVector& OutLocation, int32& OutCell) const
	{
		// Height is only checked against the grid's range widened by Extent.Z; the result keeps
		// the point's own Z. The outputs are written only on success.
		if (!IsLaidOut() || Point.Z < MinZ - Extent.Z || Point.Z > MaxZ + Extent.Z)
		{
			return false;
		}
		const FIntPoint Cell = CellOf(Point);
		if (IsCellPassable(Cell.X, Cell.Y))
		{
			OutLocation = Point;
			OutCell = CellIndex(Cell.X, Cell.Y);
			return true;
		}
		const FCellRect Rect = CellsInBox(FBox(Point - FVector(Extent.X, Extent.Y, 0.0), Point + FVector(Extent.X, Extent.Y, 0.0)));
		double BestDistSq = TNumericLimits<double>::Max();
		int32 Best = INDEX_NONE;
		for (int32 Y = Rect.MinY; Y <= Rect.MaxY; ++Y)
		{
			for (int32 X = Rect.MinX; X <= Rect.MaxX; ++X)
			{
				if (!IsCellPassable(X, Y))
				{
					continue;
				}
				const double DistSq = FVector::DistSquared2D(CellCenter(CellIndex(X, Y), Point.Z), Point);
				// Strictly less, so of equally near centres the first in row order stays.
				if (DistSq < BestDistSq)
				{
					BestDistSq = DistSq;
					Best = CellIndex(X, Y);
				}
			}
		}
		if (Best == INDEX_NONE)
		{
			return false;
		}
		OutLocation = CellCenter(Best, Point.Z);
		OutCell = Best;
		return true;
	}

	// Octile distance at the cheapest area's cost, so it never overestimates.
	float FNavGrid::Heuristic(int32 FromCell, int32 ToCell) const
	{
		// With cells of 50, cells 5 columns and 2 rows apart need 3 straight and 2 diagonal steps:
		// (3 + 2 * 1.414) * 50, about 291.4. This is a length; FindPath multiplies it by an area
		// cost.
		const int32 DX = FMath::Abs(FromCell % NumX - ToCell % NumX);
		const int32 DY = FMath::Abs(FromCell / NumX - ToCell / NumX);
		const int32 Diagonal = FMath::Min(DX, DY);
		return float((double(FMath::Max(DX, DY) - Diagonal) + Diagonal * Sqrt2) * CellSize);
	}

	FPathFindingResult FNavGrid::FindPath(const FVector& Start, const FVector& End, const FVector& Extent, bool bAllowPartial) const
	{
		FVector StartLocation;
		FVector EndLocation;
		int32 StartCell = INDEX_NONE;
		int32 EndCell = INDEX_NONE;
		if (!Project(Start, Extent, StartLocation, StartCell) || !Project(End, Extent, EndLocation, EndCell))
		{
			return FPathFindingResult(ENavigationQueryResult::Fail);
		}

		// An unreachable goal: the search heads for the reachable cell nearest it instead of flooding the region.
		UpdateRegions();
		// Equal labels mean a route exists, so an enclosed goal is known before any search starts.
		const bool bGoalReachable = Regions[StartCell] == Regions[EndCell];
		if (!bGoalReachable && !bAllowPartial)
		{
			return FPathFindingResult(ENavigationQueryResult::Fail);
		}
		const int32 TargetCell = bGoalReachable ? EndCell : NearestReachableCell(StartCell, EndCell);

		float MinCost = TNumericLimits<float>::Max();
		// Slot 0 is skipped: its cost of 0 would pull the minimum, and the whole heuristic, down
		// to 0.
		for (int32 Area = DefaultArea; Area < AreaCosts.Num(); ++Area)
		{
			MinCost = FMath::Min(MinCost, AreaCosts[Area]);
		}
		MinCost = FMath::Max(MinCost, 0.f);
		// A hair above the cheapest cost breaks the many ties of open ground towards the goal; a path is then at
		// most 0.1% dearer than the cheapest.
		const float HeuristicScale = MinCost * 1.001f;

		// A new stamp value empties the seen and closed sets without touching the arrays. When the
		// counter wraps to 0, old stamps could match again, so both arrays are cleared and
		// counting restarts at 1.
		if (++SearchStamp == 0)
		{
			SeenStamp.Init(0, SeenStamp.Num());
			ClosedStamp.Init(0, ClosedStamp.Num());
			SearchStamp = 1;
		}
		// The standard heap functions keep the greatest entry on top; the reversed test puts the
		// lowest score there.
		const auto Worse = [](const FOpenEntry& A, const FOpenEntry& B) { return A.Score > B.Score; };
		Open.Reset();
		CostSoFar[StartCell] = 0.f;
		CameFrom[StartCell] = INDEX_NONE;
		SeenStamp[StartCell] = SearchStamp;
		Open.Add(FOpenEntry{Heuristic(StartCell, TargetCell) * MinCost, 0.f, StartCell});

		// The eight directions as index offsets, in the order of StepX and StepY.
		const int32 StepCell[8] = {1, -1, NumX, -NumX, NumX + 1, 1 - NumX, NumX - 1, -NumX - 1};
		const double DiagonalLength = CellSize * Sqrt2;
		const float StepLength[2] = {CellSize, float(DiagonalLength)};
		// Raw views of the scratch: this loop runs for every reachable cell of an enclosed goal.
		const uint8* Areas = CellAreas.GetData();
		const uint8* CellMoves = Moves.GetData();
		const float* Costs = AreaCosts.GetData();
		const float* EnteringCosts = AreaEnteringCosts.GetData();
		float* Cost = CostSoFar.GetData();
		int32* Parent = CameFrom.GetData();
		uint32* Seen = SeenStamp.GetData();
		uint32* Closed = ClosedStamp.GetData();
		const uint32 Stamp = SearchStamp;
		const int32 GoalX = TargetCell % NumX;
		const int32 GoalY = TargetCell / NumX;
		const auto Octile = [this](int32 DX, int32 DY)
		{
			DX = DX < 0 ? -DX : DX;
			DY = DY < 0 ? -DY : DY;
			const int32 Diagonal = DX < DY ? DX : DY;
			return float((double((DX > DY ? DX : DY) - Diagonal) + Diagonal * Sqrt2) * CellSize);
		};

		bool bReached = false;
		while (Open.Num() > 0)
		{
			std::pop_heap(Open.GetData(), Open.GetData() + Open.Num(), Worse);
			const FOpenEntry Entry = Open.Pop(false);
			const int32 Cell = Entry.Cell;
			// A cheaper route pushes a new entry and leaves the old one in the heap, so a cell can
			// come out more than once; only the first time counts.
			if (Closed[Cell] == Stamp)
			{
				continue;
			}
			Closed[Cell] = Stamp;
			if (Cell == TargetCell)
			{
				bReached = true;
				break;
			}
			const int32 X = Cell % NumX;
			const int32 Y = Cell / NumX;
			const uint8 FromArea = Areas[Cell];
			const float FromCost = Cost[Cell];
			// __builtin_ctz reads the lowest set bit and Mask & (Mask - 1) drops it: 0b10010
			// yields directions 1 and 4.
			for (uint32 Mask = CellMoves[Cell]; Mask != 0; Mask &= Mask - 1)
			{
				const int32 Direction = __builtin_ctz(Mask);
				const int32 NX = X + StepX[Direction];
				const int32 NY = Y + StepY[Direction];
				const bool bDiagonal = Direction >= 4;
				const int32 Next = Cell + StepCell[Direction];
				if (Closed[Next] == Stamp)
				{
					continue;
				}
				const uint8 ToArea = Areas[Next];
				// The cell being entered prices the entire step. With cells of 50, cost 2 and
				// entering cost 10, a straight step into the area costs 50 * 2 + 10 = 110, and the
				// next one inside it 100.
				const float StepCost = StepLength[bDiagonal ? 1 : 0] * Costs[ToArea] + (ToArea != FromArea ? EnteringCosts[ToArea] : 0.f);
				const float NewCost = FromCost + StepCost;
				if (Seen[Next] == Stamp && NewCost >= Cost[Next])
				{
					continue;
				}
				Seen[Next] = Stamp;
				Cost[Next] = NewCost;
				Parent[Next] = Cell;
				Open.Add(FOpenEntry{NewCost + Octile(GoalX - NX, GoalY - NY) * HeuristicScale, NewCost, Next});
				std::push_heap(Open.GetData(), Open.GetData() + Open.Num(), Worse);
			}
		}

		if (!bReached)
		{
			return FPathFindingResult(ENavigationQueryResult::Fail);
		}
		const int32 LastCell = TargetCell;
		CellPath.Reset();
		// Follows the parents back from the target; the INDEX_NONE stored for the start ends the
		// walk.
		for (int32 Cell = LastCell; Cell != INDEX_NONE; Cell = CameFrom[Cell])
		{
			CellPath.Add(Cell);
		}
		std::reverse(CellPath.GetData(), CellPath.GetData() + CellPath.Num());

		// A partial path ends at a cell centre, because the projected goal lies in another region.
		const FVector PathEnd = bGoalReachable ? EndLocation : CellCenter(LastCell, StartLocation.Z);
		TArray<FVector> Points;
		PullString(CellPath, StartLocation, PathEnd, Points);
		FPathFindingResult Result(ENavigationQueryResult::Success);
		Result.Path = MakeShared<FNavigationPath, ESPMode::ThreadSafe>(Points);
		Result.Path->SetIsPartial(!bGoalReachable);
		// The cost of the cell path as searched, not of the straightened points.
		Result.Path->SetCost(CostSoFar[LastCell]);
		Result.Path->MarkReady();
		return Result;
	}

	// Walks the cells the segment crosses: each must be passable and of an allowed area, and a crossing exactly
	// through a corner needs both cells beside it.
	bool FNavGrid::IsStraightWalkable(const FVector& From, const FVector& To, uint64 AllowedAreas) const
	{
		const auto IsAllowed = [this, AllowedAreas](int32 X, int32 Y)
		{
			return IsCellPassable(X, Y) && (AllowedAreas & (uint64(1) << CellAreas[CellIndex(X, Y)])) != 0;
		};
		const FIntPoint FromCell = CellOf(From);
		const FIntPoint ToCell = CellOf(To);
		int32 X = FromCell.X;
		int32 Y = FromCell.Y;
		const double DX = To.X - From.X;
		const double DY = To.Y - From.Y;
		const int32 StepXDir = DX > 0 ? 1 : (DX < 0 ? -1 : 0);
		const int32 StepYDir = DY > 0 ? 1 : (DY < 0 ? -1 : 0);
		const double Infinity = TNumericLimits<double>::Max();
		const double DeltaX = StepXDir != 0 ? CellSize / FMath::Abs(DX) : Infinity;
		const double DeltaY = StepYDir != 0 ? CellSize / FMath::Abs(DY) : Infinity;
		// NextX and NextY are the fractions of the segment at which it crosses the next cell
		// border on each axis, and DeltaX and DeltaY the fractions between borders. With the
		// origin at 0, cells of 50, From.X = 25 and DX = 100, NextX is 0.25 and DeltaX 0.5, so
		// borders come at 0.25 and 0.75. An axis without movement gets a huge value and is not
		// stepped along.
		double NextX = StepXDir != 0 ? ((Origin.X + (X + (StepXDir > 0 ? 1 : 0)) * double(CellSize)) - From.X) / DX : Infinity;
		double NextY = StepYDir != 0 ? ((Origin.Y + (Y + (StepYDir > 0 ? 1 : 0)) * double(CellSize)) - From.Y) / DY : Infinity;
		// Each pass moves on by a cell in a fixed direction, so a walk inside the grid needs fewer
		// steps; the limit ends one that misses the goal cell.
		const int32 MaxSteps = NumX + NumY + 4;
		for (int32 Step = 0; Step < MaxSteps; ++Step)
		{
			if (!IsAllowed(X, Y))
			{
				return false;
			}
			if (X == ToCell.X && Y == ToCell.Y)
			{
				return true;
			}
			if (FMath::Abs(NextX - NextY) < 1.e-9)
			{
				if (!IsAllowed(X + StepXDir, Y) || !IsAllowed(X, Y + StepYDir))
				{
					return false;
				}
				X += StepXDir;
				Y += StepYDir;
				NextX += DeltaX;
				NextY += DeltaY;
			}
			else if (NextX < NextY)
			{
				X += StepXDir;
				NextX += DeltaX;
			}
			else
			{
				Y += StepYDir;
				NextY += DeltaY;
			}
		}
		return false;
	}

	// From the start, keeps going straight while the cells stay walkable and within the areas the cell path
	// itself crossed (so a cheap detour is never cut through a dear area); where that fails, the last cell centre
	// seen becomes a corner. Only the cells where the cell path turns (and its end) are tried first, since the
	// cells between two turns lie on one line; a failed try walks back to the last cell seen.
	void FNavGrid::PullString(const TArray<int32>& Cells, const FVector& Start, const FVector& End, TArray<FVector>& OutPoints) const
	{
		OutPoints.Reset();
		OutPoints.Add(Start);
		const int32 Last = Cells.Num() - 1;
		const auto IsTurn = [&Cells, Last](int32 Index)
		{
			// Equal index differences mean the same direction. With 10 columns, cells 12, 13, 24
			// differ by 1 and then 11, so 13 is a turn.
			return Index >= Last || Index == 0 || (Cells[Index] - Cells[Index - 1]) != (Cells[Index + 1] - Cells[Index]);
		};
		const auto AreasBetween = [this, &Cells](int32 From, int32 To)
		{
			uint64 Areas = 0;
			for (int32 Index = From; Index <= To; ++Index)
			{
				// One bit per area slot: a stretch through areas 1 and 3 gives 0b1010.
				Areas |= uint64(1) << CellAreas[Cells[Index]];
			}
			return Areas;
		};
		const auto TargetOf = [this, &Cells, &End, &Start, Last](int32 Index) { return Index == Last ? End : CellCenter(Cells[Index], Start.Z); };
		FVector Anchor = Start;
		int32 AnchorIndex = 0;
		// The farthest index known to be in straight view of Anchor, the last point written.
		int32 Seen = 0;
		int32 Index = 1;
		while (Index <= Last)
		{
			if (!IsTurn(Index))
			{
				++Index;
				continue;
			}
			if (IsStraightWalkable(Anchor, TargetOf(Index), AreasBetween(AnchorIndex, Index)))
			{
				Seen = Index;
				++Index;
				continue;
			}
			// The farthest cell before this turn that is still in view becomes the corner.
			int32 Corner = Seen;
			for (int32 Between = Index - 1; Between > Seen; --Between)
			{
				if (IsStraightWalkable(Anchor, TargetOf(Between), AreasBetween(AnchorIndex, Between)))
				{
					Corner = Between;
					break;
				}
			}
			// If nothing was in view, Corner still equals AnchorIndex; moving one cell on keeps
			// the loop from choosing the same anchor forever.
			Corner = FMath::Max(Corner, AnchorIndex + 1);
			Anchor = CellCenter(Cells[Corner], Start.Z);
			OutPoints.Add(Anchor);
			AnchorIndex = Corner;
			Seen = Corner;
			Index = Corner + 1;
		}
		// For a path of one cell the loop does not run, and the result is just Start and End.
		OutPoints.Add(End);
	}
}
