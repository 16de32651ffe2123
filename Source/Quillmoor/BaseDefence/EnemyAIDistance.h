// Distances as the enemies' services measure them.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

namespace EnemyAI
{
	// The root component's world location; the origin for an actor without one.
	inline FVector GetRootLocation(const AActor* Actor)
	{
		const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr;
		return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	}

	// Summed in double precision in the services' order (y, x, then z), then narrowed to single precision.
	inline float GetSquaredDistance(const FVector& From, const FVector& To)
	{
		const double DeltaX = From.X - To.X;
		const double DeltaY = From.Y - To.Y;
		const double DeltaZ = From.Z - To.Z;
		return static_cast<float>(DeltaY * DeltaY + DeltaX * DeltaX + DeltaZ * DeltaZ);
	}
}
