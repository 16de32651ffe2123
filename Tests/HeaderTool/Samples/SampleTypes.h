// Value types reflected by the real header tool for its end-to-end tests: an enumeration of each kind the tool
// handles and a structure with a reflected parent, together in one header so the per-line GENERATED_BODY scheme
// is exercised with several bodies.
#pragma once

#include "CoreMinimal.h"
#include "SampleTypes.generated.h"

UENUM(BlueprintType)
enum class ESampleMode : uint8
{
	First UMETA(DisplayName = "First, of all"),
	Second = 5,
	Third
};

// An old-style enumeration: unscoped, no fixed underlying type.
UENUM()
enum ESampleLegacy
{
	SL_Zero,
	SL_Seven = 7,
};

USTRUCT(BlueprintType)
struct FSampleStats
{
	GENERATED_BODY()

	FSampleStats()
		: bElite(false)
	{
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Level = 1;

	UPROPERTY(EditAnywhere)
	uint8 bElite : 1;
};

USTRUCT(BlueprintType)
struct FSampleRow : public FSampleStats
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, meta = (ToolTip = "Shown, with a comma"))
	FString Label = TEXT("Row");

	UPROPERTY(EditAnywhere)
	TMap<FName, int32> Costs;

	UPROPERTY(EditAnywhere)
	ESampleMode Mode = ESampleMode::Second;

	float GetWeight(int32 Index) const { return Weights[Index]; }

private:
	UPROPERTY()
	float Weights[3] = { 0.5f, 1.0f, 2.0f };
};
