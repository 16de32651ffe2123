/*
 * Feeds short texts to the tokenizer and checks the tokens, line numbers and includes it returns,
 * plus the error for text it cannot read. Most tests compare token texts in order through Texts,
 * then look at single tokens by index for their line or kind. Line numbers start at 1.
 */
#include "HeaderModel.h"
#include "Tokenizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace HeaderTool;
using ::testing::ElementsAre;

namespace
{
	std::vector<std::string> Texts(const FTokenizedHeader& Header)
	{
		std::vector<std::string> Result;
		for (const FToken& Token : Header.Tokens)
		{
			Result.push_back(Token.Text);
		}
		return Result;
	}
}

// The continued #define takes its second line with it, so the UPROPERTY() there gives no token.
TEST(Tokenizer, DropsCommentsAndDirectivesButKeepsLines)
{
	const FTokenizedHeader Header = Tokenize(
		"#define LONG_MACRO(X) \\\n"
		"\tUPROPERTY() X\n"
		"/* a block\n"
		"   comment */ A // line comment { \n"
		"#if WITH_EDITOR\n"
		"B\n"
		"#endif\n"
		"R\"tag(raw \" ) \n still raw)tag\" C\n");
	EXPECT_THAT(Texts(Header), ElementsAre("A", "B", "R\"tag(raw \" ) \n still raw)tag\"", "C"));
	EXPECT_EQ(Header.Tokens[0].Line, 4);
	// B is kept although it stands inside an #if: the directive goes, the code it guards stays.
	EXPECT_EQ(Header.Tokens[1].Line, 6);
	// A token that spans lines carries the line it starts on. The raw string runs from 8 to 9, and
	// C after it is on 9.
	EXPECT_EQ(Header.Tokens[2].Line, 8);
	EXPECT_EQ(Header.Tokens[3].Line, 9);
}

TEST(Tokenizer, KeepsLiteralsWholeSoTheirBracketsAreNotCode)
{
	// The quote in 0x1'000 separates digits and must not open a character literal, and the + in
	// 1.5e+3f belongs to the number.
	const FTokenizedHeader Header = Tokenize("F(TEXT(\"a \\\" } (\"), '}', L\"w\", u8\"x\", 1.5e+3f, 0x1'000)");
	EXPECT_THAT(Texts(Header), ElementsAre("F", "(", "TEXT", "(", "\"a \\\" } (\"", ")", ",", "'}'", ",", "L\"w\"", ",", "u8\"x\"", ",", "1.5e+3f", ",", "0x1'000", ")"));
	EXPECT_EQ(Header.Tokens[4].Kind, ETokenKind::String);
	EXPECT_EQ(Header.Tokens[7].Kind, ETokenKind::Character);
	EXPECT_FALSE(Header.Tokens[7].Is("}"));
}

TEST(Tokenizer, SplitsAngleBracketsOneByOneAndKeepsScopeAndCompoundOperatorsWhole)
{
	// Splitting >> lets each > close one template list. Keeping :: and == whole means a lone : or
	// = can be trusted to be just that.
	const FTokenizedHeader Header = Tokenize("TArray<TPair<A::B, int>> X : 1; Y == Z;");
	EXPECT_THAT(Texts(Header), ElementsAre("TArray", "<", "TPair", "<", "A", "::", "B", ",", "int", ">", ">", "X", ":", "1", ";", "Y", "==", "Z", ";"));
}

TEST(Tokenizer, RecordsIncludesWithTheirLines)
{
	// Both forms give the bare path without its delimiters, and spaces around the # do not hide
	// the directive.
	const FTokenizedHeader Header = Tokenize("#pragma once\n#include <vector>\n  #  include \"Foo.generated.h\" // why\n");
	ASSERT_EQ(Header.Includes.size(), 2u);
	EXPECT_EQ(Header.Includes[0].Path, "vector");
	EXPECT_EQ(Header.Includes[0].Line, 2);
	EXPECT_EQ(Header.Includes[1].Path, "Foo.generated.h");
	EXPECT_EQ(Header.Includes[1].Line, 3);
}

TEST(Tokenizer, JoinsTokensWithTheHeadersSpacing)
{
	const FTokenizedHeader Header = Tokenize("const   TMap<FName,\n int32>&/*c*/Out = FVector(0, 0,1)");
	// A line break, a run of spaces or a comment between tokens becomes one space. Tokens that
	// touched stay together, as in "0,1".
	EXPECT_EQ(JoinTokens(Header.Tokens), "const TMap<FName, int32>& Out = FVector(0, 0,1)");
}

TEST(Tokenizer, RejectsUnterminatedLiteralsAtTheirLine)
{
	try
	{
		Tokenize("A\nB \"open\nC");
		// Reached only when Tokenize returns without throwing.
		FAIL() << "accepted an unterminated string";
	}
	catch (const FHeaderError& Error)
	{
		EXPECT_EQ(Error.Line, 2);
	}
}
