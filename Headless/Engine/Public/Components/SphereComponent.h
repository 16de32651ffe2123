/*
 * A collision sphere held as one unscaled radius; the component's smallest axis scale is
 * multiplied in on each scaled read, so the stored value stays free of scale.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

UCLASS(ClassGroup = "Collision", meta = (DisplayName = "Sphere Collision", BlueprintSpawnableComponent))
class USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);
	void InitSphereRadius(float InSphereRadius)
	{
		SphereRadius = InSphereRadius;
		// A new radius moves nothing, so without this call the broad phase could keep using the
		// shape of the old size.
		MarkShapeChanged();
	}

	// Radius 32 under scale (2, 1, 3) gives 32; under (2, 2, 2) it gives 64.
	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	float GetScaledSphereRadius() const { return SphereRadius * GetShapeScale(); }
	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	float GetUnscaledSphereRadius() const { return SphereRadius; }

	bool LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params) override;
	// Final: the broad phase keeps this shape between placements, as it follows from the transform and the size.
	Headless::FOverlapShape GetOverlapShape() const final;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	float SphereRadius = 32.f;
};
