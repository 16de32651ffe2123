// Strings, names, text, logging and checks: the case rules of FString and FName, printf formatting, number
// sanitising, and where log lines and failed checks end up.
#include "CoreMinimal.h"
#include "CorePrinters.h"
#include "Headless/EventLog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// LOCTEXT takes its namespace from this macro, so it must be defined before the first LOCTEXT
// below; NSLOCTEXT names its own.
#define LOCTEXT_NAMESPACE "CoreStringTest"

// Log is the run-time default and All the compile-time limit, so Verbose lines are compiled in and
// filtered while running. The verbosity test below depends on that.
DEFINE_LOG_CATEGORY_STATIC(LogCoreStringTest, Log, All);

namespace
{
	void SetDeathTestStyle()
	{
		// In this style the child process runs the test binary again from the start instead of
		// only forking. GoogleTest restores its flags after each test, so every death test has to
		// call this for itself, before its first death assertion.
		GTEST_FLAG_SET(death_test_style, "threadsafe");
	}

	std::vector<std::string> LogLines()
	{
		// Filters by kind, so events of other kinds in the shared log cannot upset the exact
		// comparisons made by the callers.
		return Headless::FEventLog::Get().Lines({Headless::EEventKind::Log});
	}

	// Attempt starts at 0, so the condition Attempt < 0 fails on each pass and the result equals
	// Attempts. All those failures come from one ensureMsgf, which makes repeated calls of this
	// function count as the same call site.
	int32 CountEnsureFailures(int32 Attempts)
	{
		int32 Failures = 0;
		for (int32 Attempt = 0; Attempt < Attempts; ++Attempt)
		{
			if (!ensureMsgf(Attempt < 0, TEXT("attempt %d"), Attempt))
			{
				++Failures;
			}
		}
		return Failures;
	}

	// Exits 0 when every failure returned false and only the first reached the event log.
	[[noreturn]] void FailEnsuresAndExit()
	{
		// The comparison below expects the whole list of log lines, so anything logged earlier in
		// this process has to go first.
		Headless::FEventLog::Get().Clear();
		// Five failures from one call site, spread over two calls: the second call shows that a
		// later call still gets false back although the site has already reported.
		const bool bAllFailed = CountEnsureFailures(3) == 3 && CountEnsureFailures(2) == 2;
		// The one expected line carries attempt 0, the first failure of the first call. A second
		// report would add a line and make the vectors differ.
		const bool bReportedOnce = LogLines() == std::vector<std::string>{"LogOutputDevice Error: Ensure condition failed: Attempt < 0: attempt 0"};
		// The parent process sees only the exit code and the error output of the child, so both
		// results are folded into the code that EXPECT_EXIT looks for.
		std::exit(bAllFailed && bReportedOnce ? 0 : 1);
	}
}

// ---- FString -------------------------------------------------------------------------------------------------------

TEST(CoreString, EqualityOperatorsIgnoreCaseButEqualsDoesNot)
{
	const FString Name(TEXT("Goblin"));

	EXPECT_TRUE(Name == TEXT("GOBLIN"));
	EXPECT_TRUE(TEXT("goblin") == Name);
	EXPECT_FALSE(Name != FString(TEXT("gObLiN")));
	EXPECT_FALSE(Name.Equals(TEXT("goblin")));
	EXPECT_TRUE(Name.Equals(TEXT("goblin"), ESearchCase::IgnoreCase));
	// Compare, like Equals, respects case unless told otherwise, while the operators ignore it.
	EXPECT_NE(Name.Compare(TEXT("goblin")), 0);
	EXPECT_EQ(Name.Compare(TEXT("goblin"), ESearchCase::IgnoreCase), 0);
	// The two are equal when case is ignored, so neither may sort before the other.
	EXPECT_FALSE(FString(TEXT("apple")) < FString(TEXT("APPLE")));
	// By character code 'B' (66) comes before 'a' (97), so a case-sensitive operator would give
	// false here.
	EXPECT_TRUE(FString(TEXT("apple")) < FString(TEXT("Banana"))) << "operator< ignores case";
	// Strings that compare equal must hash alike, or a hashed container would miss a key written
	// in another case.
	EXPECT_EQ(GetTypeHash(FString(TEXT("Goblin"))), GetTypeHash(FString(TEXT("GOBLIN"))));
}

