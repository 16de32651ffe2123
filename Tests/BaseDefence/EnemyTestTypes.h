// What the enemy tests need around an enemy: an attacker of a team that is a damager natively (the player or a
// tower's arrow as the enemy's controllers see them), and a target that logs the hits it takes.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "Interfaces/DamageInterface.h"
#include "EnemyTestTypes.generated.h"

UCLASS()
class AEnemyTestAttacker : public ACharacter, public IDamager
{
	GENERATED_BODY()

public:
	ETeam Team = ETeam::ALLY;

	virtual AActor* GetDamagerActor_Implementation() override { return this; }
	virtual ETeam GetDamagerTeam_Implementation() override { return Team; }
};

// Logs "<name> takes <damage> from <damager>" for every hit.
UCLASS()
class AEnemyTestTarget : public AActor, public IDamageable
{
	GENERATED_BODY()

public:
	virtual void ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage) override;
};
