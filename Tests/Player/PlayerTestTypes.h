// Native stand-ins for the weapons, skills and builder that the player's classes drive, each logging what it is
// asked to do, so a test reads the order of the calls from the event log.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/Builder.h"
#include "GameFramework/Actor.h"
#include "Player/BaseSkill.h"
#include "Player/BaseWeapon.h"
#include "PlayerTestTypes.generated.h"

class UCombatComponent;

// A skill that casts unless told to refuse (a cooldown, say), with the base skill's blocking rules.
UCLASS()
class UPlayerTestSkill : public UBaseSkill
{
	GENERATED_BODY()

public:
	bool bRefusesCast = false;

	ABaseWeapon* GetWeapon() const { return Weapon; }

	virtual void Init(ABaseWeapon* _weapon) override;
	virtual bool SkillPressed() override;
	virtual bool SkillReleased() override;
	virtual void Perform() override;
	virtual void Stop() override;
};

UCLASS()
class APlayerTestWeapon : public ABaseWeapon
{
	GENERATED_BODY()

public:
	void SetAttacking(bool bAttacking) { IsAttacking = bAttacking; }
	UPlayerTestSkill* AddSkill(bool bBlocksSkills = false, bool bBlocksMovement = false);
	void AddEmptySkillSlot() { Skills.Add(nullptr); }

	UCombatComponent* GetCombat() const { return CombatComponent; }
	AMainCharacter* GetCharacter() const { return Character; }
	UBaseSkill* GetCurrentSkill() const { return CurrentSkill; }
	UStaticMeshComponent* GetMesh() const { return StaticMesh; }

	virtual void AttackPressed() override;
	virtual void AttackReleased() override;
	virtual void StopAttack() override;
	virtual void SkillPressed(int32 _skillIndex) override;
	virtual void SkillReleased(int32 _skillIndex) override;

protected:
	virtual void BeginPlay() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};

// A second weapon class, for re-equipping.
UCLASS()
class APlayerTestOtherWeapon : public APlayerTestWeapon
{
	GENERATED_BODY()
};

UCLASS()
class APlayerTestBuilder : public ABuilder
{
	GENERATED_BODY()

public:
	virtual void FlipFlopBuildingMode() override;
};

// An owner that is no character, holding a combat component.
UCLASS()
class APlayerTestCombatOwner : public AActor
{
	GENERATED_BODY()

public:
	APlayerTestCombatOwner();

	UPROPERTY(VisibleAnywhere)
	UCombatComponent* CombatComponent = nullptr;
};
