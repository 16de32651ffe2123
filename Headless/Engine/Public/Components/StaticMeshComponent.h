#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "StaticMeshComponent.generated.h"

class UStaticMesh;

// Shows a static mesh. Takes the engine's "BlockAllDynamic" profile and generates overlap events; traces hit the
// mesh's bounding box (or a box that content set on the component itself).
UCLASS(ClassGroup = (Rendering, Common), meta = (BlueprintSpawnableComponent))
class UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UStaticMeshComponent();

	UFUNCTION(BlueprintCallable, Category = "Components|StaticMesh")
	virtual bool SetStaticMesh(UStaticMesh* NewMesh);
	UStaticMesh* GetStaticMesh() const { return StaticMesh; }

	FBox GetLocalCollisionBox() const override;
	bool HasNoCollisionGeometry() const override { return Super::HasNoCollisionGeometry() && !StaticMesh; }

	// The mesh's slots; none without a mesh.
	int32 GetNumMaterials() const override;

protected:
	UMaterialInterface* GetAssetMaterial(int32 ElementIndex) const override;

private:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "StaticMesh", meta = (AllowPrivateAccess = "true"))
	UStaticMesh* StaticMesh = nullptr;
};
