#include "HeadlessTest.h"

#include "Engine/GameInstance.h"
#include "GameFramework/GameModeBase.h"
#include "Headless/ContentAssets.h"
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
		if (GameModeClass)
		{
			GameMode = SpawnGameMode(World, GameModeClass);
		}
		World->BeginPlay();
	}

	void FWorldTest::TearDown()
	{
		DestroyWorld(World);
		ShutdownGameInstance(GameInstance);
		ShutdownEngine();
		ClearAssets();
		DestroyAllObjects();
		FEventLog::Get().Clear();
		World = nullptr;
		GameInstance = nullptr;
		GameMode = nullptr;
	}

	void FWorldTest::Tick(int32 Frames)
	{
		TickWorld(World, DeltaSeconds, Frames);
	}

	void FWorldTest::TickSeconds(double Seconds)
	{
		const double End = World->GetTimeSeconds() + Seconds;
		while (World->GetTimeSeconds() < End)
		{
			Tick(1);
		}
	}
}
