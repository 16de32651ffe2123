/*
 * Sets up a plain area: cost factor 1, free to enter.
 */
#include "NavAreas/NavArea_Default.h"

UNavArea_Default::UNavArea_Default()
{
	DefaultCost = 1.f;
	FixedAreaEnteringCost = 0.f;
}
