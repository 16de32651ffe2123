#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimationAsset.h"
#include "AnimSequenceBase.generated.h"

// An animation with a length in seconds at rate 1, and a rate scale of its own.
UCLASS(Abstract, BlueprintType)
class UAnimSequenceBase : public UAnimationAsset
{
	GENERATED_BODY()

public:
	// Content sets it, as an imported animation would have it.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Animation")
	float SequenceLength = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Animation")
	float RateScale = 1.f;

	float GetPlayLength() const override { return SequenceLength; }
};

namespace Headless
{
	inline void SetPlayLength(UAnimSequenceBase* Animation, float PlayLength)
	{
		if (Animation)
		{
			Animation->SequenceLength = PlayLength;
		}
	}
}
