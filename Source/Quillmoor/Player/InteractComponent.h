// Lets the player interact with, outline and push the objects around it.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "InteractComponent.generated.h"

UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API UInteractComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInteractComponent();
};
