#include "BaseDefence/Builder.h"

#include "Engine/DataTable.h"

ABuilder::ABuilder()
{
	PrimaryActorTick.bCanEverTick = true;
}

FName ABuilder::CreateRowName(EBuildingType buildType, uint8 level)
{
	switch (buildType)
	{
	case EBuildingType::Build_WorkBench:
		// There is one workbench row, whatever the level.
		return FName(TEXT("Workbench_lvl_1"));
	case EBuildingType::Build_Tower:
		return FName(*FString::Printf(TEXT("Tower_lvl_%d"), level));
	case EBuildingType::Build_Wall:
		return FName(*FString::Printf(TEXT("Wall_lvl_%d"), level));
	case EBuildingType::Build_Nexus:
		return FName(*FString::Printf(TEXT("Nexus_lvl_%d"), level));
	default:
		// No table holds such a row; the lookup reports the miss.
		return FName(*FString::Printf(TEXT("Workbench_lvl_1_lvl_%d"), level));
	}
}

void ABuilder::FlipFlopBuildingMode()
{
	// Switching building mode arrives with the builder's modes.
}

UDataTable* ABuilder::GetMeshesTableOf(EBuildingType type)
{
	switch (type)
	{
	case EBuildingType::Build_Tower:
		return towersMeshesDT;
	case EBuildingType::Build_Wall:
		return wallsMeshesDT;
	case EBuildingType::Build_Nexus:
		return nexusMeshesDT;
	default:
		return nullptr;
	}
}
