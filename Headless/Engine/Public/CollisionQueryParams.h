/*
 * Describes a collision query through three independent values: what to skip, how the query
 * answers each channel, and which object channels it matches. The first collects ignored actors
 * and components, which IsIgnored then checks against a candidate. The object filter packs its
 * channels into a 32-bit mask, so adding, removing and matching are single bit operations.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Stats/Stats.h"

class AActor;

// A trace's tag and stat: FCollisionQueryParams(SCENE_QUERY_STAT(MyTrace), false, this). Stats are not kept, so the
// stat id is empty.
#define SCENE_QUERY_STAT_NAME_ONLY(QueryName) FName(TEXT(#QueryName))
#define SCENE_QUERY_STAT_ONLY(QueryName) TStatId()
// Expands to two arguments, tag then stat id, so it selects the constructor that takes a TStatId;
// followed by false and an actor it supplies all four parameters.
#define SCENE_QUERY_STAT(QueryName) SCENE_QUERY_STAT_NAME_ONLY(QueryName), SCENE_QUERY_STAT_ONLY(QueryName)
class UPrimitiveComponent;

// What a query leaves out and how precise it is. Complex collision has no separate shape here, so
// bTraceComplex only travels along.
struct FCollisionQueryParams
{
	FCollisionQueryParams() = default;
	FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr)
		: TraceTag(InTraceTag)
		, bTraceComplex(bInTraceComplex)
	{
		// A null actor, the default, is dropped by AddIgnoredActor, so the list then starts empty.
		AddIgnoredActor(InIgnoreActor);
	}
	FCollisionQueryParams(FName InTraceTag, const TStatId& /*InStatId*/, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr)
		: FCollisionQueryParams(InTraceTag, bInTraceComplex, InIgnoreActor)
	{
	}

	FName TraceTag;
	FName OwnerTag;
	bool bTraceComplex = false;
	bool bFindInitialOverlaps = true;
	bool bReturnFaceIndex = false;
	bool bReturnPhysicalMaterial = false;
	bool bIgnoreBlocks = false;
	bool bIgnoreTouches = false;

	void AddIgnoredActor(const AActor* InIgnoreActor)
	{
		if (InIgnoreActor)
		{
			IgnoredActors.AddUnique(InIgnoreActor);
		}
	}
	void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
	{
		for (const AActor* Actor : InIgnoreActors)
		{
			AddIgnoredActor(Actor);
		}
	}
	void AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
	{
		if (InIgnoreComponent)
		{
			IgnoredComponents.AddUnique(InIgnoreComponent);
		}
	}
	void ClearIgnoredActors() { IgnoredActors.Reset(); }
	void ClearIgnoredComponents() { IgnoredComponents.Reset(); }
	const TArray<const AActor*>& GetIgnoredActors() const { return IgnoredActors; }
	const TArray<const UPrimitiveComponent*>& GetIgnoredComponents() const { return IgnoredComponents; }
	// A match on either list is enough. A null argument never matches, so a candidate without a
	// component is judged by its actor alone.
	bool IsIgnored(const AActor* Actor, const UPrimitiveComponent* Component) const
	{
		return (Actor && IgnoredActors.Contains(Actor)) || (Component && IgnoredComponents.Contains(Component));
	}

	static const FCollisionQueryParams DefaultQueryParam;

private:
	// Plain pointers that do not keep the actors alive; IsIgnored only compares addresses.
	TArray<const AActor*> IgnoredActors;
	TArray<const UPrimitiveComponent*> IgnoredComponents;
};

// How the query itself responds to each channel: by default it is blocked by everything that blocks it.
struct FCollisionResponseParams
{
	// Not explicit, so a bare response value converts to these params at a call.
	FCollisionResponseParams(ECollisionResponse DefaultResponse = ECR_Block)
		: CollisionResponse(DefaultResponse)
	{
	}
	FCollisionResponseParams(const FCollisionResponseContainer& ResponseContainer)
		: CollisionResponse(ResponseContainer)
	{
	}

	FCollisionResponseContainer CollisionResponse;

	static const FCollisionResponseParams DefaultResponseParam;
};

// The object channels an object query matches.
struct FCollisionObjectQueryParams
{
	enum InitType
	{
		AllObjects,
		AllStaticObjects,
		AllDynamicObjects,
	};

	FCollisionObjectQueryParams() = default;
	explicit FCollisionObjectQueryParams(ECollisionChannel QueryChannel) { AddObjectTypesToQuery(QueryChannel); }
	explicit FCollisionObjectQueryParams(const TArray<TEnumAsByte<EObjectTypeQuery>>& ObjectTypes);
	explicit FCollisionObjectQueryParams(InitType QueryType);

	void AddObjectTypesToQuery(ECollisionChannel QueryChannel) { ObjectTypesToQuery |= GetCollisionChannelBit(QueryChannel); }
	void RemoveObjectTypesToQuery(ECollisionChannel QueryChannel) { ObjectTypesToQuery &= ~GetCollisionChannelBit(QueryChannel); }
	// False for a default-constructed value, whose empty mask matches no channel.
	bool IsValid() const { return ObjectTypesToQuery != 0; }
	bool IsMatch(ECollisionChannel Channel) const { return (ObjectTypesToQuery & GetCollisionChannelBit(Channel)) != 0; }
	int32 GetQueryBitfield() const { return ObjectTypesToQuery; }

	// The shift is unsigned so that channel 31 can reach the top bit; the channel must be below
	// 32. Channel 3 gives 8, and a query for channels 0 and 3 holds 1 | 8 = 9.
	static int32 GetCollisionChannelBit(ECollisionChannel Channel) { return int32(1u << uint32(Channel)); }

	static const FCollisionObjectQueryParams DefaultObjectQueryParam;

	int32 ObjectTypesToQuery = 0;
};
