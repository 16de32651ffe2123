#include "Tickable.h"

#include "Engine/EngineBaseTypes.h"
#include "UObject/Object.h"

namespace
{
	struct FTickableEntry
	{
		FTickableGameObject* Object = nullptr;
		// The object as a UObject, or null for a plain tickable: cast once when it joins, since a dynamic cast on
		// every frame costs more than most ticks.
		const UObject* AsObject = nullptr;
		ETickableTickType TickType = ETickableTickType::Conditional;
	};

	struct FTickableList
	{
		TArray<FTickableEntry> Entries;
		// Registered since the last pass: a constructor cannot answer virtual calls yet.
		TArray<FTickableGameObject*> Pending;
		int32 TickingDepth = 0;
		bool bNeedsCompaction = false;
	};

	// Never destroyed: objects may still leave the list while the program exits.
	FTickableList& GetTickables()
	{
		static FTickableList* List = new FTickableList();
		return *List;
	}

	void AddPendingTickables()
	{
		FTickableList& List = GetTickables();
		TArray<FTickableGameObject*> Pending = MoveTemp(List.Pending);
		List.Pending.Reset();
		for (FTickableGameObject* Object : Pending)
		{
			const ETickableTickType TickType = Object->GetTickableTickType();
			if (TickType != ETickableTickType::Never)
			{
				List.Entries.Add(FTickableEntry{Object, dynamic_cast<const UObject*>(Object), TickType});
			}
		}
	}

	void CompactTickables()
	{
		FTickableList& List = GetTickables();
		if (List.TickingDepth > 0 || !List.bNeedsCompaction)
		{
			return;
		}
		List.Entries.RemoveAll([](const FTickableEntry& Entry) { return Entry.Object == nullptr; });
		List.bNeedsCompaction = false;
	}

	// Headless memory outlives destroyed objects until the end of the run; the engine would have collected them
	// (and so unregistered them), so a destroyed object's tick is skipped.
	bool IsDestroyedObject(const FTickableEntry& Entry)
	{
		return Entry.AsObject && !IsValid(Entry.AsObject);
	}

	bool ShouldTick(const FTickableEntry& Entry, UWorld* World, bool bIsPaused)
	{
		FTickableGameObject* Object = Entry.Object;
		if (!Object || IsDestroyedObject(Entry))
		{
			return false;
		}
		if (Entry.TickType == ETickableTickType::Conditional && !Object->IsTickable())
		{
			return false;
		}
		UWorld* ObjectWorld = Object->GetTickableGameObjectWorld();
		if (ObjectWorld && ObjectWorld != World)
		{
			return false;
		}
		return !bIsPaused || Object->IsTickableWhenPaused();
	}
}

FTickableGameObject::FTickableGameObject()
{
	GetTickables().Pending.Add(this);
}

FTickableGameObject::FTickableGameObject(const FTickableGameObject& Other)
	: FTickableObjectBase(Other)
{
	GetTickables().Pending.Add(this);
}

FTickableGameObject::~FTickableGameObject()
{
	FTickableList& List = GetTickables();
	List.Pending.Remove(this);
	for (FTickableEntry& Entry : List.Entries)
	{
		if (Entry.Object == this)
		{
			Entry.Object = nullptr;
			List.bNeedsCompaction = true;
		}
	}
	CompactTickables();
}

void FTickableGameObject::TickObjects(UWorld* World, int32 TickType, bool bIsPaused, float DeltaSeconds)
{
	if (TickType == LEVELTICK_TimeOnly)
	{
		return;
	}
	AddPendingTickables();
	FTickableList& List = GetTickables();
	++List.TickingDepth;
	// Objects registered during the pass wait in Pending, so the list only shrinks (to nulls) while it runs.
	for (int32 Index = 0; Index < List.Entries.Num(); ++Index)
	{
		const FTickableEntry Entry = List.Entries[Index];
		if (ShouldTick(Entry, World, bIsPaused))
		{
			Entry.Object->Tick(DeltaSeconds);
		}
	}
	--List.TickingDepth;
	CompactTickables();
}
