#pragma once

#include "CoreMinimal.h"
#include "NavAreas/NavArea.h"
#include "NavArea_Null.generated.h"

// The area that cuts its volume out of the navigation data: no path crosses it.
UCLASS()
class UNavArea_Null : public UNavArea
{
	GENERATED_BODY()
};
