/*
 * Runs delegates after a delay, once or in a loop. Timers live in reusable slots named by handles,
 * and a heap orders the active ones by expiry. Tick advances the clock, fires what is due, then
 * activates the timers that were set or unpaused before the pass ended. Removing or pausing a
 * timer leaves its heap entry behind as stale, to be skipped or swept later. A second index, by
 * bound object, lets all timers of one object be cleared together.
 */
#include "TimerManager.h"

#include "Headless/Fatal.h"
#include <algorithm>
#include <cmath>

namespace
{
	// One counter for every manager: a handle from one manager never names a timer of another.
	uint64 LastAssignedSerialNumber = 0;

	// Orders the heap so that its top is the earliest expiry, and of equal expiries the timer set first.
	constexpr auto ExpiresLater = [](const auto& A, const auto& B)
	{
		// The standard heap keeps its greatest element on top, so "later" has to compare as
		// "less".
		if (A.ExpireTime != B.ExpireTime)
		{
			return A.ExpireTime > B.ExpireTime;
		}
		return A.SetOrder > B.SetOrder;
	};

	// Below this size stale heap entries cost less than sweeping them.
	constexpr size_t MinHeapSizeToCompact = 64;
}

namespace Headless
{
	double GetTimerManagerTime(const FTimerManager& TimerManager)
	{
		return TimerManager.InternalTime;
	}
}

// Only the first bound kind runs. GetBoundObject checks in the same order, so the indexed object
// is the one that would be called.
void FTimerUnifiedDelegate::Execute()
{
	if (FuncDelegate.IsBound())
	{
		FuncDelegate.Execute();
		return;
	}
	if (FuncDynDelegate.IsBound())
	{
		FuncDynDelegate.Execute();
		return;
	}
	if (FuncCallback)
	{
		FuncCallback();
	}
}

bool FTimerUnifiedDelegate::IsBound() const
{
	return FuncDelegate.IsBound() || FuncDynDelegate.IsBound() || static_cast<bool>(FuncCallback);
}

const void* FTimerUnifiedDelegate::GetBoundObject() const
{
	if (FuncDelegate.IsBound())
	{
		return FuncDelegate.GetObjectForTimerManager();
	}
	if (FuncDynDelegate.IsBound())
	{
		return FuncDynDelegate.GetUObject();
	}
	// A plain callback has no known object, so ClearAllTimersForObject cannot reach its timer.
	return nullptr;
}

void FTimerUnifiedDelegate::Unbind()
{
	FuncDelegate.Unbind();
	FuncDynDelegate.Unbind();
	FuncCallback = TFunction<void(void)>();
}

FTimerManager::FTimerManager(UGameInstance* InGameInstance)
	: OwningGameInstance(InGameInstance)
{
}

FTimerManager::~FTimerManager() = default;

void FTimerManager::Tick(float DeltaTime)
{
	// A second call in the same frame must not add its time again.
	if (HasBeenTickedThisFrame())
	{
		return;
	}
	InternalTime += DeltaTime;
	while (!ActiveTimerHeap.empty())
	{
		// A copy, since popping and the callbacks both change the heap.
		const FHeapEntry Top = ActiveTimerHeap.front();
		if (!IsLiveHeapEntry(Top))
		{
			PopHeap();
			continue;
		}
		// Strict: a timer expiring at 2.0 does not fire when the clock reads exactly 2.0. The top
		// is the earliest, so nothing below it is due either.
		if (!(InternalTime > Top.ExpireTime))
		{
			break;
		}
		PopHeap();
		FireTimer(Top.TimerIndex);
	}
	// Set after the loop, so a timer set by a callback counts as set before the tick and goes to
	// the pending list instead of firing in this same pass.
	LastTickedFrame = GFrameCounter;
	// Only now: a timer set during this pass (inside a callback, say) waits for the next one.
	ActivatePendingTimers();
}

