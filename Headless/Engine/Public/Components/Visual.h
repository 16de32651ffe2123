#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Visual.generated.h"

// The root of everything in a widget layout: widgets and the slots that place them.
UCLASS(Abstract)
class UVisual : public UObject
{
	GENERATED_BODY()

public:
	// Lets go of the screen counterpart; with bReleaseChildren, everything below goes with it.
	virtual void ReleaseSlateResources(bool /*bReleaseChildren*/) {}
};
