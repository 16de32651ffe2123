// One game of the sample level, from launch to quit: the game instance that the project's settings name, the
// level built in code, the game mode and the player's login, then play. A new game is a new object of this,
// as launching the game again would be.
#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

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
		// The same, with EditLevel run on the built level before the game mode is spawned: a level whose content
		// differs from the sample's (for every level this game loads).
		explicit FSampleGame(TFunction<void(UWorld*)> EditLevel);
		// Ends play and destroys every object of the game, content classes included, as quitting does.
		~FSampleGame();
		FSampleGame(const FSampleGame&) = delete;
		FSampleGame& operator=(const FSampleGame&) = delete;

		UWorld* GetWorld() const { return World; }
		UGameInstance* GetGameInstance() const { return GameInstance; }

		// One fixed-step frame.
		void Tick(float DeltaSeconds);

		// A level load on the same game instance, as travelling to another zone: the world in play ends with a
		// level transition, and a new one is built, logged into and begun; the game instance's subsystems live on.
		void LoadLevel(FName LevelName);

	private:
		// Builds the level in the current world, its game mode and player, and begins play.
		void BeginLevel();

		TFunction<void(UWorld*)> EditLevel;
		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
	};

	// The class the project's settings name under the key, or the fallback (with a warning on standard output)
	// when they name none that fits.
	UClass* FindConfiguredClass(const TCHAR* Key, UClass* Fallback);
}
