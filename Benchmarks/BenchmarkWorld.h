// A game instance and a begun world for a benchmark, torn down with every object when it ends.
#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Headless/ObjectRegistry.h"
#include "Headless/WorldSetup.h"
#include <functional>

struct FBenchmarkWorld
{
	// PlaceActors runs before play begins, as a level's placed actors would be; a player logs in on request.
	explicit FBenchmarkWorld(const std::function<void(UWorld*)>& PlaceActors = nullptr, bool bLoginPlayer = false)
	{
		Headless::GetOrCreateEngine();
		GameInstance = Headless::CreateGameInstance();
		World = Headless::CreateWorld(GameInstance);
		if (PlaceActors)
		{
			PlaceActors(World);
		}
		if (bLoginPlayer)
		{
			PlayerController = Headless::LoginPlayer(World);
		}
		World->BeginPlay();
	}

	~FBenchmarkWorld()
	{
		Headless::DestroyWorld(World);
		Headless::ShutdownGameInstance(GameInstance);
		Headless::ShutdownEngine();
		Headless::DestroyAllObjects();
	}

	FBenchmarkWorld(const FBenchmarkWorld&) = delete;
	FBenchmarkWorld& operator=(const FBenchmarkWorld&) = delete;

	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	APlayerController* PlayerController = nullptr;
};
