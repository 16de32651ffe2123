/*
 * Runs each test in its own engine, game instance and world. SetUp creates them and, unless told
 * otherwise, calls BeginPlay, which adds the game mode and player; LoadLevel swaps the world and
 * goes through BeginPlay again. Input calls act on the current PlayerController, and Tick carries
 * them into frames. TearDown destroys everything and clears the pointers.
 */
#include "HeadlessTest.h"

#include "Engine/GameInstance.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Headless/ContentAssets.h"
#include "Headless/InputSimulation.h"
#include "Headless/ObjectRegistry.h"
#include "Headless/WorldSetup.h"

namespace Headless::Testing
{
	UObject* MakeRecorder(const FString& Label, UClass* RecorderClass)
	{
		return NewObject<UObject>(nullptr, RecorderClass, FName(*FString::Printf(TEXT("Recorder_%s"), *Label)));
	}

	void FWorldTest::SetUp()
	{
		// Cleared before anything is created, so whatever the set-up itself logs stays visible to
		// the test.
		FEventLog::Get().Clear();
		FEventLog::Get().SetClock(0.0);
		FRandomScript::Reset();
		GetOrCreateEngine();
		GameInstance = CreateGameInstance(GameInstanceClass);
		World = CreateWorld(GameInstance);
		if (bBeginPlayInSetUp)
		{
			BeginPlay();
		}
	}

	void FWorldTest::BeginPlay()
	{
		// The player's pawn is placed, so it comes before the game mode; the player logs in after it.
		APawn* PlayerPawn = nullptr;
		{
			const FPlayerPawnPlacementScope PlayerPawnPlacement;
			PlayerPawn = MakePlayerPawn();
		}
		if (GameModeClass)
		{
			GameMode = SpawnGameMode(World, GameModeClass);
		}
		// A pawn alone is enough for a login; the controller class is then passed as null.
		if (PlayerControllerClass || PlayerPawn)
		{
			PlayerController = LoginPlayer(World, PlayerControllerClass, PlayerPawn);
		}
		World->BeginPlay();
	}

	void FWorldTest::LoadLevel(const std::function<void()>& PlaceActors, FName LevelName)
	{
		// Keys held in the old level stay with its controller.
		TappedKeys.Reset();
		DestroyWorld(World, EEndPlayReason::LevelTransition);
		// BeginPlay assigns these two only under its conditions, so old pointers would otherwise
		// outlive their level.
		GameMode = nullptr;
		PlayerController = nullptr;
		World = CreateWorld(GameInstance, LevelName);
		// Set before the actors are placed, so events logged while placing them carry the new
		// world's time.
		FEventLog::Get().SetClock(World->GetTimeSeconds());
		if (PlaceActors)
		{
			PlaceActors();
		}
		BeginPlay();
	}

	void FWorldTest::TearDown()
	{
		// The world goes before the game instance it was created with, and the sweep of all
		// objects comes last.
		DestroyWorld(World);
		ShutdownGameInstance(GameInstance);
		ShutdownEngine();
		ClearAssets();
		DestroyAllObjects();
		FEventLog::Get().Clear();
		World = nullptr;
		GameInstance = nullptr;
		GameMode = nullptr;
		PlayerController = nullptr;
		TappedKeys.Reset();
	}

	void FWorldTest::Tick(int32 Frames)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			TickWorld(World, DeltaSeconds, 1);
			// A tap's release follows the frame that saw its press.
			for (const FKey& Key : TappedKeys)
			{
				// Inside the loop: with Tick(3), a tapped key is down for the first frame only.
				Headless::ReleaseKey(PlayerController, Key);
			}
			TappedKeys.Reset();
		}
	}

	void FWorldTest::PressKey(const FKey& Key)
	{
		Headless::PressKey(PlayerController, Key);
	}

	void FWorldTest::ReleaseKey(const FKey& Key)
	{
		Headless::ReleaseKey(PlayerController, Key);
	}

	void FWorldTest::TapKey(const FKey& Key)
	{
		Headless::PressKey(PlayerController, Key);
		TappedKeys.AddUnique(Key);
	}

	void FWorldTest::MoveAxisKey(const FKey& Key, float Delta)
	{
		Headless::MoveAxisKey(PlayerController, Key, Delta);
	}

	void FWorldTest::AimMouseAt(const FVector& WorldPoint)
	{
		Headless::AimMouseAt(PlayerController, WorldPoint);
	}

	void FWorldTest::SetMouseRay(const FVector& Origin, const FVector& Direction)
	{
		Headless::SetMouseRay(PlayerController, Origin, Direction);
	}

	void FWorldTest::TickSeconds(double Seconds)
	{
		// Whole frames only: at 1/60 s, 0.04 s takes three frames. Zero or negative seconds run
		// none.
		const double End = World->GetTimeSeconds() + Seconds;
		while (World->GetTimeSeconds() < End)
		{
			Tick(1);
		}
	}
}
