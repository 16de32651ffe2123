#pragma once

#include "CoreMinimal.h"
#include "AI/Navigation/NavigationTypes.h"
#include "GameFramework/Actor.h"
#include "Templates/SharedPointer.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "NavigationData.generated.h"

class ANavigationData;

namespace EPathObservationResult
{
	enum Type
	{
		NoLongerObserving,
		NoChange,
		RequestRepath,
	};
}

// A planned path: its points from start to goal, whether it stops short of the goal (partial), and whether the
// navigation it was planned on has changed under it since (then it is no longer up to date, nor valid).
class FNavigationPath : public TSharedFromThis<FNavigationPath>
{
public:
	FNavigationPath() = default;
	FNavigationPath(const TArray<FVector>& Points, AActor* InBase = nullptr);

	TArray<FNavPathPoint>& GetPathPoints() { return PathPoints; }
	const TArray<FNavPathPoint>& GetPathPoints() const { return PathPoints; }
	FVector GetEndLocation() const { return PathPoints.Num() > 0 ? PathPoints.Last().Location : FVector::ZeroVector; }

	// Ready, at least a start and an end, and up to date.
	bool IsValid() const { return bIsReady && PathPoints.Num() > 1 && bUpToDate; }
	bool IsPartial() const { return bIsPartial; }
	bool IsUpToDate() const { return bUpToDate; }
	bool IsReady() const { return bIsReady; }
	void SetIsPartial(bool bPartial) { bIsPartial = bPartial; }
	void MarkReady() { bIsReady = true; }
	// The navigation under the path changed: followers plan again.
	void Invalidate() { bUpToDate = false; }

	double GetLength() const;
	double GetCost() const { return Cost; }
	void SetCost(double InCost) { Cost = InCost; }

	// The goal actor is watched: once it is farther than the tether from where it was at planning, the path
	// asks to be planned again.
	void SetGoalActorObservation(const AActor& Actor, float TetherDistance);
	void DisableGoalActorObservation();
	const AActor* GetGoalActor() const { return GoalActor.Get(); }
	EPathObservationResult::Type TickPathObservation() const;

	void SetNavigationDataUsed(ANavigationData* InNavData);
	ANavigationData* GetNavigationDataUsed() const { return NavigationDataUsed.Get(); }

	double GetTimeStamp() const { return TimeStamp; }
	void SetTimeStamp(double InTimeStamp) { TimeStamp = InTimeStamp; }

protected:
	TArray<FNavPathPoint> PathPoints;
	TWeakObjectPtr<const AActor> GoalActor;
	TWeakObjectPtr<ANavigationData> NavigationDataUsed;
	FVector GoalActorLastLocation = FVector::ZeroVector;
	double GoalActorTetherDistanceSq = 0.0;
	double Cost = 0.0;
	double TimeStamp = 0.0;
	bool bIsReady = false;
	bool bIsPartial = false;
	bool bUpToDate = true;
};

typedef TSharedPtr<FNavigationPath, ESPMode::ThreadSafe> FNavPathSharedPtr;
typedef TWeakPtr<FNavigationPath, ESPMode::ThreadSafe> FNavPathWeakPtr;

// What to plan: from where to where on which data, and whether a path that stops short will do.
struct FPathFindingQuery
{
	TWeakObjectPtr<const ANavigationData> NavData;
	TWeakObjectPtr<const UObject> Owner;
	FVector StartLocation = FVector::ZeroVector;
	FVector EndLocation = FVector::ZeroVector;
	bool bAllowPartialPaths = true;

	FPathFindingQuery() = default;
	FPathFindingQuery(const UObject* InOwner, const ANavigationData& InNavData, const FVector& Start, const FVector& End)
		: NavData(&InNavData)
		, Owner(InOwner)
		, StartLocation(Start)
		, EndLocation(End)
	{
	}
	FPathFindingQuery& SetAllowPartialPaths(bool bAllow)
	{
		bAllowPartialPaths = bAllow;
		return *this;
	}
};

struct FPathFindingResult
{
	FNavPathSharedPtr Path;
	ENavigationQueryResult::Type Result = ENavigationQueryResult::Invalid;

	FPathFindingResult() = default;
	explicit FPathFindingResult(ENavigationQueryResult::Type InResult)
		: Result(InResult)
	{
	}
	bool IsSuccessful() const { return Result == ENavigationQueryResult::Success; }
	bool IsPartial() const { return Path.IsValid() && Path->IsPartial(); }
};

// Navigation data of one agent kind in a world. Keeps the paths planned on it that are being followed, so that a
// change of the data can invalidate those it crosses.
UCLASS(Abstract, NotPlaceable)
class ANavigationData : public AActor
{
	GENERATED_BODY()

public:
	ANavigationData();

	virtual FPathFindingResult FindPath(const FPathFindingQuery& Query) const;
	virtual bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent) const;

	// Used when a query's extent is INVALID_NAVEXTENT.
	const FVector& GetDefaultQueryExtent() const { return DefaultQueryExtent; }
	void SetDefaultQueryExtent(const FVector& InExtent) { DefaultQueryExtent = InExtent; }

	void RegisterActivePath(const FNavPathSharedPtr& Path);
	void UnregisterActivePath(const FNavPathSharedPtr& Path);
	// Invalidates the active paths that cross the XY box; the number invalidated.
	int32 InvalidateActivePathsCrossing(const FBox& Area);
	int32 GetNumActivePaths() const { return ActivePaths.Num(); }

	void PostInitializeComponents() override;
	void Destroyed() override;

protected:
	// The engine's default: 50 across, 250 up and down.
	UPROPERTY(EditAnywhere, Category = "Query")
	FVector DefaultQueryExtent = FVector(50.f, 50.f, 250.f);

	TArray<FNavPathWeakPtr> ActivePaths;
};
