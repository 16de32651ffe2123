/*
 * Carries an actor from spawn to destruction and handles its components, transform, attachment,
 * ticking, input and overlaps. PostSpawnInitialize settles the root, registers the components and
 * places the actor; FinishSpawning then initializes it and, in a world already playing, begins
 * play. Destroyed routes the end of play before it notifies listeners. The actor stores no
 * transform of its own: placement calls go to RootComponent and change nothing without one. The
 * lifecycle loops walk a local copy of the component list, since the calls they make can change
 * OwnedComponents.
 */
#include "GameFramework/Actor.h"

#include "Components/PrimitiveComponent.h"
#include "Components/CapsuleComponent.h"
#include "Headless/CollisionMath.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "TimerManager.h"

DEFINE_LOG_CATEGORY(LogActor);

AActor::AActor()
{
	// Ticking is opt-in: a subclass sets bCanEverTick, and bStartWithTickEnabled then has the tick
	// enabled when it is registered.
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	PrimaryActorTick.bCanEverTick = false;
	PrimaryActorTick.bStartWithTickEnabled = true;
}

AActor::AActor(const FObjectInitializer& /*ObjectInitializer*/)
	: AActor()
{
}

UWorld* AActor::GetWorld() const
{
	// A class default object lives in no world; a placed or spawned actor's outer is its world.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	UObject* Outer = GetOuter();
	return Outer ? Outer->GetWorld() : nullptr;
}

FTimerManager& AActor::GetWorldTimerManager() const
{
	UWorld* World = GetWorld();
	// The function returns a reference, so it has no way to report a missing world; callers must
	// hold an actor that is in one.
	check(World);
	return World->GetTimerManager();
}

float AActor::GetGameTimeSinceCreation() const
{
	const UWorld* World = GetWorld();
	// CreationTime is taken from the same world clock in PostSpawnInitialize. Without a world the
	// age is 0.
	return World ? float(World->GetTimeSeconds() - CreationTime) : 0.f;
}

bool AActor::ActorHasTag(FName Tag) const
{
	// NAME_None never matches, even if Tags holds it.
	return !Tag.IsNone() && Tags.Contains(Tag);
}

// ---- Owner ---------------------------------------------------------------------------------------------------

void AActor::SetOwner(AActor* NewOwner)
{
	// Owner and the owner's Children list change together here, so that each actor stands in the
	// list of the owner it points to.
	if (Owner == NewOwner || !IsValid(this))
	{
		return;
	}
	// IsOwnedBy starts at the actor itself, so this refuses self-ownership as well as longer
	// loops: if A owns B, A->SetOwner(B) finds A in B's chain and changes nothing.
	if (NewOwner && NewOwner->IsOwnedBy(this))
	{
		UE_LOG(LogActor, Error, TEXT("SetOwner(): Failed to set '%s' owner of '%s' because it would cause an Owner loop"),
			   *NewOwner->GetName(), *GetName());
		return;
	}
	if (Owner)
	{
		// Must come before Owner is overwritten, which would lose the way to the old list.
		// RemoveSwap fills the gap with the last child, so the order of Children is not stable.
		Owner->Children.RemoveSwap(this);
	}
	Owner = NewOwner;
	if (Owner)
	{
		Owner->Children.Add(this);
	}
}

// Walks up the Owner chain from this actor, so an actor counts as owned by itself and a null
// TestOwner gives false. The walk ends because SetOwner refuses loops.
bool AActor::IsOwnedBy(const AActor* TestOwner) const
{
	for (const AActor* Arg = this; Arg; Arg = Arg->Owner)
	{
		if (Arg == TestOwner)
		{
			return true;
		}
	}
	return false;
}

// ---- Components ----------------------------------------------------------------------------------------------

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// Only a component of this actor, or null to clear the root, is accepted. Just the pointer
	// changes: nothing is attached, detached or registered here.
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

