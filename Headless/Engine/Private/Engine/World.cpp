#include "Engine/World.h"

#include "Components/PrimitiveComponent.h"
#include "Headless/CollisionMath.h"
#include "Headless/Prefetch.h"
#include "Headless/ScratchArray.h"

#include "Engine/Engine.h"
#include "Blueprint/UserWidget.h"
#include "Components/MovementComponent.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Headless/EventLog.h"
#include "CoreGlobals.h"
#include "Tickable.h"
#include "TimerManager.h"

DEFINE_LOG_CATEGORY(LogSpawn);

UWorld::FActorListIteration::FActorListIteration(UWorld& InWorld)
	: World(InWorld)
{
	++World.ActorIterationDepth;
}

UWorld::FActorListIteration::~FActorListIteration()
{
	--World.ActorIterationDepth;
	World.CompactActorList();
}

UWorld::UWorld()
	: OverlapBroadPhase(new Headless::FOverlapBroadPhase())
	, TimerManager(new FTimerManager())
{
}

UWorld::~UWorld()
{
	delete TimerManager;
	delete OverlapBroadPhase;
}

// ---- Spawning ------------------------------------------------------------------------------------------------

AActor* UWorld::SpawnActor(UClass* Class, FVector const* Location, FRotator const* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	FTransform Transform;
	if (Location)
	{
		Transform.SetLocation(*Location);
	}
	if (Rotation)
	{
		Transform.SetRotation(FQuat(*Rotation));
	}
	return SpawnActor(Class, &Transform, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, FTransform const* UserTransformPtr, const FActorSpawnParameters& SpawnParameters)
{
	if (!Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because no class was specified"));
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because class %s is abstract"), *Class->GetName());
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	if (bIsTearingDown)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because we are in the process of tearing down the world"));
		return nullptr;
	}
	if (!SpawnParameters.Name.IsNone() && HasActorNamed(SpawnParameters.Name))
	{
		UE_LOG(LogSpawn, Fatal, TEXT("An actor of name '%s' already exists in level '%s'."), *SpawnParameters.Name.ToString(),
			   *GetPathName());
	}

	const FTransform UserTransform = UserTransformPtr ? *UserTransformPtr : FTransform::Identity;
	AActor* Actor = NewObject<AActor>(this, Class, SpawnParameters.Name, SpawnParameters.ObjectFlags);
	Actor->PostSpawnInitialize(UserTransform, SpawnParameters.Owner, SpawnParameters.Instigator, SpawnParameters.bRemoteOwned,
							   SpawnParameters.bNoFail, SpawnParameters.bDeferConstruction);
	Actors.Add(Actor);
	Actor->WorldListOrder = NextActorListOrder++;
	if (Actor->NumRegisteredTickFunctions > 0)
	{
		AddTickingActor(Actor);
	}
	++ActorListVersion;
	OverlapBroadPhase->NoteActorAdded(Actor);
	if (!PassesSpawnCollisionHandling(Actor, SpawnParameters))
	{
		UE_LOG(LogSpawn, Log, TEXT("SpawnActor failed because of collision at the spawn location [%s] for [%s]"),
			   *Actor->GetActorLocation().ToString(), *Class->GetName());
		AbandonSpawn(Actor);
		return nullptr;
	}
	if (!SpawnParameters.bDeferConstruction)
	{
		Actor->FinishSpawning(UserTransform, true);
	}
	return Actor;
}

bool UWorld::HasActorNamed(FName Name) const
{
	for (const AActor* Actor : Actors)
	{
		if (Actor && Actor->GetFName() == Name)
		{
			return true;
		}
	}
	return false;
}

// The adjusting methods spawn in place: there is nowhere better to move to without collision.
bool UWorld::PassesSpawnCollisionHandling(AActor* Actor, const FActorSpawnParameters& SpawnParameters)
{
	const ESpawnActorCollisionHandlingMethod Method =
		SpawnParameters.SpawnCollisionHandlingOverride != ESpawnActorCollisionHandlingMethod::Undefined
			? SpawnParameters.SpawnCollisionHandlingOverride
			: Actor->SpawnCollisionHandlingMethod;
	switch (Method)
	{
	case ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding:
	case ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding:
		return !EncroachingBlockingGeometry(Actor, Actor->GetActorLocation(), Actor->GetActorRotation());
	default:
		return true;
	}
}

bool UWorld::EncroachingBlockingGeometry(const AActor* /*TestActor*/, FVector /*TestLocation*/, FRotator /*TestRotation*/,
										 FVector* /*ProposedAdjustment*/)
{
	return false;
}

// A refused spawn never began anything: it leaves without events.
void UWorld::AbandonSpawn(AActor* Actor)
{
	RemoveActor(Actor);
	ReleaseActor(Actor);
}

// ---- Destroying ----------------------------------------------------------------------------------------------

bool UWorld::DestroyActor(AActor* ThisActor, bool /*bNetForce*/, bool /*bShouldModifyLevel*/)
{
	check(ThisActor);
	if (ThisActor->IsPendingKillPending())
	{
		return true;
	}
	// Carried out when the actor's BeginPlay returns (DispatchBeginPlay).
	if (ThisActor->IsActorBeginningPlay())
	{
		ThisActor->bActorWantsDestroyDuringBeginPlay = true;
		return true;
	}
	ThisActor->bActorIsBeingDestroyed = true;
	++DestroysBegun;
	// Its components take no further part in overlaps, even before their pairs end.
	Headless::NoteOverlapRulesChanged();
	// EndPlay(Destroyed) with its components, ReceiveDestroyed, OnDestroyed.
	ThisActor->Destroyed();
	EndDestroyedActorOverlaps(ThisActor);
	DetachDestroyedActor(ThisActor);
	if (ThisActor->GetOwner())
	{
		ThisActor->SetOwner(nullptr);
	}
	RemoveActor(ThisActor);
	// Last, so that everything above still sees a valid actor; the memory stays until the world's objects go.
	ReleaseActor(ThisActor);
	return true;
}

void UWorld::EndDestroyedActorOverlaps(AActor* ThisActor)
{
	TInlineComponentArray<UPrimitiveComponent*> Primitives;
	ThisActor->GetComponents(Primitives);
	for (UPrimitiveComponent* Primitive : Primitives)
	{
		Primitive->ClearComponentOverlaps(true, false);
		OverlapBroadPhase->Remove(Primitive);
	}
}

void UWorld::DetachDestroyedActor(AActor* ThisActor)
{
	TArray<AActor*> AttachedActors;
	ThisActor->GetAttachedActors(AttachedActors);
	for (AActor* ChildActor : AttachedActors)
	{
		USceneComponent* ChildRoot = ChildActor->GetRootComponent();
		if (ChildRoot && ChildRoot->GetAttachParent() && ChildRoot->GetAttachParent()->GetOwner() == ThisActor)
		{
			ChildActor->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
		}
	}
	USceneComponent* Root = ThisActor->GetRootComponent();
	if (Root && Root->GetAttachParent())
	{
		Root->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
}

void UWorld::RemoveActor(AActor* Actor)
{
	const int32 Index = Actors.Find(Actor);
	if (Index == INDEX_NONE)
	{
		return;
	}
	OverlapBroadPhase->NoteActorRemoved(Actor);
	RemoveTickingActor(Actor);
	Actor->WorldListOrder = INDEX_NONE;
	++ActorListVersion;
	if (ActorIterationDepth > 0)
	{
		Actors[Index] = nullptr;
		bActorListHasHoles = true;
		return;
	}
	Actors.RemoveAt(Index);
}

const TArray<AActor*>& UWorld::GetActorsOfClass(const UClass* Class) const
{
	FActorsOfClass& Cached = ActorsOfClassCache.FindOrAdd(Class);
	if (Cached.Version == ActorListVersion + 1)
	{
		return Cached.Actors;
	}
	Cached.Actors.Reset();
	for (AActor* Actor : Actors)
	{
		if (Actor && Actor->IsA(Class))
		{
			Cached.Actors.Add(Actor);
		}
	}
	// Offset by one, so that a fresh entry (version 0) never passes for a current one.
	Cached.Version = ActorListVersion + 1;
	return Cached.Actors;
}

const TArray<AActor*>& UWorld::GetValidActorsOfClass(const UClass* Class) const
{
	const TArray<AActor*>& Matches = GetActorsOfClass(Class);
	FActorsOfClass& Cached = ActorsOfClassCache.FindOrAdd(Class);
	if (Cached.ValidVersion == Cached.Version && Cached.ValidGarbageMarkChanges == Headless::GGarbageMarkChanges)
	{
		return Cached.ValidActors;
	}
	Cached.ValidActors.Reset();
	for (AActor* Actor : Matches)
	{
		if (IsValid(Actor))
		{
			Cached.ValidActors.Add(Actor);
		}
	}
	Cached.ValidVersion = Cached.Version;
	Cached.ValidGarbageMarkChanges = Headless::GGarbageMarkChanges;
	return Cached.ValidActors;
}

void UWorld::ReleaseActor(AActor* Actor)
{
	Actor->UnregisterAllComponents();
	Actor->RegisterAllActorTickFunctions(false, true);
	Actor->MarkComponentsAsGarbage();
	Actor->MarkAsGarbage();
}

void UWorld::CompactActorList()
{
	if (ActorIterationDepth > 0 || !bActorListHasHoles)
	{
		return;
	}
	Actors.RemoveAll([](const AActor* Actor) { return Actor == nullptr; });
	bActorListHasHoles = false;
}

// ---- Play ----------------------------------------------------------------------------------------------------

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	if (AuthorityGameMode)
	{
		AuthorityGameMode->StartPlay();
		return;
	}
	NotifyBeginPlay();
}

void UWorld::NotifyBeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	{
		FActorListIteration Iteration(*this);
		for (int32 Index = 0; Index < Actors.Num(); ++Index)
		{
			AActor* Actor = Actors[Index];
			// A placed pawn given to a player begins play right after its controller.
			if (!Actor || IsWaitingForItsPlayerController(*Actor))
			{
				continue;
			}
			Actor->DispatchBeginPlay(true);
			if (APlayerController* PlayerController = Cast<APlayerController>(Actor); PlayerController && PlayerController->GetPawn())
			{
				PlayerController->GetPawn()->DispatchBeginPlay(true);
			}
		}
	}
	bBegunPlay = true;
	OnWorldBeginPlay.Broadcast();
}

