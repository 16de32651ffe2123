// The level's builder: building mode, placement, upgrades and destruction of the base.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Builder.generated.h"

class AMainCharacter;

UCLASS()
class QUILLMOOR_API ABuilder : public AActor
{
	GENERATED_BODY()

public:
	ABuilder();

	// Registered by the character when it begins play.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	AMainCharacter* player = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 currentBuildingIndex = 0;

	// The "BuildingMode" action.
	UFUNCTION(BlueprintCallable)
	virtual void FlipFlopBuildingMode();
};
