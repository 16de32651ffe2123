#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"
#include "MaterialInstanceDynamic.generated.h"

// A material instance made at run time, whose parameters gameplay code sets.
UCLASS(BlueprintType)
class UMaterialInstanceDynamic : public UMaterialInstance
{
	GENERATED_BODY()

public:
	// A new instance of ParentMaterial inside InOuter (the transient package when none).
	static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	void SetScalarParameterValue(FName ParameterName, float Value);
	// Every parameter back to the parent's value.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	void ClearParameterValues();
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	void SetVectorParameterValue(FName ParameterName, const FLinearColor& Value);

	// 0 (black) when neither this instance nor its parents have the parameter.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	float K2_GetScalarParameterValue(FName ParameterName);
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	FLinearColor K2_GetVectorParameterValue(FName ParameterName);
};
