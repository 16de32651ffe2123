// A game instance and a world, torn down after every test, with the event log cleared in between.
#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Headless/ContentAssets.h"
#include "Headless/EventLog.h"
#include "Headless/ObjectRegistry.h"
#include "Headless/WorldSetup.h"
#include "HeadlessTest.h"
#include "WorldTestTypes.h"
#include <gtest/gtest.h>

// The test kit's world, begun by each test itself (so it can place actors first) and ticked in half seconds.
class FWorldTest : public Headless::Testing::FWorldTest
{
public:
	static constexpr float FrameTime = 0.5f;

	FWorldTest()
	{
		bBeginPlayInSetUp = false;
		DeltaSeconds = FrameTime;
	}

	void TearDown() override
	{
		Headless::Testing::FWorldTest::TearDown();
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
};
