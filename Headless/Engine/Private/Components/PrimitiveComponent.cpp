#include "Components/PrimitiveComponent.h"

#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Headless/CollisionMath.h"
#include "Headless/ScratchArray.h"
#include "Materials/MaterialInstanceDynamic.h"

DEFINE_LOG_CATEGORY_STATIC(LogPrimitiveComponent, Log, All);

UPrimitiveComponent::UPrimitiveComponent()
	: CollisionProfileName(UCollisionProfile::CustomCollisionProfileName)
	, Responses(FCollisionResponseContainer::GetDefaultResponseContainer())
{
}

// ---- Collision settings ------------------------------------------------------------------------------------------

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps)
{
	const FCollisionResponseTemplate* Template = UCollisionProfile::Get()->FindProfile(InCollisionProfileName);
	if (!Template)
	{
		UE_LOG(LogPrimitiveComponent, Warning, TEXT("%s: collision profile '%s' not found"), *GetName(), *InCollisionProfileName.ToString());
		return;
	}
	CollisionProfileName = InCollisionProfileName;
	CollisionEnabled = Template->CollisionEnabled;
	ObjectType = Template->ObjectType;
	Responses = Template->ResponseToChannels;
	Headless::NoteObjectTypeInUse(ObjectType);
	Headless::NoteOverlapRulesChanged();
	if (bUpdateOverlaps && IsRegistered())
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::LeaveProfile()
{
	CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	if (NewType == CollisionEnabled)
	{
		return;
	}
	CollisionEnabled = NewType;
	LeaveProfile();
	Headless::NoteOverlapRulesChanged();
	if (IsRegistered())
	{
		UpdateOverlaps();
	}
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	const AActor* Owner = GetOwner();
	return Owner && !Owner->GetActorEnableCollision() ? ECollisionEnabled::NoCollision : CollisionEnabled;
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	if (Channel == ObjectType)
	{
		return;
	}
	ObjectType = Channel;
	LeaveProfile();
	Headless::NoteObjectTypeInUse(ObjectType);
	Headless::NoteOverlapRulesChanged();
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	if (Responses.GetResponse(Channel) == NewResponse)
	{
		return;
	}
	Responses.SetResponse(Channel, NewResponse);
	LeaveProfile();
	Headless::NoteOverlapRulesChanged();
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	SetCollisionResponseToChannels(FCollisionResponseContainer(NewResponse));
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	if (Responses == NewResponses)
	{
		return;
	}
	Responses = NewResponses;
	LeaveProfile();
	Headless::NoteOverlapRulesChanged();
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	if (bInGenerateOverlapEvents != bGenerateOverlapEvents)
	{
		bGenerateOverlapEvents = bInGenerateOverlapEvents;
		Headless::NoteOverlapRulesChanged();
	}
}

void UPrimitiveComponent::AddImpulse(FVector /*Impulse*/, FName /*BoneName*/, bool /*bVelChange*/)
{
	// Nothing simulates: an impulse on a primitive has no body to move.
}

// ---- Overlaps ----------------------------------------------------------------------------------------------------

FOverlapInfo::FOverlapInfo(UPrimitiveComponent* InComponent, int32 InBodyIndex)
{
	OverlapInfo.Component = InComponent;
	OverlapInfo.HitObjectHandle = InComponent ? InComponent->GetOwner() : nullptr;
	OverlapInfo.Item = InBodyIndex;
}

UPrimitiveComponent* FOverlapInfo::GetComponent() const
{
	return OverlapInfo.Component.Get();
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents.Reset();
	for (const FOverlapInfo& Overlap : OverlappingComponents)
	{
		OutOverlappingComponents.AddUnique(Overlap.GetComponent());
	}
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	for (const FOverlapInfo& Overlap : OverlappingComponents)
	{
		AActor* OtherActor = Overlap.GetComponent() ? Overlap.GetComponent()->GetOwner() : nullptr;
		if (OtherActor && (!ClassFilter || OtherActor->IsA(ClassFilter)))
		{
			OverlappingActors.AddUnique(OtherActor);
		}
	}
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	return OtherComp && OverlappingComponents.ContainsByPredicate([OtherComp](const FOverlapInfo& Overlap) { return Overlap.GetComponent() == OtherComp; });
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	return Other && OverlappingComponents.ContainsByPredicate([Other](const FOverlapInfo& Overlap)
															  { return Overlap.GetComponent() && Overlap.GetComponent()->GetOwner() == Other; });
}

namespace
{
	AActor* OwnerOf(const UPrimitiveComponent* Component)
	{
		return Component ? Component->GetOwner() : nullptr;
	}

	// Keeps the list's memory: pairs come and go on every other move.
	void RemoveOverlapPair(TArray<FOverlapInfo>& Overlaps, const UPrimitiveComponent* Other)
	{
		const int32 Index = Overlaps.IndexOfByPredicate([Other](const FOverlapInfo& Overlap) { return Overlap.GetComponent() == Other; });
		if (Index != INDEX_NONE)
		{
			Overlaps.RemoveAt(Index, 1, false);
		}
	}

	void NotifyActorsBeginOverlap(AActor* MyActor, AActor* OtherActor)
	{
		MyActor->NotifyActorBeginOverlap(OtherActor);
		OtherActor->NotifyActorBeginOverlap(MyActor);
		MyActor->OnActorBeginOverlap.Broadcast(MyActor, OtherActor);
		OtherActor->OnActorBeginOverlap.Broadcast(OtherActor, MyActor);
	}

	void NotifyActorsEndOverlap(AActor* MyActor, AActor* OtherActor)
	{
		MyActor->NotifyActorEndOverlap(OtherActor);
		OtherActor->NotifyActorEndOverlap(MyActor);
		MyActor->OnActorEndOverlap.Broadcast(MyActor, OtherActor);
		OtherActor->OnActorEndOverlap.Broadcast(OtherActor, MyActor);
	}
}

void UPrimitiveComponent::BeginComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies)
{
	UPrimitiveComponent* OtherComp = OtherOverlap.GetComponent();
	AActor* MyActor = GetOwner();
	AActor* OtherActor = OwnerOf(OtherComp);
	if (!OtherComp || !MyActor || !OtherActor || IsOverlappingComponent(OtherComp))
	{
		return;
	}
	// Asked before the pair is recorded: the actors' events mark their first touching pair only.
	const bool bNotifyActorTouch = bDoNotifies && !MyActor->IsOverlappingActor(OtherActor);
	OverlappingComponents.Add(OtherOverlap);
	OtherComp->OverlappingComponents.Add(FOverlapInfo(this));
	Headless::NoteOverlapPairsChanged();
	// What either side kept no longer matches what it has recorded.
	bHasKeptOverlaps = false;
	OtherComp->bHasKeptOverlaps = false;
	if (!bDoNotifies)
	{
		return;
	}
	OnComponentBeginOverlap.Broadcast(this, OtherActor, OtherComp, OtherOverlap.OverlapInfo.Item, OtherOverlap.bFromSweep, OtherOverlap.OverlapInfo);
	OtherComp->OnComponentBeginOverlap.Broadcast(OtherComp, MyActor, this, INDEX_NONE, OtherOverlap.bFromSweep, FHitResult());
	if (bNotifyActorTouch)
	{
		NotifyActorsBeginOverlap(MyActor, OtherActor);
	}
}

