#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MaterialInterface.generated.h"

class UMaterial;

// Names a material parameter.
struct FMaterialParameterInfo
{
	FMaterialParameterInfo() = default;
	explicit FMaterialParameterInfo(FName InName)
		: Name(InName)
	{
	}

	FName Name;
};

struct FHashedMaterialParameterInfo
{
	FHashedMaterialParameterInfo() = default;
	FHashedMaterialParameterInfo(const FMaterialParameterInfo& Info)
		: Name(Info.Name)
	{
	}
	explicit FHashedMaterialParameterInfo(FName InName)
		: Name(InName)
	{
	}

	FName Name;
};

// What a mesh slot draws with: a material, or an instance of one that overrides some of its parameters. Nothing
// renders; parameters are declared by the base material (content) and read back from here.
UCLASS(Abstract, BlueprintType)
class UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	// The material at the root of the instance chain; null for an instance without a parent.
	virtual UMaterial* GetMaterial() { return nullptr; }
	virtual const UMaterial* GetMaterial() const { return nullptr; }

	// False when the base material has no such parameter (or, with bOveriddenOnly, when this instance does not set it).
	virtual bool GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly = false) const;
	virtual bool GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly = false) const;

	// Headless: whether the base material declares the parameter, which is what a mesh asks before it writes one.
	bool HasScalarParameter(FName ParameterName) const;
	bool HasVectorParameter(FName ParameterName) const;

private:
	friend class UMeshComponent;
	// How many mesh slots hold this material: one that a mesh made for its parameters and that no slot holds any
	// more is what the engine's collector would reclaim.
	int32 MeshSlotUses = 0;
};
