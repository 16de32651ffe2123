#pragma once

#include "CoreMinimal.h"
#include "Curves/RichCurve.h"
#include "UObject/Object.h"
#include "CurveFloat.generated.h"

// A float curve asset: content adds its keys.
UCLASS(BlueprintType)
class UCurveFloat : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FRichCurve FloatCurve;

	// 0 for a curve without keys.
	UFUNCTION(BlueprintCallable, Category = "Math|Curves")
	float GetFloatValue(float InTime) const;
};
