// Headless-only: scripted random draws. Values pushed here are what FMath::Rand() returns next, in order, before
// it goes back to its generator (which they do not advance); FRand, RandRange, RandBool and VRand see them through
// Rand(). Like the Windows C runtime's rand state, the generator and the queue are per thread. Not engine API.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include <initializer_list>

namespace Headless
{
	class FRandomScript
	{
	public:
		static void Push(const TArray<int32>& Values);
		static void Push(std::initializer_list<int32> Values);
		// Drops the queued draws; the generator keeps its state.
		static void Clear();
		// Drops the queued draws and reseeds the generator (1 is the C runtime's initial seed).
		static void Reset(int32 Seed = 1);
		static int32 NumQueued();
	};
}