UActorComponent* AActor::FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const
{
	UClass* WantedClass = ComponentClass.Get();
	if (!WantedClass)
	{
		return nullptr;
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		// IsA also accepts subclasses, so the first match may be of a class derived from the
		// wanted one.
		if (Component && Component->IsA(WantedClass))
		{
			return Component;
		}
	}
	return nullptr;
}

UActorComponent* AActor::GetComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
	return FindComponentByClass(ComponentClass);
}

TArray<UActorComponent*> AActor::GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
	TArray<UActorComponent*> Components;
	GetComponents(ComponentClass, Components);
	return Components;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	bool bAlreadyOwned = false;
	OwnedComponents.Add(Component, &bAlreadyOwned);
	if (bAlreadyOwned || !Component)
	{
		return;
	}
	// RemoveOwnedComponent does not lower the counter, so numbers are not handed out again: with
	// components 0, 1 and 2, removing 1 and adding another gives the newcomer 3.
	Component->OwnedOrder = NumComponentsOwned++;
	UWorld* World = GetWorld();
	// A component may join with its tick already registered; the world is told of it here, now
	// that the component has its place in this actor.
	if (World && Component->PrimaryComponentTick.IsTickFunctionRegistered())
	{
		World->AddTickFunction(this, Component);
	}
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	// Before the set forgets the component's slot, by which the world finds its tick.
	if (UWorld* World = GetWorld())
	{
		World->RemoveTickFunction(this, Component);
	}
	OwnedComponents.Remove(Component);
}

UActorComponent* AActor::AddComponentByClass(TSubclassOf<UActorComponent> Class, bool bManualAttachment, const FTransform& RelativeTransform,
											 bool bDeferredFinish)
{
	UClass* ComponentClass = Class.Get();
	// Abstract classes cannot be instantiated, so they are turned away like a null class, with
	// null as the result.
	if (!ComponentClass || ComponentClass->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	UActorComponent* Component = NewObject<UActorComponent>(this, ComponentClass);
	// A deferred component comes back neither attached, placed nor registered. The caller can set
	// it up first and must then call FinishAddComponent itself.
	if (!bDeferredFinish)
	{
		FinishAddComponent(Component, bManualAttachment, RelativeTransform);
	}
	return Component;
}

void AActor::FinishAddComponent(UActorComponent* Component, bool bManualAttachment, const FTransform& RelativeTransform)
{
	if (!Component)
	{
		return;
	}
	if (USceneComponent* SceneComponent = Cast<USceneComponent>(Component))
	{
		// An actor without a root takes the new scene component as its root, whatever
		// bManualAttachment says. Otherwise the component hangs under the root unless the caller
		// wants to attach it by hand.
		if (!RootComponent)
		{
			SetRootComponent(SceneComponent);
		}
		else if (!bManualAttachment && SceneComponent != RootComponent)
		{
			SceneComponent->SetupAttachment(RootComponent);
		}
		SceneComponent->SetRelativeTransform(RelativeTransform);
	}
	// Registration comes last, so that it meets the component with its parent and relative
	// transform already set.
	AddInstanceComponent(Component);
	Component->RegisterComponent();
}

void AActor::AddInstanceComponent(UActorComponent* Component)
{
	if (Component)
	{
		InstanceComponents.AddUnique(Component);
	}
}

void AActor::RemoveInstanceComponent(UActorComponent* Component)
{
	InstanceComponents.Remove(Component);
}

void AActor::RegisterAllComponents()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// The root first, so that its children attach to a registered parent.
	if (RootComponent && RootComponent->bAutoRegister)
	{
		RootComponent->RegisterComponentWithWorld(World);
	}
	const TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		// The root normally appears in this list too and was registered above; the check keeps it
		// from being registered again.
		if (Component->bAutoRegister && !Component->IsRegistered())
		{
			Component->RegisterComponentWithWorld(World);
		}
	}
}

void AActor::UnregisterAllComponents()
{
	const TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		Component->UnregisterComponent();
	}
}

