/*
 * Turns the command line into an FOptions, or into a message naming the refused argument and the
 * reason. ParseOptions walks the arguments once, handing values to small parsers that convert and
 * word their own errors, then checks the rules that span several options. Fields are written as
 * they are read, so after a refusal the options may be half filled. CountFrames then turns
 * accepted options into a number of steps.
 */
#include "ProgramOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
	std::string Quoted(const char* Text)
	{
		return std::string("'") + Text + "'";
	}

	// The whole text must be the number: no leading blanks, nothing after it.
	bool ParseDouble(const char* Text, double& OutValue)
	{
		// strtod skips leading blanks by itself, and on empty text it leaves End at the
		// terminator, which the test below would take for a complete number.
		if (!*Text || std::isspace(static_cast<unsigned char>(*Text)))
		{
			return false;
		}
		char* End = nullptr;
		errno = 0;
		OutValue = std::strtod(Text, &End);
		return *End == '\0';
	}

	// Tells text that is no integer (false) from an integer too large for long long (true, with
	// bOutOfRange set), so the caller can word the two refusals differently.
	bool ParseInteger(const char* Text, long long& OutValue, bool& bOutOfRange)
	{
		bOutOfRange = false;
		if (!*Text || std::isspace(static_cast<unsigned char>(*Text)))
		{
			return false;
		}
		char* End = nullptr;
		errno = 0;
		OutValue = std::strtoll(Text, &End, 10);
		if (*End != '\0')
		{
			return false;
		}
		bOutOfRange = errno == ERANGE;
		return true;
	}

	bool ParseSeconds(const char* Name, const char* Text, double& OutValue, std::string& OutError)
	{
		if (!ParseDouble(Text, OutValue))
		{
			OutError = std::string(Name) + ": " + Quoted(Text) + " is not a number";
			return false;
		}
		// Catches "inf" and "nan", which strtod accepts, and "1e999", which overflows to infinity.
		// A NaN would pass CheckRanges, where each comparison with it is false.
		if (!std::isfinite(OutValue))
		{
			OutError = std::string(Name) + ": " + Quoted(Text) + " is not a finite number";
			return false;
		}
		return true;
	}

	bool ParseSeed(const char* Text, int32& OutSeed, std::string& OutError)
	{
		long long Value = 0;
		bool bOutOfRange = false;
		if (!ParseInteger(Text, Value, bOutOfRange))
		{
			OutError = "--seed: " + Quoted(Text) + " is not a whole number";
			return false;
		}
		// Compared as long long before the cast, so 3000000000 is refused instead of being
		// narrowed to another seed.
		if (bOutOfRange || Value < std::numeric_limits<int32>::min() || Value > std::numeric_limits<int32>::max())
		{
			OutError = "--seed: " + Quoted(Text) + " is out of range (" + std::to_string(std::numeric_limits<int32>::min()) + " to " +
					   std::to_string(std::numeric_limits<int32>::max()) + ")";
			return false;
		}
		OutSeed = int32(Value);
		return true;
	}

	bool ParseScript(const char* Text, QuillmoorProgram::EScript& OutScript, std::string& OutError)
	{
		// Matching against ScriptName keeps the accepted names and the reported ones the same. A
		// new script has to join this list, ScriptName and the message below.
		for (const QuillmoorProgram::EScript Script : {QuillmoorProgram::EScript::Win, QuillmoorProgram::EScript::Undefended})
		{
			if (std::strcmp(Text, QuillmoorProgram::ScriptName(Script)) == 0)
			{
				OutScript = Script;
				return true;
			}
		}
		OutError = "--script: " + Quoted(Text) + " is not a script (win or undefended)";
		return false;
	}

	std::string Number(double Value)
	{
		char Buffer[64];
		std::snprintf(Buffer, sizeof(Buffer), "%g", Value);
		return Buffer;
	}

	// Checked once every option is read, since the step is measured against the run.
	bool CheckRanges(const QuillmoorProgram::FOptions& Options, std::string& OutError)
	{
		if (Options.Seconds < 0.0 || Options.Seconds > QuillmoorProgram::MaxSeconds)
		{
			OutError = "--seconds: " + Number(Options.Seconds) + " is out of range (0 to " + Number(QuillmoorProgram::MaxSeconds) + ")";
			return false;
		}
		if (Options.DeltaSeconds < QuillmoorProgram::MinDeltaSeconds)
		{
			OutError = "--dt: " + Number(Options.DeltaSeconds) + " is out of range (at least " + Number(QuillmoorProgram::MinDeltaSeconds) + ")";
			return false;
		}
		// Applies to the default step too: --seconds 0.01 alone is refused because 1/60 is longer.
		// A run of 0 seconds skips the test, as no accepted step could fit it.
		if (Options.Seconds > 0.0 && Options.DeltaSeconds > Options.Seconds)
		{
			OutError = "--dt: " + Number(Options.DeltaSeconds) + " is longer than the run (" + Number(Options.Seconds) + " seconds)";
			return false;
		}
		return true;
	}
}

