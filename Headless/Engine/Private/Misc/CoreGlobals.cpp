/*
 * Defines one global 64-bit unsigned counter that starts at zero.
 */
#include "CoreGlobals.h"

uint64 GFrameCounter = 0;
