/*
 * Gives the area the largest finite float as its cost.
 */
#include "NavAreas/NavArea_Null.h"

UNavArea_Null::UNavArea_Null()
{
	DefaultCost = TNumericLimits<float>::Max();
}
