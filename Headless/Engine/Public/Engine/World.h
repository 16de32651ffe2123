#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "CollisionQueryParams.h"
#include "Engine/HitResult.h"
#include "World.generated.h"

class AController;
class AGameModeBase;
class APawn;
class APlayerController;
class UMovementComponent;
class FTimerManager;
class UGameInstance;
struct FCollisionShape;
struct FOverlapResult;
class UNavigationSystemBase;

DECLARE_LOG_CATEGORY_EXTERN(LogSpawn, Warning, All);

typedef TArray<TWeakObjectPtr<APlayerController>>::TConstIterator FConstPlayerControllerIterator;

struct FActorSpawnParameters
{
	// None: a unique name from the class ("Class_N").
	FName Name;
	AActor* Owner = nullptr;
	APawn* Instigator = nullptr;
	// Undefined: the spawned class's own SpawnCollisionHandlingMethod.
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
	bool bRemoteOwned = false;
	bool bNoFail = false;
	// The caller finishes the spawn with FinishSpawning.
	bool bDeferConstruction = false;
	bool bAllowDuringConstructionScript = false;
	EObjectFlags ObjectFlags = RF_Transactional;
};

// The outer of every actor in it. Holds the actor list (placement and spawn order), the clocks, the timers and
// the frame that ticks everything in order.
namespace Headless
{
	class FOverlapBroadPhase;
}

