// The sample base's builder as its Blueprint fills it: the buildings table with its classes, the gameplay rows,
// the Nexus meshes and the build camera; a workbench that the level places; and the script standing in for the
// build camera's inputs.
#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

class AMainCharacter;
class UWorld;

namespace QuillmoorSample
{
	// Fills the base's builder and Nexus and places the level's workbench and script; after BuildSampleBase, before
	// play.
	void BuildSampleBuilder(UWorld* World);

	// The scripted building session for the frame about to run.
	void ScriptBuilderFrame(UWorld* World, AMainCharacter* Player, const TFunctionRef<bool(double)>& At);

	// One line per building of the base, for the summary.
	TArray<FString> DescribeSampleBuilder(UWorld* World);
}
