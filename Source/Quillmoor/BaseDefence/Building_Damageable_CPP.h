// A building that shows its health on a bar, raises a Blueprint death event and leaves the world when it dies.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/Building_CPP.h"
#include "Interfaces/DamageInterface.h"
#include "Building_Damageable_CPP.generated.h"

class UBuildingHealthBar_CPP;

UCLASS()
class QUILLMOOR_API ABuilding_Damageable_CPP : public ABuilding_CPP
{
	GENERATED_BODY()

public:
	// Assigned by the content; the bar updates are skipped without one.
	UBuildingHealthBar_CPP* healthBarWidget = nullptr;

	// Bound to the health component's damage: the bar shows the health left, and only while it is below full.
	UFUNCTION()
	void OnDamage(const TScriptInterface<IDamager>& _attacker, float _damage);

	// Bound to the health component's death: the tiles are freed, the content hears of it, and the building goes.
	UFUNCTION()
	void OnDeath();

protected:
	UFUNCTION(BlueprintImplementableEvent)
	void BP_Death();

	virtual void BeginPlay() override;
};
