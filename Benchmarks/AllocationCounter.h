// Counts the benchmark program's heap allocations, so that benchmarks can report allocations per operation and
// the heap a world holds. Every operator new of the program goes through it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace BenchmarkAllocations
{
	// Allocations made since the program started.
	uint64_t Count();
	// Bytes allocated and not yet freed, now and at their highest since the last ResetPeak.
	int64_t LiveBytes();
	int64_t PeakBytes();
	void ResetPeak();
}
