// TEnumAsByte: an old-style enum stored in one byte, as reflected properties hold them.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include <type_traits>

// Wraps an enum in a single uint8 and converts implicitly to and from the enum, so it can stand
// where the enum is expected.
template<typename TEnum>
class TEnumAsByte
{
	static_assert(std::is_enum_v<TEnum>, "TEnumAsByte holds an enum");

public:
	using EnumType = TEnum;

	constexpr TEnumAsByte() = default;
	// The cast keeps the low eight bits only, so enumerators have to lie in 0 to 255: 256 would be
	// stored as 0.
	constexpr TEnumAsByte(TEnum InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}
	// Explicit, so that a plain number doesn't turn into an enum value unnoticed.
	explicit constexpr TEnumAsByte(int32 InValue)
		: Value(static_cast<uint8>(InValue))
	{
	}
	explicit constexpr TEnumAsByte(uint8 InValue)
		: Value(InValue)
	{
	}

	constexpr bool operator==(TEnum InValue) const { return static_cast<TEnum>(Value) == InValue; }
	constexpr bool operator==(TEnumAsByte InValue) const { return Value == InValue.Value; }
	constexpr bool operator!=(TEnum InValue) const { return !(*this == InValue); }
	constexpr bool operator!=(TEnumAsByte InValue) const { return !(*this == InValue); }

	constexpr operator TEnum() const { return static_cast<TEnum>(Value); }
	constexpr TEnum GetValue() const { return static_cast<TEnum>(Value); }
	constexpr uint8 GetIntValue() const { return Value; }

	// Hashes the stored byte, which is also what == between two wrappers compares, so equal values
	// hash alike.
	friend uint32 GetTypeHash(const TEnumAsByte& Enum) { return GetTypeHash(Enum.Value); }

private:
	uint8 Value = 0;
};