void FTimerManager::FireTimer(int32 TimerIndex)
{
	// This reference is held across the callback, which may add timers, so the container must keep
	// references valid as it grows at the end.
	FTimerData& TimerData = Timers[size_t(TimerIndex)];
	// Tick has already popped the entry; this clears its id and the live count.
	DropHeapEntry(TimerData);
	if (TimerData.bRequiresDelegate && !TimerData.TimerDelegate.IsBound())
	{
		// The object it would call has been destroyed.
		RemoveTimer(TimerIndex);
		return;
	}

	// ExecutingTimerIndex makes RemoveTimer postpone freeing the slot, so the delegate is not
	// destroyed while it runs.
	TimerData.Status = ETimerStatus::Executing;
	CurrentlyExecutingTimer = TimerData.Handle;
	ExecutingTimerIndex = TimerIndex;
	bExecutingTimerRemoved = false;

	// A looping timer that fell more than one period behind makes up every missed call now.
	const int32 CallCount = TimerData.bLoop ? int32(std::trunc((InternalTime - TimerData.ExpireTime) / TimerData.Rate)) + 1 : 1;
	// With rate 1, expiry 3.0 and the clock at 5.5, trunc(2.5) + 1 gives 3 calls, and the next
	// expiry becomes 6.0.
	for (int32 CallIndex = 0; CallIndex < CallCount; ++CallIndex)
	{
		TimerData.TimerDelegate.Execute();
		// Cleared, set again or paused by its own callback: the remaining calls belong to a timer that is gone.
		if (bExecutingTimerRemoved || TimerData.Status != ETimerStatus::Executing)
		{
			break;
		}
	}

	ExecutingTimerIndex = -1;
	CurrentlyExecutingTimer.Invalidate();
	// The callback removed its own timer, so the freeing that RemoveTimer postponed happens here.
	if (bExecutingTimerRemoved)
	{
		bExecutingTimerRemoved = false;
		FreeTimer(TimerIndex);
		return;
	}
	// Paused by its callback, or paused and resumed into the pending list: the timer already has
	// its new state and must not be rescheduled.
	if (TimerData.Status != ETimerStatus::Executing)
	{
		return;
	}
	// A loop ends if the callback destroyed the object it is bound to.
	if (TimerData.bLoop && (!TimerData.bRequiresDelegate || TimerData.TimerDelegate.IsBound()))
	{
		// Counted from the old expiry and not from the clock, so late frames do not make the loop
		// drift.
		ActivateTimer(TimerIndex, TimerData.ExpireTime + CallCount * double(TimerData.Rate));
		return;
	}
	RemoveTimer(TimerIndex);
}

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, FTimerUnifiedDelegate&& InDelegate, float InRate, bool InbLoop,
	float InFirstDelay)
{
	// The handle's previous timer goes first, so a call with a zero or negative rate simply clears
	// it.
	if (FindTimer(InOutHandle))
	{
		InternalClearTimer(InOutHandle);
	}
	if (InRate <= 0.f)
	{
		InOutHandle.Invalidate();
		return;
	}

	FTimerData NewTimerData;
	NewTimerData.TimerDelegate = MoveTemp(InDelegate);
	NewTimerData.Rate = InRate;
	NewTimerData.bLoop = InbLoop;
	// A timer may be set with nothing bound; it then runs its time and calls nothing. One that
	// began bound is dropped once its delegate is no longer bound.
	NewTimerData.bRequiresDelegate = NewTimerData.TimerDelegate.IsBound();
	// A negative first delay means "use the rate"; zero is a real delay.
	const float FirstDelay = InFirstDelay >= 0.f ? InFirstDelay : InRate;

	if (HasBeenTickedThisFrame())
	{
		NewTimerData.ExpireTime = InternalTime + FirstDelay;
		InOutHandle = AddTimer(MoveTemp(NewTimerData));
		ActivateTimer(InOutHandle.GetIndex(), Timers[size_t(InOutHandle.GetIndex())].ExpireTime);
		return;
	}
	// Not ticked yet this frame: the delay counts from the end of this frame's pass.
	NewTimerData.ExpireTime = FirstDelay;
	// While pending, ExpireTime holds a delay and not a clock time. With a delay of 2 set at clock
	// 10, a tick of 0.5 turns it into 12.5.
	NewTimerData.Status = ETimerStatus::Pending;
	InOutHandle = AddTimer(MoveTemp(NewTimerData));
	AddPendingTimer(InOutHandle.GetIndex());
}

FTimerHandle FTimerManager::InternalSetTimerForNextTick(FTimerUnifiedDelegate&& InDelegate)
{
	FTimerData NewTimerData;
	NewTimerData.TimerDelegate = MoveTemp(InDelegate);
	// With nothing bound, the timer is removed at its turn without a call.
	NewTimerData.bRequiresDelegate = true;
	FTimerHandle NewHandle = AddTimer(MoveTemp(NewTimerData));
	// Expiring now, it fires in the next pass whatever its delta: expiry is strict.
	ActivateTimer(NewHandle.GetIndex(), InternalTime);
	return NewHandle;
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
	if (FindTimer(InHandle))
	{
		InternalClearTimer(InHandle);
	}
	// Invalidated even when the handle was already stale.
	InHandle.Invalidate();
}

