// Headless-only: asks the processor to bring memory into the cache ahead of its use, for passes that visit many
// objects scattered over the heap in a known order.
#pragma once

#include "CoreTypes.h"

namespace Headless
{
	inline constexpr int32 CacheLineBytes = 64;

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
