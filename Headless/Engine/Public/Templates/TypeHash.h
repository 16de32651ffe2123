// GetTypeHash for the fundamental types, and the engine's hash combiner. Hash values only pick buckets: the order
// of TMap and TSet never depends on them.
#pragma once

#include "CoreTypes.h"
#include <cstring>
#include <type_traits>

// Bob Jenkins' mix, as the engine combines hashes.
inline constexpr uint32 HashCombine(uint32 A, uint32 C)
{
	uint32 B = 0x9e3779b9;
	A += B;

	A -= B; A -= C; A ^= (C >> 13);
	B -= C; B -= A; B ^= (A << 8);
	C -= A; C -= B; C ^= (B >> 13);
	A -= B; A -= C; A ^= (C >> 12);
	B -= C; B -= A; B ^= (A << 16);
	C -= A; C -= B; C ^= (B >> 5);
	A -= B; A -= C; A ^= (C >> 3);
	B -= C; B -= A; B ^= (A << 10);
	C -= A; C -= B; C ^= (B >> 15);

	return C;
}

inline constexpr uint32 HashCombineFast(uint32 A, uint32 B)
{
	return A ^ (B + 0x9e3779b9 + (A << 6) + (A >> 2));
}

template<typename T>
	requires std::is_integral_v<T>
inline constexpr uint32 GetTypeHash(T Value)
{
	if constexpr (sizeof(T) <= 4)
	{
		return uint32(Value);
	}
	else
	{
		const uint64 Wide = uint64(Value);
		return uint32(Wide) + uint32(Wide >> 32) * 23;
	}
}

template<typename T>
	requires std::is_enum_v<T>
inline constexpr uint32 GetTypeHash(T Value)
{
	return GetTypeHash(std::underlying_type_t<T>(Value));
}

inline uint32 PointerHash(const void* Key)
{
	// The low bits of an allocation are mostly zero.
	return GetTypeHash(UPTRINT(Key) >> 4);
}

template<typename T>
inline uint32 GetTypeHash(T* Pointer)
{
	return PointerHash((const void*)Pointer);
}

inline uint32 GetTypeHash(std::nullptr_t)
{
	return 0;
}

inline uint32 GetTypeHash(float Value)
{
	// +0 and -0 compare equal, so they must hash alike.
	if (Value == 0.0f)
	{
		return 0;
	}
	uint32 Bits = 0;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return Bits;
}

inline uint32 GetTypeHash(double Value)
{
	if (Value == 0.0)
	{
		return 0;
	}
	uint64 Bits = 0;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return GetTypeHash(Bits);
}
