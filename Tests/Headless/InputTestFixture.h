// A world with a logged-in player whose controller possesses a placed pawn, "Hero", before play begins.
#pragma once

#include "CoreMinimal.h"
#include "HeadlessTest.h"
#include "InputTestTypes.h"
#include <string>

class FPlayerWorldTest : public Headless::Testing::FWorldTest
{
protected:
	void SetUp() override
	{
		PlayerControllerClass = AInputTestPlayerController::StaticClass();
		Headless::Testing::FWorldTest::SetUp();
		ClearLog();
	}

	APawn* MakePlayerPawn() override
	{
		Hero = SpawnNamed<AInputTestPawn>(TEXT("Hero"));
		return Hero;
	}

	template<typename T> T* SpawnNamed(const TCHAR* Name, const FVector& Location = FVector::ZeroVector)
	{
		FActorSpawnParameters SpawnParameters;
		SpawnParameters.Name = FName(Name);
		return World->SpawnActor<T>(T::StaticClass(), Location, FRotator::ZeroRotator, SpawnParameters);
	}

	AInputTestPlayerController* Player() const { return Cast<AInputTestPlayerController>(PlayerController); }

	// Each frame starts with a step line naming it.
	void MarkedFrames(int32 FirstFrame, int32 NumFrames = 1)
	{
		for (int32 Frame = FirstFrame; Frame < FirstFrame + NumFrames; ++Frame)
		{
			Headless::Testing::LogStep("Frame " + std::to_string(Frame));
			Tick(1);
		}
	}

	static Headless::Testing::FLines GameLines() { return Headless::Testing::LogLines({Headless::EEventKind::Game}); }

	AInputTestPawn* Hero = nullptr;
};
