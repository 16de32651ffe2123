/*
 * Creates the widgets of a layout with the tree as their outer, and searches or lists them by
 * walking down from RootWidget. A widget that has been constructed but not placed under the root
 * is not found by the walk.
 */
#include "Blueprint/WidgetTree.h"

#include "Blueprint/UserWidget.h"
#include "Components/PanelWidget.h"

namespace
{
	// Visits a parent before its children, depth first. Only panels are entered, so a nested user
	// widget counts as one widget and its own tree stays separate.
	void ForWidgetAndChildren(UWidget* Widget, TFunctionRef<void(UWidget*)> Predicate)
	{
		if (!Widget)
		{
			return;
		}
		Predicate(Widget);
		const UPanelWidget* Panel = Cast<UPanelWidget>(Widget);
		if (!Panel)
		{
			return;
		}
		for (UWidget* Child : Panel->GetAllChildren())
		{
			ForWidgetAndChildren(Child, Predicate);
		}
	}
}

UWidget* UWidgetTree::ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName)
{
	if (!WidgetClass || !WidgetClass->IsChildOf(UWidget::StaticClass()))
	{
		return nullptr;
	}
	if (WidgetClass->IsChildOf(UUserWidget::StaticClass()))
	{
		// A nested user widget builds its own layout, as CreateWidget does.
		return UUserWidget::CreateWidgetInstance(this, nullptr, WidgetClass, WidgetName);
	}
	return NewObject<UWidget>(this, WidgetClass, WidgetName);
}

UWidget* UWidgetTree::FindWidget(const FName& Name) const
{
	UWidget* Found = nullptr;
	ForEachWidget(
		[&Found, &Name](UWidget* Widget)
		{
			// The walk cannot be stopped early, so the test on Found keeps the first match.
			if (!Found && Widget->GetFName() == Name)
			{
				Found = Widget;
			}
		});
	return Found;
}

void UWidgetTree::GetAllWidgets(TArray<UWidget*>& Widgets) const
{
	ForEachWidget([&Widgets](UWidget* Widget) { Widgets.Add(Widget); });
}

void UWidgetTree::ForEachWidget(TFunctionRef<void(UWidget*)> Predicate) const
{
	ForWidgetAndChildren(RootWidget, Predicate);
}
