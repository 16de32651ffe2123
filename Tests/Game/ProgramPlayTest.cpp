// Whole games played by the program: how a run ends, what its summary says, and that a seed plays the same game
// every time and in every build.
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/stat.h>

using ProgramTest::FProgramRun;
using ProgramTest::RunProgram;
using ProgramTest::SummaryValue;

namespace
{
	// The run's output without the lines that measure the machine rather than the game.
	std::string WithoutMachineFigures(const std::string& Out)
	{
		std::istringstream Lines(Out);
		std::string Kept;
		for (std::string Line; std::getline(Lines, Line);)
		{
			if (Line.rfind("  wall seconds: ", 0) == 0 || Line.rfind("  real-time factor: ", 0) == 0 || Line.rfind("  peak memory: ", 0) == 0)
			{
				continue;
			}
			Kept += Line + "\n";
		}
		return Kept;
	}

	std::string SummaryLine(const std::string& Out, const std::string& Label)
	{
		const size_t At = Out.find("\n  " + Label + ": ");
		return At == std::string::npos ? std::string() : Out.substr(At + 1, Out.find('\n', At + 1) - At - 1);
	}
}

// The summary opens with the outcome, then the game's counters in a fixed order, then the run's figures.
TEST(FProgramPlayTest, TheSummaryOpensWithTheOutcomeThenTheCountersInOrder)
{
	const FProgramRun Run = RunProgram("--seconds 1 --quiet");
	ASSERT_EQ(Run.Status, 0) << Run.Err;
	EXPECT_EQ(Run.Out.rfind("\nSummary\n  outcome: none\n", 0), 0u) << Run.Out;
	size_t Last = 0;
	for (const char* Label : {"outcome", "raids survived", "waves spawned", "enemies spawned", "enemies killed", "buildings placed",
			 "buildings upgraded", "buildings standing", "resources gathered", "resources spent", "frames", "simulated seconds",
			 "wall seconds", "real-time factor", "peak memory"})
	{
		const size_t At = Run.Out.find(std::string("\n  ") + Label + ": ");
		ASSERT_NE(At, std::string::npos) << Label << "\n" << Run.Out;
		EXPECT_GT(At, Last) << Label << " is out of order\n" << Run.Out;
		Last = At;
	}
	// Games are counted only where there can be several.
	EXPECT_EQ(Run.Out.find("games played"), std::string::npos) << Run.Out;
}

// A scripted run ends on the frame its game is won or lost, long before the seconds asked for: the win script
// survives the raids, the undefended one builds nothing and loses the Nexus.
TEST(FProgramPlayTest, AScriptedRunEndsWhenItsGameIsWonOrLost)
{
	const struct
	{
		const char* Script;
		const char* Outcome;
	} Cases[] = {{"win", "won"}, {"undefended", "lost"}};
	for (const auto& Case : Cases)
	{
		const FProgramRun Run = RunProgram(std::string("--script ") + Case.Script + " --seconds 3600 --quiet");
		ASSERT_EQ(Run.Status, 0) << Run.Err;
		const std::string Prefix = std::string("  outcome: ") + Case.Outcome + " at ";
		const std::string Outcome = SummaryLine(Run.Out, "outcome");
		ASSERT_EQ(Outcome.rfind(Prefix, 0), 0u) << Run.Out;
		const double Seconds = SummaryValue(Run.Out, "simulated seconds");
		EXPECT_LT(Seconds, 3600.0) << Run.Out;
		EXPECT_NEAR(SummaryValue(Run.Out, "frames"), Seconds * 60.0, 0.5) << Run.Out;
		EXPECT_NEAR(std::atof(Outcome.c_str() + Prefix.size()), Seconds, 1.0 / 60.0 + 1e-3) << Run.Out;
		EXPECT_GT(SummaryValue(Run.Out, "enemies spawned"), 0.0) << Run.Out;
		if (std::string(Case.Script) == "win")
		{
			EXPECT_GE(SummaryValue(Run.Out, "raids survived"), 1.0) << Run.Out;
			EXPECT_GT(SummaryValue(Run.Out, "buildings placed"), 0.0) << Run.Out;
		}
		else
		{
			EXPECT_EQ(SummaryValue(Run.Out, "raids survived"), 0.0) << Run.Out;
			EXPECT_EQ(SummaryValue(Run.Out, "buildings placed"), 0.0) << Run.Out;
		}
	}
}

// A seed without --random seeds the game's generator under the script.
TEST(FProgramPlayTest, ASeedAloneSeedsTheScriptedGame)
{
	const FProgramRun Run = RunProgram("--seed 5 --seconds 2 --quiet");
	EXPECT_EQ(Run.Status, 0) << Run.Err;
	EXPECT_EQ(SummaryValue(Run.Out, "frames"), 120.0) << Run.Out;
	EXPECT_EQ(Run.Out.find("games played"), std::string::npos) << Run.Out;
}

