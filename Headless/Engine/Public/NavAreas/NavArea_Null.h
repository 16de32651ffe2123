#pragma once

#include "CoreMinimal.h"
#include "NavAreas/NavArea.h"
#include "NavArea_Null.generated.h"

// No navigation: cells of this area are impassable.
UCLASS(Config = Engine)
class UNavArea_Null : public UNavArea
{
	GENERATED_BODY()

public:
	UNavArea_Null();
};
