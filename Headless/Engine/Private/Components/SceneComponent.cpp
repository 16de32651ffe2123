#include "Components/SceneComponent.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "Headless/ScratchArray.h"

#include <cstring>

namespace
{
	bool HasNegativeScale(const FVector& InScale3D, const FVector& InOtherScale3D)
	{
		return InScale3D.X < 0.f || InScale3D.Y < 0.f || InScale3D.Z < 0.f || InOtherScale3D.X < 0.f || InOtherScale3D.Y < 0.f ||
			   InOtherScale3D.Z < 0.f;
	}

	// Bit for bit: a sign of zero can change what a product with them gives.
	bool HasSameRotationAndScaleBits(const FTransform& A, const FTransform& B)
	{
		static_assert(sizeof(FQuat) == 4 * sizeof(uint64) && sizeof(FVector) == 3 * sizeof(uint64), "double precision");
		uint64 Bits[2][7];
		std::memcpy(&Bits[0][0], &A.GetRotation(), sizeof(FQuat));
		std::memcpy(&Bits[0][4], &A.GetScale3D(), sizeof(FVector));
		std::memcpy(&Bits[1][0], &B.GetRotation(), sizeof(FQuat));
		std::memcpy(&Bits[1][4], &B.GetScale3D(), sizeof(FVector));
		uint64 Difference = 0;
		for (int32 Index = 0; Index < 7; ++Index)
		{
			Difference |= Bits[0][Index] ^ Bits[1][Index];
		}
		return Difference == 0;
	}

	// A scale of exactly one and a rotation whose products with zero are zeros: rotating a zero offset in this frame
	// gives zeros only (of either sign).
	bool IsPlainFrame(const FTransform& Frame)
	{
		const FVector& Scale = Frame.GetScale3D();
		const FQuat& Rotation = Frame.GetRotation();
		return Scale.X == 1.0 && Scale.Y == 1.0 && Scale.Z == 1.0 && FMath::IsFinite(Rotation.X) && FMath::IsFinite(Rotation.Y) &&
			   FMath::IsFinite(Rotation.Z) && FMath::IsFinite(Rotation.W);
	}

	// A zero offset in a plain frame rotates to zeros, and adding a zero of either sign to a number that is neither
	// zero nor NaN gives that number back: the composed translation is the frame's own, bit for bit. A zero or NaN
	// coordinate would take the sign or payload from the sum, so those take the full product.
	bool SitsExactlyOnOrigin(const FVector& Offset, const FVector& Origin)
	{
		return Offset.X == 0.0 && Offset.Y == 0.0 && Offset.Z == 0.0 && FMath::Abs(Origin.X) > 0.0 && FMath::Abs(Origin.Y) > 0.0 &&
			   FMath::Abs(Origin.Z) > 0.0;
	}

	// A zero scale axis gives zero rather than infinity.
	FVector GetSafeScaleReciprocal(const FVector& InScale)
	{
		const auto SafeReciprocal = [](auto Value)
		{
			return FMath::Abs(Value) <= SMALL_NUMBER ? decltype(Value)(0) : decltype(Value)(1) / Value;
		};
		return FVector(SafeReciprocal(InScale.X), SafeReciprocal(InScale.Y), SafeReciprocal(InScale.Z));
	}
}

USceneComponent::USceneComponent()
	: RelativeLocation(FVector::ZeroVector)
	, RelativeRotation(FRotator::ZeroRotator)
	, RelativeScale3D(FVector(1.f, 1.f, 1.f))
	, ComponentToWorld(FTransform::Identity)
{
}

USceneComponent::USceneComponent(const FObjectInitializer& /*ObjectInitializer*/)
	: USceneComponent()
{
}

// ---- Attachment ----------------------------------------------------------------------------------------------

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	if (!ensureMsgf(
			!IsRegistered(),
			TEXT("SetupAttachment should only be used to initialize AttachParent and AttachSocketName for a future AttachToComponent. Once "
				 "a component is registered you must use AttachToComponent. Owner [%s], InParent [%s], InSocketName [%s]"),
			GetOwner() ? *GetOwner()->GetName() : TEXT("nullptr"), InParent ? *InParent->GetName() : TEXT("nullptr"),
			*InSocketName.ToString()))
	{
		return;
	}
	if (!ensureMsgf(InParent != this, TEXT("Cannot attach a component to itself.")))
	{
		return;
	}
	if (!ensureMsgf(InParent == nullptr || !InParent->IsAttachedTo(this), TEXT("Setting up attachment would create a cycle.")))
	{
		return;
	}
	SetAttachment(InParent, InSocketName);
}

