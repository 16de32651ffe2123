// The workbench: the building near which the player may build anything else.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/Building_CPP.h"
#include "Building_Workbench.generated.h"

UCLASS()
class QUILLMOOR_API ABuilding_Workbench : public ABuilding_CPP
{
	GENERATED_BODY()

public:
	// The largest distance from the player character that counts as within range.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float buildingRange = 1000.f;

	// The builder calls it right after it has placed a workbench.
	UFUNCTION(BlueprintCallable)
	void OnBuildingSpawn();
};
