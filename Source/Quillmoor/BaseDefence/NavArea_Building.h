// The navigation area that the content gives the ground under buildings.
#pragma once

#include "CoreMinimal.h"
#include "NavAreas/NavArea.h"
#include "NavArea_Building.generated.h"

UCLASS()
class QUILLMOOR_API UNavArea_Building : public UNavArea
{
	GENERATED_BODY()
};
