// The sample level's build camera: its content class, and building mode played through it by the script.
#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

class ACameraBuilding_CPP;
class UWorld;

namespace QuillmoorSample
{
	// Places the build camera content (root, camera, timeline, flight curve, the two views); before play.
	ACameraBuilding_CPP* SpawnSampleCamera(UWorld* World, const FVector& Location);

	// The camera's part of the building session: the flight logged, build and turns pressed on the keys, the
	// ground moves and the zoom, then the flight back once building mode closes.
	void ScriptCameraFrame(UWorld* World, const TFunctionRef<bool(double)>& At);
}