// A random run plays game after game until its seconds are up: every game ended starts another, and the run's
// own outcome is that of the game still in play. Its progress goes to a terminal only: here standard error is a
// file, and stays empty.
TEST(FProgramPlayTest, ARandomRunPlaysGameAfterGameUntilTheEnd)
{
	const FProgramRun Run = RunProgram("--random --seed 5 --seconds 300");
	ASSERT_EQ(Run.Status, 0) << Run.Err;
	EXPECT_EQ(Run.Err, "");
	const double Played = SummaryValue(Run.Out, "games played");
	const double Ended = SummaryValue(Run.Out, "games won") + SummaryValue(Run.Out, "games lost");
	EXPECT_GE(Played, 2.0) << Run.Out;
	EXPECT_GE(Ended, Played - 1.0) << Run.Out;
	EXPECT_LE(Ended, Played) << Run.Out;
	EXPECT_EQ(SummaryValue(Run.Out, "frames"), 18000.0) << Run.Out;
	EXPECT_EQ(SummaryLine(Run.Out, "simulated seconds"), "  simulated seconds: 300.000");
	EXPECT_NE(Run.Out.find("starts on a new game instance\n"), std::string::npos);
	// The random player reaches most of the game.
	for (const char* Label : {"enemies spawned", "enemies killed", "buildings placed", "resources gathered"})
	{
		EXPECT_GT(SummaryValue(Run.Out, Label), 0.0) << Label << "\n" << Run.Out;
	}
}

// Two runs with one seed print the same bytes, all but the figures of the machine, a new game after a loss included.
TEST(FProgramPlayTest, OneSeedPlaysTheSameGameTwice)
{
	const FProgramRun First = RunProgram("--random --seed 5 --seconds 300");
	const FProgramRun Second = RunProgram("--random --seed 5 --seconds 300");
	ASSERT_EQ(First.Status, 0) << First.Err;
	ASSERT_EQ(Second.Status, 0) << Second.Err;
	EXPECT_EQ(SummaryValue(First.Out, "games played"), 2.0) << First.Out;
	EXPECT_EQ(WithoutMachineFigures(First.Out), WithoutMachineFigures(Second.Out));
}

// Another seed plays another game; the scripted game, seeded the same, plays the same every time.
TEST(FProgramPlayTest, AnotherSeedPlaysAnotherGameAndTheScriptPlaysTheSame)
{
	const FProgramRun First = RunProgram("--random --seed 4 --seconds 60");
	const FProgramRun Other = RunProgram("--random --seed 5 --seconds 60");
	ASSERT_EQ(First.Status, 0) << First.Err;
	ASSERT_EQ(Other.Status, 0) << Other.Err;
	EXPECT_NE(WithoutMachineFigures(First.Out), WithoutMachineFigures(Other.Out));

	const FProgramRun Script = RunProgram("--seconds 120");
	const FProgramRun ScriptAgain = RunProgram("--seconds 120");
	EXPECT_EQ(WithoutMachineFigures(Script.Out), WithoutMachineFigures(ScriptAgain.Out));
}

// The Development and Shipping programs play one game: the same outcome on the same frame, scripted or random.
// Shipping compiles the on-screen messages out, so only the summary's game lines are compared.
TEST(FProgramPlayTest, TheDevelopmentAndShippingProgramsReachTheSameOutcomeOnTheSameFrame)
{
#if !UE_BUILD_SHIPPING
	GTEST_SKIP() << "runs in the Shipping build, against the Development program beside it";
#else
	const std::string DevProgram = QUILLMOOR_DEV_PROGRAM;
	struct stat Info{};
	if (stat(DevProgram.c_str(), &Info) != 0)
	{
		GTEST_SKIP() << "no Development program at " << DevProgram << " (build the dev preset first)";
	}
	for (const char* Arguments : {"--script win --seconds 3600 --quiet", "--script undefended --seconds 3600 --quiet",
			 "--random --seed 3 --seconds 600 --quiet"})
	{
		const FProgramRun Shipping = RunProgram(Arguments);
		const FProgramRun Development = RunProgram(Arguments, std::string(), DevProgram);
		ASSERT_EQ(Shipping.Status, 0) << Shipping.Err;
		ASSERT_EQ(Development.Status, 0) << Development.Err;
		for (const char* Label : {"outcome", "frames", "simulated seconds", "raids survived", "waves spawned", "enemies spawned",
				 "enemies killed", "buildings placed", "buildings standing", "games played", "games won", "games lost"})
		{
			EXPECT_EQ(SummaryLine(Shipping.Out, Label), SummaryLine(Development.Out, Label)) << Arguments << ": " << Label;
		}
	}
#endif
}
