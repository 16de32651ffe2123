/*
 * Registers a plane mesh and a material under fixed content paths; the mesh gets only bounds and
 * one named slot without a material.
 */
#include "DiskAssets.h"

#include "Engine/StaticMesh.h"
#include "Headless/ContentAssets.h"
#include "Materials/Material.h"

namespace Headless::Testing
{
	void RegisterGameDiskAssets()
	{
		UStaticMesh* Plane = RegisterDiskAsset<UStaticMesh>(TEXT("/Game/StarterContent/Shapes/Shape_Plane"));
		Plane->SetBoundingBox(FBox(FVector(-50.0, -50.0, 0.0), FVector(50.0, 50.0, 0.0)));
		Plane->SetStaticMaterials({FStaticMaterial(nullptr, TEXT("Material"))});
		RegisterDiskAsset<UMaterial>(TEXT("/Game/Materials/Buildings/Building"));
	}
}
