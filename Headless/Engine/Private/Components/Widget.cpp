#include "Components/Widget.h"

bool UWidget::IsVisible() const
{
	if (!IsConstructed())
	{
		return false;
	}
	return Visibility == ESlateVisibility::Visible || Visibility == ESlateVisibility::HitTestInvisible ||
		   Visibility == ESlateVisibility::SelfHitTestInvisible;
}

void UWidget::RemoveFromParent()
{
	// Panels hold their children through slots; a widget outside any panel has nothing to leave.
}
