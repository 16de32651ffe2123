// The sample level's game flow as its Blueprints hold it: the content's game instance with the portals' shared
// data, the waves game mode that prints its victory and defeat and logs the raids, the tutorial with its three
// steps, and a portal that the level's script opens.
#pragma once

#include "CoreMinimal.h"

class UWorld;

namespace QuillmoorSample
{
	// The content's game instance class that the project's settings name: made before the game instance boots.
	void MakeSampleGameInstanceClass();

	// Places the tutorial, the portal and the level's script and makes the content's game mode, which the
	// project's settings name; after the player is placed, before the game mode is spawned.
	void BuildSampleFlow(UWorld* World);

	// The tutorial's step, done when it is the current one: its window closes and the next opens, or the
	// tutorial is over and the raids' countdown runs.
	void CompleteTutorialStep(UWorld* World, FName Step);

	// The raids' state and the tutorial's progress, for the summary.
	FString DescribeSampleFlow(UWorld* World);

	enum class ESampleOutcome : uint8
	{
		None,
		Won,
		Lost,
	};

	// How the game in play ended, as its game mode's content showed it: the first victory or defeat screen and
	// its time, and how many of each were shown (a game ends once). One game plays at a time; building the level
	// starts the count again.
	struct FSampleOutcome
	{
		ESampleOutcome Outcome = ESampleOutcome::None;
		double Time = 0.0;
		int32 Wins = 0;
		int32 Losses = 0;
	};
	const FSampleOutcome& GetSampleOutcome();
}
