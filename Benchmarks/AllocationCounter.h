#pragma once

#include <cstdint>

namespace BenchmarkAllocations
{
	// Heap allocations through the global operator new so far.
	int64_t Count();
}
