// A weapon that holds the content's skills and shows when a cast ends its attack, and a body for skills to hit:
// what the body is (damageable, pushable) its content classes say.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Player/BaseWeapon.h"
#include "SkillTestTypes.generated.h"

class UBaseSkill;
class USphereComponent;

UCLASS()
class ASkillTestWeapon : public ABaseWeapon
{
	GENERATED_BODY()

public:
	// A new skill of the class in the next skill slot, owned by this weapon as an instanced skill is.
	UBaseSkill* AddSkill(UClass* SkillClass);

	virtual void StopAttack() override;
};

UCLASS()
class ASkillTestBody : public AActor
{
	GENERATED_BODY()

public:
	ASkillTestBody();

	UPROPERTY(VisibleAnywhere)
	USphereComponent* Body = nullptr;
};
