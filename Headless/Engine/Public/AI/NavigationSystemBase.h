#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "NavigationSystemBase.generated.h"

// The world's navigation system, as the engine module sees it; UNavigationSystemV1 is the one in use.
UCLASS(Abstract)
class UNavigationSystemBase : public UObject
{
	GENERATED_BODY()
};
