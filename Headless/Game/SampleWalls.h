// The sample base's walls as the builder's Blueprint fills them: a wall class with four models per level for two
// levels and its meshes table.
#pragma once

#include "CoreMinimal.h"

class UWorld;

namespace QuillmoorSample
{
	// Gives the base's builder its wall class and walls meshes table; after BuildSampleBuilder, before play.
	void BuildSampleWalls(UWorld* World);
}