bool USceneComponent::AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules, FName InSocketName)
{
	if (!InParent)
	{
		return false;
	}
	const bool bSameAttachment = InParent == AttachParent && InSocketName == AttachSocketName;
	if (bSameAttachment && InParent->AttachChildren.Contains(this))
	{
		return true;
	}
	if (!CanAttachTo(InParent, InSocketName))
	{
		return false;
	}
	// A parent named by SetupAttachment does not list this component yet: there is nothing to detach from.
	if (IsPendingSetupAttachment())
	{
		SetAttachment(nullptr, NAME_None);
	}
	DetachFromComponent(FDetachmentTransformRules(AttachmentRules, false));

	SetAttachment(InParent, InSocketName);
	OnAttachmentChanged();
	InParent->AttachChildren.Add(this);
	InParent->NoteAttachChildrenChanged();
	ApplyAttachmentRules(AttachmentRules);
	InParent->OnChildAttached(this);
	UpdateComponentToWorld(EUpdateTransformFlags::None, ETeleportType::TeleportPhysics);
	if (IsRegistered())
	{
		UpdateOverlaps();
	}
	return true;
}

// The world rotation in place was composed under the old parent: the next composition is a full one.
void USceneComponent::SetAttachment(USceneComponent* InParent, FName InSocketName)
{
	AttachParent = InParent;
	bSharesParentOwner = InParent && InParent->GetOwner() == GetOwner();
	AttachSocketName = InSocketName;
	bWorldRotationComposed = false;
}

bool USceneComponent::CanAttachTo(const USceneComponent* InParent, FName InSocketName) const
{
	if (!ensureMsgf(InParent != this, TEXT("Cannot attach a component to itself.")))
	{
		return false;
	}
	const AActor* MyActor = GetOwner();
	const bool bRootOfSameActor = MyActor && MyActor == InParent->GetOwner() && MyActor->GetRootComponent() == this;
	if (!ensureMsgf(!bRootOfSameActor, TEXT("Cannot attach root component to another component in the same actor. Owner [%s]"),
					*MyActor->GetName()))
	{
		return false;
	}
	if (!ensureMsgf(!InParent->IsAttachedTo(this), TEXT("Setting up attachment would create a cycle.")))
	{
		return false;
	}
	return InParent->CanAttachAsChild(this, InSocketName);
}

bool USceneComponent::IsPendingSetupAttachment() const
{
	return AttachParent && !AttachParent->AttachChildren.Contains(this);
}

void USceneComponent::ApplyAttachmentRules(const FAttachmentTransformRules& AttachmentRules)
{
	const FTransform SocketTransform = GetParentSocketTransform();
	const FTransform RelativeTM = GetComponentTransform().GetRelativeTransform(SocketTransform);
	switch (AttachmentRules.LocationRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		SetRelativeLocation_Direct(RelativeTM.GetTranslation());
		break;
	case EAttachmentRule::SnapToTarget:
		SetRelativeLocation_Direct(FVector::ZeroVector);
		break;
	}
	switch (AttachmentRules.RotationRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		SetRelativeRotation_Direct(RelativeRotationCache.QuatToRotator(RelativeTM.GetRotation()));
		break;
	case EAttachmentRule::SnapToTarget:
		SetRelativeRotation_Direct(FRotator::ZeroRotator);
		break;
	}
	switch (AttachmentRules.ScaleRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		SetRelativeScale3D_Direct(RelativeTM.GetScale3D());
		break;
	case EAttachmentRule::SnapToTarget:
		SetRelativeScale3D_Direct(FVector(1.f, 1.f, 1.f));
		break;
	}
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
	USceneComponent* OldParent = AttachParent;
	if (!OldParent)
	{
		return;
	}
	OldParent->AttachChildren.Remove(this);
	OldParent->NoteAttachChildrenChanged();
	OldParent->OnChildDetached(this);
	SetAttachment(nullptr, NAME_None);
	OnAttachmentChanged();
	ApplyDetachmentRules(DetachmentRules);
	UpdateComponentToWorld();
	if (IsRegistered())
	{
		UpdateOverlaps();
	}
}

