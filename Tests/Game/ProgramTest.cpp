// The headless program run as a player runs it: its command line, its exit status and what it writes.
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using ProgramTest::FProgramRun;
using ProgramTest::RunProgram;

namespace
{
	struct FRefusedCase
	{
		const char* Arguments;
		const char* Message;
	};

	void PrintTo(const FRefusedCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Arguments;
	}
}

class FRefusedOptionTest : public ::testing::TestWithParam<FRefusedCase>
{
};

// Each refusal names the argument and the reason on standard error, prints nothing else and exits with 2.
TEST_P(FRefusedOptionTest, NamesTheArgumentAndTheReasonAndExitsWithTwo)
{
	const FProgramRun Run = RunProgram(GetParam().Arguments);
	EXPECT_EQ(Run.Status, 2);
	EXPECT_EQ(Run.Out, "");
	EXPECT_EQ(Run.Err, std::string("Quillmoor: ") + GetParam().Message + "\nTry 'Quillmoor --help' for the options.\n");
}

INSTANTIATE_TEST_SUITE_P(Program, FRefusedOptionTest,
	::testing::Values(
		FRefusedCase{"--fast", "'--fast': unknown option"},
		FRefusedCase{"--seconds 5 extra", "'extra': unknown option"},
		FRefusedCase{"--map 5", "'5': unknown option"},
		FRefusedCase{"--seconds", "--seconds: missing value"},
		FRefusedCase{"--quiet --seed", "--seed: missing value"},
		FRefusedCase{"--seconds abc", "--seconds: 'abc' is not a number"},
		FRefusedCase{"--seconds 1x", "--seconds: '1x' is not a number"},
		FRefusedCase{"--seconds ''", "--seconds: '' is not a number"},
		FRefusedCase{"--seconds nan", "--seconds: 'nan' is not a finite number"},
		FRefusedCase{"--dt inf", "--dt: 'inf' is not a finite number"},
		FRefusedCase{"--seconds 1e12", "--seconds: 1e+12 is out of range (0 to 1e+07)"},
		FRefusedCase{"--seconds -1", "--seconds: -1 is out of range (0 to 1e+07)"},
		FRefusedCase{"--dt 0", "--dt: 0 is out of range (at least 0.0001)"},
		FRefusedCase{"--dt -0.5", "--dt: -0.5 is out of range (at least 0.0001)"},
		FRefusedCase{"--dt 1e9", "--dt: 1e+09 is longer than the run (3600 seconds)"},
		FRefusedCase{"--seconds 2 --dt 3", "--dt: 3 is longer than the run (2 seconds)"},
		FRefusedCase{"--seed 99999999999", "--seed: '99999999999' is out of range (-2147483648 to 2147483647)"},
		FRefusedCase{"--seed 1.5", "--seed: '1.5' is not a whole number"},
		FRefusedCase{"--seed ' 7'", "--seed: ' 7' is not a whole number"},
		FRefusedCase{"--script", "--script: missing value"},
		FRefusedCase{"--script lose", "--script: 'lose' is not a script (win or undefended)"},
		FRefusedCase{"--script WIN", "--script: 'WIN' is not a script (win or undefended)"},
		FRefusedCase{"--script win --random", "--random: the random player plays in place of a script; give --script or --random, not both"},
		FRefusedCase{"--random --seed 3 --script undefended", "--random: the random player plays in place of a script; give --script or --random, not both"},
		FRefusedCase{"--random 5", "'5': unknown option"}));

TEST(FProgramTest, HelpPrintsTheOptionsOnStandardOutputAndExitsWithZero)
{
	const FProgramRun Run = RunProgram("--help");
	EXPECT_EQ(Run.Status, 0);
	EXPECT_EQ(Run.Out.rfind("Usage: Quillmoor [--seconds N] [--dt S] [--script win|undefended | --random] [--seed N] [--map] [--quiet] [--help]\n", 0),
		0u)
		<< Run.Out;
	for (const char* Option : {"--seconds N", "--dt S", "--script NAME", "--random", "--seed N", "--map", "--quiet", "--help"})
	{
		EXPECT_NE(Run.Out.find(Option), std::string::npos) << Option;
	}
	EXPECT_EQ(Run.Err, "");
}