void AActor::InitializeComponents()
{
	const TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		// An unregistered component is neither activated nor initialized.
		if (!Component->IsRegistered())
		{
			continue;
		}
		// Activation precedes initialization, so an auto-activated component can already be active
		// when its InitializeComponent runs.
		if (Component->bAutoActivate && !Component->IsActive())
		{
			Component->Activate(true);
		}
		if (Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
		{
			Component->InitializeComponent();
		}
	}
}

void AActor::UninitializeComponents()
{
	const TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		// Only components that went through InitializeComponent are undone, which keeps the two
		// calls paired.
		if (Component->HasBeenInitialized())
		{
			Component->UninitializeComponent();
		}
	}
}

void AActor::DispatchOnComponentsCreated()
{
	const TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		if (!Component->HasBeenCreated())
		{
			Component->OnComponentCreated();
		}
	}
}

// The first scene component (in creation order) that is attached to nothing becomes the root when the class set
// none, so that an actor whose class forgot to pick one still has a transform.
USceneComponent* AActor::FixupNativeActorComponents()
{
	if (RootComponent)
	{
		return RootComponent;
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		USceneComponent* SceneComponent = Cast<USceneComponent>(Component);
		// An attached component is passed over, since its transform depends on a parent and it
		// could not head the actor's own tree.
		if (SceneComponent && !SceneComponent->GetAttachParent())
		{
			SetRootComponent(SceneComponent);
			break;
		}
	}
	return RootComponent;
}

// ---- Transform -----------------------------------------------------------------------------------------------

FVector AActor::GetActorScale3D() const
{
	return RootComponent ? RootComponent->GetComponentScale() : FVector(1.f, 1.f, 1.f);
}

const FTransform& AActor::GetTransform() const
{
	return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorForwardVector() const
{
	return RootComponent ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent ? RootComponent->GetUpVector() : FVector::UpVector;
}

void AActor::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	OutLocation = GetActorLocation();
	OutRotation = GetActorRotation();
}

