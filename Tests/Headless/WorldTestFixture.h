// A game instance and a world, torn down after every test, with the event log cleared in between.
#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Headless/ContentAssets.h"
#include "Headless/EventLog.h"
#include "Headless/ObjectRegistry.h"
#include "Headless/WorldSetup.h"
#include "Testing/EventLogMatchers.h"
#include "WorldTestTypes.h"
#include <gtest/gtest.h>

class FWorldTest : public ::testing::Test
{
public:
	static constexpr float FrameTime = 0.5f;

	void SetUp() override
	{
		GameInstance = Headless::CreateGameInstance();
		World = Headless::CreateWorld(GameInstance, FName(TEXT("TestWorld")));
		Headless::FEventLog::Get().Clear();
	}

	void TearDown() override
	{
		Headless::DestroyWorld(World);
		Headless::ShutdownGameInstance(GameInstance);
		Headless::ShutdownEngine();
		Headless::ClearAssets();
		Headless::DestroyAllObjects();
		Headless::FEventLog::Get().Clear();
		WorldTest::bMakeTestSubsystems = false;
	}

	template <typename T> T* Spawn(const TCHAR* Name, const FVector& Location = FVector::ZeroVector)
	{
		FActorSpawnParameters SpawnParameters;
		SpawnParameters.Name = FName(Name);
		return World->SpawnActor<T>(T::StaticClass(), Location, FRotator::ZeroRotator, SpawnParameters);
	}

	void RunFrames(int32 NumFrames, float DeltaSeconds = FrameTime) { Headless::TickWorld(World, DeltaSeconds, NumFrames); }

	// Each frame starts with a step line naming it.
	void RunMarkedFrames(int32 FirstFrame, int32 NumFrames, float DeltaSeconds = FrameTime)
	{
		for (int32 Frame = FirstFrame; Frame < FirstFrame + NumFrames; ++Frame)
		{
			Headless::Testing::LogStep("Frame " + std::to_string(Frame));
			RunFrames(1, DeltaSeconds);
		}
	}

	static Headless::Testing::FLines GameLines() { return Headless::Testing::LogLines({Headless::EEventKind::Game}); }

	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
};
