#pragma once

#include "CoreMinimal.h"

// Names one timer of a timer manager: the slot it lives in and a serial number that no other timer ever gets, so a
// handle to a cleared timer never finds the timer that reuses its slot.
struct FTimerHandle
{
	friend class FTimerManager;

	FTimerHandle() = default;

	bool IsValid() const { return Handle != 0; }
	void Invalidate() { Handle = 0; }

	bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
	bool operator!=(const FTimerHandle& Other) const { return Handle != Other.Handle; }

	FString ToString() const { return FString::Printf(TEXT("%llu"), static_cast<unsigned long long>(Handle)); }

	friend uint32 GetTypeHash(const FTimerHandle& InHandle)
	{
		return uint32(InHandle.Handle) ^ uint32(InHandle.Handle >> 32);
	}

private:
	static constexpr uint32 IndexBits = 24;
	static constexpr uint32 SerialNumberBits = 40;
	static constexpr int32 MaxIndex = int32(1) << IndexBits;
	static constexpr uint64 MaxSerialNumber = uint64(1) << SerialNumberBits;

	void SetIndexAndSerialNumber(int32 Index, uint64 SerialNumber)
	{
		Handle = (SerialNumber << IndexBits) | uint64(uint32(Index));
	}
	int32 GetIndex() const { return int32(Handle & uint64(MaxIndex - 1)); }
	uint64 GetSerialNumber() const { return Handle >> IndexBits; }

	uint64 Handle = 0;
};
