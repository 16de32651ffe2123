/*
 * Carries a component through its life: owned by an actor on creation, registered with a world,
 * initialized, begun, ticked, and finally destroyed. Registration catches up with whatever stages
 * the owner has already passed. The flags bRegistered, bHasBeenInitialized and bHasBegunPlay
 * record the stages reached, and DestroyComponent reads them to undo only those. The base methods
 * set these flags, so an override has to call its Super.
 */
#include "Components/ActorComponent.h"

#include "Engine/World.h"
#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

// The owner is the nearest actor in the outer chain, so a component nested in another object still
// finds it.
UActorComponent::UActorComponent()
	: OwnerPrivate(GetTypedOuter<AActor>())
{
	PrimaryComponentTick.TickGroup = TG_DuringPhysics;
	PrimaryComponentTick.bCanEverTick = false;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

UActorComponent::UActorComponent(const FObjectInitializer& /*ObjectInitializer*/)
	: UActorComponent()
{
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Owned however it was made: in the owner's constructor, by its content class, or by NewObject at run time.
	if (AActor* Owner = GetOwner())
	{
		Owner->AddOwnedComponent(this);
	}
}

UWorld* UActorComponent::GetWorldUncached() const
{
	// A class default object belongs to no world, whatever its outer is.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	UObject* Outer = GetOuter();
	return Outer ? Outer->GetWorld() : nullptr;
}

bool UActorComponent::ComponentHasTag(FName Tag) const
{
	return !Tag.IsNone() && ComponentTags.Contains(Tag);
}

void UActorComponent::RegisterComponent()
{
	AActor* Owner = GetOwner();
	// Without an owner, or with an owner outside a world, the null world makes registration a
	// no-op.
	RegisterComponentWithWorld(Owner ? Owner->GetWorld() : nullptr);
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	if (bIsBeingDestroyed || bRegistered || !InWorld)
	{
		return;
	}
	// Set ahead of OnRegister so that overrides can already use the world.
	WorldPrivate = InWorld;
	OnRegister();
	BeginPlayIfOwnerHasBegun();
}

// A component registered after its owner began play catches up at once, as the engine's registration does.
void UActorComponent::BeginPlayIfOwnerHasBegun()
{
	AActor* Owner = GetOwner();
	const bool bOwnerInitialized = !Owner || Owner->IsActorInitialized();
	// The flag keeps a component that is unregistered and registered again from being initialized
	// twice.
	if (!bHasBeenInitialized && bWantsInitializeComponent && bOwnerInitialized)
	{
		InitializeComponent();
	}
	if (!Owner || !(Owner->HasActorBegunPlay() || Owner->IsActorBeginningPlay()))
	{
		return;
	}
	// Ticking is registered before BeginPlay so that a SetComponentTickEnabled(false) made there
	// holds. In the other order, bStartWithTickEnabled would switch the tick back on.
	RegisterAllComponentTickFunctions(true);
	if (!bHasBegunPlay)
	{
		BeginPlay();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	OnUnregister();
	RegisterAllComponentTickFunctions(false);
	// Dropped last, so OnUnregister and the tick removal still see the world.
	WorldPrivate = nullptr;
}

void UActorComponent::OnRegister()
{
	bRegistered = true;
	AActor* Owner = GetOwner();
	// Under an owner that is not yet initialized, registration leaves the component inactive.
	if (bAutoActivate && (!Owner || Owner->IsActorInitialized()))
	{
		Activate(true);
	}
}

void UActorComponent::OnUnregister()
{
	bRegistered = false;
}

void UActorComponent::InitializeComponent()
{
	bHasBeenInitialized = true;
}

void UActorComponent::UninitializeComponent()
{
	bHasBeenInitialized = false;
}

void UActorComponent::OnComponentCreated()
{
	bHasBeenCreated = true;
}

void UActorComponent::OnComponentDestroyed(bool /*bDestroyingHierarchy*/)
{
	bHasBeenCreated = false;
}

void UActorComponent::BeginPlay()
{
	if (IsContentClass())
	{
		ReceiveBeginPlay();
	}
	// Set after the script event, so the flag still reads false while ReceiveBeginPlay runs.
	bHasBegunPlay = true;
}

void UActorComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (IsContentClass())
	{
		ReceiveEndPlay(EndPlayReason);
	}
	bHasBegunPlay = false;
}

void UActorComponent::TickComponent(float DeltaTime, enum ELevelTick /*TickType*/, FActorComponentTickFunction* /*ThisTickFunction*/)
{
	if (HasScriptTick())
	{
		ReceiveTick(DeltaTime);
	}
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	// Templates and components that can never tick ignore the request.
	if (!PrimaryComponentTick.bCanEverTick || IsTemplate())
	{
		return;
	}
	PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
}

bool UActorComponent::IsComponentTickEnabled() const
{
	return PrimaryComponentTick.IsTickFunctionEnabled();
}

void UActorComponent::SetComponentTickInterval(float TickInterval)
{
	PrimaryComponentTick.UpdateTickIntervalAndCoolDown(TickInterval);
}

float UActorComponent::GetComponentTickInterval() const
{
	return PrimaryComponentTick.TickInterval;
}

void UActorComponent::SetTickGroup(ETickingGroup NewTickGroup)
{
	PrimaryComponentTick.TickGroup = NewTickGroup;
}

void UActorComponent::RegisterAllComponentTickFunctions(bool bRegister)
{
	RegisterComponentTickFunctions(bRegister);
}

void UActorComponent::RegisterComponentTickFunctions(bool bRegister)
{
	if (!bRegister)
	{
		PrimaryComponentTick.UnRegisterTickFunction();
		return;
	}
	// A second registration is skipped, so calling this again for a ticking component is harmless.
	if (!PrimaryComponentTick.bCanEverTick || IsTemplate() || PrimaryComponentTick.IsTickFunctionRegistered())
	{
		return;
	}
	// The engine's quirk: SetComponentTickEnabled(false) before play cannot override bStartWithTickEnabled.
	PrimaryComponentTick.Target = this;
	PrimaryComponentTick.SetTickFunctionEnable(PrimaryComponentTick.bStartWithTickEnabled || PrimaryComponentTick.IsTickFunctionEnabled());
	PrimaryComponentTick.RegisterTickFunction(nullptr);
}

void UActorComponent::Activate(bool bReset)
{
	// bReset forces activation even when already active, which also switches the tick back on.
	if (!bReset && !ShouldActivate())
	{
		return;
	}
	SetComponentTickEnabled(true);
	SetActiveFlag(true);
}

void UActorComponent::Deactivate()
{
	// ShouldActivate is true when the component is inactive, so here it means there is nothing to
	// switch off.
	if (ShouldActivate())
	{
		return;
	}
	SetComponentTickEnabled(false);
	SetActiveFlag(false);
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
	// SetActive(true) on an active component stops here; with bReset it goes on to Activate(true),
	// which runs in full.
	if (bNewActive == IsActive() && !bReset)
	{
		return;
	}
	if (bNewActive)
	{
		Activate(bReset);
		return;
	}
	Deactivate();
}

void UActorComponent::ToggleActive()
{
	SetActive(!IsActive());
}

bool UActorComponent::ShouldActivate() const
{
	return !IsActive();
}

void UActorComponent::DestroyComponent(bool /*bPromoteChildren*/)
{
	if (bIsBeingDestroyed || !IsValid(this))
	{
		return;
	}
	// Raised before any callback: a DestroyComponent call from EndPlay then returns at once, and
	// the component cannot be registered again.
	bIsBeingDestroyed = true;
	// A primitive takes no further part in overlaps from here.
	Headless::NoteOverlapRulesChanged();
	// Stages are undone in reverse order, so EndPlay runs while the component is still registered
	// and has its world.
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	if (bHasBeenInitialized)
	{
		UninitializeComponent();
	}
	UnregisterComponent();
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
		// Otherwise the actor would keep a destroyed component as its root.
		if (Owner->GetRootComponent() == this)
		{
			Owner->SetRootComponent(nullptr);
		}
	}
	OnComponentDestroyed(false);
	MarkAsGarbage();
}

bool UActorComponent::IsContentClass() const
{
	return GetClass()->HasAnyClassFlags(CLASS_CompiledFromBlueprint);
}

bool UActorComponent::HasTickWork() const
{
	// False only for a native class whose tick is the one of this base, which does nothing but
	// raise script. A class that is not native counts as having work.
	return !RunsNativeTickOf(UActorComponent::StaticClass());
}

void UActorComponent::NoteTickWorkChanged()
{
	// The world is told only about a tick that is already registered.
	if (!OwnerPrivate || !PrimaryComponentTick.IsTickFunctionRegistered())
	{
		return;
	}
	if (UWorld* World = OwnerPrivate->GetWorld())
	{
		World->UpdateTickWork(OwnerPrivate, this);
	}
}

bool UActorComponent::RunsNativeTickOf(const UClass* Class) const
{
	const UClass* OwnClass = GetClass();
	return OwnClass->IsNative() && OwnClass->GetNativeTickClass() == Class;
}

// Every implementable event is logged when raised, so the tick is raised only when there is script to run.
bool UActorComponent::HasScriptTick() const
{
	return IsContentClass() && PrimaryComponentTick.ClassHasScriptTick(GetClass(), UClass::GetScriptOverridesGeneration());
}
