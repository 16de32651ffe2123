/*
 * Sets Value back to 0 when ResetValue runs natively.
 */
#include "SampleObjects.h"

void USampleObject::ResetValue_Implementation()
{
	Value = 0;
}
