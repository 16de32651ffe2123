#pragma once

#include "CoreMinimal.h"

// Where a widget is laid out on screen. Nothing is laid out headless, so it carries nothing.
struct FGeometry
{
};
