// The sample level's base: the grid around the Nexus, the rocks that block some of its tiles and the builder's
// tables.
#pragma once

#include "CoreMinimal.h"

class UWorld;

namespace QuillmoorSample
{
	// The starter content's plane and the buildings' base material, on disk for the whole run: before anything
	// builds a building.
	void RegisterSampleDiskAssets();

	// Places the builder with its tables, the Nexus, the grid and the rocks; the world has not begun play yet.
	void BuildSampleBase(UWorld* World);

	// The grid's tiles: how many are free, blocked and occupied.
	FString DescribeSampleBase(UWorld* World);
}
