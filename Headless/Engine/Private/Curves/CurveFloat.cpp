/*
 * Reads a curve's value at a time through its FloatCurve.
 */
#include "Curves/CurveFloat.h"

float UCurveFloat::GetFloatValue(float InTime) const
{
	return FloatCurve.Eval(InTime);
}
