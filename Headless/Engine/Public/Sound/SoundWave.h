#pragma once

#include "CoreMinimal.h"
#include "Sound/SoundBase.h"
#include "SoundWave.generated.h"

// An imported sound: the concrete sound that content makes and hands to the game.
UCLASS(BlueprintType, EditInlineNew)
class USoundWave : public USoundBase
{
	GENERATED_BODY()
};
