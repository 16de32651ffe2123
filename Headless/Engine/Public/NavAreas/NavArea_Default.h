#pragma once

#include "CoreMinimal.h"
#include "NavAreas/NavArea.h"
#include "NavArea_Default.generated.h"

// Plain walkable ground: cost 1 per unit, nothing to enter.
UCLASS(Config = Engine)
class UNavArea_Default : public UNavArea
{
	GENERATED_BODY()

public:
	UNavArea_Default();
};
