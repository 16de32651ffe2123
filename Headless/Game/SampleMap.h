// The base seen from above as a small text map: one character per grid tile, for the program's --map and for
// tests that want to see the whole base at a glance.
#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

class UGameInstance;
class UWorld;

namespace QuillmoorSample
{
	// A heading line (the grid's size, the enemies on and off it), one line per grid row with one character per
	// column, and the legend:
	//   N Nexus, W workbench, T tower, walls by model (o post, e end, - and | straight along x and y, + corner),
	//   # blocked, . free, ? a tile whose occupant cannot be told, * an enemy (drawn over its tile).
	// Column x runs across, row y down, as the grid numbers its tiles. A level without a usable grid gives one line.
	TArray<FString> DrawBaseMap(UWorld* World);

	// Calls OnRaidChange with "raid N starts" or "raid N is over" whenever the game instance's raids start or end
	// one, after the raids have updated their own state. The binding lasts as long as the game instance.
	void WatchRaids(UGameInstance* GameInstance, TFunction<void(UWorld* World, const FString& What)> OnRaidChange);
}
