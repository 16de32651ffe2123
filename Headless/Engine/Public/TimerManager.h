#pragma once

#include "CoreMinimal.h"
#include "CoreGlobals.h"
#include "Delegates/Delegate.h"
#include "Engine/TimerHandle.h"
#include <deque>
#include <unordered_map>
#include <vector>

class UGameInstance;
class FTimerManager;

DECLARE_DELEGATE(FTimerDelegate);
DECLARE_DYNAMIC_DELEGATE(FTimerDynamicDelegate);

namespace Headless
{
	// The manager's own clock (the sum of the deltas it has ticked), which expiry times are measured on.
	double GetTimerManagerTime(const FTimerManager& TimerManager);
}

// Whatever a timer calls: a native delegate, a dynamic delegate or a plain function, exactly one of them bound.
struct FTimerUnifiedDelegate
{
	FTimerDelegate FuncDelegate;
	FTimerDynamicDelegate FuncDynDelegate;
	TFunction<void(void)> FuncCallback;

	FTimerUnifiedDelegate() = default;
	FTimerUnifiedDelegate(const FTimerDelegate& D)
		: FuncDelegate(D)
	{
	}
	FTimerUnifiedDelegate(const FTimerDynamicDelegate& D)
		: FuncDynDelegate(D)
	{
	}
	FTimerUnifiedDelegate(TFunction<void(void)>&& Callback)
		: FuncCallback(MoveTemp(Callback))
	{
	}

	void Execute();
	bool IsBound() const;
	// The object the timer is filed under for ClearAllTimersForObject.
	const void* GetBoundObject() const;
	void Unbind();
};

enum class ETimerStatus : uint8
{
	Pending,
	Active,
	Paused,
	Executing,
	ActivePendingRemoval
};

struct FTimerData
{
	bool bLoop = false;
	// Set when the timer was made with something to call; such a timer ends once that is no longer callable
	// (its object destroyed).
	bool bRequiresDelegate = false;
	ETimerStatus Status = ETimerStatus::Active;
	float Rate = 0.f;
	// While active, the manager time at which the timer fires; while pending or paused, the time left.
	double ExpireTime = 0.0;
	FTimerUnifiedDelegate TimerDelegate;
	FTimerHandle Handle;
	const void* TimerIndicesByObjectKey = nullptr;

	// Headless bookkeeping: ties between equal expiry times go to the timer set first, so runs are repeatable.
	uint64 SetOrder = 0;
	// The heap entry that stands for this timer while it is active; 0 when none does.
	uint64 HeapEntryId = 0;
	int32 ObjectListIndex = -1;
};

// The engine's timer manager: timers ordered by expiry in a binary heap, looked up by handle in a slot array.
class FTimerManager
{
public:
	explicit FTimerManager(UGameInstance* InGameInstance = nullptr);
	~FTimerManager();
	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	// Once per frame at most: a second call in the same frame does nothing.
	void Tick(float DeltaTime);

	template<class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, typename FTimerDelegate::template TMethodPtr<UserClass> InTimerMethod,
		float InRate, bool InbLoop = false, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)), InRate, InbLoop,
			InFirstDelay);
	}

	template<class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, typename FTimerDelegate::template TConstMethodPtr<UserClass> InTimerMethod,
		float InRate, bool InbLoop = false, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)), InRate, InbLoop,
			InFirstDelay);
	}

	void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(InDelegate), InRate, InbLoop, InFirstDelay);
	}

	void SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynDelegate, float InRate, bool InbLoop,
		float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(InDynDelegate), InRate, InbLoop, InFirstDelay);
	}

	// A timer that calls nothing, for its remaining time alone.
	void SetTimer(FTimerHandle& InOutHandle, float InRate, bool InbLoop, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(), InRate, InbLoop, InFirstDelay);
	}

	void SetTimer(FTimerHandle& InOutHandle, TFunction<void(void)>&& Callback, float InRate, bool InbLoop, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(MoveTemp(Callback)), InRate, InbLoop, InFirstDelay);
	}

	template<class UserClass>
	FTimerHandle SetTimerForNextTick(UserClass* InObj, typename FTimerDelegate::template TMethodPtr<UserClass> InTimerMethod)
	{
		return InternalSetTimerForNextTick(FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)));
	}

	template<class UserClass>
	FTimerHandle SetTimerForNextTick(UserClass* InObj, typename FTimerDelegate::template TConstMethodPtr<UserClass> InTimerMethod)
	{
		return InternalSetTimerForNextTick(FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)));
	}

	FTimerHandle SetTimerForNextTick(const FTimerDelegate& InDelegate)
	{
		return InternalSetTimerForNextTick(FTimerUnifiedDelegate(InDelegate));
	}

	FTimerHandle SetTimerForNextTick(const FTimerDynamicDelegate& InDynDelegate)
	{
		return InternalSetTimerForNextTick(FTimerUnifiedDelegate(InDynDelegate));
	}

	FTimerHandle SetTimerForNextTick(TFunction<void(void)>&& Callback)
	{
		return InternalSetTimerForNextTick(FTimerUnifiedDelegate(MoveTemp(Callback)));
	}

	// Clears the timer, if it still exists, and invalidates the handle either way.
	void ClearTimer(FTimerHandle& InHandle);
	void ClearAllTimersForObject(const void* Object);

	void PauseTimer(FTimerHandle InHandle);
	void UnPauseTimer(FTimerHandle InHandle);

	// -1 when there is no such timer.
	float GetTimerRate(FTimerHandle InHandle) const;
	float GetTimerElapsed(FTimerHandle InHandle) const;
	float GetTimerRemaining(FTimerHandle InHandle) const;

	// Exists and is not paused: also true while pending, and inside the timer's own callback.
	bool IsTimerActive(FTimerHandle InHandle) const;
	bool IsTimerPaused(FTimerHandle InHandle) const;
	bool IsTimerPending(FTimerHandle InHandle) const;
	bool TimerExists(FTimerHandle InHandle) const;

	bool HasBeenTickedThisFrame() const { return LastTickedFrame == GFrameCounter; }

