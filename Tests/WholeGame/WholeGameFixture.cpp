/*
 * Plays sample games one at a time from a known state: the log's clock and the random state are
 * reset before the level is built, so one game's leftovers don't reach the next.
 */
#include "WholeGameFixture.h"

#include "Engine/World.h"
#include "Headless/EventLog.h"
#include "Headless/Random.h"
#include "Math/UnrealMathUtility.h"

void FWholeGameTest::SetUp()
{
	Headless::FEventLog::Get().Clear();
	Headless::FEventLog::Get().SetClock(0.0);
}

void FWholeGameTest::TearDown()
{
	QuitGame();
	Headless::FEventLog::Get().Clear();
}

void FWholeGameTest::StartGame(int32 Seed, TFunction<void(UWorld*)> EditLevel)
{
	QuitGame();
	Headless::FEventLog::Get().SetClock(0.0);
	Headless::FRandomScript::Reset();
	FMath::RandInit(Seed);
	Game = MakeUnique<QuillmoorSample::FSampleGame>(MoveTemp(EditLevel));
}

void FWholeGameTest::QuitGame()
{
	Game.Reset();
}

void FWholeGameTest::PlayUntil(double Seconds, const std::function<void(UWorld*, double, double)>& PlayFrame,
	const std::function<bool()>& Stop)
{
	// Half a step of slack absorbs rounding: at 0.4999 s, a run to 0.5 s stops instead of ticking
	// again.
	while (Game && Game->GetWorld()->GetTimeSeconds() + Step * 0.5 < Seconds)
	{
		if (Stop && Stop())
		{
			return;
		}
		if (PlayFrame)
		{
			PlayFrame(Game->GetWorld(), Game->GetWorld()->GetTimeSeconds(), Step);
		}
		Game->Tick(Step);
	}
}
