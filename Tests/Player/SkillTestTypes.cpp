/*
 * Creates skills with the weapon as their outer, through which they find their world, and logs
 * StopAttack before passing it on, so its place in a cast shows.
 */
#include "SkillTestTypes.h"

#include "Components/SphereComponent.h"
#include "EventLogMatchers.h"
#include "Player/BaseSkill.h"

UBaseSkill* ASkillTestWeapon::AddSkill(UClass* SkillClass)
{
	UBaseSkill* Skill = NewObject<UBaseSkill>(this, SkillClass);
	Skills.Add(Skill);
	return Skill;
}

void ASkillTestWeapon::StopAttack()
{
	Headless::Testing::LogStep(std::string(*GetName()) + " StopAttack");
	Super::StopAttack();
}

ASkillTestBody::ASkillTestBody()
{
	Body = CreateDefaultSubobject<USphereComponent>(TEXT("Body"));
	Body->SetSphereRadius(20.f, false);
	RootComponent = Body;
}
