#include "Headless/CollisionMath.h"

namespace
{
	constexpr double ParallelTolerance = 1.e-8;

	void FillHit(const FVector& Start, const FVector& End, double Time, const FVector& Normal, bool bStartPenetrating, FHitResult& OutHit)
	{
		const FVector Delta = End - Start;
		OutHit.Time = float(Time);
		OutHit.Distance = float(Delta.Size() * Time);
		OutHit.Location = Start + Delta * Time;
		OutHit.ImpactPoint = OutHit.Location;
		OutHit.Normal = Normal;
		OutHit.ImpactNormal = Normal;
		OutHit.bStartPenetrating = bStartPenetrating;
	}

	// Entering surfaces face back along the trace when the start is inside, as the engine reports it.
	FVector InsideNormal(const FVector& Start, const FVector& End)
	{
		return -(End - Start).GetSafeNormal();
	}

	// The first point of Start + t * Delta on the sphere, t in [0, 1]; negative when there is none.
	double RaySphereTime(const FVector& Center, double Radius, const FVector& Start, const FVector& Delta)
	{
		const FVector ToStart = Start - Center;
		const double A = Delta.SizeSquared();
		const double B = 2.0 * (ToStart | Delta);
		const double C = ToStart.SizeSquared() - Radius * Radius;
		const double Discriminant = B * B - 4.0 * A * C;
		if (A <= ParallelTolerance || Discriminant < 0.0)
		{
			return -1.0;
		}
		const double Time = (-B - FMath::Sqrt(Discriminant)) / (2.0 * A);
		return Time >= 0.0 && Time <= 1.0 ? Time : -1.0;
	}

	FVector ClosestPointOnSegment(const FVector& Point, const FVector& SegmentStart, const FVector& SegmentEnd)
	{
		const FVector Segment = SegmentEnd - SegmentStart;
		const double LengthSquared = Segment.SizeSquared();
		if (LengthSquared <= ParallelTolerance)
		{
			return SegmentStart;
		}
		const double Alpha = FMath::Clamp(((Point - SegmentStart) | Segment) / LengthSquared, 0.0, 1.0);
		return SegmentStart + Segment * Alpha;
	}
}

namespace Headless
{
	bool LineTraceLocalBox(const FTransform& LocalToWorld, const FBox& LocalBox, const FVector& Start, const FVector& End, FHitResult& OutHit)
	{
		if (!LocalBox.IsValid)
		{
			return false;
		}
		// The transform is affine, so a time along the local segment is the same time along the world one.
		const FVector LocalStart = LocalToWorld.InverseTransformPosition(Start);
		const FVector LocalDelta = LocalToWorld.InverseTransformPosition(End) - LocalStart;
		double EnterTime = -1.e30;
		double ExitTime = 1.e30;
		FVector EnterNormal = FVector::ZeroVector;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			const double From = LocalStart[Axis];
			const double Step = LocalDelta[Axis];
			if (FMath::Abs(Step) <= ParallelTolerance)
			{
				if (From < LocalBox.Min[Axis] || From > LocalBox.Max[Axis])
				{
					return false;
				}
				continue;
			}
			const double Near = ((Step > 0.0 ? LocalBox.Min[Axis] : LocalBox.Max[Axis]) - From) / Step;
			const double Far = ((Step > 0.0 ? LocalBox.Max[Axis] : LocalBox.Min[Axis]) - From) / Step;
			if (Near > EnterTime)
			{
				EnterTime = Near;
				EnterNormal = FVector::ZeroVector;
				EnterNormal[Axis] = Step > 0.0 ? -1.0 : 1.0;
			}
			ExitTime = FMath::Min(ExitTime, Far);
		}
		if (EnterTime > ExitTime || ExitTime < 0.0 || EnterTime > 1.0)
		{
			return false;
		}
		if (EnterTime < 0.0)
		{
			FillHit(Start, End, 0.0, InsideNormal(Start, End), true, OutHit);
			return true;
		}
		// Normals go through the inverse scale so that a stretched box still reports its face's direction.
		const FVector WorldNormal =
			LocalToWorld.GetRotation().RotateVector(EnterNormal * LocalToWorld.GetSafeScaleReciprocal(LocalToWorld.GetScale3D())).GetSafeNormal();
		FillHit(Start, End, EnterTime, WorldNormal, false, OutHit);
		return true;
	}

	bool LineTraceSphere(const FVector& Center, float Radius, const FVector& Start, const FVector& End, FHitResult& OutHit)
	{
		if ((Start - Center).SizeSquared() <= double(Radius) * Radius)
		{
			FillHit(Start, End, 0.0, InsideNormal(Start, End), true, OutHit);
			return true;
		}
		const double Time = RaySphereTime(Center, Radius, Start, End - Start);
		if (Time < 0.0)
		{
			return false;
		}
		const FVector Point = Start + (End - Start) * Time;
		FillHit(Start, End, Time, (Point - Center).GetSafeNormal(), false, OutHit);
		return true;
	}

	bool LineTraceCapsule(const FVector& Center, const FVector& Axis, float HalfHeight, float Radius, const FVector& Start, const FVector& End,
						  FHitResult& OutHit)
	{
		const double SegmentHalf = FMath::Max(0.0, double(HalfHeight) - Radius);
		const FVector Bottom = Center - Axis * SegmentHalf;
		const FVector Top = Center + Axis * SegmentHalf;
		if ((Start - ClosestPointOnSegment(Start, Bottom, Top)).SizeSquared() <= double(Radius) * Radius)
		{
			FillHit(Start, End, 0.0, InsideNormal(Start, End), true, OutHit);
			return true;
		}
		const FVector Delta = End - Start;
		double BestTime = -1.0;
		const auto Consider = [&BestTime](double Time)
		{
			if (Time >= 0.0 && (BestTime < 0.0 || Time < BestTime))
			{
				BestTime = Time;
			}
		};
		Consider(RaySphereTime(Bottom, Radius, Start, Delta));
		Consider(RaySphereTime(Top, Radius, Start, Delta));

		// The cylinder between the caps: the trace with its axial part removed meets a circle.
		const FVector FromBottom = Start - Bottom;
		const FVector FlatStart = FromBottom - Axis * (FromBottom | Axis);
		const FVector FlatDelta = Delta - Axis * (Delta | Axis);
		const double A = FlatDelta.SizeSquared();
		const double B = 2.0 * (FlatStart | FlatDelta);
		const double C = FlatStart.SizeSquared() - double(Radius) * Radius;
		const double Discriminant = B * B - 4.0 * A * C;
		if (A > ParallelTolerance && Discriminant >= 0.0)
		{
			const double Time = (-B - FMath::Sqrt(Discriminant)) / (2.0 * A);
			const double Along = (FromBottom | Axis) + Time * (Delta | Axis);
			if (Time >= 0.0 && Time <= 1.0 && Along >= 0.0 && Along <= 2.0 * SegmentHalf)
			{
				Consider(Time);
			}
		}
		if (BestTime < 0.0)
		{
			return false;
		}
		const FVector Point = Start + Delta * BestTime;
		FillHit(Start, End, BestTime, (Point - ClosestPointOnSegment(Point, Bottom, Top)).GetSafeNormal(), false, OutHit);
		return true;
	}
}
