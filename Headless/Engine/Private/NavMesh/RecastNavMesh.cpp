/*
 * Builds a navigation grid from bounds boxes and blocking scenery, and answers path and projection
 * queries from it. Build lays out the cells first and then marks the scenery; while no grid is
 * laid out, modifier changes are ignored and path queries return an error. Modifiers are stamped
 * onto the finished grid, and the area a stamp changes is used to invalidate the active paths that
 * cross it, so that their followers plan again.
 */
#include "NavMesh/RecastNavMesh.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Headless/CollisionMath.h"
#include "NavMesh/NavGrid.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "NavModifierComponent.h"

namespace
{
	// Scenery is what blocks a walking pawn and stands still: no pawns, controllers or navigation actors.
	bool IsBlockingScenery(const UPrimitiveComponent& Primitive)
	{
		const AActor* Owner = Primitive.GetOwner();
		if (!Owner || Owner->IsA<APawn>() || Owner->IsA<AController>() || Owner->IsA<ANavigationData>() || Owner->IsA<ANavMeshBoundsVolume>())
		{
			return false;
		}
		return Primitive.IsRegistered() && Primitive.IsCollisionEnabled() && Primitive.GetCollisionResponseToChannel(ECC_Pawn) == ECR_Block;
	}
}

ARecastNavMesh::ARecastNavMesh()
	: Grid(MakeUnique<Headless::FNavGrid>())
{
}

ARecastNavMesh::~ARecastNavMesh() = default;

void ARecastNavMesh::Build(const TArray<FBox>& Bounds)
{
	Grid->Layout(Bounds, CellSize);
	UWorld* World = GetWorld();
	if (!World || !Grid->IsLaidOut())
	{
		return;
	}
	// Obstacles grow sideways by the agent's radius, so that a path can be planned for the agent's
	// centre: with a radius of 35, a wall face at X 100 blocks up to X 135. Height stays as it is.
	const FVector Inflation(AgentRadius, AgentRadius, 0.f);
	for (const AActor* Actor : World->GetActors())
	{
		if (!IsValid(Actor))
		{
			continue;
		}
		for (UActorComponent* Component : Actor->GetComponents())
		{
			const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
			if (!Primitive || !IsBlockingScenery(*Primitive))
			{
				continue;
			}
			const Headless::FOverlapShape Shape = Primitive->GetOverlapShape();
			if (Shape.IsValid())
			{
				Grid->BlockScenery(Shape.GetBounds().ExpandBy(Inflation, Inflation));
			}
		}
	}
}

bool ARecastNavMesh::IsBuilt() const
{
	return Grid->IsLaidOut();
}

void ARecastNavMesh::UpdateModifier(const UNavModifierComponent& Modifier)
{
	if (!IsBuilt())
	{
		return;
	}
	const FBox Bounds = Modifier.GetNavigationBounds();
	const FVector Inflation(AgentRadius, AgentRadius, 0.f);
	// Only a valid box is grown, as an invalid one has no corners to move. The modifier's address
	// is the key of its stamp, and RemoveModifier needs the same address to take it off again.
	const FBox Changed = Grid->SetStamp(&Modifier, Bounds.IsValid ? Bounds.ExpandBy(Inflation, Inflation) : Bounds, Modifier.GetAreaClass());
	InvalidateActivePathsCrossing(Changed);
}

void ARecastNavMesh::RemoveModifier(const UNavModifierComponent& Modifier)
{
	if (IsBuilt())
	{
		InvalidateActivePathsCrossing(Grid->RemoveStamp(&Modifier));
	}
}

FPathFindingResult ARecastNavMesh::FindPath(const FPathFindingQuery& Query) const
{
	if (!IsBuilt())
	{
		return FPathFindingResult(ENavigationQueryResult::Error);
	}
	FPathFindingResult Result = Grid->FindPath(Query.StartLocation, Query.EndLocation, GetDefaultQueryExtent(), Query.bAllowPartialPaths);
	if (Result.Path.IsValid())
	{
		// A follower registers its path with the data recorded here, which is how later grid
		// changes reach it. The query is const but registering changes the data, hence the cast.
		Result.Path->SetNavigationDataUsed(const_cast<ARecastNavMesh*>(this));
		if (const UWorld* World = GetWorld())
		{
			Result.Path->SetTimeStamp(World->GetTimeSeconds());
		}
	}
	return Result;
}

bool ARecastNavMesh::ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent) const
{
	// A negative X asks for the default extent.
	const FVector UseExtent = Extent.X < 0.f ? GetDefaultQueryExtent() : Extent;
	int32 Cell = INDEX_NONE;
	FVector Location;
	if (!Grid->Project(Point, UseExtent, Location, Cell))
	{
		return false;
	}
	// The reference is the cell index plus one, so cell 0 yields 1 rather than 0.
	OutLocation = FNavLocation(Location, uint64(Cell) + 1);
	return true;
}

FIntPoint ARecastNavMesh::GetGridSize() const
{
	return FIntPoint(Grid->GetNumX(), Grid->GetNumY());
}

bool ARecastNavMesh::IsPointPassable(const FVector& Point) const
{
	return Grid->IsPassable(Point);
}

UClass* ARecastNavMesh::GetAreaClassAt(const FVector& Point) const
{
	return Grid->GetAreaClassAt(Point);
}
