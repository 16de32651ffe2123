// What the program's per-frame checks and counts read of a world that the world itself moves on: its actor list
// and its actors' liveness. While the stamp stands still, a lookup by class finds what it found before, so the
// program looks its actors up again only when it moves on.
#pragma once

#include "CoreMinimal.h"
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
}
