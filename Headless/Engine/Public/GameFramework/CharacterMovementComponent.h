#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PawnMovementComponent.h"
#include "CharacterMovementComponent.generated.h"

// A character's walking: each frame the velocity is the frame's movement input (at most length 1) times the
// walking speed, plus impulses; without input it brakes to a stop. No gravity or floor: it always walks.
UCLASS()
class UCharacterMovementComponent : public UPawnMovementComponent
{
	GENERATED_BODY()

public:
	UCharacterMovementComponent();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxWalkSpeed = 600.f;

	// Units per second squared that the speed falls by without input.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	float BrakingDecelerationWalking = 2048.f;

	// Lateral friction while falling; the stand-in's characters never fall, so it only holds the setting.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	float FallingLateralFriction = 0.f;

	// Impulses without a velocity change are divided by it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float Mass = 100.f;

	// Turns the yaw towards the velocity, at RotationRate.Yaw degrees per second (a negative rate turns at once).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (Rotation Settings)")
	bool bOrientRotationToMovement = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (Rotation Settings)")
	FRotator RotationRate = FRotator(0.f, 360.f, 0.f);

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	virtual void AddImpulse(FVector Impulse, bool bVelocityChange = false);

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	bool IsMovingOnGround() const { return true; }
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	bool IsFalling() const { return false; }

	float GetMaxSpeed() const override { return MaxWalkSpeed; }
	void StopMovementImmediately() override;

protected:
	void PerformMovement(float DeltaTime) override;

private:
	FVector CalcWalkingVelocity(const FVector& InputVector, float DeltaTime) const;
	bool IsStandingStill(const FVector& InputVector) const;
	void PhysicsRotation(float DeltaTime);
	// Whether the walker's velocity, rotation and turn step are those of the last turn that found it settled.
	bool IsFacingAsSettled(const FQuat& CurrentQuat, float Step) const;
	// PhysicsRotation past its settled test: turns the yaw towards the (long enough) velocity by at most Step degrees.
	FORCENOINLINE void TurnTowardsVelocity(float Step);
	float GetDesiredYaw();

	FVector PendingImpulseToApply = FVector::ZeroVector;
	// The last turn that found the walker already facing its velocity, and what it was given.
	FVector SettledVelocity = FVector::ZeroVector;
	FQuat SettledQuat = FQuat::Identity;
	float SettledStep = 0.f;
	bool bFacingSettled = false;
	// The velocity whose yaw was last taken, and that yaw (a zero velocity faces yaw 0).
	FVector DesiredYawVelocity = FVector::ZeroVector;
	float CachedDesiredYaw = 0.f;
};
