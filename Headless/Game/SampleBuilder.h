// The sample base's builder as its Blueprint fills it: the buildings table with its classes, the gameplay rows,
// the Nexus meshes and the build camera; a workbench that the level places; and the level's script actor, which
// logs the builder's delegates.
#pragma once

#include "CoreMinimal.h"

class UWorld;

namespace QuillmoorSample
{
	// Fills the base's builder and Nexus and places the level's workbench and script; after BuildSampleBase, before
	// play.
	void BuildSampleBuilder(UWorld* World);

	// One line per building of the base, for the summary.
	TArray<FString> DescribeSampleBuilder(UWorld* World);
}
