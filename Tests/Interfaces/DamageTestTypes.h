// Small native implementers of the damage interfaces, shaped like the game's own (character, dummy, enemy).
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Interfaces/DamageInterface.h"
#include "Interfaces/Pushable.h"
#include "DamageTestTypes.generated.h"

class UHealthComponent;
class UStatsComponent;

// A target that forwards hits to its health component, as every damageable class of the game does.
UCLASS()
class ADamageTestTarget : public AActor, public IDamageable, public IPushable
{
	GENERATED_BODY()

public:
	ADamageTestTarget();

	UPROPERTY(VisibleAnywhere)
	UStatsComponent* StatsComponent = nullptr;

	UPROPERTY(VisibleAnywhere)
	UHealthComponent* HealthComponent = nullptr;

	virtual AActor* GetDamageableActor_Implementation() override { return this; }
	virtual ETeam GetDamageableTeam_Implementation() override;
	virtual void ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage) override;
	virtual void Push_Implementation(AActor* _pusher, float _force) override;
};

// An attacker that wraps itself and hands the damage on unchanged, as the character and enemies do.
UCLASS()
class ADamageTestAttacker : public AActor, public IDamager
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	ETeam AttackerTeam = ETeam::NONE;

	virtual AActor* GetDamagerActor_Implementation() override { return this; }
	virtual ETeam GetDamagerTeam_Implementation() override { return AttackerTeam; }
	virtual void ApplyDamageTo_Implementation(const TScriptInterface<IDamageable>& damageable, float damage) override;
};

// Implements the interface and overrides nothing: every event answers its default.
UCLASS()
class ADamageTestBare : public AActor, public IDamageable, public IDamager
{
	GENERATED_BODY()
};
