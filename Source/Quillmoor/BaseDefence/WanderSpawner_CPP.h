// A spawner of the enemies that roam outside the base: the wanderer subsystem makes it replace its wanderers at
// the start of play and after every raid.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/EnemySpawner_CPP.h"
#include "WanderSpawner_CPP.generated.h"

UCLASS()
class QUILLMOOR_API AWanderSpawner_CPP : public AEnemySpawner_CPP
{
	GENERATED_BODY()

public:
	virtual void SpawnEnemies() override;

protected:
	// Registers with the game's wanderers once play begins.
	virtual void BeginPlay() override;
};
