// The assets on disk that the game's class defaults name by path. The test programs register them before the
// first test, so no test meets the finder's miss and every test sees the same assets.
#pragma once

#include "CoreMinimal.h"

namespace Headless::Testing
{
	// The flat 100 x 100 plane of the starter content and the buildings' base material.
	void RegisterGameDiskAssets();
}
