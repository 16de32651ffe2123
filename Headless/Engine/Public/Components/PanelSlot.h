#pragma once

#include "CoreMinimal.h"
#include "Components/Visual.h"
#include "PanelSlot.generated.h"

class UPanelWidget;
class UWidget;

// Where a panel holds one child. Panels that place their children make subclasses with the placement.
UCLASS(BlueprintType)
class UPanelSlot : public UVisual
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, Category = "Slot")
	UPanelWidget* Parent = nullptr;

	UPROPERTY(BlueprintReadOnly, Category = "Slot")
	UWidget* Content = nullptr;
};
