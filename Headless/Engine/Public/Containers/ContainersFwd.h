// Forward declarations of the containers, with their default template arguments (declared here only).
#pragma once

#include "CoreTypes.h"
#include "Containers/ContainerAllocationPolicies.h"

template<typename T, typename Allocator = FDefaultAllocator>
class TArray;

template<typename ElementType, bool bInAllowDuplicateKeys = false>
struct DefaultKeyFuncs;

template<typename InElementType, typename KeyFuncs = DefaultKeyFuncs<InElementType>, typename Allocator = FDefaultSetAllocator>
class TSet;

template<typename KeyType, typename ValueType, bool bInAllowDuplicateKeys = false>
struct TDefaultMapKeyFuncs;

template<typename KeyType, typename ValueType, bool bInAllowDuplicateKeys = false>
struct TDefaultMapHashableKeyFuncs;

// The default KeyFuncs fixes duplicate keys to false, so a plain TMap<K, V> keeps one pair per
// key.
template<typename InKeyType, typename InValueType, typename SetAllocator = FDefaultSetAllocator, typename KeyFuncs = TDefaultMapHashableKeyFuncs<InKeyType, InValueType, false>>
class TMap;

template<typename T, uint32 NumElements, uint32 Alignment = alignof(T)>
class TStaticArray;

class FString;
class FName;
class FText;
