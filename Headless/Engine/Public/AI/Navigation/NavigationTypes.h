// Shared navigation types: locations on the navigation data, path points, query results.
#pragma once

#include "CoreMinimal.h"

// An extent whose X is below 0 asks for the navigation data's own default query extent.
#define INVALID_NAVEXTENT (FVector(-1.f))

namespace ENavigationQueryResult
{
	enum Type
	{
		Invalid,
		Error,
		Fail,
		Success
	};
}

// A point on the navigation data.
struct FNavLocation
{
	FVector Location = FVector::ZeroVector;
	uint64 NodeRef = 0;

	FNavLocation() = default;
	explicit FNavLocation(const FVector& InLocation, uint64 InNodeRef = 0)
		: Location(InLocation)
		, NodeRef(InNodeRef)
	{
	}
};

struct FNavPathPoint : public FNavLocation
{
	FNavPathPoint() = default;
	explicit FNavPathPoint(const FVector& InLocation, uint64 InNodeRef = 0)
		: FNavLocation(InLocation, InNodeRef)
	{
	}
};