void USceneComponent::ApplyDetachmentRules(const FDetachmentTransformRules& DetachmentRules)
{
	if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
	{
		SetRelativeLocation_Direct(GetComponentTransform().GetTranslation());
	}
	if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
	{
		SetRelativeRotation_Direct(GetComponentRotation());
	}
	if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
	{
		SetRelativeScale3D_Direct(GetComponentTransform().GetScale3D());
	}
}

AActor* USceneComponent::GetAttachParentActor() const
{
	return AttachParent ? AttachParent->GetOwner() : nullptr;
}

USceneComponent* USceneComponent::GetChildComponent(int32 ChildIndex) const
{
	return AttachChildren.IsValidIndex(ChildIndex) ? AttachChildren[ChildIndex] : nullptr;
}

void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	Children.Reset();
	if (bIncludeAllDescendants)
	{
		AppendDescendants(Children);
		return;
	}
	Children.Append(AttachChildren);
}

// Depth first, each child before its own children, as the engine lists them.
void USceneComponent::AppendDescendants(TArray<USceneComponent*>& Children) const
{
	for (USceneComponent* Child : AttachChildren)
	{
		if (Child)
		{
			Children.Add(Child);
			Child->AppendDescendants(Children);
		}
	}
}

void USceneComponent::GetParentComponents(TArray<USceneComponent*>& Parents) const
{
	Parents.Reset();
	for (USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
	{
		Parents.Add(Parent);
	}
}

bool USceneComponent::IsAttachedTo(const USceneComponent* TestComp) const
{
	if (!TestComp)
	{
		return false;
	}
	for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
	{
		if (Parent == TestComp)
		{
			return true;
		}
	}
	return false;
}

USceneComponent* USceneComponent::GetAttachmentRoot() const
{
	const USceneComponent* Top = this;
	while (Top->AttachParent)
	{
		Top = Top->AttachParent;
	}
	return const_cast<USceneComponent*>(Top);
}

AActor* USceneComponent::GetAttachmentRootActor() const
{
	return GetAttachmentRoot()->GetOwner();
}

// ---- Sockets -------------------------------------------------------------------------------------------------

FTransform USceneComponent::GetSocketTransform(FName /*InSocketName*/, ERelativeTransformSpace TransformSpace) const
{
	switch (TransformSpace)
	{
	case RTS_Actor:
	{
		const AActor* Owner = GetOwner();
		return Owner ? GetComponentTransform().GetRelativeTransform(Owner->GetTransform()) : GetComponentTransform();
	}
	case RTS_Component:
	case RTS_ParentBoneSpace:
		return FTransform::Identity;
	default:
		return GetComponentTransform();
	}
}

FVector USceneComponent::GetSocketLocation(FName InSocketName) const
{
	return GetSocketTransform(InSocketName, RTS_World).GetTranslation();
}

FRotator USceneComponent::GetSocketRotation(FName InSocketName) const
{
	return GetSocketTransform(InSocketName, RTS_World).GetRotation().Rotator();
}

FQuat USceneComponent::GetSocketQuaternion(FName InSocketName) const
{
	return GetSocketTransform(InSocketName, RTS_World).GetRotation();
}

bool USceneComponent::DoesSocketExist(FName /*InSocketName*/) const
{
	return false;
}

bool USceneComponent::HasAnySockets() const
{
	return false;
}

FTransform USceneComponent::GetParentSocketTransform() const
{
	return AttachParent ? GetSocketTransformOf(AttachParent, AttachSocketName) : FTransform::Identity;
}

// No component names a socket None, so a child attached without a socket sits on its parent's own transform,
// which is read in place instead of through the virtual lookup and its copy.
const FTransform& USceneComponent::GetSocketTransformOf(const USceneComponent* Parent, FName SocketName, FTransform& Scratch)
{
	if (SocketName.IsNone())
	{
		return Parent->ComponentToWorld;
	}
	Scratch = Parent->GetSocketTransform(SocketName);
	return Scratch;
}

FTransform USceneComponent::GetSocketTransformOf(const USceneComponent* Parent, FName SocketName)
{
	FTransform Scratch;
	return GetSocketTransformOf(Parent, SocketName, Scratch);
}

// ---- World transform -----------------------------------------------------------------------------------------

FVector USceneComponent::GetForwardVector() const
{
	return GetComponentQuat().GetForwardVector();
}

FVector USceneComponent::GetRightVector() const
{
	return GetComponentQuat().GetRightVector();
}

FVector USceneComponent::GetUpVector() const
{
	return GetComponentQuat().GetUpVector();
}

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(RelativeQuatOf(GetRelativeRotation()), GetRelativeLocation(), GetRelativeScale3D());
}