UCLASS()
class UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld();
	~UWorld() override;

	// Headless: the overlap broad phase of this world's primitives.
	Headless::FOverlapBroadPhase& GetOverlapBroadPhase() const { return *OverlapBroadPhase; }

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	// ---- Spawning and destroying ---------------------------------------------------------------------------

	// Null (with a warning) for a null, abstract or non-actor class, or when spawn collision handling refuses.
	AActor* SpawnActor(UClass* Class, FVector const* Location = nullptr, FRotator const* Rotation = nullptr,
					   const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, FTransform const* Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template <class T> T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	template <class T>
	T* SpawnActor(FVector const& Location, FRotator const& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	template <class T> T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(Class, nullptr, nullptr, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	template <class T>
	T* SpawnActor(UClass* Class, FVector const& Location, FRotator const& Rotation,
				  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	template <class T>
	T* SpawnActor(UClass* Class, FVector const* Location, FRotator const* Rotation,
				  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(Class, Location, Rotation, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	template <class T>
	T* SpawnActor(UClass* Class, FTransform const& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(Class, &Transform, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	// Spawns without construction: set fields, then call FinishSpawning (BeginPlay sees what was set).
	template <class T>
	T* SpawnActorDeferred(UClass* Class, FTransform const& Transform, AActor* Owner = nullptr, APawn* Instigator = nullptr,
						  ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined)
	{
		if (Owner)
		{
			check(this == Owner->GetWorld());
		}
		FActorSpawnParameters SpawnInfo;
		SpawnInfo.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
		SpawnInfo.Owner = Owner;
		SpawnInfo.Instigator = Instigator;
		SpawnInfo.bDeferConstruction = true;
		return Class ? Cast<T>(SpawnActor(Class, &Transform, SpawnInfo)) : nullptr;
	}

	// Synchronous: end play, OnDestroyed, detach, removal from the list. A second call is ignored.
	bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

	// Where spawn collision handling asks whether an actor would start inside blocking geometry. There is no
	// collision yet, so nothing blocks; the collision slice answers it.
	bool EncroachingBlockingGeometry(const AActor* TestActor, FVector TestLocation, FRotator TestRotation,
									 FVector* ProposedAdjustment = nullptr);

	// ---- Collision queries ---------------------------------------------------------------------------------------

	// The nearest primitive that blocks the channel along the segment: query collision on, its actor's collision
	// on, not ignored, and a Block both ways (its response to the channel, the query's to its object type). A miss
	// returns false with a reset hit result that keeps the trace's ends.
	bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
								  const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
								  const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	// Every primitive of the queried object types whose simple shape overlaps the shape at Pos: query collision on,
	// its actor's collision on, not ignored; responses are not consulted. Shapes that only touch do not overlap.
	// Results in the world's list order; true when there is any.
	bool OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot,
								  const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape,
								  const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;

	// ---- Play --------------------------------------------------------------------------------------------------

	// Starts play through the game mode (StartPlay) when there is one; a world without one begins play directly.
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }
	bool AreActorsInitialized() const { return true; }
	bool IsGameWorld() const { return true; }
	void BeginTearingDown() { bIsTearingDown = true; }
	bool IsTearingDown() const { return bIsTearingDown; }

	UGameInstance* GetGameInstance() const { return OwningGameInstance; }
	template <class T> T* GetGameInstance() const { return Cast<T>(OwningGameInstance); }
	void SetGameInstance(UGameInstance* NewGI) { OwningGameInstance = NewGI; }

	// The world's navigation system, made on first use by UNavigationSystemV1 (it owns the navigation data).
	UNavigationSystemBase* GetNavigationSystem() const { return NavigationSystem; }
	void SetNavigationSystem(UNavigationSystemBase* InNavigationSystem) { NavigationSystem = InNavigationSystem; }

	// Broadcast once every actor has begun play.
	DECLARE_MULTICAST_DELEGATE(FOnWorldBeginPlay);
	FOnWorldBeginPlay OnWorldBeginPlay;

	AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
	template <class T> T* GetAuthGameMode() const { return Cast<T>(AuthorityGameMode); }

	// ---- Player controllers -----------------------------------------------------------------------------------

	// Controllers join when their components are initialised and leave when destroyed; the player controllers
	// among them are kept in that order.
	void AddController(AController* Controller);
	void RemoveController(AController* Controller);
	FConstPlayerControllerIterator GetPlayerControllerIterator() const { return PlayerControllerList.CreateConstIterator(); }
	int32 GetNumPlayerControllers() const { return PlayerControllerList.Num(); }
	APlayerController* GetFirstPlayerController() const;
	template <class T> T* GetFirstPlayerController() const { return Cast<T>(GetFirstPlayerController()); }

	// ---- Time --------------------------------------------------------------------------------------------------

	// Game time: stands still while paused.
	double GetTimeSeconds() const { return TimeSeconds; }
	double GetRealTimeSeconds() const { return RealTimeSeconds; }
	// Game time that runs on while paused.
	double GetUnpausedTimeSeconds() const { return UnpausedTimeSeconds; }
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	bool IsPaused() const { return bPaused; }
	FTimerManager& GetTimerManager() const { return *TimerManager; }

	// One frame: the frame counter and clocks advance, then (1) player controllers, (2) actors in list order, each
	// followed by its components, (3) movement, (4) timers, (5) tickable objects, (6) widgets. While paused only
	// what ticks when paused runs.
	void Tick(ELevelTick TickType, float DeltaSeconds);

	// ---- Headless: the world setup, the test kit and lookups use these ---------------------------------------

	// The actor list in placement and spawn order. While a frame or BeginPlay walks it, destroyed actors leave
	// null slots that are compacted afterwards.
	const TArray<AActor*>& GetActors() const { return Actors; }
	// Moves on whenever an actor joins or leaves the list.
	uint64 GetActorListVersion() const { return ActorListVersion; }
	// How many actors have started being destroyed. With the list's version and the garbage marks' count it says
	// when the list or its actors' liveness may have changed: checks that read only those can skip a still frame.
	uint64 GetDestroysBegun() const { return DestroysBegun; }
	// The listed actors of the class or a subclass, in list order. Kept per class until an actor joins or leaves
	// the list, so that repeated lookups cost what the engine's class-hashed iteration costs: the matches only.
	const TArray<AActor*>& GetActorsOfClass(const UClass* Class) const;
	// The same, less the actors marked as garbage; refiltered only once the list or any garbage mark changes.
	const TArray<AActor*>& GetValidActorsOfClass(const UClass* Class) const;
	// Made by the world setup when it spawns the game mode.
	void SetAuthGameMode(AGameModeBase* InGameMode) { AuthorityGameMode = InGameMode; }
	// Stands in for the engine's pauser (a player controller asking the game mode); SetGamePaused calls it.
	void SetPaused(bool bInPaused) { bPaused = bInPaused; }
	// The engine's world-settings NotifyBeginPlay: every actor in list order begins play, including actors
	// spawned while this runs, then the world counts as begun. The game mode's StartPlay calls it.
	void NotifyBeginPlay();
	// Tearing down: every actor ends play with the reason, in list order, and is destroyed without events.
	void EndPlayAndRemoveAllActors(EEndPlayReason::Type Reason);
	// Movement components integrate in the frame's movement pass in registration order.
	void AddMovementComponent(UMovementComponent* Component);
	void RemoveMovementComponent(UMovementComponent* Component);
	// The tick pass walks the registered tick functions of listed actors: an actor joining the list brings all of
	// its own, one leaving takes them along; in between a function joins or leaves as it is (un)registered.
	// Component is null for the actor's own function.
	void AddTickingActor(AActor* Actor);
	void RemoveTickingActor(AActor* Actor);
	void AddTickFunction(AActor* Actor, UActorComponent* Component);
	void RemoveTickFunction(AActor* Actor, UActorComponent* Component);
	// The work of a registered tick function changed (its interval, or what the component has to tick): the pass
	// takes it in or leaves it out from now on.
	void UpdateTickWork(AActor* Actor, UActorComponent* Component);

private:
	// Removal from the list leaves a hole while something walks it, so nobody is skipped or visited twice.
	struct FActorListIteration
	{
		explicit FActorListIteration(UWorld& InWorld);
		~FActorListIteration();
		UWorld& World;
	};

	bool HasActorNamed(FName Name) const;
	bool IsWaitingForItsPlayerController(const AActor& Actor) const;
	bool PassesSpawnCollisionHandling(AActor* Actor, const FActorSpawnParameters& SpawnParameters);
	void AbandonSpawn(AActor* Actor);
	void EndDestroyedActorOverlaps(AActor* ThisActor);
	void DetachDestroyedActor(AActor* Actor);
	void RemoveActor(AActor* Actor);
	void ReleaseActor(AActor* Actor);
	void CompactActorList();

	void AdvanceTime(float DeltaSeconds, bool bIsPaused);
	Headless::FTickContext MakeTickContext(ELevelTick TickType, float DeltaSeconds, bool bIsPaused) const;
	void TickPlayerControllers(const Headless::FTickContext& Context);
	void TickActors(const Headless::FTickContext& Context);
	int32 FindTickEntry(int64 ListOrder, int32 Slot) const;
	void InsertTickEntry(AActor* Actor, UActorComponent* Component);
	void CompactTickEntries();
	void PrefetchTickEntry(int32 Index) const;
	static bool TickFunctionHasWork(const AActor& Actor, const UActorComponent* Component);
	void TickMovement(const Headless::FTickContext& Context);
	void KeepMovementPassList();
	void TickTimers(const Headless::FTickContext& Context);
	void TickTickableObjects(const Headless::FTickContext& Context);
	void TickWidgets(const Headless::FTickContext& Context);

	TArray<AActor*> Actors;
	// The registered tick functions of listed actors that have work (running one without would change nothing: a
	// base tick without content, an idle component), ordered by the actor's place in the list, then the actor's own
	// function before its components' in component order (Slot: the component's slot among the actor's owned
	// components, INDEX_NONE for the actor's own). One contiguous array, so that the pass walks memory in order and
	// can fetch the objects ahead of their turn. While the pass walks it, a removal leaves an entry without actor,
	// and an entry added before the pass's place moves the place on.
	struct FTickEntry
	{
		int64 ListOrder = 0;
		int32 Slot = INDEX_NONE;
		// The component's place in the sequence of components its actor was given.
		int32 OwnedOrder = 0;
		AActor* Actor = nullptr;
		UActorComponent* Component = nullptr;
	};
	TArray<FTickEntry> TickEntries;
	int32 TickingCursor = INDEX_NONE;
	bool bTickEntriesHaveHoles = false;
	int64 NextActorListOrder = 0;
	Headless::FOverlapBroadPhase* OverlapBroadPhase = nullptr;
	TArray<TWeakObjectPtr<APlayerController>> PlayerControllerList;
	TArray<UMovementComponent*> MovementComponents;
	// The movement list as the running movement pass began, copied only when the list changes during the pass.
	TArray<UMovementComponent*> MovementScratch;
	bool bMovementPassRunning = false;
	bool bMovementPassOnScratch = false;
	FTimerManager* TimerManager = nullptr;
	UGameInstance* OwningGameInstance = nullptr;
	AGameModeBase* AuthorityGameMode = nullptr;
	UNavigationSystemBase* NavigationSystem = nullptr;
	double TimeSeconds = 0.0;
	double RealTimeSeconds = 0.0;
	double UnpausedTimeSeconds = 0.0;
	float DeltaTimeSeconds = 0.f;
	int32 ActorIterationDepth = 0;
	bool bActorListHasHoles = false;
	// Counts the list's additions and removals; a class's cached actors are stale once it moves on.
	uint64 ActorListVersion = 0;
	uint64 DestroysBegun = 0;
	struct FActorsOfClass
	{
		uint64 Version = 0;
		TArray<AActor*> Actors;
		uint64 ValidVersion = 0;
		uint64 ValidGarbageMarkChanges = 0;
		TArray<AActor*> ValidActors;
	};
	mutable TMap<const UClass*, FActorsOfClass> ActorsOfClassCache;
	bool bBegunPlay = false;
	bool bPaused = false;
	bool bIsTearingDown = false;
};
