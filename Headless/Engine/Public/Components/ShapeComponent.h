#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

// A simple collision shape, invisible in game. Shapes take the engine's "OverlapAllDynamic" profile and generate
// overlap events.
UCLASS(Abstract)
class UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UShapeComponent();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shape")
	FColor ShapeColor;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Navigation")
	bool bDynamicObstacle = false;

protected:
	// The engine scales spheres and capsules uniformly by the smallest axis.
	float GetShapeScale() const { return float(GetComponentTransform().GetMinimumAxisScale()); }
};