FTransform USceneComponent::CalcNewComponentToWorld(const FTransform& NewRelativeTransform, const USceneComponent* Parent,
													FName SocketName) const
{
	if (!Parent)
	{
		Parent = AttachParent;
		SocketName = AttachSocketName;
	}
	if (!Parent)
	{
		return NewRelativeTransform;
	}
	FTransform Scratch;
	return NewRelativeTransform * GetSocketTransformOf(Parent, SocketName, Scratch);
}

FORCEINLINE void USceneComponent::SetComponentToWorld(const FTransform& NewTransform, EUpdateTransformFlags UpdateTransformFlags,
													  ETeleportType Teleport)
{
	// The children's rotations in place were composed with the rotation and scale that this replaces.
	if (AttachChildren.Num() > 0 && !HasSameRotationAndScaleBits(ComponentToWorld, NewTransform))
	{
		ForgetChildrenComposedRotations();
	}
	ComponentToWorld = NewTransform;
	NoteComponentToWorldChanged(UpdateTransformFlags, Teleport);
}

// The rotation in place stays: only the translation and scale are written.
FORCEINLINE void USceneComponent::SetComponentToWorldKeepingRotation(const FVector& NewTranslation, const FVector& NewScale3D,
																	 EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	if (AttachChildren.Num() > 0 && std::memcmp(&ComponentToWorld.GetScale3D(), &NewScale3D, sizeof(FVector)) != 0)
	{
		ForgetChildrenComposedRotations();
	}
	ComponentToWorld.SetTranslation(NewTranslation);
	ComponentToWorld.SetScale3D(NewScale3D);
	NoteComponentToWorldChanged(UpdateTransformFlags, Teleport);
}

void USceneComponent::ForgetChildrenComposedRotations()
{
	for (USceneComponent* Child : AttachChildren)
	{
		if (Child)
		{
			Child->bWorldRotationComposed = false;
		}
	}
}

FORCEINLINE void USceneComponent::NoteComponentToWorldChanged(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	OnUpdateTransform(UpdateTransformFlags, Teleport);
	if (TransformUpdated.IsBound())
	{
		TransformUpdated.Broadcast(this, UpdateTransformFlags, Teleport);
	}
	UpdateChildTransforms(UpdateTransformFlags | EUpdateTransformFlags::PropagateFromParent, Teleport);
}

void USceneComponent::UpdateComponentToWorldWithParent(USceneComponent* Parent, FName SocketName,
													   EUpdateTransformFlags UpdateTransformFlags, const FQuat& RelativeRotationQuat,
													   ETeleportType Teleport)
{
	FTransform NewTransform(RelativeRotationQuat, GetRelativeLocation(), GetRelativeScale3D());
	if (Parent)
	{
		FTransform Scratch;
		NewTransform = NewTransform * GetSocketTransformOf(Parent, SocketName, Scratch);
	}
	const bool bHasChanged = !GetComponentTransform().Equals(NewTransform, SMALL_NUMBER);
	// A teleport is still passed on: children may react to it even when nothing moved.
	if (!bHasChanged && Teleport == ETeleportType::None)
	{
		// The rotation in place may differ from the product within the tolerance.
		bWorldRotationComposed = false;
		return;
	}
	// A socket's transform changes without telling the children, and a parent does not tell a child that is not
	// registered yet (it is not among the parent's children): only a listed child follows its parent's own transform.
	// A root's rotation is its relative one's conversion, whatever its registration.
	bWorldRotationComposed = Parent ? Parent == AttachParent && SocketName.IsNone() && SocketName == AttachSocketName && IsRegistered()
									: AttachParent == nullptr;
	bOnPlainParentFrame = bWorldRotationComposed && Parent && IsPlainFrame(Parent->ComponentToWorld);
	SetComponentToWorld(NewTransform, UpdateTransformFlags, Teleport);
}

