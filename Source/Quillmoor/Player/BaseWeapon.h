// Everything the player can hold and fight with: holds the skills, forwards the button events of the combat
// component to them (or to the subclass's attacks) and answers whether a performing skill blocks the player.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BaseWeapon.generated.h"

class AMainCharacter;
class UBaseSkill;
class UCombatComponent;
class UStaticMeshComponent;

UCLASS(Abstract)
class QUILLMOOR_API ABaseWeapon : public AActor
{
	GENERATED_BODY()

public:
	ABaseWeapon();

	virtual void Tick(float DeltaTime) override;

	virtual void AttackPressed();
	virtual void AttackReleased();
	virtual void ChainAttack();
	virtual void StopAttack();
	virtual void SkillPressed(int32 _skillIndex);
	virtual void SkillReleased(int32 _skillIndex);

	UFUNCTION(BlueprintCallable)
	void PerformCurrentSkill();

	// Stops the skill cast last and forgets it.
	UFUNCTION(BlueprintCallable)
	void StopCurrentSkill();

	bool IsSkillBlockingSkill() const;
	bool IsSkillBlockingMovement() const;

	void SetCombatComponent(UCombatComponent* _combatComponent);
	UCombatComponent* GetCombatComponent() const;
	void SetCurrentSkill(UBaseSkill* _skill);

	// Attacks and skills act through the character that holds their weapon.
	AMainCharacter* GetCharacter() const { return Character; }
	UBaseSkill* GetCurrentSkill() const { return CurrentSkill; }

protected:
	virtual void BeginPlay() override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UStaticMeshComponent> StaticMesh = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCombatComponent> CombatComponent = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<AMainCharacter> Character = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	bool IsAttacking = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	bool CanAttack = true;

	// Indexed by skill button.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Instanced)
	TArray<TObjectPtr<UBaseSkill>> Skills;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UBaseSkill> CurrentSkill = nullptr;

private:
	// The skill at a button's index, or null for an index outside the array.
	UBaseSkill* GetSkill(int32 _skillIndex) const;

	// The combat component fills the back-references when it equips the weapon; both it and the character
	// read whether an attack runs.
	friend class UCombatComponent;
	friend class AMainCharacter;
};
