#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;

// A reusable piece of behaviour that an actor owns: registered with the owner's world, begins and ends play with
// it, and may tick right after it in the frame.
UCLASS(DefaultToInstanced, BlueprintType, Abstract)
class UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent();
	explicit UActorComponent(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditDefaultsOnly, Category = "ComponentTick")
	FActorComponentTickFunction PrimaryComponentTick;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tags")
	TArray<FName> ComponentTags;

	// Registered with the owner's world when the owner registers its components (spawning does).
	UPROPERTY()
	bool bAutoRegister = true;

	// Activated when the owner initialises its components.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Activation")
	bool bAutoActivate = false;

	// InitializeComponent runs when the owner initialises its components.
	UPROPERTY()
	bool bWantsInitializeComponent = false;

	// Read once at construction: a component's outer never changes.
	AActor* GetOwner() const { return OwnerPrivate; }
	template <class T> T* GetOwner() const { return Cast<T>(GetOwner()); }

	// Final, as in the engine: a registered component answers with the world it joined, without a call.
	UWorld* GetWorld() const override final { return WorldPrivate ? WorldPrivate : GetWorldUncached(); }

	UFUNCTION(BlueprintCallable, Category = "Components")
	bool ComponentHasTag(FName Tag) const;

	// Registration: the component joins its owner's world (OnRegister); its tick starts with the owner's play.
	void RegisterComponent();
	void RegisterComponentWithWorld(UWorld* InWorld);
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }

	virtual void InitializeComponent();
	virtual void UninitializeComponent();
	bool HasBeenInitialized() const { return bHasBeenInitialized; }
	virtual void OnComponentCreated();
	bool HasBeenCreated() const { return bHasBeenCreated; }

	virtual void BeginPlay();
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	bool HasBegunPlay() const { return bHasBegunPlay; }

	virtual void TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

	UFUNCTION(BlueprintCallable, Category = "Components|Tick")
	virtual void SetComponentTickEnabled(bool bEnabled);
	UFUNCTION(BlueprintCallable, Category = "Components|Tick")
	virtual bool IsComponentTickEnabled() const;
	UFUNCTION(BlueprintCallable, Category = "Components|Tick")
	void SetComponentTickInterval(float TickInterval);
	UFUNCTION(BlueprintCallable, Category = "Components|Tick")
	float GetComponentTickInterval() const;
	void SetTickGroup(ETickingGroup NewTickGroup);
	void RegisterAllComponentTickFunctions(bool bRegister);

	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	virtual void Activate(bool bReset = false);
	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	virtual void Deactivate();
	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	virtual void SetActive(bool bNewActive, bool bReset = false);
	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	virtual void ToggleActive();
	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	bool IsActive() const { return bIsActive; }

	// Ends play, unregisters, leaves the owner and is destroyed: IsValid is false once this returns.
	virtual void DestroyComponent(bool bPromoteChildren = false);
	bool IsBeingDestroyed() const { return bIsBeingDestroyed; }
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy);

	void PostInitProperties() override;

protected:
	virtual void OnRegister();
	virtual void OnUnregister();
	virtual void RegisterComponentTickFunctions(bool bRegister);
	virtual bool ShouldActivate() const;
	void SetActiveFlag(bool bNewIsActive) { bIsActive = bNewIsActive; }

	// Raised only for content classes, as the engine does: a native component has no script to run.
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Begin Play"))
	void ReceiveBeginPlay();
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "End Play"))
	void ReceiveEndPlay(EEndPlayReason::Type EndPlayReason);
	// Raised only when the component's content class overrides it.
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

	// Headless: whether TickComponent does anything now. The base one only raises the content's ReceiveTick, so a
	// native class that keeps it has nothing to tick (a content class always ticks: its overrides may come and go).
	// A class whose tick is idle in some states answers for them, and calls NoteTickWorkChanged when they change.
	virtual bool HasTickWork() const;
	void NoteTickWorkChanged();
	// Headless: the component is of a native class that runs Class's own TickComponent.
	bool RunsNativeTickOf(const UClass* Class) const;

private:
	friend class AActor;
	friend class UWorld;

	bool IsContentClass() const;
	bool HasScriptTick() const;
	void BeginPlayIfOwnerHasBegun();
	UWorld* GetWorldUncached() const;

	AActor* OwnerPrivate = nullptr;
	UWorld* WorldPrivate = nullptr;
	// Headless: when the owner was given this component, counted in the owner's own sequence (its tick pass
	// leaves components added during the pass for the next frame).
	int32 OwnedOrder = INDEX_NONE;
	bool bRegistered = false;
	bool bHasBegunPlay = false;
	bool bHasBeenInitialized = false;
	bool bHasBeenCreated = false;
	bool bIsBeingDestroyed = false;
	bool bIsActive = false;
};
