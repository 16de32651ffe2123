#pragma once

#include "CoreTypes.h"

// Names one key of a curve for as long as the key exists, whatever its position among the other keys. Every
// default-constructed handle is new.
struct FKeyHandle
{
	FKeyHandle();

	static FKeyHandle Invalid() { return FKeyHandle(0u); }

	bool IsValid() const { return Index != 0u; }

	bool operator==(const FKeyHandle& Other) const { return Index == Other.Index; }
	bool operator!=(const FKeyHandle& Other) const { return Index != Other.Index; }

private:
	explicit FKeyHandle(uint32 InIndex)
		: Index(InIndex)
	{
	}

	uint32 Index = 0u;
};
