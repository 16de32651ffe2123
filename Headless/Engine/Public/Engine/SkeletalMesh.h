#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SkeletalMesh.generated.h"

class UMaterialInterface;
class USkeletalMesh;

// One material slot of a skinned mesh asset.
struct FSkeletalMaterial
{
	FSkeletalMaterial() = default;
	explicit FSkeletalMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName = NAME_None)
		: MaterialInterface(InMaterialInterface)
		, MaterialSlotName(InMaterialSlotName)
	{
	}

	UMaterialInterface* MaterialInterface = nullptr;
	FName MaterialSlotName;
};

namespace Headless
{
	// Content: the box that the mesh's physics asset would give its bodies, in the mesh's local space. Components
	// showing the mesh trace and overlap against it.
	void SetPhysicsBounds(USkeletalMesh* Mesh, const FBox& LocalBounds);
	FBox GetPhysicsBounds(const USkeletalMesh* Mesh);
}

// A skinned mesh asset: its material slots and the bounds of its physics bodies; sockets live on the component
// that shows it.
UCLASS(BlueprintType)
class USkeletalMesh : public UObject
{
	GENERATED_BODY()

public:
	const TArray<FSkeletalMaterial>& GetMaterials() const { return Materials; }
	void SetMaterials(const TArray<FSkeletalMaterial>& InMaterials) { Materials = InMaterials; }

private:
	friend void Headless::SetPhysicsBounds(USkeletalMesh*, const FBox&);
	friend FBox Headless::GetPhysicsBounds(const USkeletalMesh*);

	TArray<FSkeletalMaterial> Materials;
	FBox PhysicsBounds;
};
