// The native base of the towers' projectiles: a damage amount, a team and a life span that the projectile counts
// down itself. How it flies is its content class's business.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Interfaces/DamageInterface.h"
#include "Projectile.generated.h"

UCLASS()
class QUILLMOOR_API AProjectile : public AActor, public IDamager
{
	GENERATED_BODY()

public:
	AProjectile();
	AProjectile(ETeam _team, float _damage);

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DamageAmount = 0.f;

	// Seconds left; the content's classes set it, since 0 ends the projectile on its first tick.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float LifeSpan = 0.f;

	// The shooter's team: targets of this team are not hit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	ETeam Team = ETeam::NONE;

public:
	// What the shooter hands over before the spawn finishes; the life span stays the class's.
	UFUNCTION(BlueprintCallable)
	virtual void Init(ETeam team, float damage);

	UFUNCTION()
	virtual void LifeSpanEnded();

	virtual AActor* GetDamagerActor_Implementation() override;
	virtual ETeam GetDamagerTeam_Implementation() override;
	virtual void ApplyDamageTo_Implementation(const TScriptInterface<IDamageable>& damageable, float damage) override;

	virtual void Tick(float DeltaSeconds) override;

protected:
	virtual void BeginPlay() override;

	// Hits the target's native damage handling with this projectile as the damager. A Blueprint override of the
	// target's ApplyDamage is not used, and a target that implements the interface in script only is not hit.
	void DamageNatively(UObject* Target, float Damage);

	// The message and the destruction shared by every projectile whose life span has run out.
	void EndLifeSpan();
};
