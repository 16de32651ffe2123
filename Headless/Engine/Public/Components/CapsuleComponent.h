#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

// A capsule standing on the component's up axis. The half height runs from the centre to the tip of a cap and
// never goes below the radius.
UCLASS(ClassGroup = "Collision", meta = (DisplayName = "Capsule Collision", BlueprintSpawnableComponent))
class UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	// For constructors: no overlap update.
	void InitCapsuleSize(float InRadius, float InHalfHeight);

	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleRadius(float Radius, bool bUpdateOverlaps = true) { SetCapsuleSize(Radius, CapsuleHalfHeight, bUpdateOverlaps); }
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps = true) { SetCapsuleSize(CapsuleRadius, HalfHeight, bUpdateOverlaps); }

	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetScaledCapsuleRadius() const { return CapsuleRadius * GetShapeScale(); }
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetScaledCapsuleHalfHeight() const { return CapsuleHalfHeight * GetShapeScale(); }
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
	void GetScaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const
	{
		OutRadius = GetScaledCapsuleRadius();
		OutHalfHeight = GetScaledCapsuleHalfHeight();
	}

	bool LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params) override;
	Headless::FOverlapShape GetOverlapShape() const override;
	FBox GetOverlapBounds() const override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	float CapsuleHalfHeight = 44.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	float CapsuleRadius = 22.f;

private:
	// Headless: the up axis for the rotation, kept in the two members below.
	const FVector& OverlapAxisFor(const FQuat& Rotation) const;

	// Headless: the up axis of the rotation last asked for an overlap shape. A walker keeps its rotation for
	// most of its moves, so its axis is rotated anew only when the rotation changes. The pair starts as the zero
	// quaternion's, whose rotation leaves the up vector as it is.
	mutable FQuat OverlapAxisRotation = FQuat(0.0, 0.0, 0.0, 0.0);
	mutable FVector OverlapAxis = FVector::UpVector;
};
