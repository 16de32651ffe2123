// The sample base's walls as the builder's Blueprint fills them: a wall class with four models per level for two
// levels, its meshes table, and the script of a wall session standing in for the build camera's inputs.
#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

class AMainCharacter;
class UWorld;

namespace QuillmoorSample
{
	// Gives the base's builder its wall class and walls meshes table; after BuildSampleBuilder, before play.
	void BuildSampleWalls(UWorld* World);

	// The scripted wall session for the frame about to run.
	void ScriptWallsFrame(UWorld* World, AMainCharacter* Player, const TFunctionRef<bool(double)>& At);
}
