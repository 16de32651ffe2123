/*
 * Checks how project settings are read from config files and turned into input mappings, above all
 * when the input is bad. The first test writes small files to a scratch folder and reads them back
 * through ReadProjectConfigFile; the second loads text straight into a config and passes it to
 * ReadInputMappings. In both, bad input costs its own settings and a warning, and the run goes on.
 */
#include "CorePrinters.h"
#include "GameFramework/InputSettings.h"
#include "Headless/ProjectConfig.h"
#include "WorldTestFixture.h"
#include <filesystem>
#include <fstream>

using Headless::EEventKind;

namespace
{
	// A folder of its own for the files a test writes.
	std::string ScratchFolder()
	{
		// The running test's name is part of the path, so tests with different names do not share
		// files. A folder left from an earlier run is no error for create_directories.
		const std::string Folder = ::testing::TempDir() + "QuillmoorConfig" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
		std::filesystem::create_directories(Folder);
		return Folder;
	}

	void WriteFile(const std::string& Path, const std::string& Text)
	{
		// The temporary stream closes at the end of this statement, so the text is on disk before
		// the test reads it.
		std::ofstream(Path) << Text;
	}
}

// The engine runs on without its config files, with none of their settings, and says so.
TEST_F(FWorldTest, AMissingEmptyOrUnreadableConfigFileIsReadAsNoSettingsWithAWarning)
{
	const std::string Folder = ScratchFolder();
	WriteFile(Folder + "/Empty.ini", "");
	WriteFile(Folder + "/Comments.ini", "; nothing but a comment\n\n");
	WriteFile(Folder + "/Input.ini", "[/Script/Engine.InputSettings]\n+AxisMappings=(AxisName=\"Turn\",Scale=1.0,Key=MouseX)\n");
	// A folder named like a config file exists but cannot be read as one, which gives the
	// unreadable case without changing file permissions.
	std::filesystem::create_directories(Folder + "/Folder.ini");

	EXPECT_TRUE(Headless::ReadProjectConfigFile(FString((Folder + "/Missing.ini").c_str())).IsEmpty());
	EXPECT_TRUE(Headless::ReadProjectConfigFile(FString((Folder + "/Folder.ini").c_str())).IsEmpty());
	EXPECT_TRUE(Headless::ReadProjectConfigFile(FString((Folder + "/Empty.ini").c_str())).IsEmpty());
	EXPECT_TRUE(Headless::ReadProjectConfigFile(FString((Folder + "/Comments.ini").c_str())).IsEmpty());
	EXPECT_FALSE(Headless::ReadProjectConfigFile(FString((Folder + "/Input.ini").c_str())).IsEmpty());

	EXPECT_EVENT_LOG_OF({EEventKind::Log}, ({
		"LogConfig Warning: Config file " + Folder + "/Missing.ini is missing or unreadable: running without its settings",
		"LogConfig Warning: Config file " + Folder + "/Folder.ini is missing or unreadable: running without its settings",
		"LogConfig Warning: Config file " + Folder + "/Empty.ini holds no settings: running without them",
		"LogConfig Warning: Config file " + Folder + "/Comments.ini holds no settings: running without them",
	}));
	// The checks above are EXPECTs, which let the test run on, so the folder is removed even after
	// one fails.
	std::filesystem::remove_all(Folder);
}

// A scale that is not a finite number would turn every value of its axis into infinity or NaN.
TEST_F(FWorldTest, AnAxisMappingWhoseScaleIsNotFiniteIsRefusedWithAWarning)
{
	Headless::FConfigFile Config;
	// Three of the five axis lines are bad: inf and nan as words, and 1e999, a plain number too
	// large for a double. A refused line falls alone, so W keeps its mapping though S, on the same
	// axis, loses its own.
	Config.LoadFromString(TEXT("[/Script/Engine.InputSettings]\n"
							   "+AxisMappings=(AxisName=\"Move Forward / Backward\",Scale=1.000000,Key=W)\n"
							   "+AxisMappings=(AxisName=\"Move Forward / Backward\",Scale=inf,Key=S)\n"
							   "+AxisMappings=(AxisName=\"Move Right / Left\",Scale=nan,Key=D)\n"
							   "+AxisMappings=(AxisName=\"Move Right / Left\",Scale=1e999,Key=A)\n"
							   "+AxisMappings=(AxisName=\"Move Right / Left\",Scale=-1.000000,Key=Left)\n"
							   "+ActionMappings=(ActionName=\"Attack\",Key=LeftMouseButton)\n"));
	TArray<FInputActionKeyMapping> Actions;
	TArray<FInputAxisKeyMapping> Axes;
	Headless::ReadInputMappings(Config, Actions, Axes);

	// Asserted, because the lines below index the array. The mappings kept stay in file order: W,
	// then Left.
	ASSERT_EQ(Axes.Num(), 2);
	EXPECT_EQ(Axes[0].Key, EKeys::W);
	EXPECT_EQ(Axes[0].Scale, 1.f);
	EXPECT_EQ(Axes[1].Key, EKeys::Left);
	EXPECT_EQ(Axes[1].Scale, -1.f);
	ASSERT_EQ(Actions.Num(), 1);
	EXPECT_EQ(Actions[0].ActionName, FName(TEXT("Attack")));
	EXPECT_EVENT_LOG_OF({EEventKind::Log}, ({
		"LogInputSettings Warning: Axis mapping Move Forward / Backward of key S has a scale of 'inf', which is not a finite number: mapping ignored",
		"LogInputSettings Warning: Axis mapping Move Right / Left of key D has a scale of 'nan', which is not a finite number: mapping ignored",
		"LogInputSettings Warning: Axis mapping Move Right / Left of key A has a scale of '1e999', which is not a finite number: mapping ignored",
	}));
}
