// An attacker for the base's buildings, shaped like the game's enemies and character: it wraps itself and hands
// the damage on unchanged through the target's damage interface.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Interfaces/DamageInterface.h"
#include "DefenceTestTypes.generated.h"

UCLASS()
class ADefenceTestAttacker : public AActor, public IDamager
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	ETeam AttackerTeam = ETeam::ENEMY;

	virtual AActor* GetDamagerActor_Implementation() override { return this; }
	virtual ETeam GetDamagerTeam_Implementation() override { return AttackerTeam; }
	virtual void ApplyDamageTo_Implementation(const TScriptInterface<IDamageable>& damageable, float damage) override
	{
		IDamageable::Execute_ApplyDamage(damageable.GetObject(), TScriptInterface<IDamager>(this), damage);
	}
};
