// Whole games of the sample level, played in the test's own process at a fixed step, with the event log on.
#pragma once

#include "SampleGame.h"

#include "CoreMinimal.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include <gtest/gtest.h>

#include <functional>

class FWholeGameTest : public ::testing::Test
{
protected:
	static constexpr float Step = 1.f / 60.f;

	void SetUp() override;
	void TearDown() override;

	// A new game, as launching the game again: the one in play is quit first. EditLevel, when given, changes the
	// built level before play, as content that differs from the sample's.
	void StartGame(int32 Seed = 1, TFunction<void(UWorld*)> EditLevel = nullptr);
	void QuitGame();

	// Frames at the fixed step until the time is reached or Stop answers true; the player is driven by
	// PlayFrame before each frame (time and step of the frame about to run).
	void PlayUntil(double Seconds, const std::function<void(UWorld*, double, double)>& PlayFrame = {},
		const std::function<bool()>& Stop = {});

	UWorld* World() const { return Game ? Game->GetWorld() : nullptr; }

	TUniquePtr<QuillmoorSample::FSampleGame> Game;
};
