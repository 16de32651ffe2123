// Makes its owner mortal: team, invincibility and death, applied to the health kept in the owner's statistics.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Interfaces/DamageInterface.h"
#include "HealthComponent.generated.h"

class UStatsComponent;

UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API UHealthComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UHealthComponent();

	UPROPERTY(BlueprintAssignable)
	FOnDamage OnDamageDelegate;

	UPROPERTY(BlueprintAssignable)
	FOnDeath OnDeathDelegate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool isInvincible = false;

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	bool isDead = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	ETeam Team = ETeam::NONE;

public:
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UStatsComponent> cStats = nullptr;

	UFUNCTION(BlueprintCallable)
	void ApplyDamage(const TScriptInterface<IDamager>& _attacker, float _damage);

	// Damage with no attacker (content use): no team, invincibility or armour, and no damage broadcast.
	UFUNCTION(BlueprintCallable)
	void ApplyDamageWithoutAttacker(float damage);

	UFUNCTION(BlueprintPure)
	float GetHealth() const;

	UFUNCTION(BlueprintPure)
	float GetMaxHealth() const;

	UFUNCTION(BlueprintPure)
	float GetHealthRatio() const;

	UFUNCTION(BlueprintCallable)
	bool GetIsDead();

	UFUNCTION(BlueprintCallable)
	ETeam GetTeam();

	UFUNCTION(BlueprintCallable)
	void SetHealth(float health);

	UFUNCTION(BlueprintCallable)
	void SetMaxHealth(float maxHealth);

	UFUNCTION(BlueprintCallable)
	void SetTeam(ETeam _team);

	// Full health and alive again (the player's respawn).
	void ResetHealth();

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
	virtual void BeginPlay() override;

private:
	// Marks the owner dead and tells the listeners.
	void Die();
	// The attacker's team; an attacker that is not a damager (or wraps nothing) counts as environmental.
	static ETeam GetAttackerTeam(const TScriptInterface<IDamager>& Attacker);
};
