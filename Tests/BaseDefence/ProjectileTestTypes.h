// Targets for the towers' projectiles, shaped like the game's enemies: a body that overlaps, and damage handed
// to whatever health component the content gives them.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/Projectile.h"
#include "GameFramework/Actor.h"
#include "Interfaces/DamageInterface.h"
#include "ProjectileTestTypes.generated.h"

class UBoxComponent;

// Natively damageable; without a health component from its content class it has nothing to be hurt with.
UCLASS()
class AProjectileTestTarget : public AActor, public IDamageable
{
	GENERATED_BODY()

public:
	AProjectileTestTarget();

	UPROPERTY(VisibleAnywhere)
	TObjectPtr<UBoxComponent> Body;

	virtual AActor* GetDamageableActor_Implementation() override { return this; }
	virtual ETeam GetDamageableTeam_Implementation() override;
	virtual void ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage) override;
};

// A projectile made with the team and damage constructor, as a native projectile class would be.
UCLASS()
class AProjectileTestBolt : public AProjectile
{
	GENERATED_BODY()

public:
	AProjectileTestBolt()
		: AProjectile(ETeam::ENEMY, 25.f)
	{
	}
};
