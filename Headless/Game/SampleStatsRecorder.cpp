#include "SampleStatsRecorder.h"

#include "SampleStats.h"

#include "BaseDefence/Raids_Subsystem.h"
#include "Engine/GameInstance.h"

void USampleStatsRecorder::OnRaidEnded()
{
	// The raids' own handler runs first and has moved the index on: the raid that ended is the one before it.
	// The opening raid (-1), which ends as play starts, is no raid survived.
	const UGameInstance* GameInstance = Cast<UGameInstance>(GetOuter());
	const URaids_Subsystem* Raids = GameInstance ? GameInstance->GetSubsystem<URaids_Subsystem>() : nullptr;
	if (Counts && Raids && Raids->raidIndex >= 1)
	{
		++Counts->RaidsSurvived;
	}
}

void USampleStatsRecorder::OnStartRaid()
{
	LastWave = -1;
}

void USampleStatsRecorder::OnBuildingPlace(EBuildingType /*type*/)
{
	if (Counts)
	{
		++Counts->BuildingsPlaced;
	}
}

void USampleStatsRecorder::OnBuildingUpgrade(EBuildingType /*type*/)
{
	if (Counts)
	{
		++Counts->BuildingsUpgraded;
	}
}

void USampleStatsRecorder::OnAddResource(EResources /*resource*/, int32 curStack)
{
	// Each announcement names the units that came in since the last one of its kind.
	if (Counts && curStack > 0)
	{
		Counts->ResourcesGathered += curStack;
	}
}

void USampleStatsRecorder::OnEnemyDeath()
{
	if (Counts)
	{
		++Counts->EnemiesKilled;
	}
}