// The caller must have matched the handle with FindTimer: only the index is used here, and a stale
// one may point at a newer timer's slot.
void FTimerManager::InternalClearTimer(FTimerHandle InHandle)
{
	RemoveTimer(InHandle.GetIndex());
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
	if (!Object)
	{
		return;
	}
	auto Found = ObjectToTimers.find(Object);
	if (Found == ObjectToTimers.end())
	{
		return;
	}
	// A copy: each removal edits the object's list.
	const std::vector<int32> TimerIndices = Found->second;
	for (int32 TimerIndex : TimerIndices)
	{
		RemoveTimer(TimerIndex);
	}
}

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
	FTimerData* TimerData = FindTimer(InHandle);
	if (!TimerData || TimerData->Status == ETimerStatus::Paused)
	{
		return;
	}
	const ETimerStatus PreviousStatus = TimerData->Status;
	if (PreviousStatus == ETimerStatus::Active)
	{
		DropHeapEntry(*TimerData);
	}
	// The timer is inside its own callback; FireTimer sees the changed status and stops the
	// remaining calls.
	if (PreviousStatus == ETimerStatus::Executing)
	{
		CurrentlyExecutingTimer.Invalidate();
		// A one-shot timer paused from its own callback has nothing left to resume.
		if (!TimerData->bLoop)
		{
			RemoveTimer(InHandle.GetIndex());
			return;
		}
	}
	TimerData->Status = ETimerStatus::Paused;
	// A paused timer stores the time remaining: expiry 12 paused at clock 9 keeps 3, and resuming
	// at clock 20 gives 23. A pending one already holds a delay, so subtracting would spoil it.
	if (PreviousStatus != ETimerStatus::Pending)
	{
		TimerData->ExpireTime -= InternalTime;
	}
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
	FTimerData* TimerData = FindTimer(InHandle);
	if (!TimerData || TimerData->Status != ETimerStatus::Paused)
	{
		return;
	}
	if (HasBeenTickedThisFrame())
	{
		ActivateTimer(InHandle.GetIndex(), TimerData->ExpireTime + InternalTime);
		return;
	}
	// The list may still hold an entry from before the pause. That is harmless, since the first
	// one activates the timer and the second then finds it no longer pending.
	TimerData->Status = ETimerStatus::Pending;
	AddPendingTimer(InHandle.GetIndex());
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
	const FTimerData* TimerData = FindTimer(InHandle);
	return TimerData ? TimerData->Rate : -1.f;
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
	const FTimerData* TimerData = FindTimer(InHandle);
	if (!TimerData)
	{
		return -1.f;
	}
	// ExpireTime is a clock time while active or executing and a delay otherwise. With rate 5,
	// expiry 12 and clock 9, the elapsed time is 5 - 3 = 2.
	switch (TimerData->Status)
	{
	case ETimerStatus::Active:
	case ETimerStatus::Executing:
		return float(TimerData->Rate - (TimerData->ExpireTime - InternalTime));
	default:
		return float(TimerData->Rate - TimerData->ExpireTime);
	}
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	const FTimerData* TimerData = FindTimer(InHandle);
	if (!TimerData)
	{
		return -1.f;
	}
	switch (TimerData->Status)
	{
	case ETimerStatus::Active:
		return float(TimerData->ExpireTime - InternalTime);
	// Its expiry has already passed, so the subtraction would give a negative time.
	case ETimerStatus::Executing:
		return 0.f;
	default:
		return float(TimerData->ExpireTime);
	}
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
	const FTimerData* TimerData = FindTimer(InHandle);
	// Pending and executing timers count as active too; only a paused one does not.
	return TimerData && TimerData->Status != ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle InHandle) const
{
	const FTimerData* TimerData = FindTimer(InHandle);
	return TimerData && TimerData->Status == ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPending(FTimerHandle InHandle) const
{
	const FTimerData* TimerData = FindTimer(InHandle);
	return TimerData && TimerData->Status == ETimerStatus::Pending;
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
	return FindTimer(InHandle) != nullptr;
}

FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle)
{
	return const_cast<FTimerData*>(static_cast<const FTimerManager*>(this)->FindTimer(InHandle));
}

const FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
	if (!InHandle.IsValid())
	{
		return nullptr;
	}
	const size_t TimerIndex = size_t(InHandle.GetIndex());
	if (TimerIndex >= Timers.size())
	{
		return nullptr;
	}
	const FTimerData& TimerData = Timers[TimerIndex];
	// Slots are reused, so the serial number must match as well: an old handle to a reused slot
	// finds nothing.
	return TimerData.Handle == InHandle ? &TimerData : nullptr;
}

FTimerHandle FTimerManager::AddTimer(FTimerData&& TimerData)
{
	int32 TimerIndex = 0;
	if (!FreeTimerIndices.empty())
	{
		TimerIndex = FreeTimerIndices.back();
		FreeTimerIndices.pop_back();
		Timers[size_t(TimerIndex)] = MoveTemp(TimerData);
	}
	else
	{
		TimerIndex = int32(Timers.size());
		if (TimerIndex >= FTimerHandle::MaxIndex)
		{
			Headless::FatalError("Too many timers at once: the timer manager's handle index is full");
		}
		Timers.push_back(MoveTemp(TimerData));
	}

	// Wraps back to 1 and skips 0 when the serial range runs out.
	LastAssignedSerialNumber = LastAssignedSerialNumber + 1 < FTimerHandle::MaxSerialNumber ? LastAssignedSerialNumber + 1 : 1;
	FTimerData& Added = Timers[size_t(TimerIndex)];
	Added.Handle.SetIndexAndSerialNumber(TimerIndex, LastAssignedSerialNumber);
	Added.SetOrder = NextSetOrder++;
	// The key is saved because the delegate may have lost its object by the time the timer is
	// removed, and the same list must still be found.
	Added.TimerIndicesByObjectKey = Added.TimerDelegate.GetBoundObject();
	AddToObjectIndex(TimerIndex);
	return Added.Handle;
}

void FTimerManager::RemoveTimer(int32 TimerIndex)
{
	FTimerData& TimerData = Timers[size_t(TimerIndex)];
	// Done before the slot is reset, since the saved key and list position are needed to leave the
	// index.
	RemoveFromObjectIndex(TimerIndex);
	DropHeapEntry(TimerData);
	// From here on no handle finds it.
	TimerData.Handle.Invalidate();
	TimerData.Status = ETimerStatus::ActivePendingRemoval;
	if (TimerIndex == ExecutingTimerIndex)
	{
		// Its delegate is on the stack; the slot goes when the callback returns.
		bExecutingTimerRemoved = true;
		return;
	}
	FreeTimer(TimerIndex);
}

void FTimerManager::FreeTimer(int32 TimerIndex)
{
	// Destroyed last, once the slot is consistent: a payload's destructor may be anything.
	FTimerUnifiedDelegate Doomed = MoveTemp(Timers[size_t(TimerIndex)].TimerDelegate);
	Timers[size_t(TimerIndex)] = FTimerData();
	FreeTimerIndices.push_back(TimerIndex);
}

// Takes a clock time, not a delay. The timer must have no live heap entry, or it would be counted
// twice.
void FTimerManager::ActivateTimer(int32 TimerIndex, double ExpireTime)
{
	FTimerData& TimerData = Timers[size_t(TimerIndex)];
	TimerData.ExpireTime = ExpireTime;
	TimerData.Status = ETimerStatus::Active;
	PushHeap(TimerIndex);
}

void FTimerManager::AddPendingTimer(int32 TimerIndex)
{
	// A handle and not a slot index, so an entry whose timer was cleared cannot activate the
	// slot's next owner.
	PendingTimerList.push_back(Timers[size_t(TimerIndex)].Handle);
}

void FTimerManager::ActivatePendingTimers()
{
	for (FTimerHandle Handle : PendingTimerList)
	{
		// Cleared or paused since it was set, or already activated through a second entry after an unpause.
		FTimerData* TimerData = FindTimer(Handle);
		if (!TimerData || TimerData->Status != ETimerStatus::Pending)
		{
			continue;
		}
		ActivateTimer(Handle.GetIndex(), TimerData->ExpireTime + InternalTime);
	}
	PendingTimerList.clear();
}

// Each push gets a new id, so an entry is stale once its slot is reset, pushed again or reused.
// That makes removal cheap: nothing has to search the heap.
bool FTimerManager::IsLiveHeapEntry(const FHeapEntry& Entry) const
{
	return Timers[size_t(Entry.TimerIndex)].HeapEntryId == Entry.EntryId;
}