// The full composition with the parent's transform (a root's: its relative transform), term by term as the
// transform product computes it, but for the rotation: the product (conversion) already in place, as none of its
// factors changed.
void USceneComponent::UpdateComponentToWorldKeepingRotation(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	FVector NewTranslation = GetRelativeLocation();
	FVector NewScale3D = GetRelativeScale3D();
	if (AttachParent)
	{
		const FTransform& ParentToWorld = AttachParent->ComponentToWorld;
		// A character's mesh at its capsule's centre: the product would only add zeros to the capsule's translation.
		if (bOnPlainParentFrame && SitsExactlyOnOrigin(NewTranslation, ParentToWorld.GetTranslation()))
		{
			NewTranslation = ParentToWorld.GetTranslation();
		}
		else
		{
			NewTranslation = ParentToWorld.GetRotation().RotateVector(ParentToWorld.GetScale3D() * NewTranslation) + ParentToWorld.GetTranslation();
		}
		NewScale3D = NewScale3D * ParentToWorld.GetScale3D();
	}
	// The transform's Equals, its parts asked translation first: a walking move fails there, and the rotation it
	// keeps is only compared with itself. Unchanged, the rotation in place is still exactly the composition.
	const FQuat& Rotation = ComponentToWorld.GetRotation();
	if (ComponentToWorld.GetTranslation().Equals(NewTranslation, SMALL_NUMBER) && Rotation.Equals(Rotation, SMALL_NUMBER) &&
		ComponentToWorld.GetScale3D().Equals(NewScale3D, SMALL_NUMBER) && Teleport == ETeleportType::None)
	{
		return;
	}
	SetComponentToWorldKeepingRotation(NewTranslation, NewScale3D, UpdateTransformFlags, Teleport);
}

void USceneComponent::UpdateChildTransforms(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	if (AttachChildren.Num() == 1)
	{
		USceneComponent* Child = FirstAttachChild;
		if (Child && Child->AttachParent == this)
		{
			Child->UpdateComponentToWorld(UpdateTransformFlags, Teleport);
		}
		return;
	}
	if (AttachChildren.Num() > 1)
	{
		UpdateListedChildTransforms(UpdateTransformFlags, Teleport);
	}
}

// Apart from the one-child case, so that a move with one child or none does not set up the snapshot's frame.
void USceneComponent::UpdateListedChildTransforms(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	// A child's update may change the list (an overlap handler attaching or detaching something): a snapshot, kept
	// off the heap since this runs on every move.
	const Headless::TListSnapshot<USceneComponent*> Children(AttachChildren);
	for (USceneComponent* Child : Children)
	{
		if (Child && Child->AttachParent == this)
		{
			Child->UpdateComponentToWorld(UpdateTransformFlags, Teleport);
		}
	}
}

// ---- Moving --------------------------------------------------------------------------------------------------

bool USceneComponent::MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
									EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	return MoveComponentImpl(Delta, NewRotation, bSweep, OutHit, MoveFlags, Teleport);
}

bool USceneComponent::MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit,
									EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	return MoveComponentImpl(Delta, WorldRotationCache.RotatorToQuat(NewRotation), bSweep, OutHit, MoveFlags, Teleport);
}

// The world location and rotation in the parent's socket space.
void USceneComponent::ToParentSocketSpace(FVector& InOutLocation, FQuat& InOutRotation) const
{
	const FTransform ParentToWorld = GetParentSocketTransform();
	// A negative scale flips rotation, which only the full relative transform accounts for.
	if (HasNegativeScale(GetRelativeScale3D(), ParentToWorld.GetScale3D()))
	{
		const FTransform WorldTransform(InOutRotation, InOutLocation, GetRelativeScale3D() * ParentToWorld.GetScale3D());
		const FTransform RelativeTransform = WorldTransform.GetRelativeTransform(ParentToWorld);
		InOutLocation = RelativeTransform.GetLocation();
		InOutRotation = RelativeTransform.GetRotation();
		return;
	}
	InOutLocation = ParentToWorld.InverseTransformPosition(InOutLocation);
	InOutRotation = ParentToWorld.GetRotation().Inverse() * InOutRotation;
}

// Inline in the move, its only caller: a root's walking move (a character's capsule) makes no call of its own here,
// and an attached component converts into its parent's space out of line.
FORCEINLINE bool USceneComponent::SetWorldLocationAndRotationWithoutSweep(FVector NewLocation, const FQuat& RotationQuat, ETeleportType Teleport)
{
	if (AttachParent)
	{
		FQuat NewRotationQuat(RotationQuat);
		ToParentSocketSpace(NewLocation, NewRotationQuat);
		return SetRelativeLocationAndRotationFromMove(NewLocation, NewRotationQuat, Teleport);
	}
	return SetRelativeLocationAndRotationFromMove(NewLocation, RotationQuat, Teleport);
}