TEST(CoreString, PrintfFollowsPrintf)
{
	const FString Who(TEXT("Knight"));
	// Some rows probe argument width: 4000000000 is above the int32 maximum and must print
	// unsigned, and 1 shifted left by 40 needs all of a 64-bit argument.
	const struct
	{
		FString Actual;
		const TCHAR* Expected;
	} Cases[] = {
		{FString::Printf(TEXT("%d"), -42), TEXT("-42")},
		{FString::Printf(TEXT("%i|%u"), 7, 4000000000u), TEXT("7|4000000000")},
		{FString::Printf(TEXT("%s has %d HP"), *Who, 12), TEXT("Knight has 12 HP")},
		{FString::Printf(TEXT("%.2f"), 3.14159), TEXT("3.14")},
		{FString::Printf(TEXT("%f"), 2.5f), TEXT("2.500000")},
		{FString::Printf(TEXT("%lld"), int64(1) << 40), TEXT("1099511627776")},
		{FString::Printf(TEXT("%x %c %%"), 255, 'Z'), TEXT("ff Z %")},
		{FString::Printf(TEXT("%3.3f"), 1.0), TEXT("1.000")},
		{FString::Printf(TEXT("%s"), *FString()), TEXT("")},
	};
	for (const auto& Case : Cases)
	{
		// Equals is used because operator== ignores case and would accept "FF" where %x should
		// give "ff".
		EXPECT_TRUE(Case.Actual.Equals(Case.Expected)) << *Case.Actual << " vs " << Case.Expected;
	}
}

TEST(CoreString, SanitizeFloatTrimsZerosButKeepsOneDecimal)
{
	// Trailing zeros go until MinFractionalDigits decimals are left, and missing ones are added:
	// 1.5 with 3 gives 1.500, and 2.0 with 0 loses the point too. 0.1f widens to a double slightly
	// above 0.1, and that excess must not show. 1e-7 is too small to leave a visible digit, and
	// negative zero drops its sign.
	const struct
	{
		double Value;
		int32 MinFractionalDigits;
		const TCHAR* Expected;
	} Cases[] = {
		{2.0, 1, TEXT("2.0")},
		{0.5, 1, TEXT("0.5")},
		{-3.25, 1, TEXT("-3.25")},
		{100.0, 1, TEXT("100.0")},
		{0.1f, 1, TEXT("0.1")},
		{1e-7, 1, TEXT("0.0")},
		{-0.0, 1, TEXT("0.0")},
		{1234567.0, 1, TEXT("1234567.0")},
		{2.0, 0, TEXT("2")},
		{1.5, 3, TEXT("1.500")},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_TRUE(FString::SanitizeFloat(Case.Value, Case.MinFractionalDigits).Equals(Case.Expected)) << Case.Value;
	}
}

