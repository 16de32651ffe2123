// How damage travels: attackers (IDamager) call ApplyDamageTo, which hands the hit to the target's ApplyDamage
// (IDamageable). Callers always go through the generated Execute_ entry points, never a cast to the class.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "DamageInterface.generated.h"

class AActor;
// The delegate below names IDamager before the class is defined.
class IDamager;

// NONE is what both interfaces report for an implementer that does not override its team getter.
UENUM(BlueprintType)
enum class ETeam : uint8
{
	NONE = 0 UMETA(DisplayName = "None"),
	ALLY = 1 UMETA(DisplayName = "Ally"),
	ENEMY = 2 UMETA(DisplayName = "Enemy")
};

// Handlers bound with AddDynamic must be UFUNCTIONs with exactly these parameters, as the wave
// controller's SetGotHit is.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnDamage, const TScriptInterface<IDamager>&, _attacker, float, _damage);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDeath);

UINTERFACE(MinimalAPI, Blueprintable)
class UDamageable : public UInterface
{
	GENERATED_BODY()
};

class QUILLMOOR_API IDamageable
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	AActor* GetDamageableActor();
	// Callers must expect null from an implementer that keeps this default.
	virtual AActor* GetDamageableActor_Implementation() { return nullptr; }

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	ETeam GetDamageableTeam();
	virtual ETeam GetDamageableTeam_Implementation() { return ETeam::NONE; }

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void Death();
	virtual void Death_Implementation() {}

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void ApplyDamage(const TScriptInterface<IDamager>& _damager, float _damage);
	// An implementer that keeps this default swallows the hit without any report.
	virtual void ApplyDamage_Implementation(const TScriptInterface<IDamager>& /*_damager*/, float /*_damage*/) {}
};

UINTERFACE(MinimalAPI, Blueprintable)
class UDamager : public UInterface
{
	GENERATED_BODY()
};

// The attacking side mirrors IDamageable, so one actor can implement both and deal as well as take
// damage.
class QUILLMOOR_API IDamager
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	AActor* GetDamagerActor();
	virtual AActor* GetDamagerActor_Implementation() { return nullptr; }

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	ETeam GetDamagerTeam();
	virtual ETeam GetDamagerTeam_Implementation() { return ETeam::NONE; }

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void ApplyDamageTo(const TScriptInterface<IDamageable>& damageable, float damage);
	// Until this is overridden, nothing is handed on to the target.
	virtual void ApplyDamageTo_Implementation(const TScriptInterface<IDamageable>& /*damageable*/, float /*damage*/) {}
};
