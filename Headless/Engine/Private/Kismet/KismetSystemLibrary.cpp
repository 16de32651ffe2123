/*
 * Finds the actors whose components of the given object types overlap an axis-aligned box,
 * optionally limited to one class. The result list is replaced, and the return value says whether
 * it holds anything after filtering, not whether the query hit something.
 */
#include "Kismet/KismetSystemLibrary.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "WorldCollision.h"

bool UKismetSystemLibrary::BoxOverlapActors(const UObject* WorldContextObject, const FVector BoxPos, FVector BoxExtent,
											const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes, UClass* ActorClassFilter,
											const TArray<AActor*>& ActorsToIgnore, TArray<AActor*>& OutActors)
{
	OutActors.Empty();
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!World)
	{
		return false;
	}
	FCollisionQueryParams Params(SCENE_QUERY_STAT(BoxOverlapActors), false);
	Params.AddIgnoredActors(ActorsToIgnore);
	const FCollisionObjectQueryParams ObjectParams(ObjectTypes);
	TArray<FOverlapResult> Overlaps;
	World->OverlapMultiByObjectType(Overlaps, BoxPos, FQuat::Identity, ObjectParams, FCollisionShape::MakeBox(BoxExtent), Params);
	for (const FOverlapResult& Overlap : Overlaps)
	{
		AActor* Owner = Overlap.GetActor();
		// Without a class filter any owner passes; overlaps that have no actor are dropped.
		if (Owner && (!ActorClassFilter || Owner->IsA(ActorClassFilter)))
		{
			// One actor can overlap with several components, and is still listed once.
			OutActors.AddUnique(Owner);
		}
	}
	return OutActors.Num() > 0;
}
