// A row of the tutorial's table of steps: which explanation window the step uses and what it says.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "Tutorial_DT.generated.h"

USTRUCT(BlueprintType)
struct FTutorial_DT : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FString SideWindow;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FText ExplainTxt;
};
