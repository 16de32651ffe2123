// A raid's enemy for the projectile benchmarks: a pawn with a capsule, a health component of the enemy team that
// never runs out, and a tick that walks it round a small circle.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "Interfaces/DamageInterface.h"
#include "ProjectileBenchmarkTypes.generated.h"

class UCapsuleComponent;
class UHealthComponent;
class UStatsComponent;

UCLASS()
class ABenchmarkRaidEnemy : public APawn, public IDamageable
{
	GENERATED_BODY()

public:
	ABenchmarkRaidEnemy();

	virtual void Tick(float DeltaSeconds) override;

	virtual AActor* GetDamageableActor_Implementation() override { return this; }
	virtual ETeam GetDamageableTeam_Implementation() override;
	virtual void ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage) override;

	UPROPERTY()
	TObjectPtr<UCapsuleComponent> Capsule;

	UPROPERTY()
	TObjectPtr<UStatsComponent> Stats;

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;

	FVector Centre = FVector::ZeroVector;
	float Angle = 0.f;
};
