// An owner's combat statistics. The health component clamps; this one stores what it is given.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "StatsComponent.generated.h"

// Statistics handed to SetStats as one block. The defaults equal those of UStatsComponent's own
// fields, so an untouched struct changes nothing on an untouched component.
USTRUCT(BlueprintType)
struct FStatsData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float health = 100.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float maxHealth = 100.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float attackDamage = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float armor = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float maxSpeed = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bIsElite = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float attackSpeed = 1.f;
};

UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API UStatsComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UStatsComponent();

	UFUNCTION(BlueprintCallable)
	float GetAttackSpeedCustom();

	UFUNCTION(BlueprintCallable)
	void SetArmorAmount(float value);

	UFUNCTION(BlueprintCallable)
	void SetAttackDamage(float value);

	// Moves health by as much as the maximum moves; no clamping here.
	UFUNCTION(BlueprintCallable)
	void SetMaxHealth(float value);

	// Also drives a character owner's walk speed.
	UFUNCTION(BlueprintCallable)
	void SetMaxSpeedCustom(float value);

	float GetHealth() const { return health; }
	// Accepts any value, below zero or above maxHealth included, and leaves the maximum alone.
	void SetHealth(float value) { health = value; }
	float GetMaxHealth() const { return maxHealth; }
	float GetArmorAmount() const { return armor; }
	float GetAttackDamage() const { return attackDamage; }
	// The stored number, not the movement component's; the two may differ until SetMaxSpeedCustom
	// has run.
	float GetMaxSpeedCustom() const { return maxSpeed; }
	bool GetIsElite() const { return bIsElite; }

	// Copies health, maximum, attack damage, elite flag and attack speed; armour and speed stay the class's own.
	void SetStats(const FStatsData& data);

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
	virtual void BeginPlay() override;

private:
	// AllowPrivateAccess opens these private fields to graphs; a graph that writes health directly
	// gets no clamping either.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "true"))
	float health = 100.f;

	// Has no setter of its own: SetStats changes it from C++, and graphs write the field itself.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "true"))
	float attackSpeed = 1.f;

	// The one statistic graphs cannot write directly: they go through SetMaxHealth, which keeps
	// health moving along with it.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	float maxHealth = 100.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "true"))
	float attackDamage = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "true"))
	float armor = 0.f;

	// Editing this value alone leaves the walk speed as it was; the copy to the movement component
	// happens in SetMaxSpeedCustom.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "true"))
	float maxSpeed = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "true"))
	float maxAttackSpeed = 3.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "true"))
	bool bIsElite = false;
};
