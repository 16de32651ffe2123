#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Texture2D.generated.h"

// An image asset; widgets and data rows only hold references to it.
UCLASS(BlueprintType)
class UTexture2D : public UObject
{
	GENERATED_BODY()
};