FORCEINLINE bool USceneComponent::SetRelativeLocationAndRotationFromMove(const FVector& NewLocation, const FQuat& NewRotationQuat, ETeleportType Teleport)
{
	// The cache's read-only conversion, keeping whether it held the pair: then converting the rotator back is a no-op.
	const bool bCachedPair = RelativeRotationCache.GetCachedQuat() == NewRotationQuat;
	const FRotator NewRelativeRotation = bCachedPair ? RelativeRotationCache.GetCachedRotator() : NewRotationQuat.Rotator();
	// Most moves keep the rotation exactly: the wrapped comparison (three fmod calls) is only needed otherwise.
	const bool bDiffLocation = !NewLocation.Equals(GetRelativeLocation());
	const bool bSameRotator = NewRelativeRotation == GetRelativeRotation();
	const bool bDiffRotation = !bSameRotator && !NewRelativeRotation.Equals(GetRelativeRotation());
	if (!bDiffLocation && !bDiffRotation)
	{
		return false;
	}
	SetRelativeLocation_Direct(NewLocation);
	// A walking move: the cache holds the pair and its rotator is the relative one, exactly, so of the update's own
	// test only the composed rotation is left to ask.
	if (bCachedPair && bSameRotator && bWorldRotationComposed)
	{
		UpdateComponentToWorldKeepingRotation(EUpdateTransformFlags::None, Teleport);
		return true;
	}
	if (bDiffRotation)
	{
		// The world transform is built from the stored rotator, so that it reads back exactly as it was set. A pair
		// that held a quaternion without NaN holds a rotator without NaN: the cache already gives it back.
		SetRelativeRotation_Direct(NewRelativeRotation);
		if (!bCachedPair)
		{
			RelativeQuatOf(NewRelativeRotation);
		}
	}
	UpdateComponentToWorld(EUpdateTransformFlags::None, Teleport);
	return true;
}

bool USceneComponent::InternalSetWorldLocationAndRotation(FVector NewLocation, const FQuat& RotationQuat, bool /*bNoPhysics*/,
														  ETeleportType Teleport)
{
	return SetWorldLocationAndRotationWithoutSweep(NewLocation, RotationQuat, Teleport);
}

bool USceneComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool /*bSweep*/, FHitResult* /*OutHit*/,
										EMoveComponentFlags /*MoveFlags*/, ETeleportType Teleport)
{
	if (!IsValid(this) || IsStaticAndInPlay())
	{
		return false;
	}
	if (Delta.IsZero() && NewRotation.Equals(GetComponentTransform().GetRotation(), SCENECOMPONENT_QUAT_TOLERANCE))
	{
		return true;
	}
	const bool bMoved = SetWorldLocationAndRotationWithoutSweep(GetComponentLocation() + Delta, NewRotation, Teleport);
	if (bMoved)
	{
		UpdateOverlaps();
	}
	return true;
}

// Static components may be placed while their actor is being set up, never moved once it is.
bool USceneComponent::IsStaticAndInPlay() const
{
	const AActor* Owner = GetOwner();
	return Mobility == EComponentMobility::Static && IsRegistered() && Owner && Owner->IsActorInitialized();
}

