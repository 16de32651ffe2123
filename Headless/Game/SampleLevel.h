// The sample level, built in code the way a map and its Blueprints would hold it.
#pragma once

#include "CoreMinimal.h"

class AActor;
class UHealthComponent;
class UInventoryComponent;
class UWorld;

namespace QuillmoorSample
{
	// The health component that the level's content classes name "HealthComponent"; null for any other actor.
	UHealthComponent* GetHealth(AActor* Actor);

	// A line of the script's own in the event log.
	void LogScript(const FString& Text);

	// Makes the level's content classes and places its actors; the world has not begun play yet.
	void BuildSampleLevel(UWorld* World);

	// The player's controller logs in and possesses the placed player character: after the game mode, before play.
	void LoginSamplePlayer(UWorld* World);

	// The inventory screen as the player sees it: each entry's kind and count text, then the weight text.
	FString DescribeInventoryScreen(const UInventoryComponent* Inventory);

	// One line per notable state at the end of a run, for the summary.
	TArray<FString> DescribeSampleLevel(UWorld* World);
}
