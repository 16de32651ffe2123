// A building's health bar.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "BuildingHealthBar_CPP.generated.h"

class UProgressBar;

UCLASS()
class QUILLMOOR_API UBuildingHealthBar_CPP : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, meta = (BindWidgetOptional))
	TObjectPtr<UProgressBar> progressBar;
};
