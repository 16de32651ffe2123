#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimSequenceBase.h"
#include "AnimMontage.generated.h"

// A montage: played on a mesh's anim instance for its play length. Sections, slots and notifies are content.
UCLASS(BlueprintType)
class UAnimMontage : public UAnimSequenceBase
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "BlendOption")
	bool bEnableAutoBlendOut = true;
};
