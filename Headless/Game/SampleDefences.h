// The sample level's defences: the Nexus's health, the builder's tower, which aims at the nearest enemy and shoots
// once a second, its arrow, the towers meshes, both workbenches and the builder's menu with its upgrade tool; the script
// sets up a training dummy in the tower's yard, places the buildings as the builder does, slides and filters the
// menu, upgrades the tower, damages the damageable workbench and uses the Nexus.
#pragma once

#include "CoreMinimal.h"

class AMainCharacter;
class UClass;
class UWorld;

namespace QuillmoorSample
{
	// The defences' content classes and the level's settings for them; the world has not begun play yet.
	void BuildSampleDefences(UWorld* World);

	// The script's steps for the defences.
	void ScriptDefencesFrame(UWorld* World, AMainCharacter* Player, const TFunctionRef<bool(double)>& At);

	// The tower, its arrows and the workbenches at the end of a run.
	TArray<FString> DescribeSampleDefences(UWorld* World);

	// The content's tower with its arrow, made afresh, for a scene that is not the sample level.
	UClass* MakeSampleTowerClass();
}