private:
	friend double Headless::GetTimerManagerTime(const FTimerManager& TimerManager);

	struct FHeapEntry
	{
		double ExpireTime = 0.0;
		uint64 SetOrder = 0;
		uint64 EntryId = 0;
		int32 TimerIndex = 0;
	};

	void InternalSetTimer(FTimerHandle& InOutHandle, FTimerUnifiedDelegate&& InDelegate, float InRate, bool InbLoop, float InFirstDelay);
	FTimerHandle InternalSetTimerForNextTick(FTimerUnifiedDelegate&& InDelegate);
	void InternalClearTimer(FTimerHandle InHandle);

	FTimerData* FindTimer(FTimerHandle InHandle);
	const FTimerData* FindTimer(FTimerHandle InHandle) const;
	FTimerHandle AddTimer(FTimerData&& TimerData);
	void RemoveTimer(int32 TimerIndex);
	void FreeTimer(int32 TimerIndex);

	void ActivateTimer(int32 TimerIndex, double ExpireTime);
	void AddPendingTimer(int32 TimerIndex);
	void ActivatePendingTimers();
	void FireTimer(int32 TimerIndex);
	bool IsLiveHeapEntry(const FHeapEntry& Entry) const;
	void PushHeap(int32 TimerIndex);
	void PopHeap();
	void DropHeapEntry(FTimerData& TimerData);
	void CompactHeapIfMostlyStale();

	void AddToObjectIndex(int32 TimerIndex);
	void RemoveFromObjectIndex(int32 TimerIndex);

	UGameInstance* OwningGameInstance = nullptr;

	// A deque so that a timer's data, its delegate included, never moves while that delegate is running and the
	// callback sets more timers.
	std::deque<FTimerData> Timers;
	std::vector<int32> FreeTimerIndices;
	// A min-heap on (expiry, set order). Clearing or pausing an active timer leaves its entry behind; an entry
	// counts only while its timer still names it (FTimerData::HeapEntryId).
	std::vector<FHeapEntry> ActiveTimerHeap;
	int32 NumLiveHeapEntries = 0;
	std::vector<FTimerHandle> PendingTimerList;
	std::unordered_map<const void*, std::vector<int32>> ObjectToTimers;
	// Entries of objects that no longer have timers, kept with their list's memory: an AI setting a one-shot timer
	// every few frames reuses one instead of allocating a map node and a list each time.
	std::vector<std::unordered_map<const void*, std::vector<int32>>::node_type> SpareObjectEntries;

	double InternalTime = 0.0;
	uint64 LastTickedFrame = ~uint64(0);
	uint64 NextSetOrder = 1;
	uint64 NextHeapEntryId = 1;

	// The timer whose delegate is running. Clearing it from its own callback invalidates its handle at once but
	// frees its slot only after the callback has returned.
	FTimerHandle CurrentlyExecutingTimer;
	int32 ExecutingTimerIndex = -1;
	bool bExecutingTimerRemoved = false;
};
