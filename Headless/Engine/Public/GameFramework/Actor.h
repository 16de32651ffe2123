#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "Delegates/Delegate.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Actor.generated.h"

class AActor;
class APawn;
class APlayerController;
class UInputComponent;
class UWorld;
class UPrimitiveComponent;
class FTimerManager;
class FComponentInstanceDataCache;

DECLARE_LOG_CATEGORY_EXTERN(LogActor, Log, Warning);

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorDestroyedSignature, AActor*, DestroyedActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorBeginOverlapSignature, AActor*, OverlappedActor, AActor*, OtherActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorEndOverlapSignature, AActor*, OverlappedActor, AActor*, OtherActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorEndPlaySignature, AActor*, Actor, EEndPlayReason::Type, EndPlayReason);

enum
{
	NumInlinedActorComponents = 24
};

// An object that can be placed or spawned in a world: it owns components, the first scene component of which
// gives it its transform, begins play with the world, may tick every frame and is destroyed synchronously.
UCLASS(BlueprintType, Blueprintable, meta = (ShortTooltip = "An Actor is an object that can be placed or spawned in the world."))
class AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
	explicit AActor(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditDefaultsOnly, Category = "Tick")
	FActorTickFunction PrimaryActorTick;

private:
	// What the tick pass reads of every ticking actor, right after its tick function so that both share the
	// object's first lines: a far-off field would cost a cache miss a frame for each actor.
	enum class EActorBeginPlayState : uint8
	{
		HasNotBegunPlay,
		BeginningPlay,
		HasBegunPlay,
	};
	// The place in the world's actor list (which only ever appends), INDEX_NONE while not in it.
	int64 WorldListOrder = INDEX_NONE;
	int32 NumRegisteredTickFunctions = 0;
	// How many components this actor has been given; each remembers its number (the world's tick pass ticks only
	// the components that the actor had when its own tick returned). Beside the play state: the pass reads both.
	int32 NumComponentsOwned = 0;
	EActorBeginPlayState ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
	bool bActorInitialized = false;
	bool bActorIsBeingDestroyed = false;

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Actor")
	TArray<FName> Tags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Actor")
	float CustomTimeDilation = 1.f;

	// How a spawn that overlaps blocking geometry is handled when the spawn parameters leave it Undefined.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Actor")
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;

	UPROPERTY(BlueprintAssignable, Category = "Game")
	FActorDestroyedSignature OnDestroyed;

	UPROPERTY(BlueprintAssignable, Category = "Game")
	FActorEndPlaySignature OnEndPlay;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FActorBeginOverlapSignature OnActorBeginOverlap;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FActorEndOverlapSignature OnActorEndOverlap;

	// The actors this one owns (SetOwner).
	UPROPERTY(Transient)
	TArray<AActor*> Children;

	// Final, as in the engine: calls on an actor need no table.
	UWorld* GetWorld() const override final;
	FTimerManager& GetWorldTimerManager() const;

	UFUNCTION(BlueprintCallable, Category = "Actor")
	float GetGameTimeSinceCreation() const;

	UFUNCTION(BlueprintCallable, Category = "Actor")
	bool ActorHasTag(FName Tag) const;

	FString GetActorNameOrLabel() const { return GetName(); }

	// ---- Input ------------------------------------------------------------------------------------------------

	// Pushes the actor's input component (made on first use) onto the controller's input stack.
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void EnableInput(APlayerController* PlayerController);
	// Pops it from the controller's stack, or from every player controller's when null.
	UFUNCTION(BlueprintCallable, Category = "Input")
	virtual void DisableInput(APlayerController* PlayerController);

	UPROPERTY()
	UInputComponent* InputComponent = nullptr;

	// Copied to the input component EnableInput makes.
	UPROPERTY(EditAnywhere, Category = "Input")
	bool bBlockInput = false;
	UPROPERTY(EditAnywhere, Category = "Input")
	int32 InputPriority = 0;

	// ---- Owner and instigator --------------------------------------------------------------------------------

	UFUNCTION(BlueprintCallable, Category = "Actor")
	virtual void SetOwner(AActor* NewOwner);
	AActor* GetOwner() const { return Owner; }
	template <class T> T* GetOwner() const { return Cast<T>(Owner); }
	bool IsOwnedBy(const AActor* TestOwner) const;
	APawn* GetInstigator() const { return Instigator; }
	void SetInstigator(APawn* InInstigator) { Instigator = InInstigator; }

	// ---- Components ------------------------------------------------------------------------------------------

	bool SetRootComponent(USceneComponent* NewRootComponent);
	USceneComponent* GetRootComponent() const { return RootComponent; }
	virtual USceneComponent* GetDefaultAttachComponent() const { return RootComponent; }

	// In creation order.
	template <class ComponentType, class AllocatorType>
	void GetComponents(TArray<ComponentType*, AllocatorType>& OutComponents, bool /*bIncludeFromChildActors*/ = false) const
	{
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (ComponentType* Typed = Cast<ComponentType>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}
	template <class AllocatorType>
	void GetComponents(TSubclassOf<UActorComponent> ComponentClass, TArray<UActorComponent*, AllocatorType>& OutComponents,
					   bool /*bIncludeFromChildActors*/ = false) const
	{
		OutComponents.Reset();
		UClass* WantedClass = ComponentClass.Get();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (Component && WantedClass && Component->IsA(WantedClass))
			{
				OutComponents.Add(Component);
			}
		}
	}

	UActorComponent* FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const;
	template <class T> T* FindComponentByClass() const { return static_cast<T*>(FindComponentByClass(T::StaticClass())); }

	UFUNCTION(BlueprintCallable, Category = "Actor",
			  meta = (ComponentClass = "/Script/Engine.ActorComponent", DeterminesOutputType = "ComponentClass"))
	UActorComponent* GetComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const;

	UFUNCTION(BlueprintCallable, Category = "Actor",
			  meta = (ComponentClass = "/Script/Engine.ActorComponent", DeterminesOutputType = "ComponentClass"))
	TArray<UActorComponent*> GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const;

	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);

	// A component made at run time: kept among the instance components, a scene component attached to the root
	// (or made the root) unless the attachment is manual, and registered, beginning play at once when the actor
	// has. A deferred finish leaves the registration to FinishAddComponent. Null for a null or abstract class.
	UActorComponent* AddComponentByClass(TSubclassOf<UActorComponent> Class, bool bManualAttachment, const FTransform& RelativeTransform,
										 bool bDeferredFinish);
	void FinishAddComponent(UActorComponent* Component, bool bManualAttachment, const FTransform& RelativeTransform);
	void AddInstanceComponent(UActorComponent* Component);
	void RemoveInstanceComponent(UActorComponent* Component);
	const TArray<UActorComponent*>& GetInstanceComponents() const { return InstanceComponents; }
	const TSet<UActorComponent*>& GetComponents() const { return OwnedComponents; }

	void RegisterAllComponents();
	void UnregisterAllComponents();
	void InitializeComponents();
	void UninitializeComponents();

	// ---- Transform (through the root component; an actor without one sits at the origin) ---------------------

	FVector GetActorLocation() const { return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector; }
	FRotator GetActorRotation() const { return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator; }
	FQuat GetActorQuat() const { return RootComponent ? RootComponent->GetComponentQuat() : FQuat::Identity; }
	FVector GetActorScale3D() const;
	FVector GetActorScale() const { return GetActorScale3D(); }
	const FTransform& GetActorTransform() const { return GetTransform(); }
	const FTransform& GetTransform() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;

	// Where the actor looks from and where to: its location and rotation (pawns and controllers refine it).
	virtual void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const;
	// The upright cylinder around the root's collision: a capsule's own size, else the root's bounds; 0 without.
	virtual void GetSimpleCollisionCylinder(float& CollisionRadius, float& CollisionHalfHeight) const;

	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
									 FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
									 FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						   ETeleportType Teleport = ETeleportType::None);
	void SetActorScale3D(FVector NewScale3D);
	void SetActorRelativeLocation(FVector NewRelativeLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
								  ETeleportType Teleport = ETeleportType::None);
	void SetActorRelativeRotation(FRotator NewRelativeRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
								  ETeleportType Teleport = ETeleportType::None);
	void SetActorRelativeTransform(const FTransform& NewRelativeTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
								   ETeleportType Teleport = ETeleportType::None);
	void SetActorRelativeScale3D(FVector NewRelativeScale);
	void AddActorWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							   ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							   ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							   ETeleportType Teleport = ETeleportType::None);
	void AddActorLocalRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							   ETeleportType Teleport = ETeleportType::None);

	// ---- Attachment (of the root component) ---------------------------------------------------------------------

	bool AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	void DetachFromActor(const FDetachmentTransformRules& DetachmentRules);

	UFUNCTION(BlueprintCallable, Category = "Actor")
	AActor* GetAttachParentActor() const;
	FName GetAttachParentSocketName() const;

	// The actors whose roots are attached to this actor's components, in the engine's walk order.
	UFUNCTION(BlueprintCallable, Category = "Actor")
	void GetAttachedActors(TArray<AActor*>& OutActors, bool bResetArray = true, bool bRecursivelyIncludeAttachedActors = false) const;

	// ---- Visibility -------------------------------------------------------------------------------------------

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	virtual void SetActorHiddenInGame(bool bNewHidden);
	bool IsHidden() const { return bHidden; }
	void SetHidden(bool bInHidden) { bHidden = bInHidden; }

	// ---- Collision ------------------------------------------------------------------------------------------------

	// Off takes every one of the actor's components out of traces, queries and overlaps, whatever their settings.
	UFUNCTION(BlueprintCallable, Category = "Collision")
	virtual void SetActorEnableCollision(bool bNewActorEnableCollision);
	UFUNCTION(BlueprintCallable, Category = "Collision")
	bool GetActorEnableCollision() const { return bActorEnableCollision; }

	// Raised once per actor pair: when the first pair of their components begins to overlap, and when the last ends.
	virtual void NotifyActorBeginOverlap(AActor* /*OtherActor*/) {}
	virtual void NotifyActorEndOverlap(AActor* /*OtherActor*/) {}

	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OverlappingComponents) const;
	bool IsOverlappingActor(const AActor* Other) const;

	// ---- Ticking ----------------------------------------------------------------------------------------------

	virtual void Tick(float DeltaSeconds);
	virtual void TickActor(float DeltaTime, enum ELevelTick TickType, FActorTickFunction& ThisTickFunction);

	UFUNCTION(BlueprintCallable, Category = "Actor|Tick")
	void SetActorTickEnabled(bool bEnabled);
	UFUNCTION(BlueprintCallable, Category = "Actor|Tick")
	bool IsActorTickEnabled() const;
	UFUNCTION(BlueprintCallable, Category = "Actor|Tick")
	void SetActorTickInterval(float TickInterval);
	UFUNCTION(BlueprintCallable, Category = "Actor|Tick")
	float GetActorTickInterval() const;
	void SetTickGroup(ETickingGroup NewTickGroup);
	void RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents);

	// ---- Life cycle -------------------------------------------------------------------------------------------

	// What the world's spawn runs after the constructor: the root rule, component registration, placing the
	// root. FinishSpawning follows unless the spawn is deferred.
	void PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator, bool bRemoteOwned, bool bNoFail,
							 bool bDeferConstruction);
	// Construction (OnConstruction), component initialisation and, when the world has begun play, BeginPlay.
	void FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform = false,
						const FComponentInstanceDataCache* InstanceDataCache = nullptr);
	bool IsActorInitialized() const { return bActorInitialized; }
	bool HasActorBegunPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay; }
	bool IsActorBeginningPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay; }

	virtual void OnConstruction(const FTransform& /*Transform*/) {}
	virtual void PreInitializeComponents() {}
	virtual void PostInitializeComponents();
	virtual void PostActorCreated() {}

	// Runs BeginPlay once, if the actor is alive and in a world.
	void DispatchBeginPlay(bool bFromLevelStreaming = false);
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	void RouteEndPlay(const EEndPlayReason::Type EndPlayReason);

	// Destroys the actor through its world; true when it is (or already was) on its way out.
	bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
	UFUNCTION(BlueprintCallable, Category = "Actor", meta = (Keywords = "Delete", DisplayName = "Destroy Actor"))
	virtual void K2_DestroyActor();
	// EndPlay(Destroyed), then ReceiveDestroyed and OnDestroyed: what the world's DestroyActor runs first.
	virtual void Destroyed();
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
	// Inline: the tick pass asks it before every component's tick.
	bool IsPendingKillPending() const { return bActorIsBeingDestroyed || !IsValid(this); }

	// Headless: the spawn's own transform, kept for FinishSpawning of a deferred spawn.
	const FTransform* GetDeferredSpawnTransform() const { return bHasDeferredSpawnTransform ? &DeferredSpawnTransform : nullptr; }

