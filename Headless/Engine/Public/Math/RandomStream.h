// FRandomStream: a generator of its own, apart from FMath::Rand(), as the engine's seeded stream. Each draw first
// steps the seed (seed * 196314165 + 907633515, modulo 2^32); fractions take the seed's top 23 bits as a float's
// mantissa in [1, 2) and subtract 1, so they lie in [0, 1). The same seed gives the same draws everywhere.
#pragma once

#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"

#include <cstring>

struct FRandomStream
{
	FRandomStream() = default;
	explicit FRandomStream(int32 InSeed) { Initialize(InSeed); }

	void Initialize(int32 InSeed)
	{
		InitialSeed = InSeed;
		Seed = uint32(InSeed);
	}

	// Back to the seed it was initialised with.
	void Reset() const { Seed = uint32(InitialSeed); }

	int32 GetInitialSeed() const { return InitialSeed; }
	int32 GetCurrentSeed() const { return int32(Seed); }

	// [0, 1)
	float GetFraction() const
	{
		MutateSeed();
		const uint32 Bits = 0x3F800000U | (Seed >> 9);
		float Result = 0.f;
		std::memcpy(&Result, &Bits, sizeof(Result));
		return Result - 1.f;
	}

	float FRand() const { return GetFraction(); }

	uint32 GetUnsignedInt() const
	{
		MutateSeed();
		return Seed;
	}

	// [0, A) for A > 0, else 0.
	int32 RandHelper(int32 A) const { return A > 0 ? FMath::Min(FMath::TruncToInt(GetFraction() * float(A)), A - 1) : 0; }

	// [Min, Max], both ends included.
	int32 RandRange(int32 Min, int32 Max) const
	{
		const int32 Range = (Max - Min) + 1;
		return Min + RandHelper(Range);
	}

	float FRandRange(float InMin, float InMax) const { return InMin + (InMax - InMin) * FRand(); }

	bool FRandBool() const { return RandRange(0, 1) == 1; }

private:
	void MutateSeed() const { Seed = (Seed * 196314165U) + 907633515U; }

	int32 InitialSeed = 0;
	mutable uint32 Seed = 0;
};
