/*
 * Wires up the health test owner and logs the health component's broadcasts. The listener binds to
 * both delegates and writes a line from inside each call, so the line holds the health and the
 * death mark as they stand at that moment.
 */
#include "HealthTestTypes.h"

#include "Headless/EventLog.h"
#include "Headless/Reflection.h"
#include "Player/HealthComponent.h"
#include "Player/StatsComponent.h"

AHealthTestOwner::AHealthTestOwner()
{
	StatsComponent = CreateDefaultSubobject<UStatsComponent>(TEXT("StatsComponent"));
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	// The link is set in the constructor, so it is there when the components begin play.
	HealthComponent->cStats = StatsComponent;
}

void UHealthTestListener::Watch(UHealthComponent* Component)
{
	// Set before the delegates are bound, since both handlers read it.
	Watched = Component;
	Component->OnDamageDelegate.AddDynamic(this, &UHealthTestListener::OnDamaged);
	Component->OnDeathDelegate.AddDynamic(this, &UHealthTestListener::OnDied);
}

void UHealthTestListener::OnDamaged(const TScriptInterface<IDamager>& _attacker, float _damage)
{
	Headless::FEventLog::Get().Add(Headless::EEventKind::Game, "Damaged " + Headless::DescribeFloat(_damage, true) + " by "
		+ Headless::DescribeObject(_attacker.GetObject()) + ", health " + Headless::DescribeFloat(Watched->GetHealth(), true)
		+ (Watched->GetIsDead() ? ", dead" : ", alive"));
}

void UHealthTestListener::OnDied()
{
	Headless::FEventLog::Get().Add(Headless::EEventKind::Game, "Died, health " + Headless::DescribeFloat(Watched->GetHealth(), true)
		+ (Watched->GetIsDead() ? ", dead" : ", alive"));
}
