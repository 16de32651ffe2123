#include "Components/Widget.h"

#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"

bool UWidget::IsVisible() const
{
	if (!IsConstructed())
	{
		return false;
	}
	return Visibility == ESlateVisibility::Visible || Visibility == ESlateVisibility::HitTestInvisible ||
		   Visibility == ESlateVisibility::SelfHitTestInvisible;
}

UPanelWidget* UWidget::GetParent() const
{
	return Slot ? Slot->Parent : nullptr;
}

void UWidget::RemoveFromParent()
{
	if (UPanelWidget* CurrentParent = GetParent())
	{
		CurrentParent->RemoveChild(this);
	}
}

void UWidget::ConstructSlateWidget()
{
	if (IsConstructed())
	{
		return;
	}
	// Marked first, so a child added while the tree is being built is built with it rather than twice.
	SetConstructed(true);
	ConstructChildSlateWidgets();
	OnWidgetRebuilt();
}

void UWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	if (!IsConstructed())
	{
		return;
	}
	SetConstructed(false);
	OnSlateReleased();
	if (bReleaseChildren)
	{
		ReleaseChildSlateResources();
	}
}