bool UWorld::IsWaitingForItsPlayerController(const AActor& Actor) const
{
	const APawn* Pawn = Cast<APawn>(&Actor);
	const APlayerController* PlayerController = Pawn ? Cast<APlayerController>(Pawn->GetController()) : nullptr;
	return PlayerController && !PlayerController->HasActorBegunPlay() && Actors.Contains(const_cast<APlayerController*>(PlayerController));
}

// ---- Player controllers and movement components -------------------------------------------------------------

void UWorld::AddController(AController* Controller)
{
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller))
	{
		PlayerControllerList.AddUnique(PlayerController);
	}
}

void UWorld::RemoveController(AController* Controller)
{
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller))
	{
		PlayerControllerList.Remove(PlayerController);
	}
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	for (const TWeakObjectPtr<APlayerController>& PlayerController : PlayerControllerList)
	{
		if (APlayerController* Live = PlayerController.Get())
		{
			return Live;
		}
	}
	return nullptr;
}

void UWorld::AddMovementComponent(UMovementComponent* Component)
{
	KeepMovementPassList();
	MovementComponents.AddUnique(Component);
}

void UWorld::RemoveMovementComponent(UMovementComponent* Component)
{
	KeepMovementPassList();
	MovementComponents.Remove(Component);
}

