#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AnimationAsset.generated.h"

// The root of every animation asset. Animation data is content: these assets only carry timing.
UCLASS(Abstract, BlueprintType)
class UAnimationAsset : public UObject
{
	GENERATED_BODY()

public:
	virtual float GetPlayLength() const { return 0.f; }
};
