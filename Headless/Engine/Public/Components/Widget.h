#pragma once

#include "CoreMinimal.h"
#include "Components/Visual.h"
#include "Components/SlateWrapperTypes.h"
#include "Widget.generated.h"

// An element of a user interface. Nothing draws: a widget keeps its visibility and enabled state, and counts as
// constructed while its user widget is on screen (the engine's Slate widget exists then).
UCLASS(Abstract, BlueprintType)
class UWidget : public UVisual
{
	GENERATED_BODY()

public:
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

	// Leaves whatever holds it (a panel, or the viewport for a user widget).
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void RemoveFromParent();

	bool IsConstructed() const { return bConstructed; }

protected:
	// Set as the widget's screen counterpart is made and released.
	void SetConstructed(bool bInConstructed) { bConstructed = bInConstructed; }

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Behavior")
	ESlateVisibility Visibility = ESlateVisibility::Visible;

private:
	bool bConstructed = false;
};
