/*
 * Simulates a click by broadcasting the button's OnClicked, but only if the button is constructed,
 * visible and enabled and no widget above it blocks the click. The walk upwards crosses from a
 * layout's root to the user widget that owns it, so nested user widgets count as well.
 */
#include "Headless/InputSimulation.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Button.h"
#include "Components/PanelWidget.h"

namespace
{
	// The panel that holds the widget, or for the root of a layout the user widget that owns the layout.
	UWidget* GetParentOnScreen(const UWidget* Widget)
	{
		if (UPanelWidget* Parent = Widget->GetParent())
		{
			return Parent;
		}
		const UWidgetTree* Tree = Cast<UWidgetTree>(Widget->GetOuter());
		if (!Tree || Tree->RootWidget != Widget)
		{
			return nullptr;
		}
		return Cast<UUserWidget>(Tree->GetOuter());
	}

	// SelfHitTestInvisible still lets children receive clicks, while HitTestInvisible shuts out
	// the whole subtree.
	bool LetsClicksThroughToChildren(const UWidget* Widget)
	{
		const ESlateVisibility Visibility = Widget->GetVisibility();
		return Widget->GetIsEnabled() && (Visibility == ESlateVisibility::Visible || Visibility == ESlateVisibility::SelfHitTestInvisible);
	}

	// The button itself must be Visible, since SelfHitTestInvisible would exclude it.
	bool CanBeClicked(const UButton* Button)
	{
		if (!Button->IsConstructed() || !Button->GetIsEnabled() || Button->GetVisibility() != ESlateVisibility::Visible)
		{
			return false;
		}
		for (const UWidget* Ancestor = GetParentOnScreen(Button); Ancestor; Ancestor = GetParentOnScreen(Ancestor))
		{
			if (!LetsClicksThroughToChildren(Ancestor))
			{
				return false;
			}
		}
		return true;
	}
}

namespace Headless
{
	bool ClickButton(UButton* Button)
	{
		if (!IsValid(Button) || !CanBeClicked(Button))
		{
			return false;
		}
		Button->OnClicked.Broadcast();
		return true;
	}
}
