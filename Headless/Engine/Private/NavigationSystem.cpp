/*
 * Ties a world's navigation together: it collects bounds volumes and modifiers, builds the navmesh
 * once play has begun, and passes queries on to the navigation data. The system is created on
 * first demand through GetCurrent. Whatever registers before the build is only recorded, and Build
 * then replays it, bounds first and modifiers last. After the build, modifier changes go straight
 * to the navmesh, while new bounds no longer have an effect.
 */
#include "NavigationSystem.h"

#include "Engine/World.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "NavMesh/RecastNavMesh.h"
#include "NavModifierComponent.h"
#include "NavigationPath.h"

UNavigationSystemV1* UNavigationSystemV1::GetCurrent(UWorld* World)
{
	// A world that is being torn down gets no system, so that actors and components unregistering
	// late do not create a new one. Callers have to expect null.
	if (!World || World->IsTearingDown())
	{
		return nullptr;
	}
	if (UNavigationSystemV1* Existing = Cast<UNavigationSystemV1>(World->GetNavigationSystem()); IsValid(Existing))
	{
		return Existing;
	}
	UNavigationSystemV1* NavSys = NewObject<UNavigationSystemV1>(World, FName(TEXT("NavigationSystemV1")));
	World->SetNavigationSystem(NavSys);
	// The system may be created long before play begins; this hook starts the build at that
	// moment.
	World->OnWorldBeginPlay.AddUObject(NavSys, &UNavigationSystemV1::OnWorldBeginPlay);
	return NavSys;
}

UNavigationSystemV1* UNavigationSystemV1::GetNavigationSystem(UObject* WorldContextObject)
{
	return GetCurrent(WorldContextObject ? WorldContextObject->GetWorld() : nullptr);
}

// ---- Registration ----------------------------------------------------------------------------------------------

void UNavigationSystemV1::RegisterNavData(ANavigationData* NavData)
{
	// The first data to register stays the main one, and later ones are ignored until it
	// unregisters.
	if (NavData && !MainNavData)
	{
		MainNavData = NavData;
	}
}

void UNavigationSystemV1::UnregisterNavData(ANavigationData* NavData)
{
	if (MainNavData == NavData)
	{
		MainNavData = nullptr;
	}
}

void UNavigationSystemV1::RegisterBoundsVolume(ANavMeshBoundsVolume* Volume)
{
	BoundsVolumes.AddUnique(Volume);
	// Bounds that appear once the navigation is built are not built into it, as with dynamic modifiers only.
	const UWorld* World = GetWorld();
	// Covers a world that began play without bounds: OnWorldBeginPlay has passed by then, so the
	// first volume to arrive starts the build itself.
	if (!bBuilt && World && World->HasBegunPlay())
	{
		Build();
	}
}

void UNavigationSystemV1::UpdateNavModifier(UNavModifierComponent* Modifier)
{
	if (!Modifier)
	{
		return;
	}
	// The list is kept even before the build, because Build stamps its entries. A modifier reports
	// on every move of its owner, hence AddUnique.
	Modifiers.AddUnique(Modifier);
	if (ARecastNavMesh* NavMesh = bBuilt ? GetNavMesh() : nullptr)
	{
		NavMesh->UpdateModifier(*Modifier);
	}
}

void UNavigationSystemV1::UnregisterNavModifier(UNavModifierComponent* Modifier)
{
	Modifiers.Remove(Modifier);
	if (ARecastNavMesh* NavMesh = bBuilt ? GetNavMesh() : nullptr)
	{
		NavMesh->RemoveModifier(*Modifier);
	}
}

ARecastNavMesh* UNavigationSystemV1::GetNavMesh() const
{
	// Null when there is no main data or it is of another class; modifiers then stay recorded
	// without being stamped.
	return Cast<ARecastNavMesh>(MainNavData.Get());
}

void UNavigationSystemV1::OnWorldBeginPlay()
{
	if (!bBuilt)
	{
		Build();
	}
}

