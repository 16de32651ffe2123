#pragma once

#include "CoreMinimal.h"
#include "Components/Visual.h"
#include "Components/SlateWrapperTypes.h"
#include "Widget.generated.h"

class UPanelSlot;
class UPanelWidget;

// An element of a user interface. Nothing draws: a widget keeps its visibility and enabled state, and counts as
// constructed while its screen counterpart exists (the engine's Slate widget): while its user widget is on
// screen, or while it sits in a constructed panel.
UCLASS(Abstract, BlueprintType)
class UWidget : public UVisual
{
	GENERATED_BODY()

public:
	// The slot of the panel that holds this widget; null outside any panel.
	UPROPERTY(BlueprintReadOnly, Category = "Layout")
	UPanelSlot* Slot = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	bool bIsEnabled = true;

	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetVisibility(ESlateVisibility InVisibility) { Visibility = InVisibility; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	ESlateVisibility GetVisibility() const { return Visibility; }
	// Shown on screen: constructed, and Visible, HitTestInvisible or SelfHitTestInvisible.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool IsVisible() const;

	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetIsEnabled(bool bInIsEnabled) { bIsEnabled = bInIsEnabled; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool GetIsEnabled() const { return bIsEnabled; }

	// The panel that holds this widget, through its slot.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	UPanelWidget* GetParent() const;

	// Leaves whatever holds it (a panel, or the viewport for a user widget).
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void RemoveFromParent();

	bool IsConstructed() const { return bConstructed; }

	// Headless: makes the screen counterpart, as the engine's TakeWidget does: the widget and everything below it
	// become constructed, the children first (Slate builds a tree from its leaves), then OnWidgetRebuilt.
	void ConstructSlateWidget();
	void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
	// Set as the widget's screen counterpart is made and released.
	void SetConstructed(bool bInConstructed) { bConstructed = bInConstructed; }

	// Headless: what lies below this widget, for ConstructSlateWidget and ReleaseSlateResources.
	virtual void ConstructChildSlateWidgets() {}
	virtual void ReleaseChildSlateResources() {}
	// Runs once the screen counterpart exists; user widgets construct here.
	virtual void OnWidgetRebuilt() {}
	// Headless: runs as the screen counterpart goes, before what lies below it; user widgets destruct here.
	virtual void OnSlateReleased() {}

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Behavior")
	ESlateVisibility Visibility = ESlateVisibility::Visible;

private:
	bool bConstructed = false;
};
