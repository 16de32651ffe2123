#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Info.generated.h"

// An actor that holds game state rather than appearing in the world.
UCLASS(Abstract, NotBlueprintable)
class AInfo : public AActor
{
	GENERATED_BODY()

public:
	AInfo();
};
