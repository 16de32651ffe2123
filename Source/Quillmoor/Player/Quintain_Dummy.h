// A practice target: on the enemy team so the player's attacks count, it prints every hit it takes, can be
// knocked back and outlined, and is gone once its health runs out. Its health lives in whatever statistics
// component the content gives its health component.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "Interfaces/DamageInterface.h"
#include "Interfaces/Outlinable.h"
#include "Interfaces/Pushable.h"
#include "Quintain_Dummy.generated.h"

class UHealthComponent;

UCLASS()
class QUILLMOOR_API AQuintain_Dummy : public ACharacter, public IOutlinable, public IDamageable, public IPushable
{
	GENERATED_BODY()

public:
	AQuintain_Dummy();

	virtual void Tick(float DeltaTime) override;

	UFUNCTION()
	void OnDamaged(const TScriptInterface<IDamager>& _damager, float _damage);

	UFUNCTION()
	void OnDeath();

	virtual AActor* GetDamageableActor_Implementation() override;
	virtual ETeam GetDamageableTeam_Implementation() override;
	virtual void ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage) override;
	virtual void Push_Implementation(AActor* _pusher, float _force) override;
	virtual void SetOutlineActive_Implementation(bool _enable) override;

protected:
	virtual void BeginPlay() override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Instanced)
	TObjectPtr<UHealthComponent> HealthComponent = nullptr;

private:
	// The name of whoever dealt the hit, empty when the hit has no damager behind it.
	static FString GetDamagerName(const TScriptInterface<IDamager>& _damager);
};
