// Types shared by the builder, the buildings and the building menu.
#pragma once

#include "CoreMinimal.h"
#include "BuildingTypes.generated.h"

UENUM(BlueprintType)
enum class EBuildingCategory : uint8
{
	Build_Def,
	Build_Util,
	Build_Trap,
	Build_Other
};
