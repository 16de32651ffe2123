#include "Engine/World.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "Headless/CollisionMath.h"
#include "Headless/ScratchArray.h"
#include "WorldCollision.h"
#include <algorithm>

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
		// The weaker of the two responses decides, as the engine's channel filter does. Asked first: it reads the
		// component alone, and turns away most of what a trace passes.
		if (Component.GetCollisionResponseToChannel(TraceChannel) != ECR_Block ||
			ResponseParam.CollisionResponse.GetResponse(Component.GetCollisionObjectType()) != ECR_Block)
		{
			return false;
		}
		if (!Component.IsRegistered() || Component.IsBeingDestroyed() || !Component.IsQueryCollisionEnabled())
		{
			return false;
		}
		return !Params.IsIgnored(Component.GetOwner(), &Component);
	}

	bool IsTraceable(const AActor* Actor)
	{
		return Actor && IsValid(Actor) && !Actor->IsActorBeingDestroyed() && Actor->GetActorEnableCollision();
	}
}

namespace
{
	// Whether A comes before B in their actor's component list, which is where a trace meets them.
	bool ComesFirstInItsActor(const AActor& Actor, const UPrimitiveComponent* A, const UPrimitiveComponent* B)
	{
		for (const UActorComponent* Component : Actor.GetComponents())
		{
			if (Component == A || Component == B)
			{
				return Component == A;
			}
		}
		return false;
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
	Headless::TScratchArray<UPrimitiveComponent*> Primitives;
	OverlapBroadPhase->QuerySegment(Start, End, Primitives.Get());
	// Each candidate is traced into a fresh result, taking turns between the caller's and a spare: the nearest hit
	// so far stays where it was traced and the next candidate takes the other, so no result is copied on the way.
	// The primitive and actor of the nearest are kept as plain pointers: the weak ones are set once, on the result.
	FHitResult Spare;
	FHitResult* Trial = &OutHit;
	const FHitResult* Best = nullptr;
	UPrimitiveComponent* BestPrimitive = nullptr;
	AActor* BestActor = nullptr;
	for (UPrimitiveComponent* Primitive : Primitives.Get())
	{
		AActor* Actor = Primitive->GetOwner();
		if (!BlocksTrace(*Primitive, TraceChannel, Params, ResponseParam) || !IsTraceable(Actor))
		{
			continue;
		}
		Trial->Init(Start, End);
		if (!Primitive->LineTraceComponent(*Trial, Start, End, Params))
		{
			continue;
		}
		// Primitives come in the world's list order, so a tie goes to the first actor in the list, and within an
		// actor to its first component: results depend on nothing but placement.
		const bool bNearer = !Best || Trial->Time < Best->Time;
		const bool bTiesEarlier = Best && Trial->Time == Best->Time && BestActor == Actor && ComesFirstInItsActor(*Actor, Primitive, BestPrimitive);
		if (bNearer || bTiesEarlier)
		{
			Best = Trial;
			BestPrimitive = Primitive;
			BestActor = Actor;
			Trial = Trial == &OutHit ? &Spare : &OutHit;
		}
	}
	if (!Best)
	{
		// The caller's result may hold a candidate's partial trace.
		OutHit.Init(Start, End);
		return false;
	}
	if (Best != &OutHit)
	{
		OutHit = *Best;
	}
	OutHit.bBlockingHit = true;
	OutHit.Component = BestPrimitive;
	OutHit.HitObjectHandle = BestActor;
	return true;
}

namespace
{
	// Object queries ask only what a primitive is and whether it answers queries: its responses play no part.
	bool MatchesObjectQuery(const UPrimitiveComponent& Component, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params)
	{
		return IsTraceable(Component.GetOwner()) && Component.IsRegistered() && !Component.IsBeingDestroyed() && Component.IsQueryCollisionEnabled() &&
			   ObjectQueryParams.IsMatch(Component.GetCollisionObjectType()) && !Params.IsIgnored(Component.GetOwner(), &Component);
	}
}

bool UWorld::OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot,
									  const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape,
									  const FCollisionQueryParams& Params) const
{
	OutOverlaps.Reset();
	if (!CollisionShape.IsBox() || !ObjectQueryParams.IsValid())
	{
		return false;
	}
	const FVector HalfExtent = CollisionShape.GetBox();
	const Headless::FOverlapShape QueryShape = Headless::FOverlapShape::MakeBox(FTransform(Rot, Pos), FBox(-HalfExtent, HalfExtent));
	TArray<UPrimitiveComponent*> Candidates;
	GetOverlapBroadPhase().Query(QueryShape.GetBounds(), Candidates);
	for (UPrimitiveComponent* Candidate : Candidates)
	{
		if (MatchesObjectQuery(*Candidate, ObjectQueryParams, Params) && Headless::ShapesInterpenetrate(QueryShape, Candidate->GetOverlapShape()))
		{
			FOverlapResult& Result = OutOverlaps.AddDefaulted_GetRef();
			Result.OverlapObjectHandle = Candidate->GetOwner();
			Result.Component = Candidate;
		}
	}
	return OutOverlaps.Num() > 0;
}

bool Headless::IsTraceableActor(const AActor* Actor)
{
	return IsTraceable(Actor);
}

void Headless::FindOverlapCandidates(const UWorld& World, const FBox& Bounds, TArray<UPrimitiveComponent*>& OutCandidates,
									 const AActor* IgnoredOwner)
{
	World.GetOverlapBroadPhase().Query(Bounds, OutCandidates, IgnoredOwner);
	OutCandidates.RemoveAll([](const UPrimitiveComponent* Candidate) { return !IsTraceable(Candidate->GetOwner()) || !Candidate->CanEverOverlap(); });
}
