/*
 * Wraps a shared path as an object, copying its points for readers and asking the shared path for
 * validity, length and cost, where -1 stands for no path.
 */
#include "NavigationPath.h"

bool UNavigationPath::IsValid() const
{
	return SharedPath.IsValid() && SharedPath->IsValid();
}

bool UNavigationPath::IsPartial() const
{
	return SharedPath.IsValid() && SharedPath->IsPartial();
}

double UNavigationPath::GetPathLength() const
{
	return SharedPath.IsValid() ? SharedPath->GetLength() : -1.0;
}

double UNavigationPath::GetPathCost() const
{
	return SharedPath.IsValid() ? SharedPath->GetCost() : -1.0;
}

void UNavigationPath::SetPath(FNavPathSharedPtr NewSharedPath)
{
	SharedPath = NewSharedPath;
	PathPoints.Reset();
	if (!SharedPath.IsValid())
	{
		return;
	}
	// The points are a snapshot, refreshed by the next SetPath.
	for (const FNavPathPoint& Point : SharedPath->GetPathPoints())
	{
		PathPoints.Add(Point.Location);
	}
}
