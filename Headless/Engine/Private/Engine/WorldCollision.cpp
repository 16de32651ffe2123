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
	using FListedPrimitive = Headless::FOverlapBroadPhase::FListedPrimitive;

	// Where a trace meets the component among its actor's components: its place in the actor's list, or past the
	// end for one the list does not hold.
	int32 PlaceInActor(const AActor& Actor, const UPrimitiveComponent* Component)
	{
		int32 Place = 0;
		for (const UActorComponent* Owned : Actor.GetComponents())
		{
			if (Owned == Component)
			{
				break;
			}
			++Place;
		}
		return Place;
	}

	// Of two hits at the same time, the one that the trace reports: the first actor in the world's list, and within
	// an actor its first component (then the first to reach the world, for components the actor's list lacks).
	// Results depend on nothing but placement.
	bool WinsTie(const FListedPrimitive& Candidate, const AActor* Actor, const FListedPrimitive& Best, const AActor* BestActor)
	{
		if (Actor == BestActor)
		{
			const int32 Place = PlaceInActor(*Actor, Candidate.Component);
			const int32 BestPlace = PlaceInActor(*Actor, Best.Component);
			if (Place != BestPlace)
			{
				return Place < BestPlace;
			}
		}
		return Candidate.ComesBefore(Best);
	}

	struct FNearestHit
	{
		const FHitResult* Hit = nullptr;
		const FListedPrimitive* Primitive = nullptr;
		AActor* Actor = nullptr;
		// A hit time that compares with nothing was traced: which hit wins then depends on the order of the walk.
		bool bUnordered = false;
	};

	// Each candidate is traced into a fresh result, taking turns between the caller's and a spare: the nearest hit
	// so far stays where it was traced and the next candidate takes the other, so no result is copied on the way.
	FNearestHit TraceNearest(const TArray<FListedPrimitive>& Candidates, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
							 const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam, FHitResult& OutHit, FHitResult& Spare)
	{
		FNearestHit Nearest;
		FHitResult* Trial = &OutHit;
		for (const FListedPrimitive& Candidate : Candidates)
		{
			UPrimitiveComponent* Primitive = Candidate.Component;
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
			Nearest.bUnordered |= FMath::IsNaN(Trial->Time);
			const FHitResult* Best = Nearest.Hit;
			if (!Best || Trial->Time < Best->Time || (Trial->Time == Best->Time && WinsTie(Candidate, Actor, *Nearest.Primitive, Nearest.Actor)))
			{
				Nearest.Hit = Trial;
				Nearest.Primitive = &Candidate;
				Nearest.Actor = Actor;
				Trial = Trial == &OutHit ? &Spare : &OutHit;
			}
		}
		return Nearest;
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
	// The candidates come in no particular order: only the nearest counts, and ties go by the world's list.
	Headless::TScratchArray<FListedPrimitive> Candidates;
	OverlapBroadPhase->QuerySegment(Start, End, Candidates.Get());
	FHitResult Spare;
	FNearestHit Nearest = TraceNearest(Candidates.Get(), Start, End, TraceChannel, Params, ResponseParam, OutHit, Spare);
	if (Nearest.bUnordered)
	{
		// A NaN time beats nothing and nothing beats it, so the walk's order decides: walk in the world's list order.
		Candidates->Sort([](const FListedPrimitive& A, const FListedPrimitive& B) { return A.ComesBefore(B); });
		Nearest = TraceNearest(Candidates.Get(), Start, End, TraceChannel, Params, ResponseParam, OutHit, Spare);
	}
	if (!Nearest.Hit)
	{
		// The caller's result may hold a candidate's partial trace.
		OutHit.Init(Start, End);
		return false;
	}
	if (Nearest.Hit != &OutHit)
	{
		OutHit = *Nearest.Hit;
	}
	OutHit.bBlockingHit = true;
	OutHit.Component = Nearest.Primitive->Component;
	OutHit.HitObjectHandle = Nearest.Actor;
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
