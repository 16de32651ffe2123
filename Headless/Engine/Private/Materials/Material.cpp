/*
 * Resolves named scalar and vector parameters over a chain of materials. An instance looks in its
 * own override maps first and then asks its Parent, so a look-up climbs until some level has the
 * name or the chain ends; a UMaterial answers from its map of defaults. Getters write OutValue
 * only when they return true, which the K2_ wrappers rely on for their fallback values.
 */
#include "Materials/Material.h"

#include "Materials/MaterialInstanceDynamic.h"
#include "UObject/Package.h"

// ---- Interface ---------------------------------------------------------------------------------------------------

bool UMaterialInterface::GetScalarParameterValue(const FHashedMaterialParameterInfo& /*ParameterInfo*/, float& /*OutValue*/, bool /*bOveriddenOnly*/) const
{
	return false;
}

bool UMaterialInterface::GetVectorParameterValue(const FHashedMaterialParameterInfo& /*ParameterInfo*/, FLinearColor& /*OutValue*/,
												 bool /*bOveriddenOnly*/) const
{
	return false;
}

// Asks the base material alone, so a name set only on an instance gives false, as does a chain
// without a base.
bool UMaterialInterface::HasScalarParameter(FName ParameterName) const
{
	float Unused = 0.f;
	const UMaterial* Base = GetMaterial();
	return Base && Base->GetScalarParameterValue(FHashedMaterialParameterInfo(ParameterName), Unused);
}

bool UMaterialInterface::HasVectorParameter(FName ParameterName) const
{
	FLinearColor Unused;
	const UMaterial* Base = GetMaterial();
	return Base && Base->GetVectorParameterValue(FHashedMaterialParameterInfo(ParameterName), Unused);
}

// ---- Material ----------------------------------------------------------------------------------------------------

bool UMaterial::GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly) const
{
	// The values here are defaults, not overrides, so bOveriddenOnly finds nothing.
	const float* Found = bOveriddenOnly ? nullptr : ScalarParameters.Find(ParameterInfo.Name);
	if (Found)
	{
		OutValue = *Found;
	}
	return Found != nullptr;
}

bool UMaterial::GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly) const
{
	const FLinearColor* Found = bOveriddenOnly ? nullptr : VectorParameters.Find(ParameterInfo.Name);
	if (Found)
	{
		OutValue = *Found;
	}
	return Found != nullptr;
}

void Headless::AddScalarParameter(UMaterial* Material, FName ParameterName, float DefaultValue)
{
	if (Material)
	{
		// Adding a name again replaces its default; a null material is ignored.
		Material->ScalarParameters.Add(ParameterName, DefaultValue);
	}
}

void Headless::AddVectorParameter(UMaterial* Material, FName ParameterName, const FLinearColor& DefaultValue)
{
	if (Material)
	{
		Material->VectorParameters.Add(ParameterName, DefaultValue);
	}
}

// ---- Instances ---------------------------------------------------------------------------------------------------

UMaterial* UMaterialInstance::GetMaterial()
{
	// Each instance passes the question up its chain; one without a parent gives null.
	return Parent ? Parent->GetMaterial() : nullptr;
}

const UMaterial* UMaterialInstance::GetMaterial() const
{
	// The cast picks the const overload of GetMaterial.
	return Parent ? static_cast<const UMaterialInterface*>(Parent.Get())->GetMaterial() : nullptr;
}

// If the base has 0.5 for a name, instance A sets 0.8 and its child B sets nothing, B returns 0.8.
// With bOveriddenOnly B returns false, since only its own map counts then.
bool UMaterialInstance::GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly) const
{
	if (const float* Own = ScalarParameterValues.Find(ParameterInfo.Name))
	{
		OutValue = *Own;
		return true;
	}
	return !bOveriddenOnly && Parent && Parent->GetScalarParameterValue(ParameterInfo, OutValue);
}

bool UMaterialInstance::GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly) const
{
	if (const FLinearColor* Own = VectorParameterValues.Find(ParameterInfo.Name))
	{
		OutValue = *Own;
		return true;
	}
	return !bOveriddenOnly && Parent && Parent->GetVectorParameterValue(ParameterInfo, OutValue);
}

// A null parent is accepted: look-ups then see only the instance's own values. Without an outer
// the instance goes into the transient package.
UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter)
{
	UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(InOuter ? InOuter : GetTransientPackage());
	Instance->Parent = ParentMaterial;
	return Instance;
}

void UMaterialInstanceDynamic::ClearParameterValues()
{
	// Once both maps are empty, look-ups fall through to the parent again.
	ScalarParameterValues.Reset();
	VectorParameterValues.Reset();
}

void UMaterialInstanceDynamic::SetScalarParameterValue(FName ParameterName, float Value)
{
	// Replaces an earlier value; the name is not checked against the base material.
	ScalarParameterValues.Add(ParameterName, Value);
}

void UMaterialInstanceDynamic::SetVectorParameterValue(FName ParameterName, const FLinearColor& Value)
{
	VectorParameterValues.Add(ParameterName, Value);
}

// An unknown name gives 0, which a caller cannot tell from a stored 0.
float UMaterialInstanceDynamic::K2_GetScalarParameterValue(FName ParameterName)
{
	float Value = 0.f;
	GetScalarParameterValue(FHashedMaterialParameterInfo(ParameterName), Value);
	return Value;
}

FLinearColor UMaterialInstanceDynamic::K2_GetVectorParameterValue(FName ParameterName)
{
	FLinearColor Value = FLinearColor::Black;
	GetVectorParameterValue(FHashedMaterialParameterInfo(ParameterName), Value);
	return Value;
}
