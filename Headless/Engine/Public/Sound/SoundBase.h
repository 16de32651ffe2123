#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SoundBase.generated.h"

// A sound asset: nothing plays headless, so it is only referenced.
UCLASS(BlueprintType, Abstract)
class USoundBase : public UObject
{
	GENERATED_BODY()
};
