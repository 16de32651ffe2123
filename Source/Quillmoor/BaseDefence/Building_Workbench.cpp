/*
 * Tells the player's range check about a newly placed workbench and passes damage on to the health
 * component.
 */
#include "BaseDefence/Building_Workbench.h"

#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/WorkbenchRange.h"
#include "Kismet/GameplayStatics.h"
#include "Player/HealthComponent.h"
#include "Player/MainCharacter.h"

void ABuilding_Workbench::OnBuildingSpawn()
{
	const AGameMode_Waves_CPP* GameMode = Cast<AGameMode_Waves_CPP>(UGameplayStatics::GetGameMode(this));
	// The character comes from the game mode, not from the controller's pawn; without either, no
	// range is tested.
	if (!GameMode || !GameMode->playerCharacter)
	{
		return;
	}
	WorkbenchRange::MarkPlayerIfInRange(this, buildingRange, GameMode->playerCharacter);
}

AActor* ABuilding_Workbench::GetDamageableActor_Implementation()
{
	return this;
}

ETeam ABuilding_Workbench::GetDamageableTeam_Implementation()
{
	return HealthComponent->GetTeam();
}

// The empty body does not call Super, so no base class handling runs from here.
void ABuilding_Workbench::Death_Implementation()
{
}

void ABuilding_Workbench::ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage)
{
	// The health component applies its own team, death and invincibility tests and the armour.
	HealthComponent->ApplyDamage(_damager, _damage);
}
