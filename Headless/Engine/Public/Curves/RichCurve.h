#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "Curves/KeyHandle.h"
#include "Curves/RealCurve.h"
#include "RichCurve.generated.h"

// One key: a value at a time, how the segment after it is evaluated and the slopes (value per second) at which
// cubic segments arrive at it and leave it.
USTRUCT(BlueprintType)
struct FRichCurveKey
{
	GENERATED_BODY()

	FRichCurveKey() = default;
	FRichCurveKey(float InTime, float InValue)
		: Time(InTime)
		, Value(InValue)
	{
	}

	UPROPERTY(EditAnywhere, Category = "Key")
	TEnumAsByte<ERichCurveInterpMode> InterpMode = RCIM_Linear;

	UPROPERTY(EditAnywhere, Category = "Key")
	float Time = 0.f;

	UPROPERTY(EditAnywhere, Category = "Key")
	float Value = 0.f;

	UPROPERTY(EditAnywhere, Category = "Key")
	float ArriveTangent = 0.f;

	UPROPERTY(EditAnywhere, Category = "Key")
	float LeaveTangent = 0.f;
};

// A float curve of keys sorted by time. Before the first key and after the last the end values hold.
USTRUCT()
struct FRichCurve
{
	GENERATED_BODY()

	// Inserts the key before any key at the same time or later.
	FKeyHandle AddKey(float InTime, float InValue);

	bool IsKeyHandleValid(FKeyHandle KeyHandle) const;
	// The handle must name a key of this curve.
	FRichCurveKey& GetKey(FKeyHandle KeyHandle);
	FRichCurveKey GetKey(FKeyHandle KeyHandle) const;
	int32 GetNumKeys() const { return Keys.Num(); }

	// InDefaultValue for a curve without keys.
	float Eval(float InTime, float InDefaultValue = 0.f) const;

	UPROPERTY(EditAnywhere, Category = "Curve")
	TArray<FRichCurveKey> Keys;

private:
	int32 GetIndexSafe(FKeyHandle KeyHandle) const;

	// One handle per key, at the key's index.
	TArray<FKeyHandle> KeyHandles;
};
