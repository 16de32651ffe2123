// The zones a portal can lead to: the main zone and the two exploration zones.
#pragma once

#include "CoreMinimal.h"
#include "PortalEnum.generated.h"

UENUM(BlueprintType)
enum class PortalEnum : uint8
{
	MainZone = 0,
	Explo1Zone = 1,
	Explo2Zone = 2,
};
