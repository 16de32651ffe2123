#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "NavArea.generated.h"

// A kind of navigation area: what crossing it costs a path. Content and the game derive their own areas.
UCLASS(Abstract, Blueprintable)
class UNavArea : public UObject
{
	GENERATED_BODY()

public:
	float GetDefaultCost() const { return DefaultCost; }
	float GetFixedAreaEnteringCost() const { return FixedAreaEnteringCost; }

protected:
	// Cost per unit of path length inside the area.
	UPROPERTY(EditAnywhere)
	float DefaultCost = 1.0f;

	// Cost paid once on entering the area.
	UPROPERTY(EditAnywhere)
	float FixedAreaEnteringCost = 0.0f;
};
