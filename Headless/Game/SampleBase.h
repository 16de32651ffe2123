// The sample level's base: the grid around the Nexus, the rocks that block some of its tiles, the builder's
// tables, and two buildings that the script places on the grid and then kills.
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

	// The script's steps for the base: the tiles the rocks block, the two buildings placed, then killed.
	void ScriptBaseFrame(UWorld* World, const TFunctionRef<bool(double)>& At);

	// The grid's tiles: how many are free, blocked and occupied.
	FString DescribeSampleBase(UWorld* World);
}