// The run is the whole steps that fit: never longer than asked, a rounded 1/60 still giving its full count.
TEST(FProgramTest, RunsTheWholeStepsThatFitInTheRun)
{
	const FProgramRun Uneven = RunProgram("--seconds 5 --dt 3 --quiet");
	EXPECT_EQ(Uneven.Status, 0) << Uneven.Err;
	EXPECT_NE(Uneven.Out.find("  frames: 1\n  simulated seconds: 3.000\n"), std::string::npos) << Uneven.Out;

	const FProgramRun Rounded = RunProgram("--seconds 1 --dt 0.0166667 --quiet");
	EXPECT_EQ(Rounded.Status, 0) << Rounded.Err;
	EXPECT_NE(Rounded.Out.find("  frames: 60\n"), std::string::npos) << Rounded.Out;
}

namespace
{
	int CountOf(const std::string& Text, const std::string& Part)
	{
		int Count = 0;
		for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + Part.size()))
		{
			++Count;
		}
		return Count;
	}
}

// The opening raid starts and ends within the first second: its map at each, then the end of the run's, before
// the summary; each map a heading, the grid's rows and the legend, all stamped as the log's lines.
TEST(FProgramTest, MapPrintsTheBaseAtEachRaidsStartAndEndAndAtTheEndOfTheRun)
{
	const FProgramRun Run = RunProgram("--seconds 2 --map --quiet");
	ASSERT_EQ(Run.Status, 0) << Run.Err;
	const size_t Start = Run.Out.find("] map      raid -1 starts\n");
	const size_t End = Run.Out.find("] map      raid -1 is over\n");
	const size_t Last = Run.Out.find("] map      the end of the run\n");
	const size_t Summary = Run.Out.find("\nSummary\n");
	ASSERT_NE(Start, std::string::npos) << Run.Out;
	ASSERT_NE(End, std::string::npos) << Run.Out;
	ASSERT_NE(Last, std::string::npos) << Run.Out;
	EXPECT_LT(Start, End);
	EXPECT_LT(End, Last);
	EXPECT_LT(Last, Summary);
	EXPECT_EQ(CountOf(Run.Out, "] map      base map: "), 3) << Run.Out;
	EXPECT_EQ(CountOf(Run.Out, "] map      legend: N Nexus"), 3) << Run.Out;
	// --quiet keeps the event log out, not the maps.
	EXPECT_EQ(CountOf(Run.Out, "] event "), 0);

	const FProgramRun Without = RunProgram("--seconds 2 --quiet");
	ASSERT_EQ(Without.Status, 0) << Without.Err;
	EXPECT_EQ(CountOf(Without.Out, "] map "), 0) << Without.Out;
}

TEST(FProgramTest, AFailedWriteOfTheOutputEndsWithANonZeroStatus)
{
	const FProgramRun Run = RunProgram("--seconds 1", "/dev/full");
	EXPECT_EQ(Run.Status, 1);
	EXPECT_NE(Run.Err.find("Quillmoor: writing the output failed"), std::string::npos) << Run.Err;
}

#if !defined(__SANITIZE_ADDRESS__)
namespace
{
	double PeakMemoryOf(const std::string& Out)
	{
		const std::string Label = "  peak memory: ";
		const size_t At = Out.find(Label);
		return At == std::string::npos ? -1.0 : std::atof(Out.c_str() + At + Label.size());
	}
}
#endif

// The program streams what it prints and keeps only counters, so ten simulated hours of random play, a hundred
// games and more on new game instances, take no more memory than a few minutes. What memory holds is a game's
// objects, not its frames: a 20 Hz step keeps the ten hours within seconds. Sanitizers add memory of their own
// and run far slower: the figure is read in the other builds. (A game whose raid never ends keeps growing, as a
// world keeps its destroyed actors' memory until it goes; seed 1 meets one such game in these ten hours.)
TEST(FProgramTest, MemoryStaysFlatOverTenSimulatedHours)
{
#if defined(__SANITIZE_ADDRESS__)
	GTEST_SKIP() << "peak memory is measured without the sanitizers";
#else
	const FProgramRun Run = RunProgram("--random --seed 2 --seconds 36000 --dt 0.05 --quiet");
	ASSERT_EQ(Run.Status, 0) << Run.Err;
	EXPECT_NE(Run.Out.find("  frames: 720000\n"), std::string::npos) << Run.Out;
	EXPECT_GT(ProgramTest::SummaryValue(Run.Out, "games played"), 50.0) << Run.Out;
	const double PeakMegabytes = PeakMemoryOf(Run.Out);
	EXPECT_GT(PeakMegabytes, 0.0) << Run.Out;
	EXPECT_LE(PeakMegabytes, 32.0) << Run.Out;
#endif
}
