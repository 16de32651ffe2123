// The sample level's build camera: its content class, placed for the builder.
#pragma once

#include "CoreMinimal.h"

class ACameraBuilding_CPP;
class UWorld;

namespace QuillmoorSample
{
	// Places the build camera content (root, camera, timeline, flight curve, the two views); before play.
	ACameraBuilding_CPP* SpawnSampleCamera(UWorld* World, const FVector& Location);
}