void FTimerManager::PushHeap(int32 TimerIndex)
{
	FTimerData& TimerData = Timers[size_t(TimerIndex)];
	// Id and live count are updated before the sweep below, which would otherwise take the new
	// entry for a stale one.
	TimerData.HeapEntryId = NextHeapEntryId++;
	++NumLiveHeapEntries;
	ActiveTimerHeap.push_back(FHeapEntry{TimerData.ExpireTime, TimerData.SetOrder, TimerData.HeapEntryId, TimerIndex});
	std::push_heap(ActiveTimerHeap.begin(), ActiveTimerHeap.end(), ExpiresLater);
	CompactHeapIfMostlyStale();
}

// Leaves the live count alone: a stale entry was already subtracted by DropHeapEntry, and
// FireTimer drops a live one.
void FTimerManager::PopHeap()
{
	std::pop_heap(ActiveTimerHeap.begin(), ActiveTimerHeap.end(), ExpiresLater);
	ActiveTimerHeap.pop_back();
}

void FTimerManager::DropHeapEntry(FTimerData& TimerData)
{
	// An id of 0 means no heap entry, so a repeated call does not lower the count twice.
	if (TimerData.HeapEntryId == 0)
	{
		return;
	}
	TimerData.HeapEntryId = 0;
	--NumLiveHeapEntries;
}

// Timers cleared long before they would expire leave entries deep in the heap; sweeping them once they are the
// majority keeps the heap (and every push and pop) proportional to the live timers.
void FTimerManager::CompactHeapIfMostlyStale()
{
	// At 64 entries, 32 live ones leave the heap as it is (64 <= 64), while 31 trigger a sweep (64
	// > 62).
	if (ActiveTimerHeap.size() < MinHeapSizeToCompact || ActiveTimerHeap.size() <= 2 * size_t(NumLiveHeapEntries))
	{
		return;
	}
	std::erase_if(ActiveTimerHeap, [this](const FHeapEntry& Entry) { return !IsLiveHeapEntry(Entry); });
	// Erasing from the middle breaks the heap order, so it is rebuilt.
	std::make_heap(ActiveTimerHeap.begin(), ActiveTimerHeap.end(), ExpiresLater);
}

void FTimerManager::AddToObjectIndex(int32 TimerIndex)
{
	FTimerData& TimerData = Timers[size_t(TimerIndex)];
	if (!TimerData.TimerIndicesByObjectKey)
	{
		return;
	}
	auto Found = ObjectToTimers.find(TimerData.TimerIndicesByObjectKey);
	if (Found == ObjectToTimers.end() && !SpareObjectEntries.empty())
	{
		// Reuses the map node of an object whose last timer ended, together with its vector's
		// storage, so timers that come and go need fewer allocations.
		auto Entry = std::move(SpareObjectEntries.back());
		SpareObjectEntries.pop_back();
		Entry.key() = TimerData.TimerIndicesByObjectKey;
		Found = ObjectToTimers.insert(std::move(Entry)).position;
	}
	else if (Found == ObjectToTimers.end())
	{
		Found = ObjectToTimers.emplace(TimerData.TimerIndicesByObjectKey, std::vector<int32>()).first;
	}
	std::vector<int32>& ObjectTimers = Found->second;
	// Remembers the position in the list, so that removal needs no search.
	TimerData.ObjectListIndex = int32(ObjectTimers.size());
	ObjectTimers.push_back(TimerIndex);
}

void FTimerManager::RemoveFromObjectIndex(int32 TimerIndex)
{
	FTimerData& TimerData = Timers[size_t(TimerIndex)];
	if (!TimerData.TimerIndicesByObjectKey)
	{
		return;
	}
	auto Found = ObjectToTimers.find(TimerData.TimerIndicesByObjectKey);
	if (Found != ObjectToTimers.end())
	{
		std::vector<int32>& ObjectTimers = Found->second;
		// The last element fills the gap: removing 4 from [4, 7, 9] gives [9, 7], and timer 9
		// takes position 0. A timer that is itself last overwrites itself and is popped.
		const int32 Moved = ObjectTimers.back();
		ObjectTimers[size_t(TimerData.ObjectListIndex)] = Moved;
		Timers[size_t(Moved)].ObjectListIndex = TimerData.ObjectListIndex;
		ObjectTimers.pop_back();
		if (ObjectTimers.empty())
		{
			SpareObjectEntries.push_back(ObjectToTimers.extract(Found));
		}
	}
	TimerData.TimerIndicesByObjectKey = nullptr;
	// Reset after the move above, which may have just written this same timer's position.
	TimerData.ObjectListIndex = -1;
}
