#include "GameFramework/CharacterMovementComponent.h"

#include "Components/SceneComponent.h"

#include <cstring>

namespace
{
	// The yaw one step from Current towards Desired, turning the short way by at most MaxStep degrees.
	float TurnTowards(float Current, float Desired, float MaxStep)
	{
		const float Difference = FRotator::NormalizeAxis(Desired - Current);
		if (FMath::Abs(Difference) <= MaxStep)
		{
			return Desired;
		}
		return Current + (Difference > 0.f ? MaxStep : -MaxStep);
	}

	// The rotators' Equals for two rotators that share their pitch and roll: the difference of an axis with itself
	// is +0 when it is finite and NaN otherwise, so only the yaw needs the wrapped comparison.
	bool IsOnlyYawNearlyUnchanged(const FRotator& NewRotation, const FRotator& Rotation, float Tolerance)
	{
		return FMath::IsFinite(Rotation.Pitch) && FMath::IsFinite(Rotation.Roll) &&
			   FMath::Abs(FRotator::NormalizeAxis(NewRotation.Yaw - Rotation.Yaw)) <= Tolerance;
	}

	// A negative rate turns at once, as does a step of a full circle or more.
	float AxisStep(float RatePerSecond, float DeltaTime)
	{
		return RatePerSecond >= 0.f ? FMath::Min(RatePerSecond * DeltaTime, 360.f) : 360.f;
	}
}

UCharacterMovementComponent::UCharacterMovementComponent()
{
}

void UCharacterMovementComponent::AddImpulse(FVector Impulse, bool bVelocityChange)
{
	if (Impulse.IsZero())
	{
		return;
	}
	PendingImpulseToApply += bVelocityChange ? Impulse : Impulse / Mass;
}

void UCharacterMovementComponent::StopMovementImmediately()
{
	Super::StopMovementImmediately();
	PendingImpulseToApply = FVector::ZeroVector;
}

FVector UCharacterMovementComponent::CalcWalkingVelocity(const FVector& InputVector, float DeltaTime) const
{
	if (!InputVector.IsNearlyZero())
	{
		return InputVector.GetClampedToMaxSize(1.f) * MaxWalkSpeed;
	}
	const double BrakedSpeed = FMath::Max(Velocity.Size() - double(BrakingDecelerationWalking) * DeltaTime, 0.0);
	return BrakedSpeed > 0.0 ? Velocity.GetSafeNormal() * BrakedSpeed : FVector::ZeroVector;
}

void UCharacterMovementComponent::PerformMovement(float DeltaTime)
{
	// Consumed every frame, so input given while nothing moves does not pile up.
	const FVector InputVector = ConsumeInputVector();
	if (!UpdatedComponent || DeltaTime <= 0.f)
	{
		return;
	}
	if (IsStandingStill(InputVector))
	{
		// Braking a zero speed gives the zero vector, and a zero impulse added to it leaves it so (+0 whatever the
		// signs of the zeros): nothing moves or turns.
		Velocity = FVector::ZeroVector;
		PendingImpulseToApply = FVector::ZeroVector;
		return;
	}
	Velocity = CalcWalkingVelocity(InputVector, DeltaTime) + PendingImpulseToApply;
	PendingImpulseToApply = FVector::ZeroVector;
	if (!Velocity.IsZero())
	{
		UpdatedComponent->SetWorldLocation(UpdatedComponent->GetComponentLocation() + Velocity * DeltaTime);
	}
	PhysicsRotation(DeltaTime);
}

// No input, no speed and no impulse, with a braking that cannot speed up (a negative deceleration would scale the
// zero direction by a speed, an infinite one giving NaN): the frame's velocity is the zero vector.
bool UCharacterMovementComponent::IsStandingStill(const FVector& InputVector) const
{
	return Velocity.IsZero() && InputVector.IsZero() && PendingImpulseToApply.IsZero() && BrakingDecelerationWalking >= 0.f;
}

void UCharacterMovementComponent::PhysicsRotation(float DeltaTime)
{
	if (!bOrientRotationToMovement || !IsValid(UpdatedComponent) || Velocity.SizeSquared2D() < UE_KINDA_SMALL_NUMBER)
	{
		return;
	}
	// A walker that already faces its unchanged velocity stays as it is: the same inputs give the same answer, so
	// the trigonometry is skipped. The turn itself is a call of its own, so this test, taken every frame, saves no
	// registers for it.
	const float Step = AxisStep(RotationRate.Yaw, DeltaTime);
	if (bFacingSettled && IsFacingAsSettled(UpdatedComponent->GetComponentTransform().GetRotation(), Step))
	{
		return;
	}
	TurnTowardsVelocity(Step);
}

void UCharacterMovementComponent::TurnTowardsVelocity(float Step)
{
	const FQuat CurrentQuat = UpdatedComponent->GetComponentQuat();
	const FRotator CurrentRotation = UpdatedComponent->GetComponentRotation();
	const float DesiredYaw = GetDesiredYaw();
	FRotator NewRotation = CurrentRotation;
	NewRotation.Yaw = TurnTowards(CurrentRotation.Yaw, DesiredYaw, Step);
	bFacingSettled = IsOnlyYawNearlyUnchanged(NewRotation, CurrentRotation, 1.e-3f);
	SettledVelocity = Velocity;
	SettledQuat = CurrentQuat;
	SettledStep = Step;
	if (!bFacingSettled)
	{
		UpdatedComponent->SetWorldRotation(NewRotation);
	}
}

// The same comparisons as the vectors' and quats' ==, taken two lanes at a time rather than one branch each: a
// settled walker passes every one of them each frame.
bool UCharacterMovementComponent::IsFacingAsSettled(const FQuat& CurrentQuat, float Step) const
{
	using FLanePair = double __attribute__((vector_size(16)));
	const FLanePair VelocityXY = {Velocity.X, Velocity.Y};
	const FLanePair SettledVelocityXY = {SettledVelocity.X, SettledVelocity.Y};
	const FLanePair QuatXY = {CurrentQuat.X, CurrentQuat.Y};
	const FLanePair SettledQuatXY = {SettledQuat.X, SettledQuat.Y};
	const FLanePair QuatZW = {CurrentQuat.Z, CurrentQuat.W};
	const FLanePair SettledQuatZW = {SettledQuat.Z, SettledQuat.W};
	const auto AllSame = (VelocityXY == SettledVelocityXY) & (QuatXY == SettledQuatXY) & (QuatZW == SettledQuatZW);
	return (AllSame[0] & AllSame[1]) != 0 && Velocity.Z == SettledVelocity.Z && Step == SettledStep;
}

// The yaw that the velocity faces (its rotation's yaw). A walker keeps its velocity for many frames while it turns,
// so the arctangent is remembered for the velocity it was taken of.
float UCharacterMovementComponent::GetDesiredYaw()
{
	// Bit for bit: the signs of zero components decide between yaw 180 and -180.
	if (std::memcmp(&DesiredYawVelocity, &Velocity, sizeof(FVector)) != 0)
	{
		DesiredYawVelocity = Velocity;
		CachedDesiredYaw = float(Velocity.Rotation().Yaw);
	}
	return CachedDesiredYaw;
}
