#include "Components/MeshComponent.h"

#include "Materials/MaterialInstanceDynamic.h"

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
	if (OverrideMaterials.IsValidIndex(ElementIndex) && OverrideMaterials[ElementIndex])
	{
		return OverrideMaterials[ElementIndex];
	}
	return GetAssetMaterial(ElementIndex);
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex < 0)
	{
		return;
	}
	if (ElementIndex >= OverrideMaterials.Num())
	{
		OverrideMaterials.SetNum(ElementIndex + 1);
	}
	OverrideMaterials[ElementIndex] = Material;
}

void UMeshComponent::SetScalarParameterValueOnMaterials(const FName ParameterName, const float ParameterValue)
{
	for (int32 ElementIndex = 0; ElementIndex < GetNumMaterials(); ++ElementIndex)
	{
		const UMaterialInterface* Material = GetMaterial(ElementIndex);
		if (Material && Material->HasScalarParameter(ParameterName))
		{
			CreateAndSetMaterialInstanceDynamic(ElementIndex)->SetScalarParameterValue(ParameterName, ParameterValue);
		}
	}
}

void UMeshComponent::SetVectorParameterValueOnMaterials(const FName ParameterName, const FVector ParameterValue)
{
	const FLinearColor Value(float(ParameterValue.X), float(ParameterValue.Y), float(ParameterValue.Z));
	for (int32 ElementIndex = 0; ElementIndex < GetNumMaterials(); ++ElementIndex)
	{
		const UMaterialInterface* Material = GetMaterial(ElementIndex);
		if (Material && Material->HasVectorParameter(ParameterName))
		{
			CreateAndSetMaterialInstanceDynamic(ElementIndex)->SetVectorParameterValue(ParameterName, Value);
		}
	}
}
