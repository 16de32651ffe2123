// A game-instance subsystem kept for the base's buildings; it holds nothing yet.
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Building_Subsystem.generated.h"

UCLASS()
class QUILLMOOR_API UBuilding_Subsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()
};
