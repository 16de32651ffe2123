// The building the player defends: it registers with the game mode, its death loses the game, damage reaches its
// health component through the damage interfaces, and interacting with it opens the content's upgrade screen.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/Building_CPP.h"
#include "Interfaces/DamageInterface.h"
#include "Interfaces/Interactable_CPP.h"
#include "Building_Nexus.generated.h"

UCLASS()
class QUILLMOOR_API ABuilding_Nexus : public ABuilding_CPP, public IDamageable, public IInteractable_CPP
{
	GENERATED_BODY()

public:
	// Set by the first interaction; the content's upgrade screen reads it and nothing here clears it.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	bool isInterfaceOpened = false;

	UFUNCTION(BlueprintImplementableEvent)
	void BP_OpenUpgradeMode();

	// Bound to the health component's death: the game mode hears of the loss; the Nexus itself stays.
	UFUNCTION()
	void Died();

	virtual AActor* GetDamageableActor_Implementation() override;
	virtual ETeam GetDamageableTeam_Implementation() override;
	virtual void ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage) override;

	virtual FString GetInteractText_Implementation() override;
	virtual void Interact_Implementation() override;

protected:
	virtual void BeginPlay() override;
};
