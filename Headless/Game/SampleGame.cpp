/*
 * Boots the engine, picks the game instance and game mode classes from the project's settings, and
 * runs levels from building to teardown. Classes are looked up by name, so the content must be
 * made before each lookup: the game instance class first, then the level, then the game mode.
 * LoadLevel repeats BeginLevel in a new world on the same game instance.
 */
#include "SampleGame.h"

#include "SampleFlow.h"
#include "SampleLevel.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "Headless/ObjectRegistry.h"
#include "Headless/ProjectConfig.h"
#include "Headless/WorldSetup.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>

namespace QuillmoorSample
{
	UClass* FindConfiguredClass(const TCHAR* Key, UClass* Fallback)
	{
		const FString Path = Headless::GetEngineConfig().GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), Key);
		if (Path.IsEmpty())
		{
			return Fallback;
		}
		UClass* Class = FindFirstClassByName(Path);
		// An unknown name and a class of the wrong kind both warn and fall back; an empty setting
		// falls back silently.
		if (!Class || !Class->IsChildOf(Fallback))
		{
			std::printf("warning: %s=%s is not a %s class; using %s\n", *FString(Key), *Path, *Fallback->GetName(), *Fallback->GetName());
			return Fallback;
		}
		return Class;
	}

	FSampleGame::FSampleGame()
		: FSampleGame(nullptr)
	{
	}

	FSampleGame::FSampleGame(TFunction<void(UWorld*)> InEditLevel)
		: EditLevel(MoveTemp(InEditLevel))
	{
		Headless::GetOrCreateEngine();
		MakeSampleGameInstanceClass();
		GameInstance = Headless::CreateGameInstance(FindConfiguredClass(TEXT("GameInstanceClass"), UGameInstance::StaticClass()));
		World = Headless::CreateWorld(GameInstance, TEXT("SampleLevel"));
		BeginLevel();
	}

	void FSampleGame::BeginLevel()
	{
		BuildSampleLevel(World);
		if (EditLevel)
		{
			EditLevel(World);
		}
		Headless::SpawnGameMode(World, FindConfiguredClass(TEXT("GlobalDefaultGameMode"), AGameModeBase::StaticClass()));
		LoginSamplePlayer(World);
		World->BeginPlay();
	}

	void FSampleGame::LoadLevel(FName LevelName)
	{
		Headless::DestroyWorld(World, EEndPlayReason::LevelTransition);
		World = Headless::CreateWorld(GameInstance, LevelName);
		BeginLevel();
	}

	// The world goes first, so play ends while the game instance and engine still exist; the
	// objects themselves are destroyed last.
	FSampleGame::~FSampleGame()
	{
		Headless::DestroyWorld(World);
		Headless::ShutdownGameInstance(GameInstance);
		Headless::ShutdownEngine();
		Headless::DestroyAllObjects();
	}

	void FSampleGame::Tick(float DeltaSeconds)
	{
		Headless::TickWorld(World, DeltaSeconds, 1);
	}
}
