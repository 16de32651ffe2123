#include "BaseDefence/Building_Damageable_CPP.h"

#include "BaseDefence/BuildingHealthBar_CPP.h"
#include "Components/ProgressBar.h"
#include "Engine/World.h"
#include "Player/HealthComponent.h"

void ABuilding_Damageable_CPP::BeginPlay()
{
	ABuilding_CPP::BeginPlay();
	if (healthBarWidget && healthBarWidget->progressBar)
	{
		healthBarWidget->progressBar->SetPercent(1.f);
	}
	if (HealthComponent)
	{
		HealthComponent->OnDeathDelegate.AddDynamic(this, &ABuilding_Damageable_CPP::OnDeath);
		HealthComponent->OnDamageDelegate.AddDynamic(this, &ABuilding_Damageable_CPP::OnDamage);
	}
}

void ABuilding_Damageable_CPP::OnDamage(const TScriptInterface<IDamager>& /*_attacker*/, float /*_damage*/)
{
	UProgressBar* Bar = healthBarWidget ? healthBarWidget->progressBar.Get() : nullptr;
	if (!Bar || !HealthComponent)
	{
		return;
	}
	// Without a maximum there is no fraction to show: the bar stays full.
	const float MaxHealth = HealthComponent->GetMaxHealth();
	const float Percent = MaxHealth != 0.f ? HealthComponent->GetHealth() / MaxHealth : 1.f;
	Bar->SetPercent(Percent);
	Bar->SetVisibility(Bar->GetPercent() < 1.f ? ESlateVisibility::Visible : ESlateVisibility::Hidden);
}

void ABuilding_Damageable_CPP::OnDeath()
{
	BP_Death();
	// This binding runs before the builder's, which the destroyed building would miss: free the tiles here.
	DestroySelf();
	if (UWorld* World = GetWorld())
	{
		World->DestroyActor(this, false, true);
	}
}
