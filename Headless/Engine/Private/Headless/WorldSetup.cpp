/*
 * Creates and takes down the objects a running game needs: engine, game instance, world, game mode
 * and player controller. The steps are separate calls: a game instance is passed in when the world
 * is created, and the game mode and player are then spawned into that world. On the way out, the
 * world's actors end play before the world is detached from its game instance.
 */
#include "Headless/WorldSetup.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Headless/ObjectRegistry.h"
#include "UObject/Package.h"

namespace Headless
{
	UEngine* GetOrCreateEngine()
	{
		if (!GEngine)
		{
			// Class registration comes before the engine object is created, and the GEngine check
			// keeps both from running again until the engine is shut down.
			RegisterCompiledInClasses();
			GEngine = NewObject<UEngine>(GetTransientPackage(), FName(TEXT("GameEngine")));
		}
		return GEngine;
	}

	void ShutdownEngine()
	{
		if (GEngine)
		{
			GEngine->ClearOnScreenDebugMessages();
		}
		GEngine = nullptr;
	}

	UGameInstance* CreateGameInstance(UClass* GameInstanceClass)
	{
		UEngine* Engine = GetOrCreateEngine();
		UClass* Class = GameInstanceClass ? GameInstanceClass : UGameInstance::StaticClass();
		checkf(Class->IsChildOf(UGameInstance::StaticClass()), TEXT("%s is not a game instance class"), *Class->GetName());
		UGameInstance* GameInstance = NewObject<UGameInstance>(Engine, Class);
		GameInstance->Init();
		return GameInstance;
	}

	void ShutdownGameInstance(UGameInstance* GameInstance)
	{
		if (!GameInstance)
		{
			return;
		}
		// Shutdown runs while the instance still has its world; the link is cut afterwards.
		GameInstance->Shutdown();
		GameInstance->SetWorld(nullptr);
	}

	// GameInstance may be null; otherwise the world and the instance are linked in both
	// directions.
	UWorld* CreateWorld(UGameInstance* GameInstance, FName WorldName)
	{
		GetOrCreateEngine();
		UWorld* World = NewObject<UWorld>(GetTransientPackage(), WorldName);
		World->SetGameInstance(GameInstance);
		if (GameInstance)
		{
			GameInstance->SetWorld(World);
		}
		return World;
	}

	AGameModeBase* SpawnGameMode(UWorld* World, UClass* GameModeClass)
	{
		if (!World || !GameModeClass)
		{
			return nullptr;
		}
		checkf(GameModeClass->IsChildOf(AGameModeBase::StaticClass()), TEXT("%s is not a game mode class"), *GameModeClass->GetName());
		FActorSpawnParameters SpawnInfo;
		SpawnInfo.ObjectFlags |= RF_Transient;
		AGameModeBase* GameMode = World->SpawnActor<AGameModeBase>(GameModeClass, SpawnInfo);
		World->SetAuthGameMode(GameMode);
		return GameMode;
	}

	APlayerController* LoginPlayer(UWorld* World, UClass* PlayerControllerClass, APawn* PawnToPossess)
	{
		if (!World)
		{
			return nullptr;
		}
		UClass* Class = PlayerControllerClass ? PlayerControllerClass : APlayerController::StaticClass();
		checkf(Class->IsChildOf(APlayerController::StaticClass()), TEXT("%s is not a player controller class"), *Class->GetName());
		FActorSpawnParameters SpawnInfo;
		SpawnInfo.ObjectFlags |= RF_Transient;
		APlayerController* PlayerController = World->SpawnActor<APlayerController>(Class, SpawnInfo);
		if (!PlayerController)
		{
			return nullptr;
		}
		// Input is set up before possession, so that whatever runs on possession finds it in
		// place.
		PlayerController->InitInputSystem();
		if (PawnToPossess)
		{
			PlayerController->Possess(PawnToPossess);
		}
		return PlayerController;
	}

	void DestroyWorld(UWorld* World, EEndPlayReason::Type Reason)
	{
		if (!World)
		{
			return;
		}
		World->EndPlayAndRemoveAllActors(Reason);
		UGameInstance* GameInstance = World->GetGameInstance();
		// The instance may already point to a newer world, and that link must survive the removal
		// of this one.
		if (GameInstance && GameInstance->GetWorld() == World)
		{
			GameInstance->SetWorld(nullptr);
		}
		World->MarkAsGarbage();
	}

	namespace
	{
		thread_local int32 GPlayerPawnPlacementDepth = 0;
	}

	// Scopes may nest: the counter stays above zero until the outermost one ends, where a plain
	// flag would be cleared by the first inner one. The count is per thread.
	FPlayerPawnPlacementScope::FPlayerPawnPlacementScope()
	{
		++GPlayerPawnPlacementDepth;
	}

	FPlayerPawnPlacementScope::~FPlayerPawnPlacementScope()
	{
		--GPlayerPawnPlacementDepth;
	}

	bool FPlayerPawnPlacementScope::IsActive()
	{
		return GPlayerPawnPlacementDepth > 0;
	}

	// DeltaSeconds is the step of one frame, not the total: 4 frames at 0.5 tick the world with
	// 0.5 four times. World must not be null.
	void TickWorld(UWorld* World, float DeltaSeconds, int32 NumFrames)
	{
		for (int32 Frame = 0; Frame < NumFrames; ++Frame)
		{
			World->Tick(LEVELTICK_All, DeltaSeconds);
		}
	}
}
