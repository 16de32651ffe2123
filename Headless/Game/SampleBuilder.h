// The sample level's base: the grid east of the player, the builder with its tables and menu, the Nexus, a tower
// placed by the level, the build camera and the waves game mode; and the script standing in for the build
// camera's inputs.
#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

class AMainCharacter;
class UWorld;

namespace QuillmoorSample
{
	// Makes the base's content classes and places its actors; the world has not begun play yet.
	void BuildSampleBase(UWorld* World);

	// The scripted building session for the frame about to run.
	void ScriptBuilderFrame(UWorld* World, AMainCharacter* Player, const TFunctionRef<bool(double)>& At);

	// One line per building of the base, for the summary.
	TArray<FString> DescribeSampleBase(UWorld* World);
}
