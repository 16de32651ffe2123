// What the program's per-frame checks and counts read of a world that the world itself moves on: its actor list
// and its actors' liveness. While the stamp stands still, a lookup by class finds what it found before, so the
// program looks its actors up again only when it moves on.
#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "SampleActors.h"

class UWorld;

namespace QuillmoorSample
{
	struct FWorldStamp
	{
		const UWorld* World = nullptr;
		uint64 ListVersion = 0;
		uint64 DestroysBegun = 0;
		uint64 GarbageMarks = 0;
		// The list as it stands, in case it was changed without its version.
		int32 NumActors = 0;
		const AActor* const* ListData = nullptr;

		static FWorldStamp Read(const UWorld* World);

		bool operator==(const FWorldStamp& Other) const = default;
	};

	// The first live actor of the class in the world's list, as FindFirstActor finds it; found again only once the
	// world's stamp has moved on.
	template<typename T>
	class TFirstActorLookup
	{
	public:
		T* Find(UWorld* World, const FWorldStamp& Stamp)
		{
			if (!bFound || !(Stamp == FoundAt))
			{
				Found = FindFirstActor<T>(World);
				FoundAt = Stamp;
				bFound = true;
			}
			return Found;
		}

		// A new game: nothing found so far stands for it.
		void Reset()
		{
			bFound = false;
			Found = nullptr;
		}

	private:
		bool bFound = false;
		T* Found = nullptr;
		FWorldStamp FoundAt;
	};

	// UWorld::GetActorsOfClass as it answered at a stamp, kept as a copy: the world's answer follows its list alone,
	// so it stands while the stamp does, and the copy spares a look-up in the world's table per frame.
	template<typename T>
	class TActorsOfClassLookup
	{
	public:
		const TArray<AActor*>& Find(UWorld* World, const FWorldStamp& Stamp)
		{
			if (!bFound || !(Stamp == FoundAt))
			{
				Found = World->GetActorsOfClass(T::StaticClass());
				FoundAt = Stamp;
				bFound = true;
			}
			return Found;
		}

		void Reset()
		{
			bFound = false;
			Found.Reset();
		}

	private:
		bool bFound = false;
		TArray<AActor*> Found;
		FWorldStamp FoundAt;
	};
}
