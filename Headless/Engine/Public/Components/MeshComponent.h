#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "MeshComponent.generated.h"

class UMaterialInterface;
class UMaterialInstanceDynamic;

// The common parent of static and skeletal mesh components: per-slot material overrides over the asset's own
// slot materials, and parameter writes that go through dynamic instances of them.
UCLASS(Abstract)
class UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	// Per slot; a null entry leaves the asset's material showing.
	UPROPERTY(EditAnywhere, Category = "Rendering")
	TArray<TObjectPtr<UMaterialInterface>> OverrideMaterials;

	UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
	void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) override;

	// On every slot whose material has the parameter: its dynamic instance (made on the first write) takes the
	// value. Slots whose material lacks it are left alone.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	void SetScalarParameterValueOnMaterials(const FName ParameterName, const float ParameterValue);
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	void SetVectorParameterValueOnMaterials(const FName ParameterName, const FVector ParameterValue);

protected:
	// The asset's material of a slot; null past its slots.
	virtual UMaterialInterface* GetAssetMaterial(int32 /*ElementIndex*/) const { return nullptr; }

private:
	// The slot's dynamic instance for a parameter write: the one in the slot, else one this component made for an
	// earlier write and has since dropped (garbage to the engine's collector), else a new one.
	UMaterialInstanceDynamic* GetInstanceForParameters(int32 ElementIndex);

	// Instances made by the parameter writes, never handed out by them.
	TSet<UMaterialInstanceDynamic*> ParameterInstances;
	// Those of them dropped from every mesh slot, free to serve again.
	TArray<UMaterialInstanceDynamic*> DroppedInstances;
};
