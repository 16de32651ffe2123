// The sample level's defences: the Nexus's health, the builder's tower, which aims at the nearest enemy and shoots
// once a second, its arrow, the towers meshes and the builder's menu with its upgrade tool.
#pragma once

#include "CoreMinimal.h"

class UClass;
class UWorld;

namespace QuillmoorSample
{
	// The defences' content classes and the level's settings for them; the world has not begun play yet.
	void BuildSampleDefences(UWorld* World);

	// The tower and its arrows at the end of a run.
	TArray<FString> DescribeSampleDefences(UWorld* World);

	// The content's tower with its arrow, made afresh, for a scene that is not the sample level.
	UClass* MakeSampleTowerClass();
}
