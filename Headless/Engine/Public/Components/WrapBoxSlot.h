#pragma once

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "WrapBoxSlot.generated.h"

// A child of a wrap box. Nothing is laid out headless, so it adds only what content sets on it.
UCLASS()
class UWrapBoxSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Layout|Wrap Box Slot")
	void SetFillEmptySpace(bool InbFillEmptySpace) { bFillEmptySpace = InbFillEmptySpace; }

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layout|Wrap Box Slot")
	bool bFillEmptySpace = false;
};