// The running movement pass walks the list as it began: the first change made during the pass copies it first.
void UWorld::KeepMovementPassList()
{
	if (bMovementPassRunning && !bMovementPassOnScratch)
	{
		MovementScratch = MovementComponents;
		bMovementPassOnScratch = true;
	}
}

void UWorld::EndPlayAndRemoveAllActors(EEndPlayReason::Type Reason)
{
	BeginTearingDown();
	{
		FActorListIteration Iteration(*this);
		for (int32 Index = 0; Index < Actors.Num(); ++Index)
		{
			if (AActor* Actor = Actors[Index])
			{
				Actor->RouteEndPlay(Reason);
			}
		}
	}
	const TArray<AActor*> Remaining = Actors;
	Actors.Reset();
	TickEntries.Reset();
	++ActorListVersion;
	for (AActor* Actor : Remaining)
	{
		if (Actor)
		{
			Actor->WorldListOrder = INDEX_NONE;
			ReleaseActor(Actor);
		}
	}
	AuthorityGameMode = nullptr;
}

// ---- The frame -----------------------------------------------------------------------------------------------

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	// Pausing takes effect from the next frame: what the frame does is decided as it starts.
	const bool bIsPaused = IsPaused();
	++GFrameCounter;
	AdvanceTime(DeltaSeconds, bIsPaused);
	Headless::FEventLog::Get().SetClock(TimeSeconds);

	const Headless::FTickContext Context = MakeTickContext(TickType, DeltaSeconds, bIsPaused);
	TickPlayerControllers(Context);
	TickActors(Context);
	TickMovement(Context);
	TickTimers(Context);
	TickTickableObjects(Context);
	TickWidgets(Context);

	// On-screen messages age with the frame, as the viewport that draws them would.
	if (GEngine)
	{
		GEngine->TickOnScreenDebugMessages(DeltaSeconds);
	}
}

