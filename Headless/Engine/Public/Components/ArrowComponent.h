#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "ArrowComponent.generated.h"

// A direction marker that content places on an actor (a spawn point, a muzzle). The engine draws it in the editor
// only and hides it in game; headless nothing is drawn and it takes no part in collision, so its world transform,
// which follows it as it or its parents move, is all there is to read.
UCLASS(ClassGroup = Utility, meta = (BlueprintSpawnableComponent))
class UArrowComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UArrowComponent()
	{
		bHiddenInGame = true;
	}
};
