#pragma once

#include "CoreTypes.h"

// Frames begun so far. The world adds one at the start of every frame (tests that drive a timer manager on its
// own do it by hand); the timer manager compares it with the frame it last ticked in.
extern uint64 GFrameCounter;
