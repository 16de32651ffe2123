// Looking the level's actors up by class, as the level's Blueprints do.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/GameplayStatics.h"

namespace QuillmoorSample
{
	// The first actor of the class in the world's list that is not destroyed; null when there is none.
	template<typename T>
	T* FindFirstActor(const UObject* WorldContext)
	{
		return Cast<T>(UGameplayStatics::GetActorOfClass(WorldContext, T::StaticClass()));
	}
}
