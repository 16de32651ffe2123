// Owns the player's equipped weapon: creates and attaches it, turns the attack and skill buttons into calls on it,
// keeps the buttons' state for the combo logic and the content, and tells the user interface what happened.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"
#include "CombatComponent.generated.h"

class ABaseWeapon;
class AMainCharacter;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FWeaponChanged, ABaseWeapon*, weapon);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FSkillPerformed, int32, index);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FAttackPerformed);

UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class QUILLMOOR_API UCombatComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UCombatComponent();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	bool IsAttackButtonPressed = false;

	// One held-flag per skill button, indexed by skill index.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TArray<bool> IsSkillButtonPressed;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	int32 SkillCount = 3;

	UPROPERTY(BlueprintAssignable)
	FWeaponChanged OnWeaponChanged;

	UPROPERTY(BlueprintAssignable)
	FSkillPerformed onSkillPerformed;

	UPROPERTY(BlueprintAssignable)
	FAttackPerformed onAttackPerformed;

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION(BlueprintCallable)
	void CreateAndEquipWeapon(TSubclassOf<ABaseWeapon> _weaponClass);

	void SetWeapon(ABaseWeapon* _weapon);

	void AttackPressed();
	void AttackReleased();
	void SkillPressed(int32 _skillIndex);
	void SkillReleased(int32 _skillIndex);

	void InitSkillButtons();

	// An attack runs, or a performing skill blocks the others.
	bool IsAttacking() const;
	bool IsBlockingMovement() const;

	// Releases every button and ends the attack and the current skill (death, interaction).
	void StopActions();

protected:
	virtual void BeginPlay() override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<AMainCharacter> Character = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<ABaseWeapon> Weapon = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName LeftHandSocket;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<ABaseWeapon> DefaultWeaponClass;

private:
	// Hands the weapon to the character's hand and gives it its back-references.
	void AttachWeapon(ABaseWeapon* _weapon);
	bool IsValidSkillIndex(int32 _skillIndex) const;
	static void ShowMessage(const TCHAR* Reason);

	// The weapon reads the character through its combat component.
	friend class ABaseWeapon;
	// The character's animation instance and damage reaction read the equipped weapon.
	friend class AMainCharacter;
};
