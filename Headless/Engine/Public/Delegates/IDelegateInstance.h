#pragma once

#include "CoreTypes.h"

class UObject;

// Names one binding of a delegate, so that exactly that binding can be removed from a multicast delegate later.
// Copies of a delegate share their handle.
class FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle() = default;
	explicit FDelegateHandle(EGenerateNewHandleType)
		: ID(GenerateNewID())
	{
	}

	bool IsValid() const { return ID != 0; }
	void Reset() { ID = 0; }

	bool operator==(const FDelegateHandle& Other) const { return ID == Other.ID; }
	bool operator!=(const FDelegateHandle& Other) const { return ID != Other.ID; }

	friend uint32 GetTypeHash(const FDelegateHandle& Key)
	{
		return uint32(Key.ID) ^ uint32(Key.ID >> 32);
	}

private:
	static uint64 GenerateNewID();

	uint64 ID = 0;
};

// What every bound delegate knows about its target, whatever the kind of binding.
class IDelegateInstance
{
public:
	virtual ~IDelegateInstance() = default;

	// The object of a UObject, UFunction or weak-lambda binding while it is alive; null for every other binding.
	virtual UObject* GetUObject() const = 0;
	// The object the timer manager files a timer under (ClearAllTimersForObject): the UObject or the raw user object.
	virtual const void* GetObjectForTimerManager() const = 0;
	virtual bool HasSameObject(const void* InUserObject) const = 0;
	// False once a bound object has been destroyed: such a binding is skipped, never called.
	virtual bool IsSafeToExecute() const = 0;
	// Whether the binding can be dropped from a list. Destroyed objects keep their memory (nothing is collected
	// during play), so a binding to one stays in its list, skipped, just as the engine keeps it until collection.
	virtual bool IsCompactable() const { return false; }
	virtual FDelegateHandle GetHandle() const = 0;
};
