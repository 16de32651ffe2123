// The scripted players of the sample game: each drives the player only through the keys, the mouse and the
// clicks a player has, and says in the log what it does ("Script: ..." lines).
#pragma once

#include "CoreMinimal.h"

class UWorld;

namespace QuillmoorSample
{
	// The game played to its win: the tutorial's moves, gathering, building mode through the build camera, a wall
	// chain in each layout, towers and an upgrade, the wanderers fought, every raid survived with the base rebuilt
	// and upgraded between raids. The player's keys and mouse for the frame about to run at this time.
	void ScriptWinFrame(UWorld* World, double Time, double DeltaSeconds);

	// The same opening, then nothing built and the raids kept away from: the enemies destroy the Nexus and the
	// game is lost.
	void ScriptUndefendedFrame(UWorld* World, double Time, double DeltaSeconds);
}
