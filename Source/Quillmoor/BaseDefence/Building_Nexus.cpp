#include "BaseDefence/Building_Nexus.h"

#include "BaseDefence/GameMode_Waves_CPP.h"
#include "Kismet/GameplayStatics.h"
#include "Player/HealthComponent.h"

void ABuilding_Nexus::BeginPlay()
{
	Super::BeginPlay();
	if (HealthComponent)
	{
		HealthComponent->OnDeathDelegate.AddDynamic(this, &ABuilding_Nexus::Died);
	}
	// The enemies steer for the Nexus through the game mode; another game mode has no use for it.
	if (AGameMode_Waves_CPP* GameMode = Cast<AGameMode_Waves_CPP>(UGameplayStatics::GetGameMode(this)))
	{
		GameMode->nexus = this;
	}
}

void ABuilding_Nexus::Died()
{
	// Every death broadcast reports the loss again; what the defeat does is the content's.
	if (AGameMode_Waves_CPP* GameMode = Cast<AGameMode_Waves_CPP>(UGameplayStatics::GetGameMode(this)))
	{
		GameMode->BP_LoseGame();
	}
}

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
	// The health component applies its own team, death and invincibility tests and the armour.
	HealthComponent->ApplyDamage(_damager, _damage);
}

FString ABuilding_Nexus::GetInteractText_Implementation()
{
	return TEXT("Open");
}

void ABuilding_Nexus::Interact_Implementation()
{
	// The content's upgrade screen opens before the flag says it is open.
	BP_OpenUpgradeMode();
	isInterfaceOpened = true;
}