void UPrimitiveComponent::EndComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies, bool bSkipNotifySelf)
{
	UPrimitiveComponent* OtherComp = OtherOverlap.GetComponent();
	if (!OtherComp || !IsOverlappingComponent(OtherComp))
	{
		return;
	}
	RemoveOverlapPair(OverlappingComponents, OtherComp);
	RemoveOverlapPair(OtherComp->OverlappingComponents, this);
	Headless::NoteOverlapPairsChanged();
	bHasKeptOverlaps = false;
	OtherComp->bHasKeptOverlaps = false;
	AActor* MyActor = GetOwner();
	AActor* OtherActor = OwnerOf(OtherComp);
	if (!bDoNotifies || !MyActor || !OtherActor)
	{
		return;
	}
	if (!bSkipNotifySelf)
	{
		OnComponentEndOverlap.Broadcast(this, OtherActor, OtherComp, OtherOverlap.OverlapInfo.Item);
	}
	OtherComp->OnComponentEndOverlap.Broadcast(OtherComp, MyActor, this, INDEX_NONE);
	// Asked after the pair is gone: the actors' events mark their last touching pair only.
	if (!MyActor->IsOverlappingActor(OtherActor))
	{
		NotifyActorsEndOverlap(MyActor, OtherActor);
	}
}

