#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SkeletalMesh.generated.h"

// A skinned mesh asset: content only; sockets live on the component that shows it.
UCLASS(BlueprintType)
class USkeletalMesh : public UObject
{
	GENERATED_BODY()
};
