#include "Player/HealthComponent.h"

#include "Player/MainCharacter.h"
#include "Player/StatsComponent.h"

UHealthComponent::UHealthComponent()
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UHealthComponent::BeginPlay()
{
	Super::BeginPlay();
	// The player character's statistics are found here: its components begin play before its own BeginPlay.
	AMainCharacter* Character = Cast<AMainCharacter>(GetOwner());
	if (Character && !cStats)
	{
		cStats = Character->StatsComponent;
	}
	if (cStats)
	{
		// Every owner starts play at full health.
		cStats->SetHealth(cStats->GetMaxHealth());
	}
	isDead = false;
}

void UHealthComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

ETeam UHealthComponent::GetAttackerTeam(const TScriptInterface<IDamager>& Attacker)
{
	UObject* AttackerObject = Attacker.GetObject();
	if (!AttackerObject || !AttackerObject->GetClass()->ImplementsInterface(UDamager::StaticClass()))
	{
		return ETeam::NONE;
	}
	return IDamager::Execute_GetDamagerTeam(AttackerObject);
}

void UHealthComponent::ApplyDamage(const TScriptInterface<IDamager>& _attacker, float _damage)
{
	if (isDead)
	{
		return;
	}
	if (GetAttackerTeam(_attacker) == Team)
	{
		return;
	}
	if (isInvincible || !cStats)
	{
		return;
	}

	// Every point of armour takes 1 % of what is left. The factor is computed in double and narrowed once, so a hit
	// takes the same damage to the last bit in every build.
	const float Reduced = float(double(_damage) * FMath::Pow(0.99, double(cStats->GetArmorAmount())));
	const float NewHealth = cStats->GetHealth() - Reduced;
	if (NewHealth >= 0.f)
	{
		cStats->SetHealth(FMath::Min(cStats->GetMaxHealth(), NewHealth));
		OnDamageDelegate.Broadcast(_attacker, Reduced);
		if (cStats->GetHealth() > 0.f)
		{
			return;
		}
	}
	else
	{
		cStats->SetHealth(0.f);
		OnDamageDelegate.Broadcast(_attacker, Reduced);
	}
	Die();
}

void UHealthComponent::ApplyDamageWithoutAttacker(float damage)
{
	if (!cStats)
	{
		return;
	}
	const float NewHealth = cStats->GetHealth() - damage;
	cStats->SetHealth(NewHealth < 0.f ? 0.f : FMath::Min(cStats->GetMaxHealth(), NewHealth));
	if (cStats->GetHealth() <= 0.f)
	{
		Die();
	}
}

void UHealthComponent::Die()
{
	isDead = true;
	OnDeathDelegate.Broadcast();
}

float UHealthComponent::GetHealth() const
{
	return cStats ? cStats->GetHealth() : -1.f;
}

float UHealthComponent::GetMaxHealth() const
{
	return cStats ? cStats->GetMaxHealth() : -1.f;
}

float UHealthComponent::GetHealthRatio() const
{
	if (!cStats)
	{
		return -1.f;
	}
	// A zero or negative maximum has no meaningful ratio; report empty rather than NaN or infinity.
	if (cStats->GetMaxHealth() <= 0.f)
	{
		return 0.f;
	}
	return cStats->GetHealth() / cStats->GetMaxHealth();
}

bool UHealthComponent::GetIsDead()
{
	return isDead;
}

ETeam UHealthComponent::GetTeam()
{
	return Team;
}

void UHealthComponent::SetHealth(float health)
{
	if (!cStats)
	{
		return;
	}
	cStats->SetHealth(health < 0.f ? 0.f : FMath::Min(cStats->GetMaxHealth(), health));
}

void UHealthComponent::SetMaxHealth(float maxHealth)
{
	if (!cStats)
	{
		return;
	}
	const float NewMax = FMath::Max(maxHealth, 0.f);
	float NewHealth = cStats->GetHealth() + (NewMax - cStats->GetMaxHealth());
	cStats->SetMaxHealth(NewMax);
	cStats->SetHealth(FMath::Clamp(NewHealth, 0.f, NewMax));
}

void UHealthComponent::SetTeam(ETeam _team)
{
	Team = _team;
}

void UHealthComponent::ResetHealth()
{
	if (cStats)
	{
		cStats->SetHealth(cStats->GetMaxHealth());
	}
	isDead = false;
}
