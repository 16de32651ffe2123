// A special action bound to a skill button, owned and ticked by its weapon: a cooldown that starts at the cast,
// a cast sound, an icon for the user interface, and the flags that hold the player still while it performs.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BaseSkill.generated.h"

class ABaseWeapon;
class AMainCharacter;
class USoundBase;
class UTexture2D;
class UWorld;

UCLASS(Blueprintable, BlueprintType, EditInlineNew)
class QUILLMOOR_API UBaseSkill : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	bool IsPerforming = false;

	// While performing, no skill of the weapon can be cast and no attack can start.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool IsBlockingSkill = false;

	// While performing, the character ignores movement input.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool IsBlockingMovement = false;

	// Played when the skill is cast.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<USoundBase> Sound = nullptr;

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<ABaseWeapon> Weapon = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UTexture2D> Icon = nullptr;

	// Seconds after a cast before the skill can be cast again.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float Cooldown = 0.f;

	// The skill can be cast when this is 0 or less.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float CurrentCooldown = 0.f;

public:
	// The content's skill graphs call world functions (sounds, player lookups): the skill answers with its outer's
	// world, the weapon that made it. The class default object has none.
	virtual UWorld* GetWorld() const override;

	virtual void Init(ABaseWeapon* _weapon);
	// Every frame, through the weapon, whether or not the skill performs.
	virtual void Tick(float DeltaTime);
	// True when the press cast the skill.
	virtual bool SkillPressed();
	virtual bool SkillReleased();

	UFUNCTION(BlueprintCallable)
	virtual void Cast();

	UFUNCTION(BlueprintCallable)
	virtual void Perform();

	UFUNCTION(BlueprintCallable)
	virtual void Stop();

	// 1 right after a cast, falling to 0 (or just below) when the skill is ready again.
	UFUNCTION(BlueprintPure)
	float GetCooldownRatio() const;

	UFUNCTION(BlueprintImplementableEvent)
	void Cast_BP();

	UFUNCTION(BlueprintImplementableEvent)
	void Perform_BP();

	UFUNCTION(BlueprintImplementableEvent)
	void Stop_BP();

	UFUNCTION(BlueprintImplementableEvent)
	void Tick_BP(float DeltaSeconds);

protected:
	// The weapon's holder; null before Init or for a weapon nobody holds.
	AMainCharacter* GetCharacter() const;
};
