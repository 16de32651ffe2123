/*
 * Keeps a skeletal mesh component's mesh, animation instance and named sockets in step with the
 * rest of the engine. The animation instance lives only while the component is registered:
 * OnRegister creates it from AnimClass, TickComponent updates it and OnUnregister tears it down.
 * Creating or dropping it is reported through NoteTickWorkChanged, because HasTickWork depends on
 * it. Sockets are transforms relative to the component, and the collision box can come from bounds
 * stored on the mesh asset.
 */
#include "Components/SkeletalMeshComponent.h"

#include "Animation/AnimInstance.h"
#include "Engine/CollisionProfile.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Actor.h"

USkeletalMeshComponent::USkeletalMeshComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName, false);
	SetGenerateOverlapEvents(false);
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool /*bReinitPose*/)
{
	SkeletalMesh = NewMesh;
	// The bodies come with the mesh.
	MarkShapeChanged();
}

FBox USkeletalMeshComponent::GetLocalCollisionBox() const
{
	const FBox OwnBox = Super::GetLocalCollisionBox();
	// The component's own box wins; the mesh's bounds are used only when that box is invalid and a
	// mesh is set.
	return OwnBox.IsValid || !SkeletalMesh ? OwnBox : Headless::GetPhysicsBounds(SkeletalMesh);
}

int32 USkeletalMeshComponent::GetNumMaterials() const
{
	return SkeletalMesh ? SkeletalMesh->GetMaterials().Num() : 0;
}

UMaterialInterface* USkeletalMeshComponent::GetAssetMaterial(int32 ElementIndex) const
{
	return SkeletalMesh && SkeletalMesh->GetMaterials().IsValidIndex(ElementIndex) ? SkeletalMesh->GetMaterials()[ElementIndex].MaterialInterface : nullptr;
}

void Headless::SetPhysicsBounds(USkeletalMesh* Mesh, const FBox& LocalBounds)
{
	if (Mesh)
	{
		Mesh->PhysicsBounds = LocalBounds;
	}
}

FBox Headless::GetPhysicsBounds(const USkeletalMesh* Mesh)
{
	return Mesh ? Mesh->PhysicsBounds : FBox(ForceInit);
}

// ---- Animation ---------------------------------------------------------------------------------------------------

void USkeletalMeshComponent::SetAnimInstanceClass(UClass* NewClass)
{
	// The same class is a no-op only while an instance exists; without one the call goes on and
	// may create it.
	if (NewClass == AnimClass.Get() && AnimScriptInstance)
	{
		return;
	}
	AnimClass = NewClass;
	// Before registration only the class is stored, and OnRegister builds the instance from it
	// later.
	if (IsRegistered())
	{
		InitAnim(true);
	}
}

void USkeletalMeshComponent::InitAnim(bool bForceReinit)
{
	if (AnimScriptInstance && !bForceReinit)
	{
		return;
	}
	// Runs before the class check, so setting a null class still removes the old instance.
	ClearAnimScriptInstance();
	UClass* InstanceClass = AnimClass.Get();
	if (!InstanceClass)
	{
		return;
	}
	AnimScriptInstance = NewObject<UAnimInstance>(this, InstanceClass);
	// Has to follow the assignment, since HasTickWork looks at AnimScriptInstance.
	NoteTickWorkChanged();
	AnimScriptInstance->InitializeAnimation();
}

void USkeletalMeshComponent::ClearAnimScriptInstance()
{
	if (AnimScriptInstance)
	{
		// The instance is shut down while the component still points at it; the pointer is dropped
		// afterwards.
		AnimScriptInstance->UninitializeAnimation();
	}
	AnimScriptInstance = nullptr;
	NoteTickWorkChanged();
}

void USkeletalMeshComponent::OnRegister()
{
	Super::OnRegister();
	InitAnim(false);
}

void USkeletalMeshComponent::OnUnregister()
{
	// Mirrors OnRegister: the instance goes before the base class unregisters.
	ClearAnimScriptInstance();
	Super::OnUnregister();
}

void USkeletalMeshComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (AnimScriptInstance)
	{
		AnimScriptInstance->UpdateAnimation(DeltaTime);
	}
}

bool USkeletalMeshComponent::HasTickWork() const
{
	// If this class's own native tick is not the one that runs, there is work regardless;
	// otherwise only an animation instance needs the tick.
	return !RunsNativeTickOf(USkeletalMeshComponent::StaticClass()) || AnimScriptInstance != nullptr;
}

// ---- Sockets -----------------------------------------------------------------------------------------------------

void USkeletalMeshComponent::AddSocket(FName SocketName, const FTransform& RelativeTransform)
{
	// Adding a name that is already present replaces its transform.
	Sockets.Add(SocketName, RelativeTransform);
	// Whatever is already attached to the socket moves onto it.
	UpdateComponentToWorld(EUpdateTransformFlags::None, ETeleportType::TeleportPhysics);
}

FTransform USkeletalMeshComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	// None names no socket: it is the component itself, as attachment without a socket relies on.
	const FTransform* Socket = InSocketName.IsNone() ? nullptr : Sockets.Find(InSocketName);
	if (!Socket)
	{
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
	// Socket first, then component: a socket at X=10 on an unrotated, unscaled component at X=100
	// ends up at X=110.
	const FTransform SocketToWorld = *Socket * GetComponentTransform();
	switch (TransformSpace)
	{
	case RTS_Actor:
	{
		const AActor* Owner = GetOwner();
		return Owner ? SocketToWorld.GetRelativeTransform(Owner->GetTransform()) : SocketToWorld;
	}
	case RTS_Component:
	case RTS_ParentBoneSpace:
		// Sockets are stored relative to the component, so both spaces return the stored transform
		// unchanged.
		return *Socket;
	default:
		return SocketToWorld;
	}
}

bool USkeletalMeshComponent::DoesSocketExist(FName InSocketName) const
{
	return Sockets.Contains(InSocketName);
}

bool USkeletalMeshComponent::HasAnySockets() const
{
	return Sockets.Num() > 0;
}

TArray<FName> USkeletalMeshComponent::GetAllSocketNames() const
{
	TArray<FName> Names;
	for (const auto& Pair : Sockets)
	{
		Names.Add(Pair.Key);
	}
	return Names;
}

void Headless::AddSocket(USkeletalMeshComponent* Mesh, FName SocketName, const FTransform& RelativeTransform)
{
	if (Mesh)
	{
		Mesh->AddSocket(SocketName, RelativeTransform);
	}
}
