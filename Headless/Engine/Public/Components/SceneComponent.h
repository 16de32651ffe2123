#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "SceneComponent.generated.h"

struct FHitResult;
struct FOverlapInfo;
// The overlap lists that primitive components pass down when they update overlaps.
using TOverlapArrayView = TArray<FOverlapInfo>;

enum class EUpdateTransformFlags : int32
{
	None = 0x0,
	SkipPhysicsUpdate = 0x1,
	// The update comes from the parent moving.
	PropagateFromParent = 0x2,
	OnlyUpdateIfUsingSocket = 0x4,
};
ENUM_CLASS_FLAGS(EUpdateTransformFlags)

namespace Headless
{
	// Advanced whenever a scene component gains or loses a child: what an overlap update of its parents reaches.
	inline uint64 GAttachmentChanges = 0;
}

#define SCENECOMPONENT_QUAT_TOLERANCE (1.e-8f)
#define SCENECOMPONENT_ROTATOR_TOLERANCE (1.e-4f)

// A component with a transform, attachable to other scene components. Its world transform is kept up to date
// whenever it or anything above it moves.
UCLASS(ClassGroup = (Utility, Common), BlueprintType, meta = (BlueprintSpawnableComponent))
class USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent();
	explicit USceneComponent(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	bool bHiddenInGame = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mobility")
	EComponentMobility::Type Mobility = EComponentMobility::Movable;

	// ---- Attachment ----------------------------------------------------------------------------------------

	// For constructors: names the parent that registration attaches to, keeping the relative transform.
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	bool AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules, FName InSocketName = NAME_None);
	virtual void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);

	USceneComponent* GetAttachParent() const { return AttachParent; }
	AActor* GetAttachParentActor() const;
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
	int32 GetNumChildrenComponents() const { return AttachChildren.Num(); }
	USceneComponent* GetChildComponent(int32 ChildIndex) const;
	void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;
	void GetParentComponents(TArray<USceneComponent*>& Parents) const;
	bool IsAttachedTo(const USceneComponent* TestComp) const;
	USceneComponent* GetAttachmentRoot() const;
	AActor* GetAttachmentRootActor() const;

	// ---- Sockets: a plain scene component has none, so every socket is the component itself ---------------

	virtual FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const;
	FVector GetSocketLocation(FName InSocketName) const;
	FRotator GetSocketRotation(FName InSocketName) const;
	FQuat GetSocketQuaternion(FName InSocketName) const;
	virtual bool DoesSocketExist(FName InSocketName) const;
	virtual bool HasAnySockets() const;

	// ---- World transform -----------------------------------------------------------------------------------

	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	const FTransform& GetComponentToWorld() const { return ComponentToWorld; }
	FVector GetComponentLocation() const { return ComponentToWorld.GetTranslation(); }
	FRotator GetComponentRotation() const { return WorldRotationCache.NormalizedQuatToRotator(ComponentToWorld.GetRotation()); }
	FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
	FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
	FVector GetForwardVector() const;
	FVector GetRightVector() const;
	FVector GetUpVector() const;

	// ---- Relative transform --------------------------------------------------------------------------------

	FVector GetRelativeLocation() const { return RelativeLocation; }
	FRotator GetRelativeRotation() const { return RelativeRotation; }
	FVector GetRelativeScale3D() const { return RelativeScale3D; }
	FTransform GetRelativeTransform() const;

	// Set the stored value only: no world transform update.
	void SetRelativeLocation_Direct(const FVector NewRelativeLocation) { RelativeLocation = NewRelativeLocation; }
	void SetRelativeRotation_Direct(const FRotator NewRelativeRotation)
	{
		RelativeRotation = NewRelativeRotation;
		bWorldRotationComposed = false;
	}
	void SetRelativeScale3D_Direct(const FVector NewRelativeScale3D) { RelativeScale3D = NewRelativeScale3D; }

	// ---- Moving: sweeps arrive with collision; until then every move teleports -----------------------------

	void SetRelativeLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
										FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
										FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	virtual void SetRelativeScale3D(FVector NewScale3D);
	void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							  ETeleportType Teleport = ETeleportType::None);
	void AddRelativeLocation(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void AddRelativeRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void AddRelativeRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void AddLocalOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						ETeleportType Teleport = ETeleportType::None);
	void AddLocalRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	void AddLocalRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);

	void SetWorldLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	virtual void SetWorldScale3D(FVector NewScale);
	void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						   ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
									 FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
									 FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						ETeleportType Teleport = ETeleportType::None);
	void AddWorldRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	void AddWorldRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);

	// Every move funnels through here; primitive components sweep and update overlaps in MoveComponentImpl.
	bool MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
					   EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None);
	bool MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
					   EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None);

	// Recomputes the world transform from the relative one and the parent's socket, and pushes it down to the
	// children when it changed.
	void UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags = EUpdateTransformFlags::None,
								ETeleportType Teleport = ETeleportType::None)
	{
		// The conversion cache gives the relative quaternion of the last composition again only while it still holds
		// the relative rotator (one written through reflection would not match it).
		if (bWorldRotationComposed && RelativeRotationCache.GetCachedRotator() == RelativeRotation)
		{
			UpdateComponentToWorldKeepingRotation(UpdateTransformFlags, Teleport);
			return;
		}
		UpdateComponentToWorldWithParent(AttachParent, AttachSocketName, UpdateTransformFlags, RelativeQuatOf(RelativeRotation), Teleport);
	}
	FTransform CalcNewComponentToWorld(const FTransform& NewRelativeTransform, const USceneComponent* Parent = nullptr,
									   FName SocketName = NAME_None) const;

	// A scene component has no shape: it only passes the update down to its children.
	bool UpdateOverlaps(const TOverlapArrayView* PendingOverlaps = nullptr, bool bDoNotifies = true,
						const TOverlapArrayView* OverlapsAtEndLocation = nullptr);

	// ---- Visibility ----------------------------------------------------------------------------------------

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void ToggleVisibility(bool bPropagateToChildren = false);
	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetHiddenInGame(bool NewHidden, bool bPropagateToChildren = false);
	UFUNCTION(BlueprintCallable, Category = "Rendering")
	bool IsVisible() const;
	bool GetVisibleFlag() const { return bVisible; }

	UFUNCTION(BlueprintCallable, Category = "Mobility")
	void SetMobility(EComponentMobility::Type NewMobility);

