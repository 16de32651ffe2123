/*
 * Routes button events by index to the weapon's skills and remembers which one was cast last. A
 * press that leads to a cast makes that skill current, and PerformCurrentSkill and
 * StopCurrentSkill then act on it without needing an index. The attack entry points do nothing
 * here, so a subclass overrides those it needs, while skills work the same for any weapon.
 */
#include "Player/BaseWeapon.h"

#include "Components/StaticMeshComponent.h"
#include "Player/BaseSkill.h"
#include "Player/CombatComponent.h"

ABaseWeapon::ABaseWeapon()
{
	PrimaryActorTick.bCanEverTick = true;

	// Hits are made by the attack and skill actors: the weapon itself never collides or overlaps.
	StaticMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Static Mesh"));
	StaticMesh->SetupAttachment(RootComponent);
	StaticMesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	StaticMesh->SetCollisionProfileName(TEXT("NoCollision"));
	StaticMesh->SetSimulatePhysics(false);
}

void ABaseWeapon::BeginPlay()
{
	Super::BeginPlay();
	for (UBaseSkill* Skill : Skills)
	{
		if (Skill)
		{
			Skill->Init(this);
		}
	}
}

void ABaseWeapon::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	// Skills are plain objects: they only tick through their weapon.
	for (UBaseSkill* Skill : Skills)
	{
		if (Skill)
		{
			Skill->Tick(DeltaTime);
		}
	}
}

void ABaseWeapon::AttackPressed()
{
}

void ABaseWeapon::AttackReleased()
{
}

void ABaseWeapon::ChainAttack()
{
}

void ABaseWeapon::StopAttack()
{
}

UBaseSkill* ABaseWeapon::GetSkill(int32 _skillIndex) const
{
	return Skills.IsValidIndex(_skillIndex) ? Skills[_skillIndex] : nullptr;
}

void ABaseWeapon::SkillPressed(int32 _skillIndex)
{
	UBaseSkill* Skill = GetSkill(_skillIndex);
	if (!Skill)
	{
		return;
	}
	// A refused press keeps the previous current skill. The assignment follows the cast, so while
	// Cast and Cast_BP run, CurrentSkill does not yet point to the new skill.
	if (Skill->SkillPressed())
	{
		CurrentSkill = Skill;
	}
}

void ABaseWeapon::SkillReleased(int32 _skillIndex)
{
	UBaseSkill* Skill = GetSkill(_skillIndex);
	if (!Skill)
	{
		return;
	}
	Skill->SkillReleased();
}

void ABaseWeapon::PerformCurrentSkill()
{
	if (CurrentSkill)
	{
		CurrentSkill->Perform();
	}
}

void ABaseWeapon::StopCurrentSkill()
{
	if (!CurrentSkill)
	{
		return;
	}
	// Stopped before it is forgotten, so Stop_BP can still find this skill as the current one. A
	// second call finds null and does nothing.
	CurrentSkill->Stop();
	CurrentSkill = nullptr;
}

// Searches the whole array, not just CurrentSkill, because a skill that does not block can still
// be performing after another cast has replaced it as current. IsPerforming stays set until Stop,
// so a blocking skill that is never stopped keeps refusing casts.
bool ABaseWeapon::IsSkillBlockingSkill() const
{
	for (const UBaseSkill* Skill : Skills)
	{
		if (Skill && Skill->IsBlockingSkill && Skill->IsPerforming)
		{
			return true;
		}
	}
	return false;
}

bool ABaseWeapon::IsSkillBlockingMovement() const
{
	for (const UBaseSkill* Skill : Skills)
	{
		if (Skill && Skill->IsPerforming && Skill->IsBlockingMovement)
		{
			return true;
		}
	}
	return false;
}

void ABaseWeapon::SetCombatComponent(UCombatComponent* _combatComponent)
{
	CombatComponent = _combatComponent;
	// The component must not be null. The character is copied at this moment, so it has to be set
	// on the component beforehand.
	Character = _combatComponent->Character;
}

UCombatComponent* ABaseWeapon::GetCombatComponent() const
{
	return CombatComponent;
}

// Only changes which skill the perform and stop calls reach: the new one is not cast and the old
// one is not stopped.
void ABaseWeapon::SetCurrentSkill(UBaseSkill* _skill)
{
	CurrentSkill = _skill;
}
