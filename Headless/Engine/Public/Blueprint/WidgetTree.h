#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "WidgetTree.generated.h"

class UWidget;

// The layout of a user widget: its root and, below it, the named widgets that bind to the user widget's
// properties of the same name. Layouts are content.
UCLASS()
class UWidgetTree : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UWidget* RootWidget = nullptr;

	// Null until layouts hold named widgets.
	UWidget* FindWidget(const FName& /*Name*/) const { return nullptr; }
};
