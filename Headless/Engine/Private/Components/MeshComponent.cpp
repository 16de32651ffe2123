/*
 * Lays override materials over those of the mesh asset and sets material parameters per slot. The
 * parameter setters go through GetInstanceForParameters, which puts a dynamic instance into the
 * slot the first time. SetMaterial counts slot uses on the materials, and instances made here that
 * fall out of use wait in DroppedInstances to be used again.
 */
#include "Components/MeshComponent.h"

#include "Materials/MaterialInstanceDynamic.h"

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
	// A null override counts as none, so the slot falls back to the asset's material.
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
		// Setting slot 4 when there are 2 overrides grows the array to 5, with slots 2 and 3 left
		// null.
		OverrideMaterials.SetNum(ElementIndex + 1);
	}
	UMaterialInterface* Old = OverrideMaterials[ElementIndex];
	if (Old == Material)
	{
		return;
	}
	OverrideMaterials[ElementIndex] = Material;
	if (Material)
	{
		++Material->MeshSlotUses;
	}
	if (Old)
	{
		--Old->MeshSlotUses;
	}
	UMaterialInstanceDynamic* OldInstance = Cast<UMaterialInstanceDynamic>(Old);
	// Only an instance made by this component and no longer in any counted slot is kept for reuse.
	if (OldInstance && OldInstance->MeshSlotUses <= 0 && ParameterInstances.Contains(OldInstance))
	{
		DroppedInstances.AddUnique(OldInstance);
	}
}

UMaterialInstanceDynamic* UMeshComponent::GetInstanceForParameters(int32 ElementIndex)
{
	UMaterialInterface* Material = GetMaterial(ElementIndex);
	// A dynamic instance already in the slot is changed directly, so other slots that share it
	// change too.
	if (UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Material))
	{
		return Dynamic;
	}
	for (int32 Index = 0; Index < DroppedInstances.Num(); ++Index)
	{
		UMaterialInstanceDynamic* Dropped = DroppedInstances[Index];
		// Taken into a slot since it was dropped: no longer free.
		if (Dropped->MeshSlotUses > 0)
		{
			// Stepping back makes up for the shift: after removing index 2, the next entry is now
			// at 2 and is looked at next.
			DroppedInstances.RemoveAt(Index--);
			continue;
		}
		if (Dropped->Parent.Get() == Material)
		{
			DroppedInstances.RemoveAt(Index);
			// Values from its earlier use must not show in the new slot.
			Dropped->ClearParameterValues();
			SetMaterial(ElementIndex, Dropped);
			return Dropped;
		}
	}
	UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Material, this);
	ParameterInstances.Add(Dynamic);
	SetMaterial(ElementIndex, Dynamic);
	return Dynamic;
}

void UMeshComponent::SetScalarParameterValueOnMaterials(const FName ParameterName, const float ParameterValue)
{
	for (int32 ElementIndex = 0; ElementIndex < GetNumMaterials(); ++ElementIndex)
	{
		const UMaterialInterface* Material = GetMaterial(ElementIndex);
		// Slots whose material lacks the parameter are passed over, so they get no instance.
		if (Material && Material->HasScalarParameter(ParameterName))
		{
			GetInstanceForParameters(ElementIndex)->SetScalarParameterValue(ParameterName, ParameterValue);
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
			GetInstanceForParameters(ElementIndex)->SetVectorParameterValue(ParameterName, Value);
		}
	}
}