void UWorld::AdvanceTime(float DeltaSeconds, bool bIsPaused)
{
	RealTimeSeconds += DeltaSeconds;
	UnpausedTimeSeconds += DeltaSeconds;
	DeltaTimeSeconds = DeltaSeconds;
	if (!bIsPaused)
	{
		TimeSeconds += DeltaSeconds;
	}
}

Headless::FTickContext UWorld::MakeTickContext(ELevelTick TickType, float DeltaSeconds, bool bIsPaused) const
{
	Headless::FTickContext Context;
	Context.DeltaSeconds = DeltaSeconds;
	Context.TickType = bIsPaused && TickType != LEVELTICK_TimeOnly ? LEVELTICK_PauseTick : TickType;
	Context.bWorldPaused = bIsPaused;
	Context.WorldTimeSeconds = TimeSeconds;
	Context.UnpausedTimeSeconds = UnpausedTimeSeconds;
	return Context;
}

// (1) Each player controller processes its input, then runs PlayerTick; also while paused. A copy of the list, as
// a handler may spawn or destroy a controller.
void UWorld::TickPlayerControllers(const Headless::FTickContext& Context)
{
	if (Context.TickType == LEVELTICK_TimeOnly)
	{
		return;
	}
	// On the stack: a game has one or two controllers, and this runs every frame.
	const Headless::TListSnapshot<TWeakObjectPtr<APlayerController>, 4> PlayerControllers(PlayerControllerList);
	for (const TWeakObjectPtr<APlayerController>& Weak : PlayerControllers)
	{
		APlayerController* PlayerController = Weak.Get();
		if (!PlayerController || !PlayerController->HasActorBegunPlay() || PlayerController->IsPendingKillPending())
		{
			continue;
		}
		PlayerController->TickPlayerInput(Context.DeltaSeconds, Context.bWorldPaused);
		if (!PlayerController->IsPendingKillPending())
		{
			PlayerController->PlayerTick(Context.DeltaSeconds);
		}
	}
}

// ---- Ticking actors --------------------------------------------------------------------------------------------

namespace
{
	// The place of a tick function among its actor's: INDEX_NONE for the actor's own, else the component's slot
	// among the actor's owned components. False for a component the actor does not own, which does not tick with it.
	bool FindTickSlot(const AActor& Actor, UActorComponent* Component, int32& OutSlot)
	{
		OutSlot = INDEX_NONE;
		if (!Component)
		{
			return true;
		}
		const FSetElementId Id = Actor.GetComponents().FindId(Component);
		if (!Id.IsValidId())
		{
			return false;
		}
		OutSlot = Id.AsInteger();
		return true;
	}

	// The actor's own tick function, or the component's when one is given.
	const FTickFunction& TickFunctionOf(const AActor& Actor, const UActorComponent* Component)
	{
		return Component ? static_cast<const FTickFunction&>(Component->PrimaryComponentTick)
						 : static_cast<const FTickFunction&>(Actor.PrimaryActorTick);
	}
}

// The first entry at or after the key (the actor's place in the list, then the slot).
int32 UWorld::FindTickEntry(int64 ListOrder, int32 Slot) const
{
	int32 Low = 0;
	int32 High = TickEntries.Num();
	while (Low < High)
	{
		const int32 Middle = Low + (High - Low) / 2;
		const FTickEntry& Entry = TickEntries[Middle];
		if (Entry.ListOrder < ListOrder || (Entry.ListOrder == ListOrder && Entry.Slot < Slot))
		{
			Low = Middle + 1;
		}
		else
		{
			High = Middle;
		}
	}
	return Low;
}