TEST(CoreString, SearchingIgnoresCaseByDefault)
{
	const FString Text(TEXT("BP_Enemy_Wolf_C"));

	EXPECT_EQ(Text.Find(TEXT("enemy")), 3);
	EXPECT_EQ(Text.Find(TEXT("enemy"), ESearchCase::CaseSensitive), INDEX_NONE);
	// The underscores sit at 2, 8 and 13, so a search from the end meets 13 first.
	EXPECT_EQ(Text.Find(TEXT("_"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 13);
	// Starting at 4 skips the underscore at 2, and the result still counts from the start of the
	// string, not from position 4.
	EXPECT_EQ(Text.Find(TEXT("_"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 4), 8);
	EXPECT_TRUE(Text.Contains(TEXT("WOLF")));
	EXPECT_TRUE(Text.StartsWith(TEXT("bp_")));
	EXPECT_FALSE(Text.StartsWith(TEXT("bp_"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Text.EndsWith(TEXT("_c")));
	EXPECT_FALSE(Text.StartsWith(TEXT(""))) << "an empty prefix never matches, as in the engine";
	EXPECT_FALSE(Text.EndsWith(FString()));
}

TEST(CoreString, SlicingClampsCounts)
{
	const FString Text(TEXT("Quillmoor"));

	EXPECT_EQ(Text.Left(5), TEXT("Quill"));
	EXPECT_EQ(Text.Left(50), TEXT("Quillmoor"));
	EXPECT_EQ(Text.Right(4), TEXT("moor"));
	EXPECT_EQ(Text.LeftChop(4), TEXT("Quill"));
	EXPECT_EQ(Text.RightChop(5), TEXT("moor"));
	// A negative count is treated as 0, so nothing is chopped.
	EXPECT_EQ(Text.RightChop(-3), TEXT("Quillmoor"));
	EXPECT_EQ(Text.Mid(2, 3), TEXT("ill"));
	// The range runs from -2 up to but not including 2. The two positions before the string use up
	// half of the count, which leaves "Qu" rather than four characters.
	EXPECT_EQ(Text.Mid(-2, 4), TEXT("Qu"));
	EXPECT_EQ(Text.Mid(7), TEXT("or"));
	// A start beyond the nine characters gives an empty string instead of a failure.
	EXPECT_TRUE(Text.Mid(20, 2).IsEmpty());
}

TEST(CoreString, SplitParseReplaceAndTrim)
{
	FString Left;
	FString Right;
	// Only one separator is consumed: the first by default, the last with FromEnd. Any others stay
	// inside the half they fall in.
	EXPECT_TRUE(FString(TEXT("Key=Value=More")).Split(TEXT("="), &Left, &Right));
	EXPECT_TRUE(Left.Equals(TEXT("Key")) && Right.Equals(TEXT("Value=More")));
	EXPECT_TRUE(FString(TEXT("Key=Value=More")).Split(TEXT("="), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_TRUE(Left.Equals(TEXT("Key=Value")) && Right.Equals(TEXT("More")));
	EXPECT_FALSE(FString(TEXT("NoSeparator")).Split(TEXT("="), &Left, &Right));

	TArray<FString> Parts;
	// Empty pieces are dropped by default, so "a,,b," gives 2. With the flag false, the gap
	// between the commas and the one after the last comma count as well, which makes 4.
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(",")), 2);
	EXPECT_EQ(Parts, (TArray<FString>{TEXT("a"), TEXT("b")}));
	// Parts still holds the two earlier pieces, so this also shows that parsing replaces the
	// array's contents instead of appending.
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), false), 4);
	EXPECT_EQ(Parts, (TArray<FString>{TEXT("a"), TEXT(""), TEXT("b"), TEXT("")}));

	FString Sentence(TEXT("The Wolf and the wolf"));
	EXPECT_EQ(Sentence.ReplaceInline(TEXT("WOLF"), TEXT("Bear")), 2);
	EXPECT_TRUE(Sentence.Equals(TEXT("The Bear and the Bear")));
	// Case now matters, so the leading "The" stays and only the lower-case "the" is replaced.
	EXPECT_TRUE(Sentence.Replace(TEXT("the"), TEXT("a"), ESearchCase::CaseSensitive).Equals(TEXT("The Bear and a Bear")));

	EXPECT_TRUE(FString(TEXT(" \t padded \n")).TrimStartAndEnd().Equals(TEXT("padded")));
	EXPECT_TRUE(FString::Join(TArray<FString>{TEXT("a"), TEXT("b"), TEXT("c")}, TEXT(", ")).Equals(TEXT("a, b, c")));
	EXPECT_TRUE((FString(TEXT("Wave ")) + FString::FromInt(3) + TEXT("!") + TCHAR('?')).Equals(TEXT("Wave 3!?")));
}

TEST(CoreString, NumericChecksAndConversions)
{
	// A sign and a single point are accepted, but an exponent, a second point or an empty string
	// is not.
	EXPECT_TRUE(FString(TEXT("-12.5")).IsNumeric());
	EXPECT_TRUE(FString(TEXT("+3")).IsNumeric());
	EXPECT_FALSE(FString(TEXT("1.2.3")).IsNumeric());
	EXPECT_FALSE(FString(TEXT("1e5")).IsNumeric());
	EXPECT_FALSE(FString().IsNumeric());
	// Conversion stops at the first character that is not a digit, whereas IsNumeric judges the
	// whole string.
	EXPECT_EQ(FCString::Atoi(TEXT("42abc")), 42);
	EXPECT_FLOAT_EQ(FCString::Atof(TEXT("2.5")), 2.5f);
	EXPECT_TRUE(LexToString(true).Equals(TEXT("true")));
	EXPECT_TRUE(LexToString(int32(-7)).Equals(TEXT("-7")));
}

TEST(CoreString, IndexingOutOfRangeIsFatal)
{
	SetDeathTestStyle();
	FString Text(TEXT("abc"));

	EXPECT_EQ(Text[2], 'c');
	// Index 3 equals the length, so it is the first invalid index; the terminator cannot be
	// reached through the operator. The pattern is matched against the child's error output.
	EXPECT_DEATH(Text[3] = 'x', "String index out of bounds: Index 3 from a string with a length of 3");
}

// ---- FName ---------------------------------------------------------------------------------------------------------

TEST(CoreName, IdentityIgnoresCaseAndKeepsTheFirstSpelling)
{
	// Names share one table for the whole process and the first spelling is the one kept. The test
	// needs a name that no other code has made, or ToString could return a different spelling.
	const FName First(TEXT("CoreNameTest_FireBolt"));
	const FName Second(TEXT("corenametest_FIREBOLT"));

	EXPECT_EQ(First, Second);
	EXPECT_EQ(GetTypeHash(First), GetTypeHash(Second));
	EXPECT_TRUE(Second.ToString().Equals(TEXT("CoreNameTest_FireBolt")));
	EXPECT_TRUE(Second == TEXT("CORENAMETEST_firebolt"));
	EXPECT_FALSE(Second == TEXT("CoreNameTest_IceBolt"));
	EXPECT_NE(First, FName(TEXT("CoreNameTest_FireBolt_1"))) << "no number-suffix splitting";
}

TEST(CoreName, NoneHasManySpellings)
{
	// A default, empty or null name and "none" in any case are all the same value, which prints as
	// "None".
	EXPECT_TRUE(FName().IsNone());
	EXPECT_EQ(FName(NAME_None), FName());
	EXPECT_EQ(FName(TEXT("")), NAME_None);
	EXPECT_EQ(FName(TEXT("none")), NAME_None);
	EXPECT_EQ(FName(nullptr), NAME_None);
	EXPECT_TRUE(FName().ToString().Equals(TEXT("None")));
	EXPECT_TRUE(FName() == TEXT(""));
}

TEST(CoreName, FindDoesNotAddAndOrderIsLexical)
{
	EXPECT_TRUE(FName(TEXT("CoreNameTest_NeverAdded"), FNAME_Find).IsNone());
	// The same lookup again on purpose: had the first one added the name, this one would find it
	// and no longer be None.
	EXPECT_TRUE(FName(TEXT("CoreNameTest_NeverAdded"), FNAME_Find).IsNone());
	const FName Added(TEXT("CoreNameTest_Added"));
	EXPECT_EQ(FName(TEXT("COREnameTEST_ADDED"), FNAME_Find), Added);

	// Made in reverse alphabetical order, so table order and lexical order disagree.
	TArray<FName> Names{FName(TEXT("CoreNameTest_Zed")), FName(TEXT("CoreNameTest_mid")), FName(TEXT("CoreNameTest_Alpha"))};
	// The order ignores case as well. By character code 'Z' (90) precedes 'm' (109), which would
	// put Zed before mid.
	Names.Sort();
	EXPECT_EQ(Names, (TArray<FName>{TEXT("CoreNameTest_Alpha"), TEXT("CoreNameTest_mid"), TEXT("CoreNameTest_Zed")}));
}

// Enough names to make the table grow several times: every one is found again under another spelling, names that
// differ only in length or in one character stay apart, and the lengths-given constructor reads no further.
TEST(CoreName, ManyNamesKeepTheirIdentityAsTheTableGrows)
{
	TArray<FName> Made;
	for (int32 Index = 0; Index < 5000; ++Index)
	{
		Made.Add(FName(*FString::Printf(TEXT("CoreNameTest_Grow_%d"), Index)));
	}
	for (int32 Index = 0; Index < 5000; ++Index)
	{
		// FNAME_Find keeps this lookup from adding anything, so a name lost while the table grew
		// comes back as None and fails the next line instead of being quietly made again.
		const FName Again(*FString::Printf(TEXT("corenametest_GROW_%d"), Index), FNAME_Find);
		// ASSERT stops at the first bad index, where EXPECT could print thousands of failures for
		// a single fault.
		ASSERT_EQ(Again, Made[Index]) << Index;
		ASSERT_TRUE(Again.ToString().Equals(FString::Printf(TEXT("CoreNameTest_Grow_%d"), Index), ESearchCase::CaseSensitive)) << Index;
	}
	EXPECT_NE(FName(TEXT("CoreNameTest_Grow_1")), FName(TEXT("CoreNameTest_Grow_10")));
	EXPECT_NE(FName(TEXT("CoreNameTest_Grow_1")), FName(TEXT("CoreNameTest_Grow_2")));
	// The first 19 characters are "CoreNameTest_Grow_1", so the result must be Made[1] although
	// the text goes on with "23".
	EXPECT_EQ(FName(19, TEXT("CoreNameTest_Grow_123")), Made[1]);
}

// Only the letters A to Z fold: the characters beside them, and bytes above ASCII whose low seven bits spell a
// letter, name entries of their own, at every place in a word and in names longer than any short buffer.
TEST(CoreName, OnlyAsciiLettersFoldAtEveryPlaceAndLength)
{
	const FString Long = FString::ChrN(300, TEXT('q'));
	// '@' (0x40) and '`' (0x60), like '[' (0x5B) and '{' (0x7B), differ only in bit 0x20, just as
	// the two cases of a letter do, so folding by that bit alone would merge them. 0xC1 without
	// its top bit is 0x41, the letter A.
	const struct
	{
		FString Made;
		FString Other;
		bool bSame;
	} Cases[] = {
		{TEXT("CoreNameTest_Fold_@"), TEXT("CoreNameTest_Fold_`"), false},
		{TEXT("CoreNameTest_Fold_["), TEXT("CoreNameTest_Fold_{"), false},
		{TEXT("CoreNameTest_Fold_Z"), TEXT("CoreNameTest_Fold_z"), true},
		{TEXT("CoreNameTest_Fold_\xC1"), TEXT("CoreNameTest_Fold_\xE1"), false},
		{TEXT("CoreNameTest_Fold_\xC1"), TEXT("CoreNameTest_Fold_A"), false},
		{TEXT("ABCDEFGH"), TEXT("abcdefgh"), true},
		{TEXT("CoreNameTest_Fold_") + Long + TEXT("X"), TEXT("coreNAMEtest_fold_") + Long.ToUpper() + TEXT("x"), true},
		{TEXT("CoreNameTest_Fold_") + Long + TEXT("X"), TEXT("CoreNameTest_Fold_") + Long + TEXT("Y"), false},
	};
	for (const auto& Case : Cases)
	{
		// Made has to enter the table before Other, since the spelling check below expects the
		// first one to win.
		const FName Made(*Case.Made);
		EXPECT_EQ(FName(*Case.Other) == Made, Case.bSame) << *Case.Made << " / " << *Case.Other;
		// A folded pair prints as Made was spelled. A pair that stays apart prints Other
		// unchanged, which shows it has an entry of its own.
		EXPECT_TRUE(FName(*Case.Other).ToString().Equals(Case.bSame ? Case.Made : Case.Other, ESearchCase::CaseSensitive)) << *Case.Other;
	}
}

// ---- FText ---------------------------------------------------------------------------------------------------------

TEST(CoreText, FormatFillsOrderedArgumentsLikeTheEngine)
{
	// Numbers are grouped by thousands and rounded to at most three decimals, so 1.23456 gives
	// 1.235. A placeholder without an argument stays as written, and a backtick makes the brace
	// after it literal. FormatNamed takes its arguments as alternating names and values.
	const struct
	{
		FText Actual;
		const TCHAR* Expected;
	} Cases[] = {
		{FText::Format(LOCTEXT("Wave", "Wave {0} of {1}"), 3, 10), TEXT("Wave 3 of 10")},
		{FText::Format(LOCTEXT("Gold", "{0} gold"), 1234567), TEXT("1,234,567 gold")},
		{FText::Format(NSLOCTEXT("Hud", "Speed", "{0} m/s"), 2.5f), TEXT("2.5 m/s")},
		{FText::Format(INVTEXT("{0}"), 1.23456), TEXT("1.235")},
		{FText::Format(INVTEXT("{1}{0}{1}"), FText::FromString(TEXT("a")), FString(TEXT("-"))), TEXT("-a-")},
		{FText::Format(INVTEXT("{0} {2}"), 1), TEXT("1 {2}")},
		{FText::Format(INVTEXT("`{0} {0}"), 5), TEXT("{0} 5")},
		{FText::FormatNamed(INVTEXT("{Name} x{Count}"), TEXT("Name"), FText::FromString(TEXT("Potion")), TEXT("Count"), 3), TEXT("Potion x3")},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_TRUE(Case.Actual.ToString().Equals(Case.Expected)) << *Case.Actual.ToString() << " vs " << Case.Expected;
	}
}

TEST(CoreText, NumbersAndComparisons)
{
	EXPECT_TRUE(FText::AsNumber(-1234).ToString().Equals(TEXT("-1,234")));
	EXPECT_TRUE(FText::AsNumber(0.5).ToString().Equals(TEXT("0.5")));
	FNumberFormattingOptions OneDecimal;
	// Equal minimum and maximum pin the output to exactly one decimal: 1234 is padded to 1234.0
	// and 2.25 is rounded.
	OneDecimal.SetMinimumFractionalDigits(1).SetMaximumFractionalDigits(1).SetUseGrouping(false);
	EXPECT_TRUE(FText::AsNumber(1234.0f, &OneDecimal).ToString().Equals(TEXT("1234.0")));
	// 2.25 is exact in binary, so this is a true tie and shows the rounding rule rather than a
	// representation error.
	EXPECT_TRUE(FText::AsNumber(2.25, &OneDecimal).ToString().Equals(TEXT("2.2"))) << "halves round to even";

	const FText Text = FText::FromString(TEXT("Hello"));
	EXPECT_TRUE(Text.EqualTo(FText::FromName(TEXT("Hello"))));
	EXPECT_FALSE(Text.EqualTo(FText::FromString(TEXT("hello"))));
	EXPECT_TRUE(Text.EqualToCaseIgnored(FText::FromString(TEXT("hello"))));
	EXPECT_TRUE(FText::GetEmpty().IsEmpty());
	EXPECT_TRUE(FText().IsEmpty());
}

// ---- Logging, checks and ensures -----------------------------------------------------------------------------------

TEST(CoreLog, WarningsAndErrorsReachTheEventLog)
{
	// The event log is shared by the whole process, and the comparison below is with its complete
	// list of log lines.
	Headless::FEventLog::Get().Clear();

	// This line passes the category's verbosity, as the UE_LOG_ACTIVE check at the end confirms,
	// yet it is absent from the expected lines: the event log takes warnings and errors, not plain
	// Log output.
	UE_LOG(LogCoreStringTest, Log, TEXT("spawned %d"), 3);
	UE_LOG(LogCoreStringTest, Verbose, TEXT("below the category's verbosity"));
	UE_LOG(LogTemp, Warning, TEXT("missing row %s"), TEXT("Wolf"));
	UE_CLOG(false, LogTemp, Error, TEXT("not logged"));
	UE_CLOG(true, LogCoreStringTest, Error, TEXT("bad value %.1f"), 2.5);

	EXPECT_EQ(LogLines(), (std::vector<std::string>{"LogTemp Warning: missing row Wolf", "LogCoreStringTest Error: bad value 2.5"}));
	EXPECT_FALSE(UE_LOG_ACTIVE(LogCoreStringTest, Verbose));
	EXPECT_TRUE(UE_LOG_ACTIVE(LogCoreStringTest, Log));
}

TEST(CoreLog, CategoryVerbosityCanBeRaisedAtRunTime)
{
	Headless::FEventLog::Get().Clear();
	DEFINE_LOG_CATEGORY_STATIC(LogQuiet, Error, All);
	// The category is static and keeps the verbosity set further down. Without the reset, a
	// repeated run in the same process would start at Warning and log the line meant to be
	// suppressed.
	LogQuiet.ResetToDefault();

	UE_LOG(LogQuiet, Warning, TEXT("suppressed"));
	// The compile-time limit of All is what makes this possible: the Warning lines are in the
	// binary, and only the run-time level holds them back.
	LogQuiet.SetVerbosity(ELogVerbosity::Warning);
	UE_LOG(LogQuiet, Warning, TEXT("shown"));

	EXPECT_EQ(LogLines(), (std::vector<std::string>{"LogQuiet Warning: shown"}));
}

TEST(CoreLog, FatalLogsDie)
{
	SetDeathTestStyle();
	// The error output puts a colon after the category, unlike the event log lines, which read
	// "LogTemp Warning: ...".
	EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("no game mode %d"), 7), "LogTemp: Fatal: no game mode 7");
}

