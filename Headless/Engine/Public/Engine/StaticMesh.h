#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "StaticMesh.generated.h"

class UMaterialInterface;

// One material slot of a mesh asset.
struct FStaticMaterial
{
	FStaticMaterial() = default;
	explicit FStaticMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName = NAME_None)
		: MaterialInterface(InMaterialInterface)
		, MaterialSlotName(InMaterialSlotName)
	{
	}

	UMaterialInterface* MaterialInterface = nullptr;
	FName MaterialSlotName;
};

// A mesh asset. There is no geometry: content gives it the local bounding box that its components trace against,
// and its material slots.
UCLASS(BlueprintType)
class UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	FBox GetBoundingBox() const { return BoundingBox; }

	// Headless: what the imported geometry would span.
	void SetBoundingBox(const FBox& InBoundingBox) { BoundingBox = InBoundingBox; }

	const TArray<FStaticMaterial>& GetStaticMaterials() const { return StaticMaterials; }
	void SetStaticMaterials(const TArray<FStaticMaterial>& InStaticMaterials) { StaticMaterials = InStaticMaterials; }
	// The slot's material; null past the slots.
	UMaterialInterface* GetMaterial(int32 MaterialIndex) const
	{
		return StaticMaterials.IsValidIndex(MaterialIndex) ? StaticMaterials[MaterialIndex].MaterialInterface : nullptr;
	}

private:
	FBox BoundingBox;
	TArray<FStaticMaterial> StaticMaterials;
};