void USceneComponent::SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewLocation, RelativeQuatOf(GetRelativeRotation()), bSweep, OutSweepHitResult,
								   Teleport);
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(GetRelativeLocation(), NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(GetRelativeLocation(), NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
													 ETeleportType Teleport)
{
	if (NewLocation == GetRelativeLocation() && NewRotation == GetRelativeRotation())
	{
		return;
	}
	SetRelativeLocationAndRotation(NewLocation, RelativeQuatOf(NewRotation), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep,
													 FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Without a parent the relative location and rotation are the world ones.
	if (!AttachParent)
	{
		MoveComponent(NewLocation - GetComponentTransform().GetTranslation(), NewRotation, bSweep, OutSweepHitResult, MOVECOMP_NoFlags,
					  Teleport);
		return;
	}
	// The location and rotation of the relative transform composed with the parent's socket (its scale plays no part).
	const FTransform ParentToWorld = GetParentSocketTransform();
	const FVector DesiredDelta = ParentToWorld.TransformPosition(NewLocation) - GetComponentTransform().GetTranslation();
	MoveComponent(DesiredDelta, ParentToWorld.GetRotation() * NewRotation, bSweep, OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
	if (NewScale3D == GetRelativeScale3D())
	{
		return;
	}
	SetRelativeScale3D_Direct(NewScale3D);
	UpdateComponentToWorld();
	if (IsRegistered())
	{
		UpdateOverlaps();
	}
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
										   ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewTransform.GetTranslation(), NewTransform.GetRotation(), bSweep, OutSweepHitResult, Teleport);
	SetRelativeScale3D(NewTransform.GetScale3D());
}

void USceneComponent::AddRelativeLocation(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(GetRelativeLocation() + DeltaLocation, RelativeQuatOf(GetRelativeRotation()),
								   bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddRelativeRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(GetRelativeLocation(), GetRelativeRotation() + DeltaRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddRelativeRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FQuat CurRelRotQuat = RelativeQuatOf(GetRelativeRotation());
	SetRelativeLocationAndRotation(GetRelativeLocation(), DeltaRotation * CurRelRotQuat, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FQuat CurrentRelRotation = RelativeQuatOf(GetRelativeRotation());
	const FVector LocalOffset = CurrentRelRotation.RotateVector(DeltaLocation);
	SetRelativeLocationAndRotation(GetRelativeLocation() + LocalOffset, CurrentRelRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	AddLocalRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FQuat CurRelRotQuat = RelativeQuatOf(GetRelativeRotation());
	SetRelativeRotation(CurRelRotQuat * DeltaRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// A root's relative transform is its world one: straight to the move that setting the relative location makes.
	if (!AttachParent)
	{
		MoveComponent(NewLocation - GetComponentTransform().GetTranslation(), RelativeQuatOf(GetRelativeRotation()),
					  bSweep, OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
		return;
	}
	SetRelativeLocation(GetParentSocketTransform().InverseTransformPosition(NewLocation), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// A root's relative transform is its world one: straight to the move that setting its relative location and
	// rotation makes (the location compared with itself is only unequal when it holds a NaN).
	if (!AttachParent)
	{
		const FVector& Location = GetRelativeLocation();
		if (Location == Location && NewRotation == GetRelativeRotation())
		{
			return;
		}
		MoveComponent(Location - GetComponentTransform().GetTranslation(), RelativeQuatOf(NewRotation), bSweep, OutSweepHitResult,
					  MOVECOMP_NoFlags, Teleport);
		return;
	}
	SetWorldRotation(NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FQuat NewRelRotation = AttachParent ? GetParentSocketTransform().GetRotation().Inverse() * NewRotation : NewRotation;
	SetRelativeRotation(NewRelRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldScale3D(FVector NewScale)
{
	FVector NewRelScale = NewScale;
	if (AttachParent)
	{
		const FTransform ParentToWorld = GetParentSocketTransform();
		NewRelScale = NewScale * GetSafeScaleReciprocal(ParentToWorld.GetScale3D());
	}
	SetRelativeScale3D(NewRelScale);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!AttachParent)
	{
		SetRelativeTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
		return;
	}
	SetRelativeTransform(NewTransform.GetRelativeTransform(GetParentSocketTransform()), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
												  ETeleportType Teleport)
{
	if (!AttachParent)
	{
		SetRelativeLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
		return;
	}
	SetWorldLocationAndRotation(NewLocation, WorldRotationCache.RotatorToQuat(NewRotation), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
												  ETeleportType Teleport)
{
	FQuat NewFinalRotation = NewRotation;
	if (AttachParent)
	{
		const FTransform ParentToWorld = GetParentSocketTransform();
		NewLocation = ParentToWorld.InverseTransformPosition(NewLocation);
		NewFinalRotation = ParentToWorld.GetRotation().Inverse() * NewFinalRotation;
	}
	SetRelativeLocationAndRotation(NewLocation, NewFinalRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetWorldLocation(GetComponentTransform().GetTranslation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	AddWorldRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetWorldRotation(DeltaRotation * GetComponentTransform().GetRotation(), bSweep, OutSweepHitResult, Teleport);
}

bool USceneComponent::UpdateOverlaps(const TOverlapArrayView* PendingOverlaps, bool bDoNotifies,
									 const TOverlapArrayView* OverlapsAtEndLocation)
{
	return UpdateOverlapsImpl(PendingOverlaps, bDoNotifies, OverlapsAtEndLocation);
}

bool USceneComponent::UpdateOverlapsImpl(const TOverlapArrayView* /*PendingOverlaps*/, bool bDoNotifies,
										 const TOverlapArrayView* /*OverlapsAtEndLocation*/)
{
	bool bCanSkipUpdateOverlaps = true;
	// Children found with nothing to do (a character's mesh, without overlap events or geometry) are passed over
	// until something that could give them work changes.
	if (AreChildOverlapUpdatesIdle(uint32(Headless::OverlapWalkClock())))
	{
		return bCanSkipUpdateOverlaps;
	}
	if (AttachChildren.Num() == 1)
	{
		USceneComponent* Child = FirstAttachChild;
		bCanSkipUpdateOverlaps = Child ? Child->UpdateOverlaps(nullptr, bDoNotifies) : bCanSkipUpdateOverlaps;
	}
	else
	{
		const Headless::TListSnapshot<USceneComponent*> Children(AttachChildren);
		for (USceneComponent* Child : Children)
		{
			if (Child)
			{
				// The end-location overlaps belong to this component only.
				bCanSkipUpdateOverlaps &= Child->UpdateOverlaps(nullptr, bDoNotifies);
			}
		}
	}
	// Read after the walk: its handlers may have changed what the children have to do.
	IdleOverlapWalkClock = USceneComponent::IsOverlapUpdateIdle() ? uint32(Headless::OverlapWalkClock()) : 0u;
	return bCanSkipUpdateOverlaps;
}

bool USceneComponent::IsOverlapUpdateIdle() const
{
	for (const USceneComponent* Child : AttachChildren)
	{
		if (Child && !Child->IsOverlapUpdateIdle())
		{
			return false;
		}
	}
	return true;
}

// ---- Visibility ----------------------------------------------------------------------------------------------

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	if (bNewVisibility != bVisible)
	{
		bVisible = bNewVisibility;
		OnVisibilityChanged();
	}
	if (!bPropagateToChildren)
	{
		return;
	}
	// The whole attachment tree below, walked with a stack as the engine does (last child first).
	TArray<USceneComponent*> ComponentStack = AttachChildren;
	while (ComponentStack.Num() > 0)
	{
		USceneComponent* Current = ComponentStack.Pop(false);
		if (!Current)
		{
			continue;
		}
		ComponentStack.Append(Current->AttachChildren);
		Current->SetVisibility(bNewVisibility, false);
	}
}

void USceneComponent::ToggleVisibility(bool bPropagateToChildren)
{
	SetVisibility(!bVisible, bPropagateToChildren);
}

void USceneComponent::SetHiddenInGame(bool NewHidden, bool bPropagateToChildren)
{
	if (NewHidden != bHiddenInGame)
	{
		bHiddenInGame = NewHidden;
		OnHiddenInGameChanged();
	}
	if (!bPropagateToChildren)
	{
		return;
	}
	const TArray<USceneComponent*> Children = AttachChildren;
	for (USceneComponent* Child : Children)
	{
		if (Child)
		{
			Child->SetHiddenInGame(NewHidden, true);
		}
	}
}

bool USceneComponent::IsVisible() const
{
	return !bHiddenInGame && bVisible;
}

void USceneComponent::SetMobility(EComponentMobility::Type NewMobility)
{
	Mobility = NewMobility;
}

// ---- Registration and destruction ------------------------------------------------------------------------------

void USceneComponent::OnRegister()
{
	// The parent named by SetupAttachment gets this component as a child now, keeping the relative transform.
	if (AttachParent && !AttachToComponent(AttachParent, FAttachmentTransformRules::KeepRelativeTransform, AttachSocketName))
	{
		SetAttachment(nullptr, NAME_None);
	}
	Super::OnRegister();
	UpdateComponentToWorld();
}

void USceneComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	if (!bDestroyingHierarchy)
	{
		const TArray<USceneComponent*> Children = AttachChildren;
		for (USceneComponent* Child : Children)
		{
			if (Child)
			{
				Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
			}
		}
	}
	if (IsPendingSetupAttachment())
	{
		SetAttachment(nullptr, NAME_None);
	}
	DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	Super::OnComponentDestroyed(bDestroyingHierarchy);
}
