/*
 * Turns each hit on the test target into one Game line of the event log, its damage shown to one
 * decimal.
 */
#include "EnemyTestTypes.h"

#include "Headless/EventLog.h"

void AEnemyTestTarget::ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage)
{
	const FString Text = FString::Printf(TEXT("%s takes %.1f from %s"), *GetName(), _damage,
		_damager.GetObject() ? *_damager.GetObject()->GetName() : TEXT("nobody"));
	Headless::FEventLog::Get().Add(Headless::EEventKind::Game, std::string(*Text));
}
