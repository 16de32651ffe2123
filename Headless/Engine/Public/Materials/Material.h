#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "Material.generated.h"

class UMaterial;

namespace Headless
{
	// Content: the material's parameters and their defaults, as its graph would declare them.
	void AddScalarParameter(UMaterial* Material, FName ParameterName, float DefaultValue);
	void AddVectorParameter(UMaterial* Material, FName ParameterName, const FLinearColor& DefaultValue);
}

// A base material: content declares its parameters with their default values.
UCLASS(BlueprintType)
class UMaterial : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterial* GetMaterial() override { return this; }
	const UMaterial* GetMaterial() const override { return this; }

	bool GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly = false) const override;
	bool GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly = false) const override;

private:
	friend void Headless::AddScalarParameter(UMaterial*, FName, float);
	friend void Headless::AddVectorParameter(UMaterial*, FName, const FLinearColor&);

	TMap<FName, float> ScalarParameters;
	TMap<FName, FLinearColor> VectorParameters;
};
