// A special action bound to a skill button, owned and ticked by its weapon. Cooldown, sound and icon come with
// the skills themselves; this is what the weapon drives.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BaseSkill.generated.h"

class ABaseWeapon;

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

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	ABaseWeapon* Weapon = nullptr;

public:
	virtual void Init(ABaseWeapon* _weapon);
	virtual void Tick(float DeltaTime);
	// True when the press cast the skill.
	virtual bool SkillPressed();
	virtual bool SkillReleased();

	UFUNCTION(BlueprintCallable)
	virtual void Perform();

	UFUNCTION(BlueprintCallable)
	virtual void Stop();
};
