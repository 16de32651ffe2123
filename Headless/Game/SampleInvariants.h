// What must hold after every frame of a game, whatever the player does: the grid's tiles hold exactly the
// footprints of the placed buildings that are alive, the inventory's counts are never negative and move only
// through its own functions, no list of a spawner or subsystem follows a destroyed entry, the world lists no
// destroyed actor, and a game ends at most once. The random player's runs check them after every frame; tests
// check them on games they break on purpose.
#pragma once

#include "CoreMinimal.h"

class AGrid_CPP;
class UWorld;

namespace QuillmoorSample
{
	class FSampleInvariants
	{
	public:
		// A new game: its grid's blocked tiles are read at its first check.
		void StartGame();

		// Empty while everything holds; else the first broken invariant and what broke it.
		FString Check(UWorld* World);

	private:
		FString CheckTiles(UWorld* World);
		FString CheckInventory(UWorld* World) const;
		FString CheckLists(UWorld* World) const;
		FString CheckWorldList(UWorld* World) const;
		FString CheckOutcome() const;

		// The grid the blocked tiles were read from, and which tiles the start-up sweep blocked.
		const AGrid_CPP* Grid = nullptr;
		TArray<bool> BlockedTiles;
		// The tile types expected on the last check, kept to spare an allocation per frame.
		TArray<uint8> Expected;
	};
}
