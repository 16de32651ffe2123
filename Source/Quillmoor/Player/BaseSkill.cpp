#include "Player/BaseSkill.h"

#include "Kismet/GameplayStatics.h"
#include "Player/BaseWeapon.h"

UWorld* UBaseSkill::GetWorld() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	const UObject* Outer = GetOuter();
	return Outer ? Outer->GetWorld() : nullptr;
}

void UBaseSkill::Init(ABaseWeapon* _weapon)
{
	Weapon = _weapon;
}

void UBaseSkill::Tick(float DeltaTime)
{
	// Not clamped: the last step leaves the cooldown at or just below 0, which still reads as ready.
	if (CurrentCooldown > 0.f)
	{
		CurrentCooldown -= DeltaTime;
	}
	Tick_BP(DeltaTime);
}

bool UBaseSkill::SkillPressed()
{
	// A performing skill that blocks others (this one included) refuses every cast.
	if (Weapon && Weapon->IsSkillBlockingSkill())
	{
		return false;
	}
	if (CurrentCooldown > 0.f)
	{
		return false;
	}
	Cast();
	return true;
}

bool UBaseSkill::SkillReleased()
{
	return true;
}

void UBaseSkill::Cast()
{
	// The cooldown runs from the cast, not from the end of the skill.
	CurrentCooldown = Cooldown;
	IsPerforming = true;
	UGameplayStatics::PlaySound2D(this, Sound, 1.f, 1.f, 0.f, nullptr, nullptr, true);
	// A cast ends any running attack and combo.
	if (Weapon)
	{
		Weapon->StopAttack();
	}
	Cast_BP();
}

void UBaseSkill::Perform()
{
	Perform_BP();
}

void UBaseSkill::Stop()
{
	IsPerforming = false;
	Stop_BP();
}

float UBaseSkill::GetCooldownRatio() const
{
	// A skill without a cooldown is always ready; the division would give no finite value.
	if (Cooldown <= 0.f)
	{
		return 0.f;
	}
	return CurrentCooldown / Cooldown;
}

AMainCharacter* UBaseSkill::GetCharacter() const
{
	return Weapon ? Weapon->GetCharacter() : nullptr;
}
