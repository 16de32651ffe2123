#include "DiskAssets.h"
#include "Headless/ObjectRegistry.h"
#include "Headless/ProjectConfig.h"
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	// Fatal checks end the process; death tests fork and re-run the test body so each sees a clean engine state.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	::testing::InitGoogleTest(&argc, argv);
	// The project's config files, wherever the tests run from (CTest runs them in the build folder).
	Headless::SetProjectDir(TEXT(QUILLMOOR_PROJECT_DIR));
	Headless::Testing::RegisterGameDiskAssets();
	// As at the engine's start, before any test: names keep one spelling whichever test runs first.
	Headless::RegisterCompiledInClasses();
	return RUN_ALL_TESTS();
}