void UWorld::AddTickingActor(AActor* Actor)
{
	// An actor not in the list yet joins when it is added to it.
	if (!Actor || Actor->WorldListOrder == INDEX_NONE)
	{
		return;
	}
	if (Actor->PrimaryActorTick.IsTickFunctionRegistered())
	{
		InsertTickEntry(Actor, nullptr);
	}
	for (UActorComponent* Component : Actor->OwnedComponents)
	{
		if (Component && Component->PrimaryComponentTick.IsTickFunctionRegistered())
		{
			InsertTickEntry(Actor, Component);
		}
	}
}

void UWorld::AddTickFunction(AActor* Actor, UActorComponent* Component)
{
	if (Actor && Actor->WorldListOrder != INDEX_NONE)
	{
		InsertTickEntry(Actor, Component);
	}
}

void UWorld::InsertTickEntry(AActor* Actor, UActorComponent* Component)
{
	if (!TickFunctionHasWork(*Actor, Component))
	{
		RemoveTickFunction(Actor, Component);
		return;
	}
	int32 Slot = INDEX_NONE;
	if (!FindTickSlot(*Actor, Component, Slot))
	{
		return;
	}
	const FTickEntry NewEntry{Actor->WorldListOrder, Slot, Component ? Component->OwnedOrder : 0, Actor, Component};
	const int32 Index = FindTickEntry(NewEntry.ListOrder, Slot);
	if (Index < TickEntries.Num() && TickEntries[Index].ListOrder == NewEntry.ListOrder && TickEntries[Index].Slot == Slot)
	{
		// The place is there already, or is a hole left during this pass: either way, where the pass has or has not
		// gone yet decides whether it ticks this frame.
		TickEntries[Index] = NewEntry;
		return;
	}
	TickEntries.Insert(NewEntry, Index);
	// The pass has gone by this place already, as it had gone by the actor in the list.
	if (TickingCursor != INDEX_NONE && Index <= TickingCursor)
	{
		++TickingCursor;
	}
}

void UWorld::RemoveTickFunction(AActor* Actor, UActorComponent* Component)
{
	if (!Actor || Actor->WorldListOrder == INDEX_NONE)
	{
		return;
	}
	int32 Slot = INDEX_NONE;
	if (!FindTickSlot(*Actor, Component, Slot))
	{
		return;
	}
	const int32 Index = FindTickEntry(Actor->WorldListOrder, Slot);
	if (Index >= TickEntries.Num() || TickEntries[Index].Actor != Actor || TickEntries[Index].Component != Component)
	{
		return;
	}
	if (TickingCursor != INDEX_NONE)
	{
		TickEntries[Index].Actor = nullptr;
		TickEntries[Index].Component = nullptr;
		bTickEntriesHaveHoles = true;
		return;
	}
	TickEntries.RemoveAt(Index);
}

void UWorld::UpdateTickWork(AActor* Actor, UActorComponent* Component)
{
	if (!Actor || Actor->WorldListOrder == INDEX_NONE)
	{
		return;
	}
	if (!TickFunctionOf(*Actor, Component).IsTickFunctionRegistered())
	{
		return;
	}
	// During the pass too: one ahead of the pass's place joins this frame's pass or leaves it, as running it would
	// or would not do something; one behind has had its turn either way.
	InsertTickEntry(Actor, Component);
}

// A tick function whose run would change nothing need not run: one with an interval keeps its own clock (which
// its getters show), so only those without interval are asked whether their tick does anything.
bool UWorld::TickFunctionHasWork(const AActor& Actor, const UActorComponent* Component)
{
	const FTickFunction& Function = TickFunctionOf(Actor, Component);
	if (Function.TickInterval > 0.f || Function.GetLastTickGameTimeSeconds() >= 0.0)
	{
		return true;
	}
	return Component ? Component->HasTickWork() : Actor.HasTickWork();
}

void UWorld::RemoveTickingActor(AActor* Actor)
{
	if (!Actor || Actor->WorldListOrder == INDEX_NONE)
	{
		return;
	}
	const int32 First = FindTickEntry(Actor->WorldListOrder, INDEX_NONE);
	int32 End = First;
	while (End < TickEntries.Num() && TickEntries[End].ListOrder == Actor->WorldListOrder)
	{
		++End;
	}
	if (End == First)
	{
		return;
	}
	if (TickingCursor != INDEX_NONE)
	{
		for (int32 Index = First; Index < End; ++Index)
		{
			TickEntries[Index].Actor = nullptr;
			TickEntries[Index].Component = nullptr;
		}
		bTickEntriesHaveHoles = true;
		return;
	}
	TickEntries.RemoveAt(First, End - First);
}

