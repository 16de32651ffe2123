#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DataAsset.generated.h"

// An asset that only holds data: content makes instances of its subclasses.
UCLASS(Abstract, BlueprintType)
class UDataAsset : public UObject
{
	GENERATED_BODY()
};

// A data asset that the asset manager can load by id.
UCLASS(Abstract, Blueprintable)
class UPrimaryDataAsset : public UDataAsset
{
	GENERATED_BODY()
};
