#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "StaticMesh.generated.h"

// A mesh asset. There is no geometry: content gives it the local bounding box that its components trace against.
UCLASS(BlueprintType)
class UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	FBox GetBoundingBox() const { return BoundingBox; }

	// Headless: what the imported geometry would span.
	void SetBoundingBox(const FBox& InBoundingBox) { BoundingBox = InBoundingBox; }

private:
	FBox BoundingBox;
};
