#include "SampleWorldStamp.h"

#include "Engine/World.h"

namespace QuillmoorSample
{
	FWorldStamp FWorldStamp::Read(const UWorld* World)
	{
		FWorldStamp Stamp;
		Stamp.World = World;
		if (!World)
		{
			return Stamp;
		}
		const TArray<AActor*>& Actors = World->GetActors();
		Stamp.ListVersion = World->GetActorListVersion();
		Stamp.DestroysBegun = World->GetDestroysBegun();
		// A garbage mark set or cleared anywhere: IsValid may answer otherwise for any actor.
		Stamp.GarbageMarks = Headless::GGarbageMarkChanges;
		Stamp.NumActors = Actors.Num();
		Stamp.ListData = Actors.GetData();
		return Stamp;
	}
}
