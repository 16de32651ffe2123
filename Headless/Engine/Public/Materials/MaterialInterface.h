#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MaterialInterface.generated.h"

// The base of materials and material instances; data assets only hold references to it here.
UCLASS(Abstract)
class UMaterialInterface : public UObject
{
	GENERATED_BODY()
};
