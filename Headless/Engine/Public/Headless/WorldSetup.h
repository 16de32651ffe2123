// Headless-only: booting the engine objects the way the engine's game startup does, for the test kit and the
// headless game program. Not engine API.
//
//     UGameInstance* GameInstance = Headless::CreateGameInstance(GameInstanceClass);
//     UWorld* World = Headless::CreateWorld(GameInstance);
//     ... spawn the level's actors (they are the placed actors) ...
//     Headless::SpawnGameMode(World, GameModeClass);
//     Headless::LoginPlayer(World, PlayerControllerClass, PlacedPawn);
//     World->BeginPlay();
//     Headless::TickWorld(World, 1.f / 60.f, Frames);
//     Headless::DestroyWorld(World);
//     Headless::ShutdownGameInstance(GameInstance);
//     Headless::ShutdownEngine();
//     Headless::DestroyAllObjects();
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class AGameModeBase;
class APawn;
class APlayerController;
class UClass;
class UEngine;
class UGameInstance;
class UWorld;

namespace Headless
{
	// GEngine, made on first use.
	UEngine* GetOrCreateEngine();
	// Clears the on-screen messages and forgets GEngine; call before the objects are destroyed.
	void ShutdownEngine();

	// A game instance of the class (UGameInstance when null), initialised: its subsystems exist on return.
	UGameInstance* CreateGameInstance(UClass* GameInstanceClass = nullptr);
	// Shutdown: the subsystems deinitialise.
	void ShutdownGameInstance(UGameInstance* GameInstance);

	// A new world, the game instance's current one (a null instance makes a world without one). Level loads
	// are DestroyWorld then CreateWorld with the same game instance: its subsystems live on.
	UWorld* CreateWorld(UGameInstance* GameInstance, FName WorldName = NAME_None);
	// Spawns the game mode after the actors already in the world (as a map's game mode follows its placed
	// actors) and makes it the world's authority game mode, whose StartPlay begins play.
	AGameModeBase* SpawnGameMode(UWorld* World, UClass* GameModeClass);
	// Spawns a player controller (APlayerController when null) after the actors already there, sets up its input
	// and makes it possess the pawn: what the engine's login does before play begins. The world's BeginPlay then
	// reaches the controller after the game mode, and the pawn right after its controller.
	APlayerController* LoginPlayer(UWorld* World, UClass* PlayerControllerClass = nullptr, APawn* PawnToPossess = nullptr);
	// Every actor ends play with the reason, in list order; the world and its actors count as destroyed, while
	// their memory stays readable until the objects are destroyed.
	void DestroyWorld(UWorld* World, EEndPlayReason::Type Reason = EEndPlayReason::Quit);

	// Pawns initialised while one of these lives are the level's pawn for the first player, as if placed with
	// Auto Possess Player 0: they get no AI controller of their own. The test kit places its player pawns so.
	struct FPlayerPawnPlacementScope
	{
		FPlayerPawnPlacementScope();
		~FPlayerPawnPlacementScope();
		FPlayerPawnPlacementScope(const FPlayerPawnPlacementScope&) = delete;
		FPlayerPawnPlacementScope& operator=(const FPlayerPawnPlacementScope&) = delete;
		static bool IsActive();
	};

	// Frames at a fixed step.
	void TickWorld(UWorld* World, float DeltaSeconds, int32 NumFrames = 1);
}