void UPrimitiveComponent::ClearComponentOverlaps(bool bDoNotifies, bool bSkipNotifySelf)
{
	// A copy: handlers may end or begin other overlaps of this component.
	const TArray<FOverlapInfo> OldOverlaps = OverlappingComponents;
	for (const FOverlapInfo& Overlap : OldOverlaps)
	{
		EndComponentOverlap(Overlap, bDoNotifies, bSkipNotifySelf);
	}
}

Headless::FOverlapShape UPrimitiveComponent::GetOverlapShape() const
{
	// Without geometry there is no shape, and the world transform is not needed (a character's mesh without a
	// mesh asset is asked on every move of its capsule).
	const FBox LocalBox = GetLocalCollisionBox();
	if (!LocalBox.IsValid)
	{
		return Headless::FOverlapShape();
	}
	return Headless::FOverlapShape::MakeBox(GetComponentTransform(), LocalBox);
}

FBox UPrimitiveComponent::GetOverlapBounds() const
{
	return GetOverlapShape().GetBounds();
}

bool UPrimitiveComponent::CanEverOverlap() const
{
	const AActor* Owner = GetOwner();
	return bGenerateOverlapEvents && IsRegistered() && !IsBeingDestroyed() && IsQueryCollisionEnabled() && Owner && !Owner->IsActorBeingDestroyed();
}

bool UPrimitiveComponent::CanOverlapWith(const UPrimitiveComponent& Other) const
{
	// The weaker response wins: both must at least overlap the other's object type. Asked first, as it reads
	// the two components only: blocking scenery is turned away without a look at its actor.
	const bool bResponsesOverlap = GetCollisionResponseToChannel(Other.GetCollisionObjectType()) != ECR_Ignore &&
								   Other.GetCollisionResponseToChannel(GetCollisionObjectType()) != ECR_Ignore &&
								   (GetCollisionResponseToChannel(Other.GetCollisionObjectType()) == ECR_Overlap ||
									Other.GetCollisionResponseToChannel(GetCollisionObjectType()) == ECR_Overlap);
	// Components of one actor never overlap each other, as the engine's own-actor ignore does.
	return bResponsesOverlap && &Other != this && Other.GetOwner() != GetOwner() && Other.CanEverOverlap();
}

bool UPrimitiveComponent::PassesOverlapFilter(const UPrimitiveComponent& Other) const
{
	return CanOverlapWith(Other) && Headless::IsTraceableActor(Other.GetOwner());
}

// Asked of the few object types in use, not of every channel: a walker answers the first it meets.
bool UPrimitiveComponent::RespondsToAnyObjectTypeInUse() const
{
	for (uint64 Types = Headless::GObjectTypesInUse; Types != 0; Types &= Types - 1)
	{
		const ECollisionChannel Channel = ECollisionChannel(__builtin_ctzll(Types));
		if (GetCollisionResponseToChannel(Channel) != ECR_Ignore)
		{
			return true;
		}
	}
	return false;
}

namespace
{
	// Every primitive's move, numbered, with the run of moves by one actor's primitives that the latest belongs to:
	// a primitive's own actor moving its other parts (a character's mesh turning with its capsule) changes nothing
	// it can overlap, a move of anyone else's may (see FKeptOverlaps).
	struct FPrimitiveMoves
	{
		uint64 Count = 0;
		const AActor* RunOwner = nullptr;
		uint64 RunStart = 0;

		void Note(const AActor* Owner)
		{
			if (Owner != RunOwner)
			{
				RunOwner = Owner;
				RunStart = Count;
			}
			++Count;
		}

		// The earliest count at which no other actor's primitive has moved since.
		uint64 OnlyOwnSince(const AActor* Owner) const { return Owner == RunOwner ? RunStart : Count; }
	};

	FPrimitiveMoves GPrimitiveMoves;
}

namespace
{
	// What a kept shape's skip must find unchanged besides the moves: rules and pairs, and sizes (a neighbour's size
	// may change without a rule while its actor is still spawning). Both clocks only grow, so their sum stays
	// exactly while both do.
	uint64 KeptOverlapsClock()
	{
		return Headless::GOverlapRuleChanges + Headless::GOverlapShapeChanges;
	}
}

