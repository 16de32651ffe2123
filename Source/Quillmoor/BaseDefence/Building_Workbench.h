// The workbench: the building near which the player may build anything else. The builder tells it when it has
// placed it, and it marks the player character as within range when it stands close enough.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/Building_CPP.h"
#include "Interfaces/DamageInterface.h"
#include "Building_Workbench.generated.h"

UCLASS()
class QUILLMOOR_API ABuilding_Workbench : public ABuilding_CPP, public IDamageable
{
	GENERATED_BODY()

public:
	// The largest distance from the player character that counts as within range.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float buildingRange = 1000.f;

	// The builder calls it right after it has placed a workbench; the content may call it too. It tests the game
	// mode's player character, so it works while the build camera is possessed.
	UFUNCTION(BlueprintCallable)
	void OnBuildingSpawn();

	virtual AActor* GetDamageableActor_Implementation() override;
	virtual ETeam GetDamageableTeam_Implementation() override;
	// A dead workbench only gives its tiles back, through the builder's binding.
	virtual void Death_Implementation() override;
	virtual void ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage) override;
};
