#pragma once

#include "CoreMinimal.h"
#include "NavigationData.h"
#include "Templates/SubclassOf.h"
#include "RecastNavMesh.generated.h"

class UNavArea;
class UNavModifierComponent;

namespace Headless
{
	class FNavGrid;
}

// The navigation mesh: a uniform grid of square cells over the navigation bounds. At the start of play the
// level's blocking scenery makes its cells impassable; after that only nav modifiers change it (dynamic
// modifiers only), each stamping its owner's bounds with its area. Both are inflated by the agent radius, as the
// movement does not collide. Paths are searched with A* over 8 neighbours without cutting corners, at a cost of
// length times the area's cost plus its entering cost, then pulled straight: start, corners, goal.
UCLASS()
class ARecastNavMesh : public ANavigationData
{
	GENERATED_BODY()

public:
	ARecastNavMesh();
	~ARecastNavMesh() override;

	// Side of a cell, in units.
	UPROPERTY(EditAnywhere, Category = "Generation")
	float CellSize = 50.f;

	// The engine's default agent.
	UPROPERTY(EditAnywhere, Category = "Generation")
	float AgentRadius = 34.f;

	FPathFindingResult FindPath(const FPathFindingQuery& Query) const override;
	bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent) const override;

	// ---- Headless: the navigation system drives these ---------------------------------------------------------

	// Lays the grid out over the bounds, blocks the scenery's cells and stamps every modifier.
	void Build(const TArray<FBox>& Bounds);
	bool IsBuilt() const;
	// Stamps (or re-stamps) a modifier's cells with its area at once and invalidates the paths crossing them.
	void UpdateModifier(const UNavModifierComponent& Modifier);
	void RemoveModifier(const UNavModifierComponent& Modifier);

	// Cells, for tests and benchmarks: the grid's size and a point's cell.
	FIntPoint GetGridSize() const;
	bool IsPointPassable(const FVector& Point) const;
	// The area of the point's cell: null outside the grid or where it is impassable.
	UClass* GetAreaClassAt(const FVector& Point) const;

private:
	TUniquePtr<Headless::FNavGrid> Grid;
};
