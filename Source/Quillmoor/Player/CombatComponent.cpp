#include "Player/CombatComponent.h"

#include "Components/SkeletalMeshComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Player/BaseWeapon.h"
#include "Player/MainCharacter.h"

UCombatComponent::UCombatComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UCombatComponent::BeginPlay()
{
	Super::BeginPlay();
	Character = Cast<AMainCharacter>(GetOwner());
	if (!Character)
	{
		ShowMessage(TEXT("Failed to get AMainCharacter reference !"));
	}
	CreateAndEquipWeapon(DefaultWeaponClass);
	InitSkillButtons();
}

void UCombatComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

void UCombatComponent::ShowMessage(const TCHAR* Reason)
{
	if (GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Purple, FString::Printf(TEXT("CombatComponent : %s"), Reason));
	}
}

void UCombatComponent::CreateAndEquipWeapon(TSubclassOf<ABaseWeapon> _weaponClass)
{
	// Without a character there is no hand to hold the weapon.
	if (!_weaponClass || !_weaponClass->IsChildOf(ABaseWeapon::StaticClass()) || !Character)
	{
		ShowMessage(TEXT("Failed to create weapon"));
		return;
	}

	// Deferred, so that the weapon's BeginPlay sees its hand and back-references.
	const FTransform SpawnTransform = FTransform::Identity;
	ABaseWeapon* NewWeapon = GetWorld()->SpawnActorDeferred<ABaseWeapon>(_weaponClass, SpawnTransform);
	if (!NewWeapon)
	{
		ShowMessage(TEXT("Failed to create weapon"));
		return;
	}

	ABaseWeapon* PreviousWeapon = Weapon;
	Weapon = NewWeapon;
	AttachWeapon(NewWeapon);
	OnWeaponChanged.Broadcast(NewWeapon);
	if (PreviousWeapon)
	{
		GetWorld()->DestroyActor(PreviousWeapon);
	}
	NewWeapon->FinishSpawning(SpawnTransform);
}

void UCombatComponent::SetWeapon(ABaseWeapon* _weapon)
{
	Weapon = _weapon;
	if (Weapon)
	{
		AttachWeapon(Weapon);
	}
	OnWeaponChanged.Broadcast(Weapon);
}

void UCombatComponent::AttachWeapon(ABaseWeapon* _weapon)
{
	if (Character)
	{
		_weapon->AttachToComponent(Character->GetMesh(), FAttachmentTransformRules::SnapToTargetIncludingScale, LeftHandSocket);
	}
	_weapon->CombatComponent = this;
	_weapon->Character = Character;
}

void UCombatComponent::AttackPressed()
{
	IsAttackButtonPressed = true;
	if (!Weapon)
	{
		return;
	}
	// Raised on the press itself, whether or not the weapon starts an attack.
	onAttackPerformed.Broadcast();
	Weapon->AttackPressed();
}

void UCombatComponent::AttackReleased()
{
	IsAttackButtonPressed = false;
	if (Weapon)
	{
		Weapon->AttackReleased();
	}
}

bool UCombatComponent::IsValidSkillIndex(int32 _skillIndex) const
{
	// The bindings only give 0 to 2, but content calls these too: anything outside the buttons is ignored.
	return _skillIndex >= 0 && _skillIndex < SkillCount && IsSkillButtonPressed.IsValidIndex(_skillIndex);
}

void UCombatComponent::SkillPressed(int32 _skillIndex)
{
	if (!IsValidSkillIndex(_skillIndex))
	{
		return;
	}
	IsSkillButtonPressed[_skillIndex] = true;
	if (!Weapon)
	{
		return;
	}
	// Raised on the press itself, also when the skill then refuses the cast.
	onSkillPerformed.Broadcast(_skillIndex);
	Weapon->SkillPressed(_skillIndex);
}

void UCombatComponent::SkillReleased(int32 _skillIndex)
{
	if (!IsValidSkillIndex(_skillIndex))
	{
		return;
	}
	IsSkillButtonPressed[_skillIndex] = false;
	if (Weapon)
	{
		Weapon->SkillReleased(_skillIndex);
	}
}

void UCombatComponent::InitSkillButtons()
{
	// Appended to, never cleared: the flags are sized once per play.
	for (int32 Index = 0; Index < SkillCount; ++Index)
	{
		IsSkillButtonPressed.Add(false);
	}
}

bool UCombatComponent::IsAttacking() const
{
	return Weapon && (Weapon->IsAttacking || Weapon->IsSkillBlockingSkill());
}

bool UCombatComponent::IsBlockingMovement() const
{
	return Weapon && (Weapon->IsAttacking || Weapon->IsSkillBlockingMovement());
}

void UCombatComponent::StopActions()
{
	AttackReleased();
	for (int32 Index = 0; Index < SkillCount; ++Index)
	{
		if (IsSkillButtonPressed.IsValidIndex(Index))
		{
			IsSkillButtonPressed[Index] = false;
		}
		if (Weapon)
		{
			Weapon->SkillReleased(Index);
		}
	}
	if (Weapon)
	{
		Weapon->StopAttack();
		Weapon->StopCurrentSkill();
	}
}
