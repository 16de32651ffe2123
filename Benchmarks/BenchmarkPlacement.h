// Placing the stand-in's primitives for a benchmark: an actor with one shape as its root.
#pragma once

#include "Components/SphereComponent.h"
#include "Engine/World.h"

// A sphere of the given radius (its default profile overlaps everything) on an actor of its own.
inline USphereComponent* PlaceBenchmarkSphere(UWorld* World, const FVector& Location, float Radius)
{
	AActor* Actor = World->SpawnActor<AActor>(AActor::StaticClass(), Location, FRotator::ZeroRotator);
	USphereComponent* Sphere = NewObject<USphereComponent>(Actor);
	Sphere->InitSphereRadius(Radius);
	Actor->SetRootComponent(Sphere);
	Sphere->RegisterComponent();
	Sphere->SetWorldLocation(Location);
	return Sphere;
}
