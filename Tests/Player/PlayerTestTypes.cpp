/*
 * Records each call that reaches a skill, weapon or builder as a game entry in the shared event
 * log, naming the object. Calls to skills, and a weapon's skill and lifetime calls, go on to the
 * base class, so its real behaviour runs. A weapon's attack calls and the builder's mode switch
 * stop at the log line. Whether a line is written before or after the base call decides where it
 * stands among the lines that call causes.
 */
#include "PlayerTestTypes.h"

#include "Headless/EventLog.h"
#include "Headless/Reflection.h"
#include "Player/CombatComponent.h"
#include "Player/MainCharacter.h"

namespace
{
	void LogGame(const std::string& Text)
	{
		Headless::FEventLog::Get().Add(Headless::EEventKind::Game, Text);
	}

	std::string NameOf(const UObject* Object)
	{
		return Headless::DescribeObject(Object);
	}
}

void UPlayerTestSkill::Init(ABaseWeapon* _weapon)
{
	Super::Init(_weapon);
	LogGame(NameOf(this) + " Init " + NameOf(_weapon));
}

bool UPlayerTestSkill::SkillPressed()
{
	// A refusal skips the base class entirely, so a refused skill never begins its cast there.
	const bool bCast = !bRefusesCast && Super::SkillPressed();
	LogGame(NameOf(this) + (bCast ? " cast" : " refused"));
	return bCast;
}

bool UPlayerTestSkill::SkillReleased()
{
	// Logged before the base call, so whatever the release sets off appears below this line.
	LogGame(NameOf(this) + " released");
	return Super::SkillReleased();
}

void UPlayerTestSkill::Perform()
{
	Super::Perform();
	LogGame(NameOf(this) + " Perform");
}

void UPlayerTestSkill::Stop()
{
	Super::Stop();
	LogGame(NameOf(this) + " Stop");
}

// Slots follow the order of adding, so the first skill added to an empty list answers to index 0.
// The weapon is the skill's outer.
UPlayerTestSkill* APlayerTestWeapon::AddSkill(bool bBlocksSkills, bool bBlocksMovement)
{
	UPlayerTestSkill* Skill = NewObject<UPlayerTestSkill>(this);
	Skill->IsBlockingSkill = bBlocksSkills;
	Skill->IsBlockingMovement = bBlocksMovement;
	Skills.Add(Skill);
	return Skill;
}

void APlayerTestWeapon::BeginPlay()
{
	// Logged ahead of the base class, so the line proves that character, combat component and
	// attachment were set before play began.
	LogGame(NameOf(this) + " BeginPlay: character " + NameOf(Character) + ", combat " + NameOf(CombatComponent) + ", held by "
		+ NameOf(GetAttachParentActor()) + " at " + std::string(*GetAttachParentSocketName().ToString()));
	Super::BeginPlay();
}

void APlayerTestWeapon::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	LogGame(NameOf(this) + " EndPlay");
	Super::EndPlay(EndPlayReason);
}

void APlayerTestWeapon::AttackPressed()
{
	// No base call: the attacking flag changes only when a test sets it.
	LogGame(NameOf(this) + " AttackPressed");
}

void APlayerTestWeapon::AttackReleased()
{
	LogGame(NameOf(this) + " AttackReleased");
}

void APlayerTestWeapon::StopAttack()
{
	LogGame(NameOf(this) + " StopAttack");
}

void APlayerTestWeapon::SkillPressed(int32 _skillIndex)
{
	// The weapon's line comes first, then those of the skill it passes the press to.
	LogGame(NameOf(this) + " SkillPressed " + std::to_string(_skillIndex));
	Super::SkillPressed(_skillIndex);
}

void APlayerTestWeapon::SkillReleased(int32 _skillIndex)
{
	LogGame(NameOf(this) + " SkillReleased " + std::to_string(_skillIndex));
	Super::SkillReleased(_skillIndex);
}

void APlayerTestBuilder::FlipFlopBuildingMode()
{
	LogGame(NameOf(this) + " FlipFlopBuildingMode");
}

APlayerTestCombatOwner::APlayerTestCombatOwner()
{
	CombatComponent = CreateDefaultSubobject<UCombatComponent>(TEXT("CombatComponent"));
}
