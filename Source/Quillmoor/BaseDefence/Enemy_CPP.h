// An enemy of the base: the characters that the spawners bring into the level. It can be hurt and can hurt, shows
// an outline, can be pushed, rolls its loot once when play begins and hands it to the player when the content's
// behaviour tree asks. Its decisions are the AI controllers' and the content's.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "Interfaces/DamageInterface.h"
#include "Interfaces/Outlinable.h"
#include "Interfaces/Pushable.h"
#include "Player/ResourceTypes.h"
#include "Enemy_CPP.generated.h"

class UAnimMontage;
class UHealthComponent;
class UStatsComponent;

UCLASS()
class QUILLMOOR_API AEnemy_CPP : public ACharacter, public IDamageable, public IDamager, public IOutlinable, public IPushable
{
	GENERATED_BODY()

public:
	AEnemy_CPP();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UHealthComponent> healthComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UStatsComponent> Stats;

	// The kinds of resource the enemy may drop, each with its base amount.
	UPROPERTY(EditAnywhere)
	TMap<EResources, int32> availableLoot;

	// Rolled once at the start of play: one kind and its amount.
	TMap<EResources, int32> loot;

	// Handed out in turn by GetAttackAnimation.
	UPROPERTY(EditAnywhere)
	TArray<TObjectPtr<UAnimMontage>> attackAnims;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UAnimMontage> deathAnim;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UAnimMontage> hitAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float attackRange = 0.f;

	// For the content's attacks.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float attackDamage = 0.f;

	UPROPERTY(BlueprintReadWrite)
	int32 attackIndex = 0;

	// For the content's use.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AActor> target;

	// The next attack montage in turn; null when the enemy has none.
	UFUNCTION(BlueprintCallable)
	UAnimMontage* GetAttackAnimation();

	// Hands the rolled loot to the first player's inventory; what does not fit is dropped in a bag here.
	UFUNCTION(BlueprintCallable)
	void GiveLoot();

	UFUNCTION()
	void OnDamage(const TScriptInterface<IDamager>& _attacker, float _damage);

	// Destroys what is attached to the enemy; the death itself is played by the content.
	UFUNCTION()
	void OnDeath();

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	void AttackHit();

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	void BP_PlayPoofDeadFx();

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	void BP_SetEliteEnemy();

	virtual AActor* GetDamageableActor_Implementation() override;
	virtual ETeam GetDamageableTeam_Implementation() override;
	virtual void ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage) override;
	virtual AActor* GetDamagerActor_Implementation() override;
	virtual ETeam GetDamagerTeam_Implementation() override;
	virtual void ApplyDamageTo_Implementation(const TScriptInterface<IDamageable>& damageable, float damage) override;
	virtual void SetOutlineActive_Implementation(bool _enable) override;
	virtual void Push_Implementation(AActor* _pusher, float _force) override;

	virtual void Tick(float DeltaTime) override;
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

protected:
	virtual void BeginPlay() override;

private:
	// Rolls the loot: one kind of availableLoot, its base amount plus a bonus of 0 to 2.
	void AssignLoot();
};