// Only a capsule-shaped primitive (a sphere or capsule) keeps its shape.
UPrimitiveComponent::EKeptShape UPrimitiveComponent::MatchKeptShape(const Headless::FOverlapShape& MyShape) const
{
	const FKeptOverlaps& Kept = KeptOverlaps;
	if (!bHasKeptOverlaps || MyShape.Kind != Headless::FOverlapShape::EKind::Capsule || !(Kept.Axis == MyShape.Axis) || Kept.Radius != MyShape.Radius ||
		Kept.SegmentHalfLength != MyShape.SegmentHalfLength)
	{
		return EKeptShape::None;
	}
	return Kept.Center == MyShape.Center ? EKeptShape::Whole : EKeptShape::SizeAndAxis;
}

// The shape's size and axis first, which every kept answer needs; then the shape exactly as it was with nothing
// else changed since (a sphere's turn, an upright capsule's yaw), or else the broad phase's word that a move of
// its centre finds what that update's query found (a walker among static scenery, see KeepsLastQuery). While
// valid, the recorded pairs are those that update left: a pair's begin or end anywhere drops what was kept.
bool UPrimitiveComponent::HasKeptOverlaps(const Headless::FOverlapShape& MyShape, EKeptShape Match, const FBox& MyBounds,
										  Headless::FOverlapBroadPhase& BroadPhase) const
{
	const FKeptOverlaps& Kept = KeptOverlaps;
	if (Match == EKeptShape::None)
	{
		return false;
	}
	if (Match == EKeptShape::Whole && Kept.GarbageMarks == Headless::GGarbageMarkChanges && Kept.Rules == KeptOverlapsClock() &&
		Kept.Moves >= GPrimitiveMoves.OnlyOwnSince(GetOwner()))
	{
		return true;
	}
	// The broad phase's clocks for what it kept include the garbage marks, which it kept at the same update.
	return BroadPhase.KeepsLastQuery(this, MyShape, MyBounds);
}

void UPrimitiveComponent::KeepOverlaps(const Headless::FOverlapShape& MyShape, uint32 Placed)
{
	bHasKeptOverlaps = MyShape.Kind == Headless::FOverlapShape::EKind::Capsule;
	if (!bHasKeptOverlaps)
	{
		return;
	}
	KeptOverlaps.Rules = KeptOverlapsClock();
	KeptOverlaps.GarbageMarks = Headless::GGarbageMarkChanges;
	KeptOverlaps.Moves = GPrimitiveMoves.Count;
	KeptOverlaps.Center = MyShape.Center;
	KeptOverlaps.Axis = MyShape.Axis;
	KeptOverlaps.Radius = MyShape.Radius;
	KeptOverlaps.SegmentHalfLength = MyShape.SegmentHalfLength;
	KeptOverlaps.Placed = Placed;
}

void UPrimitiveComponent::OnRegister()
{
	Super::OnRegister();
	Headless::NoteObjectTypeInUse(ObjectType);
	Headless::NoteOverlapRulesChanged();
	MarkOverlapBoundsStale();
}

void UPrimitiveComponent::OnUnregister()
{
	Super::OnUnregister();
	Headless::NoteOverlapRulesChanged();
}

void UPrimitiveComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	GPrimitiveMoves.Note(GetOwnerViaParent());
	MarkOverlapBoundsMoved();
}

void UPrimitiveComponent::MarkShapeChanged()
{
	++Headless::GOverlapShapeChanges;
	Headless::NoteOverlapRulesChanged();
	if (IsRegistered())
	{
		MarkOverlapBoundsStale();
	}
}

void UPrimitiveComponent::MarkOverlapBoundsStale()
{
	bKnownWithoutShape = false;
	// Already waiting: the broad phase re-reads everything about it.
	if (bOverlapBoundsStale)
	{
		return;
	}
	if (UWorld* World = GetWorld())
	{
		World->GetOverlapBroadPhase().MarkStale(this);
	}
}

void UPrimitiveComponent::MarkOverlapBoundsMoved()
{
	if (bOverlapBoundsStale || (bKnownWithoutShape && HasNoCollisionGeometry()))
	{
		return;
	}
	if (UWorld* World = GetWorld())
	{
		World->GetOverlapBroadPhase().MarkStale(this);
	}
}

