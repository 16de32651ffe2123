#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "WidgetTree.generated.h"

// The layout of a user widget: its root and the widgets below it. Those with names bind to the user widget's
// properties of the same name when it is created. Layouts are content: a content class of a user widget gives
// its layout with Headless::SetWidgetLayout (Headless/ContentClass.h); native code may build one in Initialize.
UCLASS()
class UWidgetTree : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UWidget* RootWidget = nullptr;

	// A widget of the class (a user widget is created and initialised, building its own layout), with the tree as
	// its outer. Null for a null class or one that is not a WidgetT.
	template<typename WidgetT = UWidget>
	WidgetT* ConstructWidget(TSubclassOf<UWidget> WidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
	{
		return Cast<WidgetT>(ConstructWidgetOfClass(WidgetClass.Get(), WidgetName));
	}

	// Searches the widgets reachable from the root; a nested user widget's own layout is not searched.
	UWidget* FindWidget(const FName& Name) const;
	template<typename WidgetT>
	WidgetT* FindWidget(const FName& Name) const
	{
		return Cast<WidgetT>(FindWidget(Name));
	}

	// The root, then each panel's children in slot order, depth first.
	void GetAllWidgets(TArray<UWidget*>& Widgets) const;
	void ForEachWidget(TFunctionRef<void(UWidget*)> Predicate) const;

	// Headless: what ConstructWidget makes, untyped.
	UWidget* ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName);
};
