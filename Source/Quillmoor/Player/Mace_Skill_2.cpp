#include "Player/Mace_Skill_2.h"

#include "Player/MainCharacter.h"
#include "Player/StatsComponent.h"

void UMace_Skill_2::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	if (!IsPerforming)
	{
		return;
	}
	// The stop comes on the first tick that starts with no duration left: the bonus lasts up to one tick longer.
	if (CurrentDuration > 0.f)
	{
		CurrentDuration -= DeltaTime;
		return;
	}
	Stop();
}

void UMace_Skill_2::Cast()
{
	Super::Cast();
	if (AMainCharacter* Character = GetCharacter())
	{
		Character->AddMaxWalkSpeed(MoveSpeedBonus);
	}
	// A recast while running restarts the count.
	CurrentDuration = Duration;
}

void UMace_Skill_2::Stop()
{
	Super::Stop();
	AMainCharacter* Character = GetCharacter();
	UStatsComponent* Stats = Character ? Character->StatsComponent : nullptr;
	if (!Stats)
	{
		return;
	}
	// Back to the statistics' speed, not down by the bonus: every change made meanwhile is dropped as well.
	Stats->SetMaxSpeedCustom(Stats->GetMaxSpeedCustom());
}