void UPrimitiveComponent::EndOverlapsNotIn(const TArray<UPrimitiveComponent*>& NewOverlaps, bool bDoNotifies)
{
	// Most moves end nothing: the snapshot is taken only when something ends.
	if (!OverlappingComponents.ContainsByPredicate([&NewOverlaps](const FOverlapInfo& Old) { return !NewOverlaps.Contains(Old.GetComponent()); }))
	{
		return;
	}
	Headless::TScratchArray<UPrimitiveComponent*> OldOverlaps;
	for (const FOverlapInfo& Old : OverlappingComponents)
	{
		OldOverlaps->Add(Old.GetComponent());
	}
	for (UPrimitiveComponent* Old : OldOverlaps.Get())
	{
		if (NewOverlaps.Contains(Old))
		{
			continue;
		}
		// The pair as recorded now: a handler of an earlier end may have ended this one already.
		const int32 Index = OverlappingComponents.IndexOfByPredicate([Old](const FOverlapInfo& Overlap) { return Overlap.GetComponent() == Old; });
		if (Index != INDEX_NONE)
		{
			const FOverlapInfo Ending = OverlappingComponents[Index];
			EndComponentOverlap(Ending, bDoNotifies);
		}
	}
}

// The scene component's part, without its call while the children have nothing to do.
inline bool UPrimitiveComponent::UpdateChildOverlaps(bool bDoNotifies)
{
	return AreChildOverlapUpdatesIdle(uint32(Headless::OverlapWalkClock())) || Super::UpdateOverlapsImpl(nullptr, bDoNotifies, nullptr);
}

bool UPrimitiveComponent::UpdateOverlapsImpl(const TOverlapArrayView* /*PendingOverlaps*/, bool bDoNotifies, const TOverlapArrayView* /*OverlapsAtEndLocation*/)
{
	// An actor still being set up (placed by its spawn, or moved before a deferred spawn finishes) has no overlaps
	// yet: they begin when the spawn finishes, so handlers bound in between see them.
	const AActor* Owner = GetOwner();
	if (Owner && !Owner->IsActorInitialized())
	{
		return false;
	}
	// Shape changes (a new radius or extent, a new mesh) come here without a transform update.
	MarkOverlapBoundsMoved();
	// A component that takes no part in overlaps and has none to end has nothing to look for (a character's mesh,
	// carried along by every move of its capsule, or a capsule without overlap events): it leaves by the shortest
	// way, its children passed over while they are known to be idle. The scene component's part reads neither of
	// the overlap lists.
	const bool bCanEverOverlap = CanEverOverlap();
	if (!bCanEverOverlap && OverlappingComponents.Num() == 0)
	{
		return UpdateChildOverlaps(bDoNotifies);
	}
	return UpdateOverlapsOfShape(bDoNotifies, bCanEverOverlap);
}

// Nothing to begin or end, and its moves would only mark bounds it knows it lacks. Every input here but the
// recorded pairs moves the walk clock when it changes, and a primitive that cannot overlap gains no pairs.
bool UPrimitiveComponent::IsOverlapUpdateIdle() const
{
	return OverlappingComponents.Num() == 0 && bKnownWithoutShape && HasNoCollisionGeometry() && !CanEverOverlap() && Super::IsOverlapUpdateIdle();
}