protected:
	void OnRegister() override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;

	virtual bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
								   EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None);
	virtual bool UpdateOverlapsImpl(const TOverlapArrayView* PendingOverlaps = nullptr, bool bDoNotifies = true,
									const TOverlapArrayView* OverlapsAtEndLocation = nullptr);
	// Headless: whether an overlap update of this component and everything below it would do nothing at all, and
	// keeps doing nothing until a collision setting, shape, registration, destruction or attachment changes.
	virtual bool IsOverlapUpdateIdle() const;
	// Headless: whether this component's overlap update can pass its children over, the walk clock being WalkClock:
	// it has none, or all were found idle at that clock.
	bool AreChildOverlapUpdatesIdle(uint32 WalkClock) const
	{
		return AttachChildren.Num() == 0 || (IdleOverlapWalkClock == WalkClock && WalkClock != 0);
	}
	// Headless: GetOwner(), read from the parent when both have the same owner: a child carried by its parent's
	// move finds it on a line that the parent's own update has just read, instead of one of its own.
	AActor* GetOwnerViaParent() const { return bSharesParentOwner ? AttachParent->GetOwner() : GetOwner(); }
	// Called after the world transform changed (also when a parent's move carried this component along).
	virtual void OnUpdateTransform(EUpdateTransformFlags /*UpdateTransformFlags*/, ETeleportType /*Teleport*/ = ETeleportType::None) {}

public:
	// Raised after the component's world transform changed (its own move or its parent's).
	DECLARE_EVENT_ThreeParams(USceneComponent, FTransformUpdated, USceneComponent*, EUpdateTransformFlags, ETeleportType);

protected:
	virtual void OnVisibilityChanged() {}
	virtual void OnHiddenInGameChanged() {}
	virtual void OnChildAttached(USceneComponent* /*ChildComponent*/) {}
	virtual void OnChildDetached(USceneComponent* /*ChildComponent*/) {}
	virtual void OnAttachmentChanged() {}
	virtual bool CanAttachAsChild(const USceneComponent* /*ChildComponent*/, FName /*SocketName*/) const { return true; }

	// Moves without sweeping: converts the world location and rotation into the parent's socket space.
	bool InternalSetWorldLocationAndRotation(FVector NewLocation, const FQuat& RotationQuat, bool bNoPhysics = false,
											 ETeleportType Teleport = ETeleportType::None);

