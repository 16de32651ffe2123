// Allocator tags. The headless containers always allocate on the heap; the tags exist so that declarations such
// as TArray<int32, TInlineAllocator<8>> compile unchanged. Max() may differ from the engine's for those.
#pragma once

#include "CoreTypes.h"

template<int IndexSize>
class TSizedDefaultAllocator
{
};

using FDefaultAllocator = TSizedDefaultAllocator<32>;
using FDefaultAllocator64 = TSizedDefaultAllocator<64>;
using FHeapAllocator = FDefaultAllocator;

template<uint32 NumInlineElements, typename SecondaryAllocator = FDefaultAllocator>
class TInlineAllocator
{
};

template<uint32 NumInlineElements>
class TFixedAllocator
{
};

class FDefaultSetAllocator
{
};

class FDefaultSparseArrayAllocator
{
};

template<uint32 NumInlineElements>
class TInlineSetAllocator
{
};
