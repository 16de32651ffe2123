// What every portal shares, edited once on a data asset that the game instance holds.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "UObject/ObjectPtr.h"
#include "PortalCommon_DA.generated.h"

class UMaterialInterface;

UCLASS(BlueprintType)
class QUILLMOOR_API UPortalCommon_DA : public UDataAsset
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TObjectPtr<UMaterialInterface>> materials;
};
