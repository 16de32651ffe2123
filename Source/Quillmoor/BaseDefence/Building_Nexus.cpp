#include "BaseDefence/Building_Nexus.h"

#include "Player/HealthComponent.h"

AActor* ABuilding_Nexus::GetDamageableActor_Implementation()
{
	return this;
}

ETeam ABuilding_Nexus::GetDamageableTeam_Implementation()
{
	return HealthComponent->GetTeam();
}

void ABuilding_Nexus::ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage)
{
	// The health component applies its own team, death and invincibility tests.
	HealthComponent->ApplyDamage(_damager, _damage);
}

FString ABuilding_Nexus::GetInteractText_Implementation()
{
	return TEXT("Open");
}

void ABuilding_Nexus::Interact_Implementation()
{
	BP_OpenUpgradeMode();
	isInterfaceOpened = true;
}
