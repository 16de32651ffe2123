// One game of the sample level, from launch to quit: the game instance that the project's settings name, the
// level built in code, the game mode and the player's login, then play. A new game is a new object of this,
// as launching the game again would be.
#pragma once

#include "CoreMinimal.h"

class UClass;
class UGameInstance;
class UWorld;

namespace QuillmoorSample
{
	class FSampleGame
	{
	public:
		// Boots and begins play. Content classes are made afresh: a game ended before destroyed them.
		FSampleGame();
		// Ends play and destroys every object of the game, content classes included, as quitting does.
		~FSampleGame();
		FSampleGame(const FSampleGame&) = delete;
		FSampleGame& operator=(const FSampleGame&) = delete;

		UWorld* GetWorld() const { return World; }
		UGameInstance* GetGameInstance() const { return GameInstance; }

		// One fixed-step frame.
		void Tick(float DeltaSeconds);

	private:
		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
	};

	// The class the project's settings name under the key, or the fallback (with a warning on standard output)
	// when they name none that fits.
	UClass* FindConfiguredClass(const TCHAR* Key, UClass* Fallback);
}
