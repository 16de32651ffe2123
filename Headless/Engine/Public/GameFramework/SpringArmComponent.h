#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "SpringArmComponent.generated.h"

// Holds its children (a camera) at the end of an arm TargetArmLength behind its origin. The end is the socket
// SocketName; children attached there follow it as the arm turns. There is no lag, and the collision probe is
// not run: the arm keeps its full length.
UCLASS(ClassGroup = "Camera", meta = (BlueprintSpawnableComponent))
class USpringArmComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	USpringArmComponent();

	static const FName SocketName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float TargetArmLength = 300.f;

	// At the end of the arm, in the arm's rotated space.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	FVector SocketOffset = FVector::ZeroVector;

	// At the start of the arm, in world space.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	FVector TargetOffset = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraCollision")
	float ProbeSize = 12.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraCollision")
	bool bDoCollisionTest = true;

	// The arm points along the owning pawn's control rotation instead of its own.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	bool bUsePawnControlRotation = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	bool bInheritPitch = true;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	bool bInheritYaw = true;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	bool bInheritRoll = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
	bool bEnableCameraLag = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
	bool bEnableCameraRotationLag = false;

	FRotator GetTargetRotation() const;

	FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;
	bool DoesSocketExist(FName InSocketName) const override { return InSocketName == SocketName; }
	bool HasAnySockets() const override { return true; }

	// The arm's end moves with the control rotation and the offsets: children are put back on it every frame.
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

private:
	FTransform GetArmEndToWorld() const;

	// The arm's direction and turn for the rotation and socket offset it last met: the arm end is asked for on
	// every move of the owner, and the rotation rarely changes between asks. Matched bit for bit, so a cached
	// answer is exactly the one the sines and cosines would give.
	struct FArmTurnCache
	{
		bool bValid = false;
		FRotator Rotation = FRotator::ZeroRotator;
		FVector SocketOffset = FVector::ZeroVector;
		FVector Direction = FVector::ZeroVector;
		FQuat Quat = FQuat::Identity;
		FVector RotatedSocketOffset = FVector::ZeroVector;
	};
	mutable FArmTurnCache ArmTurnCache;
};
