#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "AI/NavigationSystemBase.h"
#include "AI/Navigation/NavigationTypes.h"
#include "NavigationData.h"
#include "NavigationSystem.generated.h"

class ANavMeshBoundsVolume;
class ARecastNavMesh;
class UNavigationPath;
class UNavModifierComponent;

// The world's navigation: its navigation data (one navmesh, made when the level has bounds and none was placed),
// synchronous path queries and projection. It builds the navmesh once every actor has begun play, then keeps it up
// to date with the nav modifiers.
UCLASS()
class UNavigationSystemV1 : public UNavigationSystemBase
{
	GENERATED_BODY()

public:
	UPROPERTY(Transient)
	TObjectPtr<ANavigationData> MainNavData;

	// The world's navigation system, made on first use.
	static UNavigationSystemV1* GetCurrent(UWorld* World);
	template<class T> static T* GetCurrent(UWorld* World) { return Cast<T>(GetCurrent(World)); }
	template<class T> static T* GetCurrent(UObject* WorldContextObject) { return Cast<T>(GetNavigationSystem(WorldContextObject)); }

	UFUNCTION(BlueprintPure, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject"))
	static UNavigationSystemV1* GetNavigationSystem(UObject* WorldContextObject);

	// A path from the start to the actor's location; the path watches the actor with the tether distance.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject"))
	static UNavigationPath* FindPathToActorSynchronously(UObject* WorldContextObject, const FVector& PathStart, AActor* GoalActor,
														 float TetherDistance = 50.f, AActor* PathfindingContext = nullptr);
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject"))
	static UNavigationPath* FindPathToLocationSynchronously(UObject* WorldContextObject, const FVector& PathStart, const FVector& PathEnd,
															AActor* PathfindingContext = nullptr);

	ANavigationData* GetDefaultNavDataInstance() const { return MainNavData; }
	ANavigationData* GetMainNavData() const { return MainNavData; }

	FPathFindingResult FindPathSync(FPathFindingQuery Query) const;
	// The nearest navigable point within the extent (the navigation data's default for INVALID_NAVEXTENT).
	bool ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent = INVALID_NAVEXTENT,
								  const ANavigationData* NavData = nullptr) const;

	// ---- Registration, called by the navigation actors and components --------------------------------------

	void RegisterNavData(ANavigationData* NavData);
	void UnregisterNavData(ANavigationData* NavData);
	void RegisterBoundsVolume(ANavMeshBoundsVolume* Volume);
	void UpdateNavModifier(UNavModifierComponent* Modifier);
	void UnregisterNavModifier(UNavModifierComponent* Modifier);

private:
	void OnWorldBeginPlay();
	void Build();
	ARecastNavMesh* GetNavMesh() const;

	TArray<TWeakObjectPtr<ANavMeshBoundsVolume>> BoundsVolumes;
	TArray<TWeakObjectPtr<UNavModifierComponent>> Modifiers;
	bool bBuilt = false;
};