private:
	bool CanAttachTo(const USceneComponent* InParent, FName InSocketName) const;
	bool IsPendingSetupAttachment() const;
	void ApplyAttachmentRules(const FAttachmentTransformRules& AttachmentRules);
	void ApplyDetachmentRules(const FDetachmentTransformRules& DetachmentRules);
	void UpdateComponentToWorldWithParent(USceneComponent* Parent, FName SocketName, EUpdateTransformFlags UpdateTransformFlags,
										  const FQuat& RelativeRotationQuat, ETeleportType Teleport);
	FQuat RelativeQuatOf(const FRotator& InRotator) const
	{
		// The cache's own test, asked once: a rotator it holds gives its quaternion back.
		if (RelativeRotationCache.GetCachedRotator() == InRotator)
		{
			return RelativeRotationCache.GetCachedQuat();
		}
		// A conversion that changes the cache's pair leaves a composed world rotation that the next conversion of
		// the relative rotator would no longer reproduce.
		bWorldRotationComposed = false;
		return RelativeRotationCache.RotatorToQuat(InRotator);
	}
	void UpdateComponentToWorldKeepingRotation(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);
	// InternalSetWorldLocationAndRotation's work, in its parts.
	bool SetWorldLocationAndRotationWithoutSweep(FVector NewLocation, const FQuat& RotationQuat, ETeleportType Teleport);
	FORCENOINLINE void ToParentSocketSpace(FVector& InOutLocation, FQuat& InOutRotation) const;
	bool SetRelativeLocationAndRotationFromMove(const FVector& NewLocation, const FQuat& NewRotationQuat, ETeleportType Teleport);
	void SetComponentToWorld(const FTransform& NewTransform, EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);
	void SetComponentToWorldKeepingRotation(const FVector& NewTranslation, const FVector& NewScale3D, EUpdateTransformFlags UpdateTransformFlags,
											ETeleportType Teleport);
	void ForgetChildrenComposedRotations();
	// What follows a new world transform: the component's own reaction, the event, the children's updates.
	void NoteComponentToWorldChanged(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);
	void SetAttachment(USceneComponent* InParent, FName InSocketName);
	void UpdateChildTransforms(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);
	FORCENOINLINE void UpdateListedChildTransforms(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);
	void NoteAttachChildrenChanged()
	{
		FirstAttachChild = AttachChildren.Num() > 0 ? AttachChildren[0] : nullptr;
		++Headless::GAttachmentChanges;
	}
	void AppendDescendants(TArray<USceneComponent*>& Children) const;
	FTransform GetParentSocketTransform() const;
	static const FTransform& GetSocketTransformOf(const USceneComponent* Parent, FName SocketName, FTransform& Scratch);
	static FTransform GetSocketTransformOf(const USceneComponent* Parent, FName SocketName);
	bool IsStaticAndInPlay() const;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform", meta = (AllowPrivateAccess = "true"))
	FVector RelativeLocation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform", meta = (AllowPrivateAccess = "true"))
	FRotator RelativeRotation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform", meta = (AllowPrivateAccess = "true"))
	FVector RelativeScale3D;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering", meta = (AllowPrivateAccess = "true"))
	bool bVisible = true;
	// A child's world rotation is its parent's times its relative one. While neither factor changed since the last
	// composition, the rotation in place is that product bit for bit, and a parent that only walks (a character's
	// capsule carrying its mesh) needs no new quaternion product. A root's world rotation is its relative one's
	// conversion, kept the same way, so a root that only walks neither reads the conversion again nor compares the
	// rotation it keeps. Set when a composition under the parent's own transform (or none) is stored; cleared when
	// the parent's rotation or scale, the attachment, the relative rotation or its conversion cache change. In the
	// padding after bVisible, with the field below: scene components do not grow.
	mutable bool bWorldRotationComposed = false;
	// Read only while bWorldRotationComposed holds: the parent's world transform at that composition had a scale of
	// exactly one and a rotation without NaN or infinity. Its rotation and scale have not changed since (a change
	// clears bWorldRotationComposed), so a child at the parent's origin sits exactly on the parent's translation (see
	// UpdateComponentToWorldKeepingRotation). In the same padding: scene components do not grow.
	mutable bool bOnPlainParentFrame = false;
	// Whether the attach parent has this component's owner (owners never change, so only the attachment changes
	// it). In the same padding.
	bool bSharesParentOwner = false;
	// Headless: the clock (Headless::OverlapWalkClock, its low half) at which every child was found with nothing to
	// do in an overlap update, 0 for none: until the clock moves, updates pass the children over. It sits in the
	// padding after bVisible, so the component does not grow.
	uint32 IdleOverlapWalkClock = 0;

	USceneComponent* AttachParent = nullptr;
	FName AttachSocketName;
	TArray<USceneComponent*> AttachChildren;
	// The first child, beside the list: a move with one child (a character's mesh) need not read the list's memory.
	USceneComponent* FirstAttachChild = nullptr;
	FTransform ComponentToWorld;
	FRotationConversionCache RelativeRotationCache;

public:
	// Declared after the members that a move reads (the relative and world transforms, the attachment, the relative
	// rotation's conversion), so that those share fewer cache lines, and before the world rotation's conversion, so
	// that the ends of its list, which every move reads, share one line.
	FTransformUpdated TransformUpdated;

private:
	FRotationConversionCache WorldRotationCache;
};