void AActor::GetSimpleCollisionCylinder(float& CollisionRadius, float& CollisionHalfHeight) const
{
	// Both outputs are zeroed first, so an actor with no root, or with a root that has no valid
	// shape, reports an empty cylinder.
	CollisionRadius = 0.f;
	CollisionHalfHeight = 0.f;
	if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(RootComponent.Get()))
	{
		Capsule->GetScaledCapsuleSize(CollisionRadius, CollisionHalfHeight);
		return;
	}
	const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(RootComponent.Get());
	const Headless::FOverlapShape Shape = Primitive ? Primitive->GetOverlapShape() : Headless::FOverlapShape();
	if (!Shape.IsValid())
	{
		return;
	}
	const FVector Extent = Shape.GetBounds().GetExtent();
	// The radius is the larger horizontal half size: an extent of (50, 30, 80) gives radius 50 and
	// half height 80. The corners of such a box reach about 58 from the axis and so lie outside
	// the cylinder.
	CollisionRadius = float(FMath::Max(Extent.X, Extent.Y));
	CollisionHalfHeight = float(Extent.Z);
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	// MoveComponent takes an offset, not a target: going from (100, 0, 0) to (250, 0, 0) passes
	// (150, 0, 0). The current rotation is handed back unchanged, so only the location moves.
	const FVector Delta = NewLocation - GetActorLocation();
	return RootComponent->MoveComponent(Delta, GetActorQuat(), bSweep, OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	// A zero offset turns the root in place, without a sweep.
	return RootComponent->MoveComponent(FVector::ZeroVector, NewRotation, false, nullptr, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	return RootComponent->MoveComponent(FVector::ZeroVector, NewRotation, false, nullptr, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
										 ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	const FVector Delta = NewLocation - GetActorLocation();
	return RootComponent->MoveComponent(Delta, NewRotation, bSweep, OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
										 ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	const FVector Delta = NewLocation - GetActorLocation();
	return RootComponent->MoveComponent(Delta, NewRotation, bSweep, OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	// True means only that there was a root to move, even when a sweep stops it short;
	// SetActorLocation returns MoveComponent's own result instead.
	return true;
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
	if (RootComponent)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

void AActor::SetActorRelativeLocation(FVector NewRelativeLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		// Relative values are measured from whatever the root is attached to, so for an unattached
		// root they amount to world values.
		RootComponent->SetRelativeLocation(NewRelativeLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::SetActorRelativeRotation(FRotator NewRelativeRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeRotation(NewRelativeRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::SetActorRelativeTransform(const FTransform& NewRelativeTransform, bool bSweep, FHitResult* OutSweepHitResult,
									   ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeTransform(NewRelativeTransform, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::SetActorRelativeScale3D(FVector NewRelativeScale)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeScale3D(NewRelativeScale);
	}
}

void AActor::AddActorWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorWorldRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorLocalOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		// The offset follows the root's own axes, unlike AddActorWorldOffset: for an actor turned
		// 90 degrees in yaw, a local (10, 0, 0) moves it along world Y.
		RootComponent->AddLocalOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorLocalRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddLocalRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorLocalRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddLocalRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

// ---- Attachment ----------------------------------------------------------------------------------------------

bool AActor::AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	// The parent chooses the component to attach to; if it offers none, or this actor has no root,
	// nothing is attached and the result is false.
	USceneComponent* ParentComponent = ParentActor ? ParentActor->GetDefaultAttachComponent() : nullptr;
	if (!RootComponent || !ParentComponent)
	{
		return false;
	}
	return RootComponent->AttachToComponent(ParentComponent, AttachmentRules, SocketName);
}

bool AActor::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	if (!RootComponent || !Parent)
	{
		return false;
	}
	return RootComponent->AttachToComponent(Parent, AttachmentRules, SocketName);
}

void AActor::DetachFromActor(const FDetachmentTransformRules& DetachmentRules)
{
	if (RootComponent)
	{
		RootComponent->DetachFromComponent(DetachmentRules);
	}
}

AActor* AActor::GetAttachParentActor() const
{
	return RootComponent ? RootComponent->GetAttachParentActor() : nullptr;
}

FName AActor::GetAttachParentSocketName() const
{
	return RootComponent ? RootComponent->GetAttachSocketName() : NAME_None;
}

void AActor::GetAttachedActors(TArray<AActor*>& OutActors, bool bResetArray, bool bRecursivelyIncludeAttachedActors) const
{
	// Without the reset, actors already in OutActors count as seen: they are neither added again
	// nor searched for attachments of their own.
	if (bResetArray)
	{
		OutActors.Reset();
	}
	if (!RootComponent)
	{
		return;
	}
	// Walks this actor's own attachment tree with a stack; another actor's component ends a branch.
	TInlineComponentArray<USceneComponent*> CompsToCheck;
	TInlineComponentArray<USceneComponent*> CheckedComps;
	CompsToCheck.Add(RootComponent);
	while (CompsToCheck.Num() > 0)
	{
		// Pop takes the newest entry, so the tree is walked depth first and later siblings come
		// before earlier ones. Passing false keeps the array's memory for the next Add.
		USceneComponent* SceneComp = CompsToCheck.Pop(false);
		CheckedComps.Add(SceneComp);
		AActor* CompOwner = SceneComp->GetOwner();
		if (!CompOwner)
		{
			continue;
		}
		if (CompOwner != this)
		{
			// Several components of one actor may be attached to this one, yet it is listed once.
			// The actor is added before the recursion below, so the same test also stops the
			// recursion from searching it again.
			if (!OutActors.Contains(CompOwner))
			{
				OutActors.Add(CompOwner);
				if (bRecursivelyIncludeAttachedActors)
				{
					// The array must not be reset here: it holds the results so far and tells the
					// nested call which actors have been seen.
					CompOwner->GetAttachedActors(OutActors, false, true);
				}
			}
			continue;
		}
		for (USceneComponent* ChildComp : SceneComp->GetAttachChildren())
		{
			if (ChildComp && !CheckedComps.Contains(ChildComp))
			{
				CompsToCheck.Add(ChildComp);
			}
		}
	}
}

// ---- Visibility ----------------------------------------------------------------------------------------------

void AActor::SetActorHiddenInGame(bool bNewHidden)
{
	bHidden = bNewHidden;
}

// ---- Ticking -------------------------------------------------------------------------------------------------

void AActor::SetActorTickEnabled(bool bEnabled)
{
	// Templates and actors that may never tick are left as they are, without a report to the
	// caller.
	if (!IsTemplate() && PrimaryActorTick.bCanEverTick)
	{
		PrimaryActorTick.SetTickFunctionEnable(bEnabled);
	}
}

bool AActor::IsActorTickEnabled() const
{
	return PrimaryActorTick.IsTickFunctionEnabled();
}

void AActor::SetActorTickInterval(float TickInterval)
{
	PrimaryActorTick.UpdateTickIntervalAndCoolDown(TickInterval);
}

float AActor::GetActorTickInterval() const
{
	return PrimaryActorTick.TickInterval;
}

void AActor::SetTickGroup(ETickingGroup NewTickGroup)
{
	PrimaryActorTick.TickGroup = NewTickGroup;
}

void AActor::RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents)
{
	if (IsTemplate())
	{
		return;
	}
	// Unregistering asks for no conditions, while registering is limited to an actor that can tick
	// and is not registered yet, so repeated calls register it once.
	if (!bRegister)
	{
		PrimaryActorTick.UnRegisterTickFunction();
	}
	else if (PrimaryActorTick.bCanEverTick && !PrimaryActorTick.IsTickFunctionRegistered())
	{
		// The engine's quirk: SetActorTickEnabled(false) before play cannot override bStartWithTickEnabled.
		PrimaryActorTick.Target = this;
		// With bStartWithTickEnabled true the tick always starts enabled; with it false, an
		// earlier SetActorTickEnabled(true) still counts.
		PrimaryActorTick.SetTickFunctionEnable(PrimaryActorTick.bStartWithTickEnabled || PrimaryActorTick.IsTickFunctionEnabled());
		PrimaryActorTick.RegisterTickFunction(nullptr);
	}
	if (!bDoComponents)
	{
		return;
	}
	const TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		Component->RegisterAllComponentTickFunctions(bRegister);
	}
}

void AActor::NoteTickFunctionRegistration(bool bRegistered, UActorComponent* Component)
{
	// The count changes even when there is no world to tell. Each registration and each removal
	// must be reported exactly once, or the count drifts from the real number.
	NumRegisteredTickFunctions += bRegistered ? 1 : -1;
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	if (bRegistered)
	{
		World->AddTickFunction(this, Component);
	}
	else
	{
		World->RemoveTickFunction(this, Component);
	}
}

bool AActor::HasTickWork() const
{
	const UClass* Class = GetClass();
	// A class that is not native counts as having work without a closer look. A native one counts
	// only if its tick class is something other than AActor, whose own tick is treated as no work.
	return !Class->IsNative() || Class->GetNativeTickClass() != AActor::StaticClass();
}

void AActor::NoteTickWorkChanged(UActorComponent* Component)
{
	if (UWorld* World = GetWorld())
	{
		World->UpdateTickWork(this, Component);
	}
}

// ---- Spawning ------------------------------------------------------------------------------------------------

void AActor::PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator, bool /*bRemoteOwned*/,
								 bool /*bNoFail*/, bool bDeferConstruction)
{
	const UWorld* World = GetWorld();
	CreationTime = World ? float(World->GetTimeSeconds()) : 0.f;
	SetOwner(InOwner);
	SetInstigator(InInstigator);
	// The root must be settled before RegisterAllComponents, which registers it first, and before
	// PlaceRootComponent, which does nothing without it.
	FixupNativeActorComponents();
	DispatchOnComponentsCreated();
	RegisterAllComponents();
	PlaceRootComponent(SpawnTransform);
	PostActorCreated();
	if (bDeferConstruction)
	{
		// Kept so that FinishSpawning can separate the root's own offset from the spawn transform
		// if it is given a different one.
		DeferredSpawnTransform = SpawnTransform;
		bHasDeferredSpawnTransform = true;
	}
}

// The root's own relative transform (from the constructor or content defaults) is kept on top of the spawn
// transform, as the engine does for a class's template root.
void AActor::PlaceRootComponent(const FTransform& SpawnTransform)
{
	if (!RootComponent)
	{
		return;
	}
	const FTransform RootTransform(RootComponent->GetRelativeRotation(), RootComponent->GetRelativeLocation(),
								   RootComponent->GetRelativeScale3D());
	// The left transform applies first: a root offset of (0, 0, 50) spawned at (100, 0, 0),
	// unrotated and unscaled, ends up at (100, 0, 50).
	RootComponent->SetWorldTransform(RootTransform * SpawnTransform, false, nullptr, ETeleportType::ResetPhysics);
}

void AActor::FinishSpawning(const FTransform& UserTransform, bool bIsDefaultTransform,
							const FComponentInstanceDataCache* /*InstanceDataCache*/)
{
	// A second call trips the ensure and leaves, so that construction and initialization run once
	// for an actor.
	if (!ensure(!bHasFinishedSpawning))
	{
		return;
	}
	bHasFinishedSpawning = true;

	// Passing the deferred spawn's own transform keeps the root where it is now, even if it was attached in
	// between; another transform re-applies the root's own offset on top of the new one.
	FTransform FinalRootComponentTransform = RootComponent ? RootComponent->GetComponentTransform() : UserTransform;
	if (RootComponent && !bIsDefaultTransform && bHasDeferredSpawnTransform && !DeferredSpawnTransform.Equals(UserTransform))
	{
		// Removing the deferred transform leaves the root's own offset: a root at (100, 0, 50)
		// deferred at (100, 0, 0) gives (0, 0, 50), and finishing at (300, 0, 0) then puts it at
		// (300, 0, 50).
		const FTransform TemplateTransform = RootComponent->GetComponentTransform() * DeferredSpawnTransform.Inverse();
		FinalRootComponentTransform = TemplateTransform * UserTransform;
	}
	bHasDeferredSpawnTransform = false;

	// With the default transform the root is not moved at all, and OnConstruction receives the
	// place it already has.
	if (RootComponent && !bIsDefaultTransform)
	{
		RootComponent->SetWorldTransform(FinalRootComponentTransform, false, nullptr, ETeleportType::TeleportPhysics);
	}
	OnConstruction(FinalRootComponentTransform);
	PostActorConstruction();
}

void AActor::PostActorConstruction()
{
	UWorld* World = GetWorld();
	PreInitializeComponents();
	InitializeComponents();
	// Component code has just run and may have destroyed the actor; the same is asked again after
	// PostInitializeComponents, so that a dead actor goes no further.
	if (!IsValid(this))
	{
		return;
	}
	PostInitializeComponents();
	if (!IsValid(this))
	{
		return;
	}
	// AActor::PostInitializeComponents sets this flag, so an override that does not call its
	// parent leaves it false and ends up here.
	if (!bActorInitialized)
	{
		UE_LOG(LogActor, Fatal,
			   TEXT("%s failed to route PostInitializeComponents.  Please call Super::PostInitializeComponents() in your "
					"<className>::PostInitializeComponents() function. "),
			   *GetName());
	}
	// If the world has not begun play, the actor stays initialized but not in play, and no
	// BeginPlay is dispatched from here.
	if (World && World->HasBegunPlay())
	{
		DispatchBeginPlay();
	}
	// Initial overlaps come last, so that handlers bound in BeginPlay see them.
	if (IsValid(this))
	{
		UpdateOverlaps();
	}
}

void AActor::PostInitializeComponents()
{
	if (IsValid(this))
	{
		bActorInitialized = true;
	}
}

void AActor::UpdateOverlaps(bool bDoNotifyOverlaps)
{
	if (RootComponent)
	{
		RootComponent->UpdateOverlaps(nullptr, bDoNotifyOverlaps);
	}
}

// ---- Play ----------------------------------------------------------------------------------------------------

void AActor::DispatchBeginPlay(bool /*bFromLevelStreaming*/)
{
	// The world is looked up only for a valid actor that is neither in play nor entering it; in
	// the other cases the null makes the call do nothing. EndPlay resets the state, so a later
	// dispatch can begin play again.
	UWorld* World = !HasActorBegunPlay() && !IsActorBeginningPlay() && IsValid(this) ? GetWorld() : nullptr;
	if (!World)
	{
		return;
	}
	// Set before the call, so that a nested dispatch from inside BeginPlay is turned away by the
	// test above.
	ActorHasBegunPlay = EActorBeginPlayState::BeginningPlay;
	BeginPlay();
	if (!IsValid(this))
	{
		return;
	}
	ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
	// A Destroy() from inside BeginPlay waits for it to return, so that the actor ends a play that has begun.
	if (bActorWantsDestroyDuringBeginPlay)
	{
		World->DestroyActor(this);
	}
}

void AActor::BeginPlay()
{
	// Only the actor's own tick is registered here; BeginPlayComponents registers each component's
	// tick just before that component begins play. ReceiveBeginPlay comes last and so finds the
	// components already started.
	RegisterAllActorTickFunctions(true, false);
	BeginPlayComponents();
	ReceiveBeginPlay();
}

void AActor::BeginPlayComponents()
{
	const TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		// An earlier component's BeginPlay may have destroyed or unregistered a later one.
		if (IsValid(Component) && Component->IsRegistered() && !Component->HasBegunPlay())
		{
			Component->RegisterAllComponentTickFunctions(true);
			Component->BeginPlay();
		}
	}
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (!HasActorBegunPlay())
	{
		return;
	}
	// Reset before anyone is notified, so that an EndPlay called from a handler returns at once.
	// The components end last and are still in play while ReceiveEndPlay and OnEndPlay run.
	ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
	ReceiveEndPlay(EndPlayReason);
	OnEndPlay.Broadcast(this, EndPlayReason);
	EndPlayComponents(EndPlayReason);
}

void AActor::EndPlayComponents(const EEndPlayReason::Type EndPlayReason)
{
	const TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		// A component that never began play gets no EndPlay.
		if (Component->HasBegunPlay())
		{
			Component->EndPlay(EndPlayReason);
		}
	}
}

void AActor::RouteEndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (!bActorInitialized)
	{
		return;
	}
	// Play and initialization are undone separately: an actor that was initialized but never began
	// play skips EndPlay, yet its components are still uninitialized.
	if (HasActorBegunPlay())
	{
		EndPlay(EndPlayReason);
	}
	UninitializeComponents();
}

// ---- Destruction ---------------------------------------------------------------------------------------------

bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
	if (!IsPendingKillPending())
	{
		if (UWorld* World = GetWorld())
		{
			World->DestroyActor(this, bNetForce, bShouldModifyLevel);
		}
		else
		{
			UE_LOG(LogSpawn, Warning, TEXT("Destroying %s, which doesn't have a valid world pointer"), *GetPathName());
		}
	}
	// Tells whether the actor is on its way out, not whether this call caused it: a repeated call
	// returns true, and one without a world only logs a warning.
	return IsPendingKillPending();
}

