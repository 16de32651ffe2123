#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "CollisionQueryParams.h"
#include "Templates/SubclassOf.h"
#include "PrimitiveComponent.generated.h"

class UMaterialInstanceDynamic;
class UMaterialInterface;
class UPrimitiveComponent;

namespace Headless
{
	struct FOverlapShape;
	class FOverlapBroadPhase;
}

// One side of an overlapping pair, as each component of the pair keeps it.
struct FOverlapInfo
{
	FOverlapInfo() = default;
	explicit FOverlapInfo(UPrimitiveComponent* InComponent, int32 InBodyIndex = INDEX_NONE);

	UPrimitiveComponent* GetComponent() const;
	bool operator==(const FOverlapInfo& Other) const { return GetComponent() == Other.GetComponent(); }

	bool bFromSweep = false;
	FHitResult OverlapInfo;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor,
											 UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&,
											 SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor,
											  UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FComponentHitSignature, UPrimitiveComponent*, HitComponent, AActor*, OtherActor,
											  UPrimitiveComponent*, OtherComp, FVector, NormalImpulse, const FHitResult&, Hit);

// A scene component with a shape: collision settings (a profile, or channel by channel), overlap and hit events,
// rendering flags. Its shape answers line traces; a plain primitive's shape is the local box that content gives it.
UCLASS(Abstract)
class UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent();

