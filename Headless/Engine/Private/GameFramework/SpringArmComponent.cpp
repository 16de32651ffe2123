/*
 * Works out where the end of the arm sits and reports it as a socket. Each query for that socket
 * takes the target rotation, steps back along it by the arm length and adds the offsets; only the
 * turned vectors are cached, so moving or lengthening the arm needs no invalidation. The tick runs
 * after physics and pushes the transform to the children.
 */
#include "GameFramework/SpringArmComponent.h"

#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"

#include <cstring>

const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

USpringArmComponent::USpringArmComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.TickGroup = TG_PostPhysics;
}

FRotator USpringArmComponent::GetTargetRotation() const
{
	FRotator DesiredRot = GetComponentRotation();
	const APawn* OwningPawn = Cast<APawn>(GetOwner());
	if (bUsePawnControlRotation && OwningPawn)
	{
		DesiredRot = OwningPawn->GetControlRotation();
	}
	// An axis that is not inherited stays where the arm itself was set, in world terms.
	if (!bInheritPitch || !bInheritYaw || !bInheritRoll)
	{
		const FRotator LocalRelativeRotation = GetRelativeRotation();
		DesiredRot.Pitch = bInheritPitch ? DesiredRot.Pitch : LocalRelativeRotation.Pitch;
		DesiredRot.Yaw = bInheritYaw ? DesiredRot.Yaw : LocalRelativeRotation.Yaw;
		DesiredRot.Roll = bInheritRoll ? DesiredRot.Roll : LocalRelativeRotation.Roll;
	}
	return DesiredRot;
}

FTransform USpringArmComponent::GetArmEndToWorld() const
{
	const FRotator DesiredRot = GetTargetRotation();
	FArmTurnCache& Turn = ArmTurnCache;
	// Compared by bytes, so a cached turn is reused only for exactly the same input: 0.0 and -0.0
	// count as different.
	if (!Turn.bValid || std::memcmp(&Turn.Rotation, &DesiredRot, sizeof(FRotator)) != 0 ||
		std::memcmp(&Turn.SocketOffset, &SocketOffset, sizeof(FVector)) != 0)
	{
		Turn.Rotation = DesiredRot;
		Turn.SocketOffset = SocketOffset;
		Turn.Direction = DesiredRot.Vector();
		Turn.Quat = DesiredRot.Quaternion();
		Turn.RotatedSocketOffset = Turn.Quat.RotateVector(SocketOffset);
		Turn.bValid = true;
	}
	const FVector ArmOrigin = GetComponentLocation() + TargetOffset;
	// TargetOffset is in world axes, while SocketOffset turns with the arm. With the origin at (0,
	// 0, 0), no rotation, a length of 300 and a socket offset of (0, 0, 50), the end is at (-300,
	// 0, 50).
	const FVector ArmEnd = ArmOrigin - Turn.Direction * TargetArmLength + Turn.RotatedSocketOffset;
	return FTransform(Turn.Quat, ArmEnd, GetComponentScale());
}

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	if (InSocketName != SocketName)
	{
		return Super::GetSocketTransform(InSocketName, TransformSpace);
	}
	const FTransform ArmEndToWorld = GetArmEndToWorld();
	switch (TransformSpace)
	{
	case RTS_Actor:
	{
		const AActor* Owner = GetOwner();
		// Without an owner there is nothing to be relative to, so the world transform is returned.
		return Owner ? ArmEndToWorld.GetRelativeTransform(Owner->GetTransform()) : ArmEndToWorld;
	}
	case RTS_Component:
	case RTS_ParentBoneSpace:
		return ArmEndToWorld.GetRelativeTransform(GetComponentTransform());
	default:
		return ArmEndToWorld;
	}
}

void USpringArmComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// A teleporting update reaches the children even when the arm itself did not move.
	UpdateComponentToWorld(EUpdateTransformFlags::None, ETeleportType::TeleportPhysics);
}