namespace QuillmoorProgram
{
	const char* ScriptName(EScript Script)
	{
		return Script == EScript::Undefended ? "undefended" : "win";
	}

	bool ParseOptions(int Argc, const char* const* Argv, FOptions& OutOptions, std::string& OutError)
	{
		bool bScriptNamed = false;
		for (int Index = 1; Index < Argc; ++Index)
		{
			const std::string Arg = Argv[Index];
			// The presence of a value is checked once for the options listed here, so their
			// branches can read Argv[++Index] without a bounds test. A new option with a value
			// must be listed too.
			const bool bTakesValue = Arg == "--seconds" || Arg == "--dt" || Arg == "--seed" || Arg == "--script";
			if (bTakesValue && Index + 1 >= Argc)
			{
				OutError = Arg + ": missing value";
				return false;
			}
			if (Arg == "--seconds")
			{
				if (!ParseSeconds("--seconds", Argv[++Index], OutOptions.Seconds, OutError))
				{
					return false;
				}
			}
			else if (Arg == "--dt")
			{
				if (!ParseSeconds("--dt", Argv[++Index], OutOptions.DeltaSeconds, OutError))
				{
					return false;
				}
			}
			else if (Arg == "--seed")
			{
				// A seed alone seeds the game's generator under the script; with --random, the player's too.
				if (!ParseSeed(Argv[++Index], OutOptions.Seed, OutError))
				{
					return false;
				}
			}
			else if (Arg == "--script")
			{
				if (!ParseScript(Argv[++Index], OutOptions.Script, OutError))
				{
					return false;
				}
				bScriptNamed = true;
			}
			else if (Arg == "--random")
			{
				OutOptions.bRandomPlayer = true;
			}
			else if (Arg == "--quiet")
			{
				OutOptions.bQuiet = true;
			}
			else if (Arg == "--map")
			{
				OutOptions.bMap = true;
			}
			else if (Arg == "--help" || Arg == "-h")
			{
				OutOptions.bHelp = true;
				// Help ends the parsing: later arguments are not read and CheckRanges does not
				// run, so with bHelp set the other fields may be out of range.
				return true;
			}
			else
			{
				OutError = Quoted(Argv[Index]) + ": unknown option";
				return false;
			}
		}
		// Script defaults to Win, so its value cannot show whether the option was given. Even
		// "--script win --random" is refused.
		if (bScriptNamed && OutOptions.bRandomPlayer)
		{
			OutError = "--random: the random player plays in place of a script; give --script or --random, not both";
			return false;
		}
		return CheckRanges(OutOptions, OutError);
	}

	int64 CountFrames(const FOptions& Options)
	{
		// DeltaSeconds must be above zero, which CheckRanges ensures. One second at 0.0166667
		// gives 59.99988, plus 0.01 is 60.00988, so 60 frames; at 0.3 it gives 3.34, so 3. The
		// largest accepted run is about 1.e11 frames, beyond int32.
		return int64(std::floor(Options.Seconds / Options.DeltaSeconds + 0.01));
	}

	std::string UsageText()
	{
		// The limits come from the constants, but the defaults are typed into the text and must
		// follow FOptions when they change.
		return "Usage: Quillmoor [--seconds N] [--dt S] [--script win|undefended | --random] [--seed N] [--map] [--quiet] [--help]\n"
			   "\n"
			   "  --seconds N        simulated seconds to run at most, 0 to " + Number(MaxSeconds) + " (default 3600)\n"
			   "  --dt S             fixed frame step in seconds, at least " + Number(MinDeltaSeconds) + " and no longer than the run\n"
			   "                     (default 1/60); the run is the whole steps that fit in N seconds\n"
			   "  --script NAME      drive the player with a scripted game: win (the default) or undefended; the run\n"
			   "                     ends when the game is won or lost\n"
			   "  --random           drive the player with a seeded random player, game after game until the run ends,\n"
			   "                     checking the game's invariants after every frame\n"
			   "  --seed N           seed of the game's generator and the random player's (default 1)\n"
			   "  --map              print the base as a small text map at every raid's start and end and at the end\n"
			   "                     of the run\n"
			   "  --quiet            print only the summary (and the maps that --map asks for)\n"
			   "  --help             print this and exit\n";
	}
}
