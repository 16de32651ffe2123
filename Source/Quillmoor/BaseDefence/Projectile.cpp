#include "BaseDefence/Projectile.h"

#include "Engine/Engine.h"

AProjectile::AProjectile()
{
	PrimaryActorTick.bCanEverTick = true;
}

AProjectile::AProjectile(ETeam _team, float _damage)
	: AProjectile()
{
	Team = _team;
	DamageAmount = _damage;
}

void AProjectile::BeginPlay()
{
	Super::BeginPlay();
}

void AProjectile::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// The content's tick moves the projectile, and a hit on that move may already have ended it: a projectile
	// that is on its way out must not report its life span running out as well.
	if (IsActorBeingDestroyed())
	{
		return;
	}
	LifeSpan -= DeltaSeconds;
	if (!(LifeSpan > 0.f))
	{
		LifeSpanEnded();
	}
}

void AProjectile::Init(ETeam team, float damage)
{
	DamageAmount = damage;
	Team = team;
}

void AProjectile::LifeSpanEnded()
{
	EndLifeSpan();
}

void AProjectile::EndLifeSpan()
{
	if (GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 2.f, FColor::Yellow, TEXT("Projectile::LifeSpanEnded => DestroyActor"));
	}
	Destroy();
}

AActor* AProjectile::GetDamagerActor_Implementation()
{
	return this;
}

ETeam AProjectile::GetDamagerTeam_Implementation()
{
	return Team;
}

void AProjectile::ApplyDamageTo_Implementation(const TScriptInterface<IDamageable>& damageable, float damage)
{
	DamageNatively(damageable.GetObject(), damage);
}

void AProjectile::DamageNatively(UObject* Target, float Damage)
{
	IDamageable* NativeTarget = Cast<IDamageable>(Target);
	if (!NativeTarget)
	{
		return;
	}
	NativeTarget->ApplyDamage_Implementation(TScriptInterface<IDamager>(this), Damage);
}
