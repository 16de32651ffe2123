// Headless-only: asks the processor to bring memory into the cache ahead of its use, for passes that visit many
// objects scattered over the heap in a known order.
#pragma once

#include "CoreTypes.h"

namespace Headless
{
	inline constexpr int32 CacheLineBytes = 64;

	// One line. The empty volatile statement marks the prefetch as an effect: without it a function that only
	// prefetches looks free of effects to the optimiser, and a call to it that is not inlined is dropped.
	inline void PrefetchLine(UPTRINT Address)
	{
		__builtin_prefetch(reinterpret_cast<const void*>(Address));
		__asm__ volatile("" : : "r"(Address));
	}

	// Every cache line of [Begin, Begin + NumBytes). A hint only: nothing is read, and a null or stale address is
	// harmless.
	inline void PrefetchLines(const void* Begin, int32 NumBytes)
	{
		const UPTRINT Address = reinterpret_cast<UPTRINT>(Begin);
		if (Address == 0)
		{
			return;
		}
		for (int32 Offset = 0; Offset < NumBytes; Offset += CacheLineBytes)
		{
			PrefetchLine(Address + UPTRINT(Offset));
		}
	}

	// Every cache line that holds a byte of [Begin, End), whatever Begin's place in its line: objects are 16-byte
	// aligned, so a span may touch one line more than its size suggests.
	inline void PrefetchSpan(const void* Begin, const void* End)
	{
		const UPTRINT Address = reinterpret_cast<UPTRINT>(Begin);
		if (Address == 0)
		{
			return;
		}
		const UPTRINT Last = reinterpret_cast<UPTRINT>(End) - 1;
		for (UPTRINT Line = Address & ~UPTRINT(CacheLineBytes - 1); Line <= Last; Line += UPTRINT(CacheLineBytes))
		{
			PrefetchLine(Line);
		}
	}
}
