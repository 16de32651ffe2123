#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "WrapBox.generated.h"

class UWrapBoxSlot;

// Children side by side, wrapping onto the next line; headless only their order is kept.
UCLASS()
class UWrapBox : public UPanelWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Panel")
	UWrapBoxSlot* AddChildToWrapBox(UWidget* Content);

protected:
	UClass* GetSlotClass() const override;
};
