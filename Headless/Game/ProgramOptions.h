// The headless program's command line: what it accepts, and a message naming the argument and the reason for
// anything it refuses.
#pragma once

#include "CoreMinimal.h"
#include <string>

namespace QuillmoorProgram
{
	// The scripted games: one played to its victory, one that builds nothing and loses its Nexus.
	enum class EScript : uint8
	{
		Win,
		Undefended,
	};

	struct FOptions
	{
		double Seconds = 3600.0;
		double DeltaSeconds = 1.0 / 60.0;
		// Seeds the game's generator and, with --random, the random player's own.
		int32 Seed = 1;
		EScript Script = EScript::Win;
		// A random player in place of the script: game after game until the run's end.
		bool bRandomPlayer = false;
		bool bQuiet = false;
		// The base's text map at every raid's start and end and at the end of the run.
		bool bMap = false;
		bool bHelp = false;
	};

	// The name that --script takes for a script: "win" or "undefended".
	const char* ScriptName(EScript Script);

	// The longest run accepted, in simulated seconds (about 116 days), and the shortest frame step.
	constexpr double MaxSeconds = 1.e7;
	constexpr double MinDeltaSeconds = 1.e-4;

	// False with a message ("--seconds: 'abc' is not a number") when an argument is refused.
	bool ParseOptions(int Argc, const char* const* Argv, FOptions& OutOptions, std::string& OutError);

	// The whole steps that fit in the run. A step that would end within a hundredth of a step past the end still
	// counts, so that a rounded step (0.0166667 for 1/60) gives the frames it was meant to.
	int64 CountFrames(const FOptions& Options);

	// The text that --help prints.
	std::string UsageText();
}
