#include "BaseDefence/Projectile_Arrow.h"

#include "Components/BoxComponent.h"
#include "Player/HealthComponent.h"

void AProjectile_Arrow::BeginPlay()
{
	Super::BeginPlay();
	// Without its box the arrow cannot hit anything and simply ends with its life span.
	UBoxComponent* Collider = Cast<UBoxComponent>(GetDefaultSubobjectByName(TEXT("Collider")));
	if (!Collider)
	{
		return;
	}
	Collider->OnComponentBeginOverlap.AddDynamic(this, &AProjectile_Arrow::OnOverlapBegin);
}

void AProjectile_Arrow::LifeSpanEnded()
{
	EndLifeSpan();
}

void AProjectile_Arrow::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/,
									   int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	if (!OtherActor || OtherActor->IsPendingKillPending())
	{
		return;
	}
	// Walls, the ground and script-only damageables are flown through.
	if (!Cast<IDamageable>(OtherActor))
	{
		return;
	}
	UHealthComponent* TargetHealth = Cast<UHealthComponent>(OtherActor->GetComponentByClass(UHealthComponent::StaticClass()));
	if (!TargetHealth || TargetHealth->GetTeam() == Team)
	{
		return;
	}
	// The health component decides whether the hit counts (dead, invincible); the arrow is spent either way.
	DamageNatively(OtherActor, DamageAmount);
	Destroy();
}
