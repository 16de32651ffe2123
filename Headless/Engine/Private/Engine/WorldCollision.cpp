#include "Engine/World.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;
const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;
const FCollisionObjectQueryParams FCollisionObjectQueryParams::DefaultObjectQueryParam;

FCollisionObjectQueryParams::FCollisionObjectQueryParams(const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes)
{
	for (const TEnumAsByte<EObjectTypeQuery>& ObjectType : ObjectTypes)
	{
		AddObjectTypesToQuery(UEngineTypes::ConvertToCollisionChannel(ObjectType.GetValue()));
	}
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(InitType QueryType)
{
	const bool bWantStatic = QueryType != AllDynamicObjects;
	const bool bWantDynamic = QueryType != AllStaticObjects;
	if (bWantStatic)
	{
		AddObjectTypesToQuery(ECC_WorldStatic);
	}
	if (bWantDynamic)
	{
		AddObjectTypesToQuery(ECC_WorldDynamic);
		AddObjectTypesToQuery(ECC_Pawn);
		AddObjectTypesToQuery(ECC_PhysicsBody);
		AddObjectTypesToQuery(ECC_Vehicle);
		AddObjectTypesToQuery(ECC_Destructible);
	}
}

namespace
{
	bool BlocksTrace(const UPrimitiveComponent& Component, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
					 const FCollisionResponseParams& ResponseParam)
	{
		if (!Component.IsRegistered() || Component.IsBeingDestroyed() || !Component.IsQueryCollisionEnabled())
		{
			return false;
		}
		if (Params.IsIgnored(Component.GetOwner(), &Component))
		{
			return false;
		}
		// The weaker of the two responses decides, as the engine's channel filter does.
		return Component.GetCollisionResponseToChannel(TraceChannel) == ECR_Block &&
			   ResponseParam.CollisionResponse.GetResponse(Component.GetCollisionObjectType()) == ECR_Block;
	}

	bool IsTraceable(const AActor* Actor)
	{
		return Actor && IsValid(Actor) && !Actor->IsActorBeingDestroyed() && Actor->GetActorEnableCollision();
	}
}

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
									  const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	OutHit.Init(Start, End);
	if ((End - Start).IsNearlyZero())
	{
		return false;
	}
	FHitResult Best(Start, End);
	TInlineComponentArray<UPrimitiveComponent*> Primitives;
	for (AActor* Actor : Actors)
	{
		if (!IsTraceable(Actor))
		{
			continue;
		}
		Actor->GetComponents(Primitives);
		for (UPrimitiveComponent* Primitive : Primitives)
		{
			if (!Primitive || !BlocksTrace(*Primitive, TraceChannel, Params, ResponseParam))
			{
				continue;
			}
			FHitResult Candidate(Start, End);
			// Ties go to the first in the world's list, so results do not depend on anything but placement.
			if (Primitive->LineTraceComponent(Candidate, Start, End, Params) && (!Best.bBlockingHit || Candidate.Time < Best.Time))
			{
				Candidate.bBlockingHit = true;
				Candidate.Component = Primitive;
				Candidate.HitObjectHandle = Actor;
				Best = Candidate;
			}
		}
	}
	if (!Best.bBlockingHit)
	{
		return false;
	}
	OutHit = Best;
	return true;
}
