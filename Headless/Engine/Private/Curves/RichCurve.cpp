#include "Curves/RichCurve.h"

namespace
{
	// De Casteljau's construction of the cubic Bezier through P0 and P3 with the control points P1 and P2.
	float BezierAt(float P0, float P1, float P2, float P3, float Alpha)
	{
		const float P01 = FMath::Lerp(P0, P1, Alpha);
		const float P12 = FMath::Lerp(P1, P2, Alpha);
		const float P23 = FMath::Lerp(P2, P3, Alpha);
		const float P012 = FMath::Lerp(P01, P12, Alpha);
		const float P123 = FMath::Lerp(P12, P23, Alpha);
		return FMath::Lerp(P012, P123, Alpha);
	}

	// The segment from Left to Right, shaped by Left's mode. A segment of no length holds Left's value.
	float EvalSegment(const FRichCurveKey& Left, const FRichCurveKey& Right, float InTime)
	{
		const float Span = Right.Time - Left.Time;
		if (Span <= 0.f || Left.InterpMode == RCIM_Constant)
		{
			return Left.Value;
		}
		const float Alpha = (InTime - Left.Time) / Span;
		if (Left.InterpMode == RCIM_Linear)
		{
			return FMath::Lerp(Left.Value, Right.Value, Alpha);
		}
		// A tangent is a slope per second; over a third of the span it gives the control point's height.
		const float Third = Span / 3.f;
		const float LeaveControl = Left.Value + Left.LeaveTangent * Third;
		const float ArriveControl = Right.Value - Right.ArriveTangent * Third;
		return BezierAt(Left.Value, LeaveControl, ArriveControl, Right.Value, Alpha);
	}
}

FKeyHandle FRichCurve::AddKey(float InTime, float InValue)
{
	int32 InsertIndex = 0;
	while (InsertIndex < Keys.Num() && Keys[InsertIndex].Time < InTime)
	{
		++InsertIndex;
	}
	const FKeyHandle Handle;
	Keys.Insert(FRichCurveKey(InTime, InValue), InsertIndex);
	KeyHandles.Insert(Handle, InsertIndex);
	return Handle;
}

int32 FRichCurve::GetIndexSafe(FKeyHandle KeyHandle) const
{
	return KeyHandle.IsValid() ? KeyHandles.IndexOfByKey(KeyHandle) : INDEX_NONE;
}

bool FRichCurve::IsKeyHandleValid(FKeyHandle KeyHandle) const
{
	return GetIndexSafe(KeyHandle) != INDEX_NONE;
}

FRichCurveKey& FRichCurve::GetKey(FKeyHandle KeyHandle)
{
	const int32 Index = GetIndexSafe(KeyHandle);
	check(Index != INDEX_NONE);
	return Keys[Index];
}

FRichCurveKey FRichCurve::GetKey(FKeyHandle KeyHandle) const
{
	const int32 Index = GetIndexSafe(KeyHandle);
	check(Index != INDEX_NONE);
	return Keys[Index];
}

float FRichCurve::Eval(float InTime, float InDefaultValue) const
{
	const int32 NumKeys = Keys.Num();
	if (NumKeys == 0)
	{
		return InDefaultValue;
	}
	if (NumKeys == 1 || InTime <= Keys[0].Time)
	{
		return Keys[0].Value;
	}
	if (InTime >= Keys[NumKeys - 1].Time)
	{
		return Keys[NumKeys - 1].Value;
	}
	// The first key after InTime ends the segment; a time on a key starts that key's segment.
	int32 Right = 1;
	while (Keys[Right].Time <= InTime)
	{
		++Right;
	}
	return EvalSegment(Keys[Right - 1], Keys[Right], InTime);
}