private:
	// What every move of a primitive reads, first: whether the local box is valid (a mesh without geometry asks on
	// every move of its parent, with the broad phase's marks beside it), the broad phase's marks and slot, the
	// collision setting and what the last clean overlap update kept (a walking capsule's move reads nothing else
	// here), on two cache lines. The remaining members follow the reflected ones.
	FBox LocalBounds;
	bool bGenerateOverlapEvents = true;
	// Headless: the broad phase's slot of this primitive is waiting to re-read its bounds (kept by the broad phase).
	bool bOverlapBoundsStale = false;
	// Headless: the broad phase last found no shape here (kept by the broad phase).
	bool bKnownWithoutShape = false;
	// Headless: KeptOverlaps holds what the last clean overlap update saw.
	bool bHasKeptOverlaps = false;
	// Headless: this primitive's slot in its world's broad phase.
	int32 BroadPhaseSlot = INDEX_NONE;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionChannel ObjectType = ECC_WorldStatic;

	// Headless: what this primitive's last overlap update saw when it began and ended nothing and no rule changed
	// during it (see bHasKeptOverlaps): its round shape (a sphere or capsule; boxes are not kept) and the clocks then.
	// While no rule or size has changed, no object has been marked as garbage and no other actor's primitive has
	// moved since, a move that leaves that shape exactly as it was (a sphere's turn, an upright capsule's yaw) finds
	// what it found. A pair begun or ended on either side drops it, so while it is valid the recorded pairs are those
	// the update left. What a walking move reads and writes of it (all but the clocks) comes first, in 64 bytes.
	struct FKeptOverlaps
	{
		float Radius = 0.f;
		float SegmentHalfLength = 0.f;
		FVector Axis = FVector::ZeroVector;
		FVector Center = FVector::ZeroVector;
		// The broad phase's placement of the slot that took this shape's bounds (0 for none): while the slot has not
		// been placed since, it holds them still.
		uint32 Placed = 0;
		uint64 GarbageMarks = 0;
		// The rule changes and the shape changes, summed.
		uint64 Rules = 0;
		uint64 Moves = 0;
	};
	FKeptOverlaps KeptOverlaps;
	TArray<FOverlapInfo> OverlappingComponents;
	bool bSimulatePhysics = false;

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	bool bRenderCustomDepth = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	int32 CustomDepthStencilValue = 0;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentHitSignature OnComponentHit;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentBeginOverlapSignature OnComponentBeginOverlap;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentEndOverlapSignature OnComponentEndOverlap;

	// ---- Collision settings ------------------------------------------------------------------------------------

	// Takes the profile's enabled state, object type and responses; an unknown name changes nothing.
	UFUNCTION(BlueprintCallable, Category = "Collision")
	virtual void SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps = true);
	UFUNCTION(BlueprintCallable, Category = "Collision")
	FName GetCollisionProfileName() const { return CollisionProfileName; }

	// Changing a setting by hand leaves the profile: the name becomes "Custom", as the engine shows it.
	virtual void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	// NoCollision while the owning actor has its collision off, whatever the component's own setting.
	ECollisionEnabled::Type GetCollisionEnabled() const;
	bool IsCollisionEnabled() const { return GetCollisionEnabled() != ECollisionEnabled::NoCollision; }
	bool IsQueryCollisionEnabled() const { return CollisionEnabledHasQuery(GetCollisionEnabled()); }
	bool IsPhysicsCollisionEnabled() const { return CollisionEnabledHasPhysics(GetCollisionEnabled()); }

	void SetCollisionObjectType(ECollisionChannel Channel);
	ECollisionChannel GetCollisionObjectType() const { return ObjectType; }

	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
	void SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses);
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const { return Responses.GetResponse(Channel); }
	const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return Responses; }

	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);
	UFUNCTION(BlueprintCallable, Category = "Collision")
	bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }

	// ---- Overlaps ------------------------------------------------------------------------------------------------

	const TArray<FOverlapInfo>& GetOverlapInfos() const { return OverlappingComponents; }
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;
	bool IsOverlappingActor(const AActor* Other) const;

	// Both components record the pair before any handler runs, so handlers see a consistent state.
	void BeginComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies);
	void EndComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies = true, bool bSkipNotifySelf = false);
	void ClearComponentOverlaps(bool bDoNotifies, bool bSkipNotifySelf);

	// Headless: the shape that overlap tests use; a plain primitive's is its local collision box.
	virtual Headless::FOverlapShape GetOverlapShape() const;
	// Headless: GetOverlapShape()'s world-space bounds, which a shape may give without building itself (the broad
	// phase re-reads a moved primitive's bounds alone).
	virtual FBox GetOverlapBounds() const;
	// Whether this component takes part in overlaps at all, whatever the other side says.
	bool CanEverOverlap() const;

	// ---- Physics: flags only, nothing simulates ----------------------------------------------------------------

	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void SetSimulatePhysics(bool bSimulate) { bSimulatePhysics = bSimulate; }
	virtual bool IsSimulatingPhysics(FName /*BoneName*/ = NAME_None) const { return bSimulatePhysics; }
	UFUNCTION(BlueprintCallable, Category = "Physics")
	virtual void AddImpulse(FVector Impulse, FName BoneName = NAME_None, bool bVelChange = false);

	// ---- Rendering -----------------------------------------------------------------------------------------------

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetRenderCustomDepth(bool bValue) { bRenderCustomDepth = bValue; }
	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetCustomDepthStencilValue(int32 Value) { CustomDepthStencilValue = Value; }

	// ---- Materials -----------------------------------------------------------------------------------------------

	// A plain primitive has no material slots; meshes have their asset's.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	virtual int32 GetNumMaterials() const { return 0; }
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const;
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);
	// The slot's material as a dynamic instance (outer: this component), made and set on the slot unless it
	// already is one; null for a slot without a material.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	virtual UMaterialInstanceDynamic* CreateAndSetMaterialInstanceDynamic(int32 ElementIndex);

	// ---- Queries -------------------------------------------------------------------------------------------------

	// The shape's own trace; the world's traces have already checked collision settings and ignores.
	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params);

	// Headless: the local-space box that stands for a mesh's geometry (content sets it); invalid for none.
	virtual FBox GetLocalCollisionBox() const { return LocalBounds; }
	void SetLocalCollisionBox(const FBox& InLocalBounds)
	{
		LocalBounds = InLocalBounds;
		MarkShapeChanged();
	}

protected:
	void OnRegister() override;
	void OnUnregister() override;
	void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport = ETeleportType::None) override;
	bool UpdateOverlapsImpl(const TOverlapArrayView* PendingOverlaps = nullptr, bool bDoNotifies = true,
							const TOverlapArrayView* OverlapsAtEndLocation = nullptr) override;
	bool IsOverlapUpdateIdle() const override;
	// Headless: a shape's size changed without an overlap update; traces and queries must see the new bounds.
	void MarkShapeChanged();
	// Headless: true while nothing could give this primitive a shape but a change that marks it (new bounds, a
	// mesh set): its moves then leave its empty place in the broad phase alone.
	virtual bool HasNoCollisionGeometry() const { return !LocalBounds.IsValid; }

