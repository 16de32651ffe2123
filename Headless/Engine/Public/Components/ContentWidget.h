#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "ContentWidget.generated.h"

// A panel of one child: its content.
UCLASS(Abstract)
class UContentWidget : public UPanelWidget
{
	GENERATED_BODY()

public:
	UContentWidget() { bCanHaveMultipleChildren = false; }

	UFUNCTION(BlueprintCallable, Category = "Panel")
	UWidget* GetContent() const { return GetChildAt(0); }
	UFUNCTION(BlueprintCallable, Category = "Panel")
	UPanelSlot* GetContentSlot() const { return Slots.Num() > 0 ? Slots[0] : nullptr; }
	// Replaces the content; null only clears it.
	UFUNCTION(BlueprintCallable, Category = "Panel")
	UPanelSlot* SetContent(UWidget* Content);
};
