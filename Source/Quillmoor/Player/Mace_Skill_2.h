// The mace's sprint: the character runs faster for a while, then falls back to its statistics' speed.
#pragma once

#include "CoreMinimal.h"
#include "Player/BaseSkill.h"
#include "Mace_Skill_2.generated.h"

UCLASS(Blueprintable, BlueprintType, EditInlineNew)
class QUILLMOOR_API UMace_Skill_2 : public UBaseSkill
{
	GENERATED_BODY()

protected:
	// Added to the character's maximum walk speed while the skill performs.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float MoveSpeedBonus = 0.f;

	// Seconds the bonus lasts.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float Duration = 0.f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float CurrentDuration = 0.f;

public:
	virtual void Tick(float DeltaTime) override;
	virtual void Cast() override;
	virtual void Stop() override;
};