// The level's navmesh is made from its bounds and scenery once, when play has begun.
void UNavigationSystemV1::Build()
{
	TArray<FBox> Bounds;
	for (const TWeakObjectPtr<ANavMeshBoundsVolume>& Volume : BoundsVolumes)
	{
		if (const ANavMeshBoundsVolume* Live = Volume.Get())
		{
			Bounds.Add(Live->GetBounds());
		}
	}
	UWorld* World = GetWorld();
	// bBuilt stays false here, so a volume that registers later can try again.
	if (Bounds.Num() == 0 || !World)
	{
		return;
	}
	if (!MainNavData)
	{
		FActorSpawnParameters SpawnInfo;
		SpawnInfo.Name = FName(TEXT("RecastNavMesh-Default"));
		SpawnInfo.ObjectFlags |= RF_Transient;
		// The returned actor is not needed: it registers itself as MainNavData from
		// PostInitializeComponents while it is being spawned, and GetNavMesh finds it there.
		World->SpawnActor<ARecastNavMesh>(SpawnInfo);
	}
	ARecastNavMesh* NavMesh = GetNavMesh();
	if (!NavMesh)
	{
		return;
	}
	bBuilt = true;
	NavMesh->Build(Bounds);
	// Stamping has to follow NavMesh->Build, since UpdateModifier ignores a grid that is not laid
	// out.
	for (const TWeakObjectPtr<UNavModifierComponent>& Modifier : Modifiers)
	{
		if (const UNavModifierComponent* Live = Modifier.Get())
		{
			NavMesh->UpdateModifier(*Live);
		}
	}
}

// ---- Queries ---------------------------------------------------------------------------------------------------

FPathFindingResult UNavigationSystemV1::FindPathSync(FPathFindingQuery Query) const
{
	// Data named by the query takes precedence over the main data.
	const ANavigationData* NavData = Query.NavData.Get();
	if (!NavData)
	{
		NavData = MainNavData;
	}
	if (!NavData)
	{
		return FPathFindingResult(ENavigationQueryResult::Error);
	}
	return NavData->FindPath(Query);
}

bool UNavigationSystemV1::ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent,
												   const ANavigationData* NavData) const
{
	const ANavigationData* UseNavData = NavData ? NavData : MainNavData.Get();
	// A negative X selects the default extent of the data that is actually used.
	return UseNavData && UseNavData->ProjectPoint(Point, OutLocation, Extent.X < 0.f ? UseNavData->GetDefaultQueryExtent() : Extent);
}

UNavigationPath* UNavigationSystemV1::FindPathToLocationSynchronously(UObject* WorldContextObject, const FVector& PathStart,
																	  const FVector& PathEnd, AActor* PathfindingContext)
{
	UNavigationSystemV1* NavSys = GetNavigationSystem(WorldContextObject);
	if (!NavSys)
	{
		return nullptr;
	}
	// The object is returned even when no path is found, so callers must check IsValid on it; null
	// means that there is no navigation system.
	UNavigationPath* ResultPath = NewObject<UNavigationPath>(NavSys);
	if (const ANavigationData* NavData = NavSys->GetDefaultNavDataInstance())
	{
		const FPathFindingResult Result = NavSys->FindPathSync(FPathFindingQuery(PathfindingContext, *NavData, PathStart, PathEnd));
		if (Result.IsSuccessful())
		{
			ResultPath->SetPath(Result.Path);
		}
	}
	return ResultPath;
}

UNavigationPath* UNavigationSystemV1::FindPathToActorSynchronously(UObject* WorldContextObject, const FVector& PathStart, AActor* GoalActor,
																   float TetherDistance, AActor* PathfindingContext)
{
	if (!GoalActor)
	{
		return nullptr;
	}
	UNavigationPath* ResultPath = FindPathToLocationSynchronously(WorldContextObject, PathStart, GoalActor->GetActorLocation(), PathfindingContext);
	// The shared path exists only after a successful search. The tether counts from the actor's
	// location at this moment, and a holder of the path has to poll TickPathObservation to learn
	// that it was exceeded.
	if (ResultPath && ResultPath->GetPath().IsValid())
	{
		ResultPath->GetPath()->SetGoalActorObservation(*GoalActor, TetherDistance);
	}
	return ResultPath;
}
