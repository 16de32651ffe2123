// Headless-only: the navmesh's grid of cells, its areas and its A* search. Not engine API.
#pragma once

#include "CoreMinimal.h"
#include "NavigationData.h"

class UNavModifierComponent;

namespace Headless
{
	class FNavGrid
	{
	public:
		// Area 0 is impassable (the null area); area 1 is the default area.
		static constexpr uint8 NullArea = 0;
		static constexpr uint8 DefaultArea = 1;

		void Layout(const TArray<FBox>& Bounds, float InCellSize);
		bool IsLaidOut() const { return NumX > 0 && NumY > 0; }
		int32 GetNumX() const { return NumX; }
		int32 GetNumY() const { return NumY; }

		// Marks the cells whose centres lie in the box (already inflated) as blocked scenery.
		void BlockScenery(const FBox& Box);
		// Sets, moves or re-areas a modifier's stamp; returns the XY box of the cells that may have changed.
		FBox SetStamp(const UNavModifierComponent* Modifier, const FBox& Box, UClass* AreaClass);
		FBox RemoveStamp(const UNavModifierComponent* Modifier);

		bool IsPassable(const FVector& Point) const;
		UClass* GetAreaClassAt(const FVector& Point) const;

		// The point itself on a passable cell, else the centre of the nearest passable cell within the extent.
		bool Project(const FVector& Point, const FVector& Extent, FVector& OutLocation, int32& OutCell) const;
		FPathFindingResult FindPath(const FVector& Start, const FVector& End, const FVector& Extent, bool bAllowPartial) const;

	private:
		struct FCellRect
		{
			int32 MinX = 0;
			int32 MinY = 0;
			int32 MaxX = -1;
			int32 MaxY = -1;
			bool IsEmpty() const { return MaxX < MinX || MaxY < MinY; }
			bool Contains(int32 X, int32 Y) const { return X >= MinX && X <= MaxX && Y >= MinY && Y <= MaxY; }
		};

		struct FStamp
		{
			const UNavModifierComponent* Modifier = nullptr;
			FCellRect Cells;
			uint8 Area = NullArea;
		};

		struct FOpenEntry
		{
			float Score = 0.f;
			// Of two equal scores the deeper entry comes first, which keeps open ground from being flooded.
			float Cost = 0.f;
			int32 Cell = 0;
		};

		int32 CellIndex(int32 X, int32 Y) const { return Y * NumX + X; }
		bool IsCellPassable(int32 X, int32 Y) const;
		FVector CellCenter(int32 Cell, double Z) const;
		FIntPoint CellOf(const FVector& Point) const;
		FCellRect CellsInBox(const FBox& Box) const;
		FBox BoxOfCells(const FCellRect& Rect) const;
		uint8 AreaIndexOf(UClass* AreaClass);
		void RecomputeCells(const FCellRect& Rect);
		void RecomputeMoves(const FCellRect& Rect);
		float Heuristic(int32 FromCell, int32 ToCell) const;
		bool IsStraightWalkable(const FVector& From, const FVector& To, uint64 AllowedAreas) const;
		// Which cells reach which: labels of the 4-connected passable regions (8-connected is the same, as no
		// corner may be cut), rebuilt when cells changed.
		void UpdateRegions() const;
		// The cell of the start's region nearest the goal, for an unreachable goal.
		int32 NearestReachableCell(int32 StartCell, int32 EndCell) const;
		void PullString(const TArray<int32>& Cells, const FVector& Start, const FVector& End, TArray<FVector>& OutPoints) const;

		FVector2D Origin = FVector2D::ZeroVector;
		double MinZ = 0.0;
		double MaxZ = 0.0;
		float CellSize = 50.f;
		int32 NumX = 0;
		int32 NumY = 0;
		TArray<uint8> InBounds;
		TArray<uint8> Scenery;
		TArray<uint8> CellAreas;
		// Per cell, a bit per direction of the search that may be taken from it (passable, no corner cut).
		TArray<uint8> Moves;
		TArray<UClass*> AreaClasses;
		TArray<float> AreaCosts;
		TArray<float> AreaEnteringCosts;
		TArray<FStamp> Stamps;

		// Search scratch, reused so that a query allocates nothing once warm.
		mutable TArray<float> CostSoFar;
		mutable TArray<int32> CameFrom;
		mutable TArray<uint32> SeenStamp;
		mutable TArray<uint32> ClosedStamp;
		mutable TArray<FOpenEntry> Open;
		mutable TArray<int32> CellPath;
		mutable uint32 SearchStamp = 0;
		mutable TArray<int32> Regions;
		mutable TArray<int32> RegionQueue;
		mutable bool bRegionsDirty = true;
	};
}
