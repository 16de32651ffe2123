#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "PanelWidget.generated.h"

class UPanelSlot;

// A widget that holds others through slots, in order. A child added to a constructed panel is constructed at
// once; one removed from it is released, as the engine's Slate panel gains and loses the child's widget.
UCLASS(Abstract)
class UPanelWidget : public UWidget
{
	GENERATED_BODY()

public:
	// Null for a null widget, or when the panel holds one child only and has it. A widget held elsewhere leaves
	// its old parent first.
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	UPanelSlot* AddChild(UWidget* Content);

	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool RemoveChild(UWidget* Content);
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool RemoveChildAt(int32 Index);
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	void ClearChildren();

	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	int32 GetChildrenCount() const { return Slots.Num(); }
	// Null out of range.
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	UWidget* GetChildAt(int32 Index) const;
	// In slot order.
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	TArray<UWidget*> GetAllChildren() const;
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool HasChild(UWidget* Content) const;
	// INDEX_NONE when the widget is not a child.
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	int32 GetChildIndex(const UWidget* Content) const;
	UFUNCTION(BlueprintCallable, Category = "Widget|Panel")
	bool HasAnyChildren() const { return Slots.Num() > 0; }

	const TArray<UPanelSlot*>& GetSlots() const { return Slots; }
	bool CanHaveMultipleChildren() const { return bCanHaveMultipleChildren; }

protected:
	// The class of the slots this panel makes.
	virtual UClass* GetSlotClass() const;

	void ConstructChildSlateWidgets() override;
	void ReleaseChildSlateResources() override;

	UPROPERTY()
	TArray<UPanelSlot*> Slots;

	bool bCanHaveMultipleChildren = true;
};