void UWorld::CompactTickEntries()
{
	if (TickingCursor != INDEX_NONE || !bTickEntriesHaveHoles)
	{
		return;
	}
	TickEntries.RemoveAll([](const FTickEntry& Entry) { return Entry.Actor == nullptr; });
	bTickEntriesHaveHoles = false;
}

// The objects of an entry a few places ahead are asked for while the current one ticks, so that they are in the
// cache when their turn comes. A component's tick touches its header, its tick function and the state after it; an
// actor's the same up to its time dilation. (Its subclass's first members, a controller's pawn and rotation, were
// tried too: they pay in a raid of controlled characters but cost every other actor more.)
void UWorld::PrefetchTickEntry(int32 Index) const
{
	Headless::KeepPrefetchingCall();
	if (Index >= TickEntries.Num())
	{
		return;
	}
	// In range by the test above (the pass's index is never negative).
	const FTickEntry& Entry = TickEntries.GetData()[Index];
	if (Entry.Component)
	{
		Headless::PrefetchLines(Entry.Component, 3 * Headless::CacheLineBytes);
		return;
	}
	if (const AActor* Actor = Entry.Actor)
	{
		Headless::PrefetchLines(Actor, 3 * Headless::CacheLineBytes);
		Headless::PrefetchLine(&Actor->CustomTimeDilation);
	}
}

// (2) Registered tick functions with work in the order of their actors in the list; each actor's own before its
// components' in component order. The actor's turn begins at its first entry: one without work left out before it
// would have changed nothing, so the actor's play state and its components are what they were there. An actor
// spawned during the pass is appended and so ticks later in the same pass; one destroyed earlier in the pass is no
// longer there and is not ticked. An actor that has not begun play ticks nothing. Its components tick if the actor
// owned them when its own tick returned and their tick function is registered when their turn comes: one added
// later waits for the next frame, one destroyed or unregistered on the way is passed over, and once the actor is
// being destroyed nothing more of it ticks.
void UWorld::TickActors(const Headless::FTickContext& Context)
{
	if (Context.TickType == LEVELTICK_TimeOnly)
	{
		return;
	}
	constexpr int32 PrefetchDistance = 8;
	FActorListIteration Iteration(*this);
	int64 CurrentListOrder = INDEX_NONE;
	bool bCurrentActorTicks = false;
	int32 OwnedWhenActorTicked = 0;
	for (TickingCursor = 0; TickingCursor < TickEntries.Num(); ++TickingCursor)
	{
		PrefetchTickEntry(TickingCursor + PrefetchDistance);
		// In range by the loop's own test. A tick may add entries and move the array: everything of the entry is
		// read before its tick runs.
		const FTickEntry& Entry = TickEntries.GetData()[TickingCursor];
		AActor* Actor = Entry.Actor;
		if (!Actor)
		{
			continue;
		}
		if (Entry.ListOrder != CurrentListOrder)
		{
			// The actor's turn begins.
			CurrentListOrder = Entry.ListOrder;
			bCurrentActorTicks = Actor->HasActorBegunPlay();
			OwnedWhenActorTicked = Actor->NumComponentsOwned;
		}
		if (!bCurrentActorTicks)
		{
			continue;
		}
		float DeltaTime = 0.f;
		UActorComponent* const Component = Entry.Component;
		if (!Component)
		{
			// The tick functions are the actor's and component's own members, so their type is known here.
			if (Actor->PrimaryActorTick.StartTickIfDue(Context, DeltaTime))
			{
				Actor->PrimaryActorTick.FActorTickFunction::ExecuteTick(DeltaTime, Context.TickType);
			}
			OwnedWhenActorTicked = Actor->NumComponentsOwned;
			continue;
		}
		if (Actor->IsPendingKillPending())
		{
			bCurrentActorTicks = false;
			continue;
		}
		FActorComponentTickFunction& ComponentTick = Component->PrimaryComponentTick;
		if (Entry.OwnedOrder < OwnedWhenActorTicked && IsValid(Component) && ComponentTick.StartTickIfDue(Context, DeltaTime))
		{
			ComponentTick.FActorComponentTickFunction::ExecuteTick(DeltaTime, Context.TickType);
		}
	}
	TickingCursor = INDEX_NONE;
	CompactTickEntries();
}

