// FRandomStream: a seeded generator of its own, whose draws never disturb FMath::Rand()'s sequence.
#include "CoreMinimal.h"
#include "Math/RandomStream.h"

#include <gtest/gtest.h>

// The first draw from seed 1 is already one step on: 1 * 196314165 + 907633515 = 1103947680. Draws
// advance even a const stream, and Reset takes it back to the initial seed.
TEST(RandomStream, StepsTheSeedBeforeEachDrawAndGivesFractionsFromItsTopBits)
{
	const FRandomStream Stream(1);
	EXPECT_EQ(Stream.GetUnsignedInt(), 1103947680u);
	EXPECT_FLOAT_EQ(Stream.GetFraction(), 0.31963861f);
	EXPECT_FLOAT_EQ(Stream.FRand(), 0.06753051f);

	Stream.Reset();
	EXPECT_EQ(Stream.GetUnsignedInt(), 1103947680u);
	EXPECT_EQ(Stream.GetInitialSeed(), 1);
}

TEST(RandomStream, LeavesTheGameGeneratorsSequenceAlone)
{
	FMath::RandInit(7);
	const int32 First = FMath::Rand();
	// Rewinds the game's generator, so the ten stream draws below would shift its next value if
	// they shared its state.
	FMath::RandInit(7);
	FRandomStream Stream(7);
	for (int32 Draw = 0; Draw < 10; ++Draw)
	{
		Stream.RandRange(0, 9);
	}
	EXPECT_EQ(FMath::Rand(), First);
}

TEST(RandomStream, RangesHoldBothEndsAndNothingOutside)
{
	FRandomStream Stream(42);
	bool bSawMin = false;
	bool bSawMax = false;
	for (int32 Draw = 0; Draw < 2000; ++Draw)
	{
		const int32 Value = Stream.RandRange(-3, 3);
		ASSERT_GE(Value, -3);
		ASSERT_LE(Value, 3);
		bSawMin |= Value == -3;
		bSawMax |= Value == 3;
		const float Fraction = Stream.GetFraction();
		ASSERT_GE(Fraction, 0.f);
		ASSERT_LT(Fraction, 1.f);
	}
	EXPECT_TRUE(bSawMin);
	EXPECT_TRUE(bSawMax);
	// An empty range gives 0 instead of dividing by or indexing with nothing.
	EXPECT_EQ(Stream.RandHelper(0), 0);
}