void AActor::K2_DestroyActor()
{
	Destroy();
}

void AActor::Destroyed()
{
	// Play ends first, so ReceiveDestroyed and the OnDestroyed listeners meet an actor that has
	// already left it.
	RouteEndPlay(EEndPlayReason::Destroyed);
	ReceiveDestroyed();
	OnDestroyed.Broadcast(this);
}

void AActor::MarkComponentsAsGarbage()
{
	const TInlineComponentArray<UActorComponent*> Components(this);
	for (UActorComponent* Component : Components)
	{
		// The notification precedes the mark, so the component is not yet marked as garbage by
		// this loop while it cleans up.
		Component->OnComponentDestroyed(true);
		Component->MarkAsGarbage();
	}
}

// ---- Input ---------------------------------------------------------------------------------------------------

void AActor::EnableInput(APlayerController* PlayerController)
{
	if (!PlayerController)
	{
		return;
	}
	if (!InputComponent)
	{
		InputComponent = NewObject<UInputComponent>(this, FName(TEXT("InputComponent")));
		InputComponent->RegisterComponent();
		// Copied only when the component is created: a later change to the actor's bBlockInput or
		// InputPriority does not reach it through this method.
		InputComponent->bBlockInput = bBlockInput;
		InputComponent->Priority = InputPriority;
	}
	else
	{
		// Once on the stack, however often input is enabled.
		PlayerController->PopInputComponent(InputComponent);
	}
	PlayerController->PushInputComponent(InputComponent);
}

