// TOptional over std::optional, with the engine's member names. GetValue() of an unset optional is fatal.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include <optional>
#include <type_traits>
#include <utility>

// The explicit constructor with a dummy argument leaves no default construction, so {} cannot turn
// into an FNullOpt by accident.
struct FNullOpt
{
	explicit constexpr FNullOpt(int)
	{
	}
};

inline constexpr FNullOpt NullOpt{0};

template<typename OptionalType>
class TOptional
{
public:
	using ElementType = OptionalType;

	constexpr TOptional() = default;
	// Implicit, so a function returning a TOptional can simply return NullOpt.
	constexpr TOptional(FNullOpt)
	{
	}
	TOptional(const OptionalType& InValue)
		: Value(InValue)
	{
	}
	TOptional(OptionalType&& InValue)
		: Value(std::move(InValue))
	{
	}
	// Constructs the value directly inside the optional, which also suits types that can be
	// neither copied nor moved.
	template<typename... ArgTypes>
	explicit TOptional(EInPlace, ArgTypes&&... Args)
		: Value(std::in_place, std::forward<ArgTypes>(Args)...)
	{
	}

	// Assigns to the value already held, or constructs one if unset.
	TOptional& operator=(const OptionalType& InValue)
	{
		Value = InValue;
		return *this;
	}
	TOptional& operator=(OptionalType&& InValue)
	{
		Value = std::move(InValue);
		return *this;
	}
	TOptional& operator=(FNullOpt)
	{
		Value.reset();
		return *this;
	}

	// Destroys the held value before constructing the new one, so earlier references to it become
	// invalid and Args must not refer to it.
	template<typename... ArgTypes>
	OptionalType& Emplace(ArgTypes&&... Args)
	{
		return Value.emplace(std::forward<ArgTypes>(Args)...);
	}

	void Reset() { Value.reset(); }

	bool IsSet() const { return Value.has_value(); }
	// Tells whether a value is set, not what it is: a TOptional<bool> holding false converts to
	// true.
	explicit operator bool() const { return IsSet(); }

	OptionalType& GetValue()
	{
		// The failure report does not return, so the line below never reads an unset value.
		checkf(IsSet(), TEXT("It is an error to call GetValue() on an unset TOptional. Please either check IsSet() or use Get(DefaultValue) instead."));
		return *Value;
	}
	const OptionalType& GetValue() const
	{
		checkf(IsSet(), TEXT("It is an error to call GetValue() on an unset TOptional. Please either check IsSet() or use Get(DefaultValue) instead."));
		return *Value;
	}

	// The operators go through GetValue, so using them on an unset optional is fatal as well.
	OptionalType* operator->() { return &GetValue(); }
	const OptionalType* operator->() const { return &GetValue(); }
	OptionalType& operator*() { return GetValue(); }
	const OptionalType& operator*() const { return GetValue(); }

	// The value, or DefaultValue when unset.
	const OptionalType& Get(const OptionalType& DefaultValue) const { return IsSet() ? *Value : DefaultValue; }
	// The non-fatal way in. The pointer is valid until the value is reset, replaced by Emplace or
	// destroyed with the optional.
	OptionalType* GetPtrOrNull() { return IsSet() ? &*Value : nullptr; }
	const OptionalType* GetPtrOrNull() const { return IsSet() ? &*Value : nullptr; }

	// Two unset optionals are equal; a set one never equals an unset one.
	friend bool operator==(const TOptional& Lhs, const TOptional& Rhs) { return Lhs.Value == Rhs.Value; }
	friend bool operator!=(const TOptional& Lhs, const TOptional& Rhs) { return !(Lhs == Rhs); }

private:
	std::optional<OptionalType> Value;
};

template<typename OptionalType>
uint32 GetTypeHash(const TOptional<OptionalType>& Optional)
{
	// A set value may hash to 0 as well, so equal hashes do not prove equal optionals.
	return Optional.IsSet() ? GetTypeHash(*Optional) : 0;
}
