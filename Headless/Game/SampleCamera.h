// The sample level's build camera: building mode played through it from the scripted opening.
#pragma once

#include "CoreMinimal.h"

class UWorld;

namespace QuillmoorSample
{
	// Places the build camera content and hands it to the level's builder; the world has not begun play yet.
	void BuildSampleCamera(UWorld* World);

	// The script's steps for building mode: "B" flies the camera in, it moves, zooms, previews and builds, turns
	// the preview, and "B" flies it back to the character.
	void ScriptCameraFrame(UWorld* World, const TFunctionRef<bool(double)>& At);
}
