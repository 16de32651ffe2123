// The sample level as a game: launched, played and quit, in one process.
#include "WholeGameFixture.h"

#include "SampleFlow.h"

#include "Engine/World.h"

using QuillmoorSample::ESampleOutcome;
using QuillmoorSample::GetSampleOutcome;

TEST_F(FWholeGameTest, ALaunchedGamePlaysWithoutAnOutcomeAndASecondLaunchStartsAgainAtZero)
{
	StartGame();
	PlayUntil(2.0);
	EXPECT_NEAR(World()->GetTimeSeconds(), 2.0, 1e-3);
	EXPECT_EQ(GetSampleOutcome().Outcome, ESampleOutcome::None);

	StartGame();
	EXPECT_EQ(World()->GetTimeSeconds(), 0.0);
	PlayUntil(0.5);
	EXPECT_EQ(GetSampleOutcome().Outcome, ESampleOutcome::None);
}
