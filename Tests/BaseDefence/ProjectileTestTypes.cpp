/*
 * Gives projectiles a body to overlap and passes their hits on to the actor's health component,
 * which is looked up on each call because content classes may add one or leave it out.
 */
#include "ProjectileTestTypes.h"

#include "Components/BoxComponent.h"
#include "EventLogMatchers.h"
#include "Player/HealthComponent.h"

AProjectileTestTarget::AProjectileTestTarget()
{
	Body = CreateDefaultSubobject<UBoxComponent>(TEXT("Body"));
	Body->InitBoxExtent(FVector(40.f, 40.f, 90.f));
	Body->SetCollisionProfileName(TEXT("Pawn"), false);
	SetRootComponent(Body);
}

ETeam AProjectileTestTarget::GetDamageableTeam_Implementation()
{
	const UHealthComponent* Health = FindComponentByClass<UHealthComponent>();
	// Without health the target counts as having no team.
	return Health ? const_cast<UHealthComponent*>(Health)->GetTeam() : ETeam::NONE;
}

void AProjectileTestTarget::ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage)
{
	// Shows that the hit reached the native handling even when there is no health to take it.
	Headless::Testing::LogStep("native ApplyDamage on " + std::string(*GetName()));
	if (UHealthComponent* Health = FindComponentByClass<UHealthComponent>())
	{
		// The health component decides what the hit costs.
		Health->ApplyDamage(_damager, _damage);
	}
}
