#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	// Fatal checks end the process; death tests fork and re-run the test body so each sees a clean engine state.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	::testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}