TEST(CoreCheck, FailedChecksDieWithTheEngineMessage)
{
	SetDeathTestStyle();
	const int32 Health = 0;

	// The patterns quote the source text of the condition, so renaming Health means changing them
	// too. The line number is matched as digits only, which lets the test move within the file.
	EXPECT_DEATH(check(Health > 0), "Fatal error: Assertion failed: Health > 0 \\[File:.*CoreStringTest.cpp\\] \\[Line: [0-9]+\\]");
	// checkf puts its formatted message on a line of its own after the assertion, hence the
	// newline in the pattern.
	EXPECT_DEATH(checkf(Health > 0, TEXT("Health was %d"), Health), "Assertion failed: Health > 0 .*\nHealth was 0");
	EXPECT_DEATH(checkNoEntry(), "Enclosing block should never be called");
	EXPECT_DEATH(verify(Health == 1), "Assertion failed: Health == 1");
}

TEST(CoreCheck, EnsureReturnsTheConditionAndReportsOncePerCallSite)
{
	SetDeathTestStyle();
	// A condition that holds is passed through as true, so ensure can stand directly inside an if.
	EXPECT_TRUE(ensure(1 + 1 == 2));
	// In a child process, so that this call site has not reported yet.
	EXPECT_EXIT(FailEnsuresAndExit(), testing::ExitedWithCode(0), "Ensure condition failed: Attempt < 0 \\[File:.*\\]");
}

#undef LOCTEXT_NAMESPACE
