#pragma once

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "HorizontalBoxSlot.generated.h"

// A child of a horizontal box. Nothing is laid out headless, so the slot adds nothing to its base.
UCLASS()
class UHorizontalBoxSlot : public UPanelSlot
{
	GENERATED_BODY()
};
