#include "Headless/ProjectConfig.h"
#include <gtest/gtest.h>

// Unlike the other test programs, nothing is put on disk before the tests.
int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	Headless::SetProjectDir(TEXT(QUILLMOOR_PROJECT_DIR));
	return RUN_ALL_TESTS();
}
