#include "Engine/World.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "Headless/CollisionMath.h"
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

void Headless::FindOverlapCandidates(const UWorld& World, const FBox& Bounds, TArray<UPrimitiveComponent*>& OutCandidates)
{
	World.GetOverlapBroadPhase().Query(Bounds, OutCandidates);
	OutCandidates.RemoveAll([](const UPrimitiveComponent* Candidate) { return !IsTraceable(Candidate->GetOwner()) || !Candidate->CanEverOverlap(); });
}

namespace
{
	// Big enough that a pawn's capsule sits in a cell or two, small enough that a cell holds a handful.
	constexpr double OverlapCellSize = 256.0;
	// A primitive spanning more cells than this is kept aside and offered to every query.
	constexpr int64 MaxCellsPerPrimitive = 512;
}

void Headless::FOverlapBroadPhase::NoteActorAdded(const AActor* Actor)
{
	ActorOrders[Actor] = NextActorOrder++;
}

void Headless::FOverlapBroadPhase::MarkStale(UPrimitiveComponent* Component)
{
	FEntry& Entry = Entries[Component];
	if (!Entry.bStale)
	{
		Entry.bStale = true;
		Entry.ComponentOrder = Entry.ComponentOrder ? Entry.ComponentOrder : ++NextComponentOrder;
		Stale.push_back(Component);
	}
}

void Headless::FOverlapBroadPhase::Remove(UPrimitiveComponent* Component)
{
	const auto Found = Entries.find(Component);
	if (Found == Entries.end())
	{
		return;
	}
	Unbucket(Component, Found->second);
	if (Found->second.bStale)
	{
		Stale.erase(std::find(Stale.begin(), Stale.end(), Component));
	}
	Entries.erase(Found);
}

FIntVector Headless::FOverlapBroadPhase::CellOf(const FVector& Point) const
{
	return FIntVector(int32(FMath::FloorToDouble(Point.X / OverlapCellSize)), int32(FMath::FloorToDouble(Point.Y / OverlapCellSize)),
					  int32(FMath::FloorToDouble(Point.Z / OverlapCellSize)));
}

int64 Headless::FOverlapBroadPhase::CellKey(int32 X, int32 Y, int32 Z)
{
	constexpr int64 Mask = (int64(1) << 21) - 1;
	return ((int64(X) & Mask) << 42) | ((int64(Y) & Mask) << 21) | (int64(Z) & Mask);
}

void Headless::FOverlapBroadPhase::Unbucket(UPrimitiveComponent* Component, FEntry& Entry)
{
	if (Entry.bOversized)
	{
		Oversized.erase(std::find(Oversized.begin(), Oversized.end(), Component));
	}
	for (int32 X = Entry.MinCell.X; Entry.bInCells && X <= Entry.MaxCell.X; ++X)
	{
		for (int32 Y = Entry.MinCell.Y; Y <= Entry.MaxCell.Y; ++Y)
		{
			for (int32 Z = Entry.MinCell.Z; Z <= Entry.MaxCell.Z; ++Z)
			{
				std::vector<UPrimitiveComponent*>& Cell = Cells[CellKey(X, Y, Z)];
				const auto Found = std::find(Cell.begin(), Cell.end(), Component);
				*Found = Cell.back();
				Cell.pop_back();
			}
		}
	}
	Entry.bInCells = false;
	Entry.bOversized = false;
}

void Headless::FOverlapBroadPhase::Bucket(UPrimitiveComponent* Component, FEntry& Entry)
{
	if (!Component->IsRegistered() || Component->IsBeingDestroyed())
	{
		return;
	}
	const FBox Bounds = Component->GetOverlapShape().GetBounds();
	if (!Bounds.IsValid)
	{
		return;
	}
	Entry.MinCell = CellOf(Bounds.Min);
	Entry.MaxCell = CellOf(Bounds.Max);
	const FIntVector Span = Entry.MaxCell - Entry.MinCell + FIntVector(1, 1, 1);
	if (int64(Span.X) * int64(Span.Y) * int64(Span.Z) > MaxCellsPerPrimitive)
	{
		Entry.bOversized = true;
		Oversized.push_back(Component);
		return;
	}
	Entry.bInCells = true;
	for (int32 X = Entry.MinCell.X; X <= Entry.MaxCell.X; ++X)
	{
		for (int32 Y = Entry.MinCell.Y; Y <= Entry.MaxCell.Y; ++Y)
		{
			for (int32 Z = Entry.MinCell.Z; Z <= Entry.MaxCell.Z; ++Z)
			{
				Cells[CellKey(X, Y, Z)].push_back(Component);
			}
		}
	}
}

void Headless::FOverlapBroadPhase::Refresh()
{
	for (UPrimitiveComponent* Component : Stale)
	{
		FEntry& Entry = Entries[Component];
		Entry.bStale = false;
		Unbucket(Component, Entry);
		Bucket(Component, Entry);
	}
	Stale.clear();
}

void Headless::FOverlapBroadPhase::Query(const FBox& Bounds, TArray<UPrimitiveComponent*>& OutCandidates)
{
	Refresh();
	std::vector<UPrimitiveComponent*> Found(Oversized.begin(), Oversized.end());
	const FIntVector MinCell = CellOf(Bounds.Min);
	const FIntVector MaxCell = CellOf(Bounds.Max);
	for (int32 X = MinCell.X; X <= MaxCell.X; ++X)
	{
		for (int32 Y = MinCell.Y; Y <= MaxCell.Y; ++Y)
		{
			for (int32 Z = MinCell.Z; Z <= MaxCell.Z; ++Z)
			{
				const auto Cell = Cells.find(CellKey(X, Y, Z));
				if (Cell != Cells.end())
				{
					Found.insert(Found.end(), Cell->second.begin(), Cell->second.end());
				}
			}
		}
	}
	// Looked up here, not when bucketed: components register before their actor joins the world's list.
	const auto OrderOf = [this](UPrimitiveComponent* Component)
	{
		const auto ActorOrder = ActorOrders.find(Component->GetOwner());
		return std::make_pair(ActorOrder != ActorOrders.end() ? ActorOrder->second : TNumericLimits<int64>::Max(), Entries[Component].ComponentOrder);
	};
	const auto InWorldOrder = [&OrderOf](UPrimitiveComponent* A, UPrimitiveComponent* B) { return OrderOf(A) < OrderOf(B); };
	std::sort(Found.begin(), Found.end(), InWorldOrder);
	Found.erase(std::unique(Found.begin(), Found.end()), Found.end());
	for (UPrimitiveComponent* Component : Found)
	{
		if (Component->GetOverlapShape().GetBounds().Intersect(Bounds))
		{
			OutCandidates.Add(Component);
		}
	}
}