namespace
{
	// Movers are scattered over the heap: a few places ahead the movement component is asked for, and once it is in the
	// cache, the component it moves and the two lines of its owner that the pass tests (the object's flags; the play
	// state, destruction mark and time dilation), so that none misses when its turn comes. The first six lines of each
	// component hold what a move reads first; the rest arrive in time on their own, and fewer prefetches leave a
	// standing mover cheaper.
	void PrefetchMover(const TArray<UMovementComponent*>& PassList, int32 Index)
	{
		constexpr int32 ComponentDistance = 6;
		constexpr int32 UpdatedDistance = 3;
		constexpr int32 ObjectBytes = 6 * Headless::CacheLineBytes;
		if (Index + ComponentDistance < PassList.Num())
		{
			Headless::PrefetchLines(PassList[Index + ComponentDistance], ObjectBytes);
		}
		if (Index + UpdatedDistance < PassList.Num() && IsValid(PassList[Index + UpdatedDistance]))
		{
			const UMovementComponent* Mover = PassList[Index + UpdatedDistance];
			Headless::PrefetchLines(Mover->UpdatedComponent, ObjectBytes);
			if (const AActor* Owner = Mover->GetOwner())
			{
				Headless::PrefetchLine(Owner);
				Headless::PrefetchLine(&Owner->CustomTimeDilation);
			}
		}
	}
}

// (3) Active movement components whose tick is enabled integrate, in registration order. Moving fires overlaps,
// whose handlers may destroy other movers or make new ones: the list as the pass began is walked (copied only if it
// changes meanwhile) and the dead are skipped.
void UWorld::TickMovement(const Headless::FTickContext& Context)
{
	if (Context.bWorldPaused || Context.TickType == LEVELTICK_TimeOnly || bMovementPassRunning)
	{
		return;
	}
	bMovementPassRunning = true;
	bMovementPassOnScratch = false;
	for (int32 Index = 0;; ++Index)
	{
		const TArray<UMovementComponent*>& PassList = bMovementPassOnScratch ? MovementScratch : MovementComponents;
		if (Index >= PassList.Num())
		{
			break;
		}
		PrefetchMover(PassList, Index);
		UMovementComponent* Component = PassList[Index];
		// The component's own tick function decides whether it ticks, as it would if the movement ran from it: read
		// in place rather than through the virtual getter.
		if (!IsValid(Component) || !Component->IsRegistered() || !Component->IsActive() || !Component->PrimaryComponentTick.IsTickFunctionEnabled())
		{
			continue;
		}
		AActor* Owner = Component->GetOwner();
		if (!Owner || !Owner->HasActorBegunPlay() || Owner->IsPendingKillPending())
		{
			continue;
		}
		Component->PerformMovement(Context.DeltaSeconds * Owner->CustomTimeDilation);
	}
	bMovementPassRunning = false;
	bMovementPassOnScratch = false;
}

// (4) Timers stand still while paused.
void UWorld::TickTimers(const Headless::FTickContext& Context)
{
	if (Context.bWorldPaused || Context.TickType == LEVELTICK_TimeOnly)
	{
		return;
	}
	TimerManager->Tick(Context.DeltaSeconds);
}

// (5) Tickable objects: while paused only those that tick when paused.
void UWorld::TickTickableObjects(const Headless::FTickContext& Context)
{
	FTickableGameObject::TickObjects(this, Context.TickType, Context.bWorldPaused, Context.DeltaSeconds);
}

// (6) Widgets run NativeTick here once they exist (also while paused).
// Widgets draw on the viewport, which runs on while the game is paused.
void UWorld::TickWidgets(const Headless::FTickContext& Context)
{
	const FGeometry Geometry;
	// Borrowed: a widget's tick may tick another world, whose pass borrows a list of its own.
	Headless::TScratchArray<UUserWidget*> Widgets;
	UUserWidget::GetTickableViewportWidgets(this, Widgets.Get());
	for (UUserWidget* Widget : Widgets.Get())
	{
		// An earlier widget's tick may have removed or hidden this one.
		if (IsValid(Widget) && Widget->IsInViewport() && Widget->IsVisible())
		{
			Widget->NativeTick(Geometry, Context.DeltaSeconds);
		}
	}
}
