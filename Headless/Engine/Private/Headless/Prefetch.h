// Headless-only: asks the processor to bring memory into the cache ahead of its use, for passes that visit many
// objects scattered over the heap in a known order.
#pragma once

#include "CoreTypes.h"

namespace Headless
{
	inline constexpr int32 CacheLineBytes = 64;

	// The line that holds Address (a hint, as below).
	inline void PrefetchLine(const void* Address)
	{
		__builtin_prefetch(Address);
	}

	// For a function that only prefetches: to the optimiser such a function has no effect, and a call to it that is
	// not inlined would be dropped; this empty volatile statement (which emits nothing) is an effect that keeps it.
	inline void KeepPrefetchingCall()
	{
		__asm__ volatile("");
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
			__builtin_prefetch(reinterpret_cast<const void*>(Address + UPTRINT(Offset)));
		}
	}
}
