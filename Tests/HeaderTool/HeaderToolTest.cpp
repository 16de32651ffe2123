/*
 * Runs the header tool in-process on real files and checks its exit code, its error text and what
 * it leaves on disk. The fixture gives each test its own scratch folder holding one input path and
 * one output folder, and creates neither of them. A test therefore writes the header first, calls
 * the tool through Run, then reads the outputs back. Errors go to a stream the test owns, which
 * gathers text across calls.
 */
#include "HeaderTool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

using namespace HeaderTool;
namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace
{
	const char* const GoodHeader = "#pragma once\n#include \"Thing.generated.h\"\nUSTRUCT()\nstruct FThing\n{\n\tGENERATED_BODY()\n};\n";

	// A scratch folder per test, emptied on entry so reruns start clean.
	class HeaderToolRun : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			const ::testing::TestInfo* Info = ::testing::UnitTest::GetInstance()->current_test_info();
			// The test's own name is part of the path, so tests of this fixture running at once in
			// separate processes do not share a folder.
			Root = fs::temp_directory_path() / ("QuillmoorHeaderToolTest_" + std::string(Info->name()));
			fs::remove_all(Root);
			fs::create_directories(Root);
			Header = Root / "Thing.h";
			Output = Root / "Generated";
		}

		void TearDown() override
		{
			fs::remove_all(Root);
		}

		void WriteHeader(const std::string& Text) const
		{
			// Binary mode keeps the line ends as given. The temporary stream closes at the end of
			// the statement, so the text is on disk before the tool opens it.
			std::ofstream(Header, std::ios::binary) << Text;
		}

		int Run(std::ostringstream& Errors) const
		{
			return RunHeaderTool(Header.string(), Output.string(), "FID_Thing_h", Errors);
		}

		fs::path Root;
		fs::path Header;
		fs::path Output;
	};

	std::string ReadText(const fs::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		std::ostringstream Text;
		Text << Stream.rdbuf();
		return Text.str();
	}
}

TEST_F(HeaderToolRun, WritesBothFilesAndRewritesOnlyWhatChanged)
{
	WriteHeader(GoodHeader);
	std::ostringstream Errors;
	ASSERT_EQ(Run(Errors), ExitSuccess) << Errors.str();
	const fs::path GeneratedHeader = Output / "Thing.generated.h";
	const fs::path GeneratedSource = Output / "Thing.gen.cpp";
	EXPECT_THAT(ReadText(GeneratedHeader), HasSubstr("#define FID_Thing_h_6_GENERATED_BODY"));
	// The source includes the header by its absolute, normalized path with forward slashes, so the
	// expected text is built the same way on each platform.
	EXPECT_THAT(ReadText(GeneratedSource), HasSubstr("#include \"" + fs::absolute(Header).lexically_normal().generic_string() + "\""));

	// Back-date the outputs: a rewrite, even of the same bytes, would move the time stamp forward again.
	const fs::file_time_type Past = fs::last_write_time(GeneratedHeader) - std::chrono::hours(1);
	fs::last_write_time(GeneratedHeader, Past);
	fs::last_write_time(GeneratedSource, Past);
	ASSERT_EQ(Run(Errors), ExitSuccess);
	EXPECT_EQ(fs::last_write_time(GeneratedHeader), Past);
	EXPECT_EQ(fs::last_write_time(GeneratedSource), Past);

	// A comment moves GENERATED_BODY down a line: the header changes, the source does not.
	WriteHeader(std::string("// moved\n") + GoodHeader);
	ASSERT_EQ(Run(Errors), ExitSuccess);
	EXPECT_NE(fs::last_write_time(GeneratedHeader), Past);
	EXPECT_THAT(ReadText(GeneratedHeader), HasSubstr("#define FID_Thing_h_7_GENERATED_BODY"));
	EXPECT_EQ(fs::last_write_time(GeneratedSource), Past);
}

TEST_F(HeaderToolRun, ReportsABadHeaderWithFileAndLineAndWritesNothing)
{
	WriteHeader("#pragma once\n#include \"Thing.generated.h\"\nUSTRUCT()\nstruct FThing\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 Broken(\n};\n");
	std::ostringstream Errors;
	EXPECT_EQ(Run(Errors), ExitHeaderError);
	EXPECT_EQ(Errors.str(), Header.string() + ":8: error: expected ';' at the end of the UPROPERTY declaration\n");
	EXPECT_FALSE(fs::exists(Output / "Thing.generated.h"));
	EXPECT_FALSE(fs::exists(Output / "Thing.gen.cpp"));
}

TEST_F(HeaderToolRun, RefusesAMissingHeaderOrAFileIdThatIsNoIdentifier)
{
	std::ostringstream Errors;
	// Nothing has written the header yet, as SetUp only makes the folder around it.
	EXPECT_EQ(Run(Errors), ExitUsageError);
	EXPECT_THAT(Errors.str(), HasSubstr("cannot read"));
	WriteHeader(GoodHeader);
	// The header is readable now, so only the '-' and '.' in the id can cause the refusal.
	EXPECT_EQ(RunHeaderTool(Header.string(), Output.string(), "FID-Thing.h", Errors), ExitUsageError);
	EXPECT_FALSE(fs::exists(Output));
}
