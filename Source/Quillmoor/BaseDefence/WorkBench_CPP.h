// The damageable workbench: it shows its health on a bar and leaves the world when it dies. The content starts
// its range check, which tests the pawn of the first player controller.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/Building_Damageable_CPP.h"
#include "WorkBench_CPP.generated.h"

UCLASS()
class QUILLMOOR_API AWorkBench_CPP : public ABuilding_Damageable_CPP
{
	GENERATED_BODY()

public:
	// The largest distance from the player character that counts as within range.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float buildingRange = 1000.f;

	// Does nothing while the workbench is invincible or while the first player controller possesses a pawn that
	// is not the main character (the build camera).
	UFUNCTION(BlueprintCallable)
	void OnBuildingSpawn();

protected:
	virtual void BeginPlay() override;
};
