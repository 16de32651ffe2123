#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "SlateWrapperTypes.generated.h"

// Whether a widget is shown, takes space in its layout and receives clicks.
UENUM(BlueprintType)
enum class ESlateVisibility : uint8
{
	// Shown and hit-testable.
	Visible,
	// Not shown and takes no space.
	Collapsed,
	// Not shown but takes space.
	Hidden,
	// Shown; neither it nor its children can be clicked.
	HitTestInvisible,
	// Shown; it cannot be clicked, its children can.
	SelfHitTestInvisible,
};
