// The mace's area strike: the moment it is cast, everything around the character takes a flat hit and is
// pushed back, while the montage only shows the blow.
#pragma once

#include "CoreMinimal.h"
#include "Player/BaseMeleeSkill.h"
#include "Mace_Skill_1.generated.h"

class UAnimMontage;

UCLASS(Blueprintable, BlueprintType, EditInlineNew)
class QUILLMOOR_API UMace_Skill_1 : public UBaseMeleeSkill
{
	GENERATED_BODY()

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UAnimMontage> SkillMontage = nullptr;

	// Dealt to each damageable actor hit, whatever the character's own statistics.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float Damage = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float PushForce = 0.f;

public:
	virtual void Cast() override;
	virtual void Perform() override;
	virtual void Stop() override;

	virtual void OnCollisionBegin(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
								  int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult) override;
	virtual void OnCollisionEnd(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
								int32 OtherBodyIndex) override;
};
