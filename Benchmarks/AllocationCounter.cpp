/*
 * Replaces the program's global new and delete, so that both the plain and the aligned forms pass
 * through one counting pair over malloc and free. The allocation count only grows, so a benchmark
 * subtracts two readings, while the live bytes rise and fall and drag the peak up with them.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace
{
	uint64_t GAllocationCount = 0;
	int64_t GLiveBytes = 0;
	int64_t GPeakBytes = 0;

	void* CountedAllocate(std::size_t Size, std::size_t Alignment)
	{
		// aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become 128. A plain
		// request for zero bytes asks for one, since malloc(0) may return null and would look like
		// a failure.
		void* Memory = Alignment > alignof(std::max_align_t) ? std::aligned_alloc(Alignment, (Size + Alignment - 1) / Alignment * Alignment)
															 : std::malloc(Size ? Size : 1);
		if (!Memory)
		{
			throw std::bad_alloc();
		}
		++GAllocationCount;
		GLiveBytes += int64_t(malloc_usable_size(Memory));
		GPeakBytes = GLiveBytes > GPeakBytes ? GLiveBytes : GPeakBytes;
		return Memory;
	}

	void CountedFree(void* Memory)
	{
		if (Memory)
		{
			// The usable size must be read before the free, and it matches what was added at
			// allocation, which can exceed the size requested.
			GLiveBytes -= int64_t(malloc_usable_size(Memory));
			std::free(Memory);
		}
	}
}

uint64_t BenchmarkAllocations::Count()
{
	return GAllocationCount;
}

int64_t BenchmarkAllocations::LiveBytes()
{
	return GLiveBytes;
}

int64_t BenchmarkAllocations::PeakBytes()
{
	return GPeakBytes;
}

void BenchmarkAllocations::ResetPeak()
{
	// Restarts from the live bytes rather than zero, so the peak never reads below what is still
	// held.
	GPeakBytes = GLiveBytes;
}

void* operator new(std::size_t Size)
{
	return CountedAllocate(Size, alignof(std::max_align_t));
}

void* operator new[](std::size_t Size)
{
	return CountedAllocate(Size, alignof(std::max_align_t));
}

void* operator new(std::size_t Size, std::align_val_t Alignment)
{
	return CountedAllocate(Size, std::size_t(Alignment));
}

void* operator new[](std::size_t Size, std::align_val_t Alignment)
{
	return CountedAllocate(Size, std::size_t(Alignment));
}

void operator delete(void* Memory) noexcept
{
	CountedFree(Memory);
}

void operator delete[](void* Memory) noexcept
{
	CountedFree(Memory);
}

void operator delete(void* Memory, std::size_t) noexcept
{
	CountedFree(Memory);
}

void operator delete[](void* Memory, std::size_t) noexcept
{
	CountedFree(Memory);
}

void operator delete(void* Memory, std::align_val_t) noexcept
{
	CountedFree(Memory);
}

void operator delete[](void* Memory, std::align_val_t) noexcept
{
	CountedFree(Memory);
}

void operator delete(void* Memory, std::size_t, std::align_val_t) noexcept
{
	CountedFree(Memory);
}

void operator delete[](void* Memory, std::size_t, std::align_val_t) noexcept
{
	CountedFree(Memory);
}
