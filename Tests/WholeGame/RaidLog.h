// The raids' starts and ends in the event log, and the log's lines that prove a point, for whole-game tests.
#pragma once

#include "SampleMap.h"

#include "CoreMinimal.h"
#include "Headless/EventLog.h"

#include <string>
#include <vector>

class UGameInstance;

namespace WholeGameTest
{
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
}
