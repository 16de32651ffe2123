#pragma once

#include "CoreMinimal.h"
#include "Components/ContentWidget.h"
#include "Button.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonClickedEvent);

// A clickable panel of one child. Clicks come from the test kit or the headless game program
// (Headless::ClickButton); one reaches OnClicked only when the button could be hit on screen.
UCLASS()
class UButton : public UContentWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnButtonClickedEvent OnClicked;
};
