/*
 * Swaps the static mesh and answers material and collision box queries from it, with null or zero
 * results when no mesh is set.
 */
#include "Components/StaticMeshComponent.h"

#include "Engine/StaticMesh.h"

UStaticMeshComponent::UStaticMeshComponent()
{
	SetCollisionProfileName(FName(TEXT("BlockAllDynamic")), false);
	SetGenerateOverlapEvents(true);
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	// The geometry comes with the mesh.
	MarkShapeChanged();
	if (IsRegistered())
	{
		// Overlaps are refreshed only once registered, after the shape has been marked as changed.
		UpdateOverlaps();
	}
	return true;
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
	return StaticMesh ? StaticMesh->GetStaticMaterials().Num() : 0;
}

UMaterialInterface* UStaticMeshComponent::GetAssetMaterial(int32 ElementIndex) const
{
	return StaticMesh ? StaticMesh->GetMaterial(ElementIndex) : nullptr;
}

FBox UStaticMeshComponent::GetLocalCollisionBox() const
{
	const FBox OwnBox = Super::GetLocalCollisionBox();
	// The mesh's bounding box is only a fallback for an invalid own box.
	if (OwnBox.IsValid || !StaticMesh)
	{
		return OwnBox;
	}
	return StaticMesh->GetBoundingBox();
}
