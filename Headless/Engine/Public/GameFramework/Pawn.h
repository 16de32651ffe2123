#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class AController;

// An actor that a controller can possess. Possession and input arrive with the player controller.
UCLASS()
class APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn();

	AController* GetController() const { return Controller; }

protected:
	// Set by possession, which arrives with the player controller.
	AController* Controller = nullptr;
};
