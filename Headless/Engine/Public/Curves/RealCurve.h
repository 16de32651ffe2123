#pragma once

#include "CoreMinimal.h"
#include "Curves/KeyHandle.h"
#include "RealCurve.generated.h"

// How the segment that starts at a key is evaluated.
UENUM(BlueprintType)
enum ERichCurveInterpMode
{
	// A straight line to the next key.
	RCIM_Linear UMETA(DisplayName = "Linear"),
	// The key's value until the next key.
	RCIM_Constant UMETA(DisplayName = "Constant"),
	// A Bezier curve shaped by this key's leave tangent and the next key's arrive tangent.
	RCIM_Cubic UMETA(DisplayName = "Cubic"),
};