protected:
	virtual void BeginPlay();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
	void ReceiveBeginPlay();
	// Raised only when the actor's content class overrides it, as the engine only runs a Blueprint tick that exists.
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "End Play"))
	void ReceiveEndPlay(EEndPlayReason::Type EndPlayReason);
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Destroyed"))
	void ReceiveDestroyed();

	UPROPERTY(BlueprintReadOnly, Category = "Utilities|Transformation")
	TObjectPtr<USceneComponent> RootComponent;

private:
	friend class UWorld;
	friend struct FTickFunction;

	USceneComponent* FixupNativeActorComponents();
	void DispatchOnComponentsCreated();
	void PlaceRootComponent(const FTransform& SpawnTransform);
	void PostActorConstruction();
	void UpdateOverlaps(bool bDoNotifyOverlaps = true);
	void BeginPlayComponents();
	void EndPlayComponents(const EEndPlayReason::Type EndPlayReason);
	void MarkComponentsAsGarbage();
	bool HasScriptTick() const;
	// Whether the actor's own tick does anything: not while its class runs the base Tick, which only raises the
	// content's ReceiveTick (a content class always ticks: its overrides may come and go).
	bool HasTickWork() const;
	// The tick function's work changed (see UWorld::UpdateTickWork).
	void NoteTickWorkChanged(UActorComponent* Component);
	// Counts the registered tick functions of the actor and its components (Component null for the actor's own),
	// and hands each to the world's tick pass.
	void NoteTickFunctionRegistration(bool bRegistered, UActorComponent* Component);

	UPROPERTY()
	AActor* Owner = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering", meta = (AllowPrivateAccess = "true"))
	bool bHidden = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision", meta = (AllowPrivateAccess = "true"))
	bool bActorEnableCollision = true;

	// Not reflected: the pawn class is declared after the actor.
	APawn* Instigator = nullptr;

	TSet<UActorComponent*> OwnedComponents;
	TArray<UActorComponent*> InstanceComponents;
	FTransform DeferredSpawnTransform;
	float CreationTime = 0.f;
	bool bHasDeferredSpawnTransform = false;
	bool bHasFinishedSpawning = false;
	bool bActorWantsDestroyDuringBeginPlay = false;
};

