#include "Player/BaseSkill.h"

#include "Player/BaseWeapon.h"

void UBaseSkill::Init(ABaseWeapon* _weapon)
{
	Weapon = _weapon;
}

void UBaseSkill::Tick(float /*DeltaTime*/)
{
}

bool UBaseSkill::SkillPressed()
{
	// A performing skill that blocks others (this one included) refuses every cast.
	if (Weapon && Weapon->IsSkillBlockingSkill())
	{
		return false;
	}
	IsPerforming = true;
	return true;
}

bool UBaseSkill::SkillReleased()
{
	return true;
}

void UBaseSkill::Perform()
{
}

void UBaseSkill::Stop()
{
	IsPerforming = false;
}