bool UPrimitiveComponent::UpdateOverlapsOfShape(bool bDoNotifies, bool bCanEverOverlap)
{
	UWorld* World = GetWorld();
	const Headless::FOverlapShape MyShape = World && bCanEverOverlap ? GetOverlapShape() : Headless::FOverlapShape();
	Headless::FOverlapBroadPhase* BroadPhase = MyShape.IsValid() ? &World->GetOverlapBroadPhase() : nullptr;
	// The slot takes the new bounds, whichever way the update goes. A shape just as the last clean update kept it,
	// whose bounds the slot still holds (an upright capsule's turn in place), leaves the slot as it is.
	const EKeptShape Match = BroadPhase ? MatchKeptShape(MyShape) : EKeptShape::None;
	uint32 Placed = Match == EKeptShape::Whole ? KeptOverlaps.Placed : 0;
	FBox MyBounds(ForceInit);
	// Two kinds of move need no query, as nothing begins or ends: one that its last clean update still answers for
	// (see HasKeptOverlaps), and one of a primitive that ignores every object type in the world (the cursor's wide
	// plane, which only blocks the cursor's trace channel) and has nothing recorded to end. A walking move (its size
	// and axis as kept, its centre moved) asks the broad phase once, to place it and to say whether its last query
	// still answers.
	bool bKeptAnswers = false;
	if (BroadPhase && Match == EKeptShape::SizeAndAxis)
	{
		bKeptAnswers = BroadPhase->PlaceOwnShapeKeepingLastQuery(this, MyShape, MyBounds, Placed);
	}
	else if (BroadPhase)
	{
		MyBounds = Placed != 0 && BroadPhase->KeepsOwnPlacement(this, Placed) ? BroadPhase->BoundsOf(this) : BroadPhase->PlaceOwnShape(this, MyShape, Placed);
		bKeptAnswers = HasKeptOverlaps(MyShape, Match, MyBounds, *BroadPhase);
	}
	if (bKeptAnswers)
	{
		// The query would have found what the last one found and begun or ended nothing, so the shape is kept as it
		// now stands, for a turn in place after this move. The clocks stay those of the last clean update: while they
		// are still current, nothing has changed since this move either.
		KeptOverlaps.Center = MyShape.Center;
		KeptOverlaps.Placed = Placed;
		// The scene component's part (its children's updates) reads neither of the overlap lists.
		return UpdateChildOverlaps(bDoNotifies);
	}
	if (BroadPhase && OverlappingComponents.Num() == 0 && !RespondsToAnyObjectTypeInUse())
	{
		return UpdateChildOverlaps(bDoNotifies);
	}
	const uint64 RulesBefore = Headless::GOverlapRuleChanges;
	const uint64 GarbageMarksBefore = Headless::GGarbageMarkChanges;
	// Borrowed buffers: this runs on every move, and a move whose overlaps do not change allocates nothing.
	Headless::TScratchArray<UPrimitiveComponent*> NewOverlaps;
	if (MyShape.IsValid())
	{
		// The same candidates as the world's overlap candidates, then this component's own tests.
		BroadPhase->QueryOwnOverlaps(this, MyShape, MyBounds, NewOverlaps.Get());
	}
	// Ends first, then begins in the world's list order, from one snapshot: handlers that move things trigger their
	// own updates.
	if (OverlappingComponents.Num() > 0)
	{
		EndOverlapsNotIn(NewOverlaps.Get(), bDoNotifies);
	}
	for (UPrimitiveComponent* New : NewOverlaps.Get())
	{
		// A pair that is already there has nothing to begin (most pairs on most moves).
		if (!IsOverlappingComponent(New) && IsValid(this) && CanEverOverlap() && New->CanEverOverlap())
		{
			BeginComponentOverlap(FOverlapInfo(New), bDoNotifies);
		}
	}
	// Kept only when nothing began or ended and no rule changed: the recorded pairs are then exactly what was found.
	bHasKeptOverlaps = false;
	if (MyShape.IsValid() && Headless::GOverlapRuleChanges == RulesBefore && Headless::GGarbageMarkChanges == GarbageMarksBefore)
	{
		KeepOverlaps(MyShape, Placed);
	}
	return UpdateChildOverlaps(bDoNotifies);
}

// ---- Queries -----------------------------------------------------------------------------------------------------

bool UPrimitiveComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& /*Params*/)
{
	return Headless::LineTraceLocalBox(GetComponentTransform(), GetLocalCollisionBox(), Start, End, OutHit);
}

// ---- Materials ---------------------------------------------------------------------------------------------------

UMaterialInterface* UPrimitiveComponent::GetMaterial(int32 /*ElementIndex*/) const
{
	return nullptr;
}

void UPrimitiveComponent::SetMaterial(int32 /*ElementIndex*/, UMaterialInterface* /*Material*/)
{
}

UMaterialInstanceDynamic* UPrimitiveComponent::CreateAndSetMaterialInstanceDynamic(int32 ElementIndex)
{
	UMaterialInterface* Material = GetMaterial(ElementIndex);
	if (UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Material))
	{
		return Dynamic;
	}
	if (!Material)
	{
		return nullptr;
	}
	UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Material, this);
	SetMaterial(ElementIndex, Dynamic);
	return Dynamic;
}

void Headless::SetMeshBounds(UPrimitiveComponent* Component, const FBox& LocalBounds)
{
	if (Component)
	{
		Component->SetLocalCollisionBox(LocalBounds);
	}
}
