/*
 * Carries a hit from one test actor to another: the attacker wraps itself as the damager and calls
 * the target's entry point, and the target forwards damager and damage to its health component,
 * which also answers for its team.
 */
#include "DamageTestTypes.h"

#include "Headless/EventLog.h"
#include "Headless/Reflection.h"
#include "Player/HealthComponent.h"
#include "Player/StatsComponent.h"

ADamageTestTarget::ADamageTestTarget()
{
	StatsComponent = CreateDefaultSubobject<UStatsComponent>(TEXT("StatsComponent"));
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	// Both subobjects must exist before they are linked here.
	HealthComponent->cStats = StatsComponent;
}

ETeam ADamageTestTarget::GetDamageableTeam_Implementation()
{
	return HealthComponent->GetTeam();
}

void ADamageTestTarget::ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage)
{
	HealthComponent->ApplyDamage(_damager, _damage);
}

void ADamageTestTarget::Push_Implementation(AActor* _pusher, float _force)
{
	// The pusher's name goes into the line, so _pusher must not be null.
	Headless::FEventLog::Get().Add(Headless::EEventKind::Game,
		"Pushed " + std::string(*GetName()) + " by " + std::string(*_pusher->GetName()) + " " + Headless::DescribeFloat(_force, true));
}

void ADamageTestAttacker::ApplyDamageTo_Implementation(const TScriptInterface<IDamageable>& damageable, float damage)
{
	IDamageable::Execute_ApplyDamage(damageable.GetObject(), TScriptInterface<IDamager>(this), damage);
}
