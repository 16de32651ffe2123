#pragma once

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "VerticalBoxSlot.generated.h"

// A child of a vertical box. Nothing is laid out headless, so the slot adds nothing to its base.
UCLASS()
class UVerticalBoxSlot : public UPanelSlot
{
	GENERATED_BODY()
};