void AActor::DisableInput(APlayerController* PlayerController)
{
	if (!InputComponent)
	{
		return;
	}
	// A given controller loses this actor's input alone; null means all player controllers of the
	// world. InputComponent itself is kept, so EnableInput can push it again.
	if (PlayerController)
	{
		PlayerController->PopInputComponent(InputComponent);
		return;
	}
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	for (FConstPlayerControllerIterator Iterator = World->GetPlayerControllerIterator(); Iterator; ++Iterator)
	{
		if (APlayerController* EachController = Iterator->Get())
		{
			EachController->PopInputComponent(InputComponent);
		}
	}
}

// ---- Collision ---------------------------------------------------------------------------------------------------

void AActor::SetActorEnableCollision(bool bNewActorEnableCollision)
{
	if (bActorEnableCollision == bNewActorEnableCollision)
	{
		return;
	}
	// The new flag is stored before the rule change is noted and the overlaps are updated, so that
	// both steps work with the new value.
	bActorEnableCollision = bNewActorEnableCollision;
	Headless::NoteOverlapRulesChanged();
	UpdateOverlaps();
}

void AActor::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	TInlineComponentArray<UPrimitiveComponent*> Primitives;
	GetComponents(Primitives);
	TArray<AActor*> ComponentActors;
	for (const UPrimitiveComponent* Primitive : Primitives)
	{
		Primitive->GetOverlappingActors(ComponentActors, ClassFilter);
		for (AActor* Other : ComponentActors)
		{
			// An actor touching several of this actor's components is reported by each of them;
			// AddUnique lists it once, where it was first met.
			OverlappingActors.AddUnique(Other);
		}
	}
}

void AActor::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OverlappingComponents) const
{
	OverlappingComponents.Reset();
	TInlineComponentArray<UPrimitiveComponent*> Primitives;
	GetComponents(Primitives);
	TArray<UPrimitiveComponent*> ComponentOverlaps;
	for (const UPrimitiveComponent* Primitive : Primitives)
	{
		Primitive->GetOverlappingComponents(ComponentOverlaps);
		for (UPrimitiveComponent* Other : ComponentOverlaps)
		{
			// Two components of this actor may overlap the same one, which is still listed once.
			OverlappingComponents.AddUnique(Other);
		}
	}
}

bool AActor::IsOverlappingActor(const AActor* Other) const
{
	// Asked on every overlap that begins or ends: the components are walked in place, not gathered.
	for (const UActorComponent* Component : GetComponents())
	{
		const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
		// Components that are not primitives cast to null and are skipped; the first overlap found
		// settles the answer.
		if (Primitive && Primitive->IsOverlappingActor(Other))
		{
			return true;
		}
	}
	return false;
}
