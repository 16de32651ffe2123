// For whole-game tests: the level's actors of a class, the raids' starts and ends in the event log, the log's
// lines that prove a point, and a player who only plays the tutorial.
#pragma once

#include "SampleFlow.h"
#include "SampleMap.h"

#include "BaseDefence/Tutorial.h"
#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "Engine/World.h"
#include "Headless/EventLog.h"
#include "Kismet/GameplayStatics.h"

#include <string>
#include <vector>

class UGameInstance;

namespace WholeGameTest
{
	// The level's actors of the class, in the world's order.
	template<typename T>
	TArray<T*> ActorsOf(UWorld* World)
	{
		TArray<AActor*> Actors;
		UGameplayStatics::GetAllActorsOfClass(World, T::StaticClass(), Actors);
		TArray<T*> Result;
		for (AActor* Actor : Actors)
		{
			Result.Add(Cast<T>(Actor));
		}
		return Result;
	}

	// "Watched: raid 0 starts" and "Watched: raid 0 is over" in the log as the game instance's raids move on.
	inline void LogRaids(UGameInstance* GameInstance)
	{
		QuillmoorSample::WatchRaids(GameInstance, [](UWorld*, const FString& What)
		{
			Headless::FEventLog::Get().Add(Headless::EEventKind::Game, std::string("Watched: ") + *What);
		});
	}

	// The log's lines, in order, that hold one of the parts.
	inline std::vector<std::string> LinesWith(const std::vector<std::string>& Parts)
	{
		std::vector<std::string> Lines;
		for (const std::string& Line : Headless::FEventLog::Get().Lines())
		{
			for (const std::string& Part : Parts)
			{
				if (Line.find(Part) != std::string::npos)
				{
					Lines.push_back(Line);
					break;
				}
			}
		}
		return Lines;
	}

	// A player who does nothing but the tutorial's steps, all on the first frame it plays, so that the raids'
	// countdown runs.
	inline void DoTheTutorial(UWorld* World, double /*Time*/, double /*DeltaSeconds*/)
	{
		ATutorial* Tutorial = Cast<ATutorial>(UGameplayStatics::GetActorOfClass(World, ATutorial::StaticClass()));
		if (!Tutorial || Tutorial->isTutoDone || !Tutorial->ActionToDoDT)
		{
			return;
		}
		for (const FName& Step : Tutorial->ActionToDoDT->GetRowNames())
		{
			QuillmoorSample::CompleteTutorialStep(World, Step);
		}
	}
}
