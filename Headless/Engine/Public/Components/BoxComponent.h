#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

UCLASS(ClassGroup = "Collision", meta = (DisplayName = "Box Collision", BlueprintSpawnableComponent))
class UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);
	// For constructors: no overlap update.
	void InitBoxExtent(const FVector& InBoxExtent)
	{
		BoxExtent = InBoxExtent;
		MarkShapeChanged();
	}

	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	FVector GetScaledBoxExtent() const { return BoxExtent * GetComponentTransform().GetScale3D(); }
	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }

	bool LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params) override;
	// Final: the broad phase keeps this shape between placements, as it follows from the transform and the size.
	Headless::FOverlapShape GetOverlapShape() const final;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	FVector BoxExtent = FVector(32.f, 32.f, 32.f);
};