private:
	friend class Headless::FOverlapBroadPhase;

	void LeaveProfile();
	bool CanOverlapWith(const UPrimitiveComponent& Other) const;
	// CanOverlapWith, and the other's actor takes part in overlaps at all (see Headless::GOverlapFilterChanges).
	bool PassesOverlapFilter(const UPrimitiveComponent& Other) const;
	// The overlap update of a component that may overlap or has overlaps to end, once the cheap exits are past;
	// bCanEverOverlap is CanEverOverlap() as its caller has just found it.
	bool UpdateOverlapsOfShape(bool bDoNotifies, bool bCanEverOverlap);
	bool UpdateChildOverlaps(bool bDoNotifies);
	bool RespondsToAnyObjectTypeInUse() const;
	void MarkOverlapBoundsStale();
	// A transform change: skipped for a primitive known to have no shape.
	void MarkOverlapBoundsMoved();
	// The ends of an overlap update: every recorded pair that NewOverlaps lacks.
	void EndOverlapsNotIn(const TArray<UPrimitiveComponent*>& NewOverlaps, bool bDoNotifies);
	// How much of MyShape is as KeptOverlaps holds it: nothing, its size and axis, or all of it.
	enum class EKeptShape : uint8
	{
		None,
		SizeAndAxis,
		Whole,
	};
	EKeptShape MatchKeptShape(const Headless::FOverlapShape& MyShape) const;
	// Whether the last clean overlap update (see KeptOverlaps) still answers for this shape, whose bounds the
	// primitive's slot in BroadPhase has just taken.
	bool HasKeptOverlaps(const Headless::FOverlapShape& MyShape, EKeptShape Match, const FBox& MyBounds, Headless::FOverlapBroadPhase& BroadPhase) const;
	void KeepOverlaps(const Headless::FOverlapShape& MyShape, uint32 Placed);

	FName CollisionProfileName;
	FCollisionResponseContainer Responses;
};

namespace Headless
{
	// Content's stand-in for a mesh's geometry: traces hit this local-space box.
	void SetMeshBounds(UPrimitiveComponent* Component, const FBox& LocalBounds);

	// Advanced by every change, other than a primitive's move, that may change what an overlap update finds or
	// what a primitive has recorded: collision settings, shapes, registration, destruction, actor collision, and
	// every pair begun or ended. A primitive whose move left its shape as it was keeps its overlaps only while
	// this has not moved since its last update.
	inline uint64 GOverlapRuleChanges = 0;
	// The same changes without the pairs: what decides whether two primitives may overlap at all, whatever their
	// shapes. Kept neighbourhoods keep their filter's verdicts while this stays.
	inline uint64 GOverlapFilterChanges = 0;
	inline void NoteOverlapRulesChanged()
	{
		++GOverlapRuleChanges;
		++GOverlapFilterChanges;
	}
	// Moves whenever the children of any scene component may start or stop having something to do in an overlap
	// update: a filter change (which covers whether a primitive can overlap at all and whether it has geometry) or
	// an attachment change. Both counters only grow, so their sum stays exactly while both do.
	inline uint64 OverlapWalkClock()
	{
		return GOverlapFilterChanges + GAttachmentChanges;
	}
	// Advanced by every change of a primitive's size or geometry other than a move (a radius, an extent, a mesh's
	// bounds), with or without an overlap update: shapes that the broad phase kept must be read again.
	inline uint64 GOverlapShapeChanges = 0;
	// A pair began or ended: what primitives have recorded changed, not which of them may overlap.
	inline void NoteOverlapPairsChanged()
	{
		++GOverlapRuleChanges;
	}

	// Every object type a primitive has had when registered or set since, never cleared: a superset of the types
	// of the primitives an overlap query can find. One that responds to none of them can overlap nothing.
	inline uint64 GObjectTypesInUse = 0;
	inline void NoteObjectTypeInUse(ECollisionChannel Channel)
	{
		GObjectTypesInUse |= uint64(1) << (uint32(Channel) & 63u);
	}
}
