/*
 * Keeps a panel's children as an ordered list of slots, linked both ways: slot to panel and
 * content, content back to slot. AddChild makes these links and RemoveChildAt undoes them, also
 * for RemoveChild and ClearChildren. A child added to a constructed panel is built at once;
 * otherwise that is left to ConstructChildSlateWidgets.
 */
#include "Components/PanelWidget.h"

#include "Components/PanelSlot.h"

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
	if (!Content)
	{
		return nullptr;
	}
	if (!bCanHaveMultipleChildren && GetChildrenCount() > 0)
	{
		return nullptr;
	}
	// Follows the refusals above, so a rejected widget stays where it was.
	Content->RemoveFromParent();
	UPanelSlot* NewSlot = NewObject<UPanelSlot>(this, GetSlotClass());
	NewSlot->Parent = this;
	NewSlot->Content = Content;
	Content->Slot = NewSlot;
	Slots.Add(NewSlot);
	if (IsConstructed())
	{
		Content->ConstructSlateWidget();
	}
	return NewSlot;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
	// A null or foreign widget gives INDEX_NONE, which RemoveChildAt turns into false.
	return RemoveChildAt(GetChildIndex(Content));
}

bool UPanelWidget::RemoveChildAt(int32 Index)
{
	if (!Slots.IsValidIndex(Index))
	{
		return false;
	}
	UPanelSlot* OldSlot = Slots[Index];
	Slots.RemoveAt(Index);
	UWidget* Content = OldSlot->Content;
	OldSlot->Parent = nullptr;
	OldSlot->Content = nullptr;
	// An empty slot still counts as removed.
	if (!Content)
	{
		return true;
	}
	Content->Slot = nullptr;
	// Runs last, when the slot list no longer holds this child.
	Content->ReleaseSlateResources(true);
	return true;
}

void UPanelWidget::ClearChildren()
{
	// From the back, as the engine does, so indices of those still to go stay put.
	for (int32 Index = GetChildrenCount() - 1; Index >= 0; --Index)
	{
		RemoveChildAt(Index);
	}
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
	return Slots.IsValidIndex(Index) ? Slots[Index]->Content : nullptr;
}

TArray<UWidget*> UPanelWidget::GetAllChildren() const
{
	TArray<UWidget*> Children;
	for (const UPanelSlot* ChildSlot : Slots)
	{
		// Empty slots add null, so positions match slot indices and callers must check each entry.
		Children.Add(ChildSlot->Content);
	}
	return Children;
}

bool UPanelWidget::HasChild(UWidget* Content) const
{
	return Content && Content->GetParent() == this;
}

int32 UPanelWidget::GetChildIndex(const UWidget* Content) const
{
	if (!Content)
	{
		return INDEX_NONE;
	}
	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		if (Slots[Index]->Content == Content)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

UClass* UPanelWidget::GetSlotClass() const
{
	return UPanelSlot::StaticClass();
}

void UPanelWidget::ConstructChildSlateWidgets()
{
	// Over a copy: a child's Construct may add or remove siblings.
	for (UWidget* Child : GetAllChildren())
	{
		if (Child && Child->GetParent() == this)
		{
			Child->ConstructSlateWidget();
		}
	}
}

void UPanelWidget::ReleaseChildSlateResources()
{
	for (UWidget* Child : GetAllChildren())
	{
		if (Child)
		{
			Child->ReleaseSlateResources(true);
		}
	}
}