// Components of an actor in a local array: TInlineComponentArray<UPrimitiveComponent*> Prims(Actor).
template <class T, uint32 NumElements = NumInlinedActorComponents> class TInlineComponentArray : public TArray<T>
{
	using Super = TArray<T>;

public:
	TInlineComponentArray() = default;

	explicit TInlineComponentArray(const AActor* Actor, bool bIncludeFromChildActors = false)
	{
		if (Actor)
		{
			Actor->GetComponents(*this, bIncludeFromChildActors);
		}
	}
};

// The base tick and its script check run for every ticking actor on every frame (overrides reach them through
// Super::Tick): inline, they cost no call of their own.
inline bool AActor::HasScriptTick() const
{
	return PrimaryActorTick.ClassHasScriptTick(GetClass(), UClass::GetScriptOverridesGeneration());
}

inline void AActor::Tick(float DeltaSeconds)
{
	if (HasScriptTick())
	{
		ReceiveTick(DeltaSeconds);
	}
}

// Inline, so that the tick pass's call through the tick function can run it without a call of its own.
inline void AActor::TickActor(float DeltaTime, enum ELevelTick /*TickType*/, FActorTickFunction& /*ThisTickFunction*/)
{
	// An actor in a world's list is that world's (it was made with the world as its outer), so only an unlisted one
	// needs to look for its world.
	if (IsValid(this) && (WorldListOrder != INDEX_NONE || GetWorld()))
	{
		Tick(DeltaTime);
	}
}

// The tick functions' bodies, here where both their classes are complete: the world's tick pass runs them for every
// actor and component on every frame, and inline they cost no call of their own.
inline void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (!IsValid(Target) || Target->IsActorBeingDestroyed())
	{
		return;
	}
	Target->TickActor(DeltaTime * Target->CustomTimeDilation, TickType, *this);
}

inline void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (!IsValid(Target) || !Target->IsRegistered() || Target->IsBeingDestroyed())
	{
		return;
	}
	AActor* Owner = Target->GetOwner();
	if (Owner && Owner->IsPendingKillPending())
	{
		return;
	}
	const float TimeDilation = Owner ? Owner->CustomTimeDilation : 1.f;
	Target->TickComponent(DeltaTime * TimeDilation, TickType, this);
}
