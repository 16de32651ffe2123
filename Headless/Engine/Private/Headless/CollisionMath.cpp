#include "Headless/CollisionMath.h"

#include <cmath>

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

	// No rotation at all: unrotating or rotating by it only adds zeros to each coordinate.
	bool IsUnrotated(const FQuat& Rotation)
	{
		return Rotation.W == 1.0 && Rotation.X == 0.0 && Rotation.Y == 0.0 && Rotation.Z == 0.0;
	}

	// The local point as the transform's inverse gives it, when the rotation is none and every coordinate of the
	// point relative to the origin is neither zero nor infinite nor NaN: those are the coordinates that adding
	// zeros leaves exactly as they were (a zero could change its sign, which a hit time on a zero-thickness box
	// keeps). Traces meet unrotated scenery more than anything else.
	bool UnrotatedToLocal(const FTransform& LocalToWorld, bool bUnitScale, const FVector& InverseScale, const FVector& Point, FVector& OutLocal)
	{
		const FVector Relative = Point - LocalToWorld.GetTranslation();
		const auto IsPlain = [](double Coordinate)
		{
			const double Magnitude = FMath::Abs(Coordinate);
			return Magnitude > 0.0 && Magnitude <= TNumericLimits<double>::Max();
		};
		if (!IsPlain(Relative.X) || !IsPlain(Relative.Y) || !IsPlain(Relative.Z))
		{
			return false;
		}
		OutLocal = bUnitScale ? Relative : Relative * InverseScale;
		return true;
	}

	// Whether rotating the local normal by an unrotated rotation gives it back bit for bit: its zeros keep their
	// sign when the rotation's zeros and the inverse scale are positive.
	bool RotatesToItself(const FQuat& Rotation, const FVector& InverseScale)
	{
		return !std::signbit(Rotation.X) && !std::signbit(Rotation.Y) && !std::signbit(Rotation.Z) && InverseScale.X > 0.0 && InverseScale.Y > 0.0 &&
			   InverseScale.Z > 0.0;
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
		// A unit scale's reciprocal is one, and multiplying by one changes no bit: most scenery is not scaled.
		const FVector& Scale = LocalToWorld.GetScale3D();
		const bool bUnitScale = Scale.X == 1.0 && Scale.Y == 1.0 && Scale.Z == 1.0;
		const FVector InverseScale = bUnitScale ? FVector(1.0) : LocalToWorld.GetSafeScaleReciprocal(Scale);
		const bool bUnrotated = IsUnrotated(LocalToWorld.GetRotation());
		FVector LocalStart;
		FVector LocalEnd;
		if (!bUnrotated || !UnrotatedToLocal(LocalToWorld, bUnitScale, InverseScale, Start, LocalStart) ||
			!UnrotatedToLocal(LocalToWorld, bUnitScale, InverseScale, End, LocalEnd))
		{
			LocalStart = LocalToWorld.InverseTransformPosition(Start);
			LocalEnd = LocalToWorld.InverseTransformPosition(End);
		}
		const FVector LocalDelta = LocalEnd - LocalStart;
		double EnterTime = -1.e30;
		double ExitTime = 1.e30;
		int32 EnterAxis = INDEX_NONE;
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
				EnterAxis = Axis;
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
		FVector EnterNormal = FVector::ZeroVector;
		if (EnterAxis != INDEX_NONE)
		{
			EnterNormal[EnterAxis] = LocalDelta[EnterAxis] > 0.0 ? -1.0 : 1.0;
		}
		// Normals go through the inverse scale so that a stretched box still reports its face's direction.
		const FVector LocalNormal = bUnitScale ? EnterNormal : EnterNormal * InverseScale;
		const FVector WorldNormal = (bUnrotated && RotatesToItself(LocalToWorld.GetRotation(), InverseScale) ? LocalNormal
																											   : LocalToWorld.GetRotation().RotateVector(LocalNormal))
										.GetSafeNormal();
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

namespace
{
	using Headless::FOverlapShape;

	// A box turned by no rotation at all (exactly), so its faces follow the world axes.
	bool IsAxisAligned(const FOverlapShape& Box)
	{
		const FQuat& Rotation = Box.LocalToWorld.GetRotation();
		return Rotation.X == 0.0 && Rotation.Y == 0.0 && Rotation.Z == 0.0;
	}

	FVector SegmentEnd(const FOverlapShape& Capsule, float Sign)
	{
		return Capsule.Center + Capsule.Axis * (Sign * Capsule.SegmentHalfLength);
	}

	// Closest points between two segments, clamped to both (the classic two-parameter solution).
	double SegmentSegmentDistanceSquared(const FVector& P1, const FVector& Q1, const FVector& P2, const FVector& Q2)
	{
		const FVector D1 = Q1 - P1;
		const FVector D2 = Q2 - P2;
		const FVector R = P1 - P2;
		const double A = D1.SizeSquared();
		const double E = D2.SizeSquared();
		const double F = D2 | R;
		double S = 0.0;
		double T = 0.0;
		if (A <= ParallelTolerance && E <= ParallelTolerance)
		{
			return R.SizeSquared();
		}
		if (A <= ParallelTolerance)
		{
			T = FMath::Clamp(F / E, 0.0, 1.0);
		}
		else
		{
			const double C = D1 | R;
			if (E <= ParallelTolerance)
			{
				S = FMath::Clamp(-C / A, 0.0, 1.0);
			}
			else
			{
				const double B = D1 | D2;
				const double Denominator = A * E - B * B;
				S = Denominator > ParallelTolerance ? FMath::Clamp((B * F - C * E) / Denominator, 0.0, 1.0) : 0.0;
				T = (B * S + F) / E;
				if (T < 0.0)
				{
					T = 0.0;
					S = FMath::Clamp(-C / A, 0.0, 1.0);
				}
				else if (T > 1.0)
				{
					T = 1.0;
					S = FMath::Clamp((B - C) / A, 0.0, 1.0);
				}
			}
		}
		return ((P1 + D1 * S) - (P2 + D2 * T)).SizeSquared();
	}

	// How close two shapes must come to overlap: touching counts for overlap events, queries need shared volume.
	enum class EContact : uint8
	{
		TouchingOverlaps,
		TouchingSeparates,
	};

	constexpr double ContactTolerance = 1.e-4;

	// Whether a gap (negative when the shapes interpenetrate) still counts as overlapping.
	bool WithinReach(double Gap, EContact Contact)
	{
		return Contact == EContact::TouchingOverlaps ? Gap <= ContactTolerance : Gap < -ContactTolerance;
	}

	// Two spheres: each segment is its centre plus a zero-length offset, so with finite numbers the segments'
	// distance is exactly the centres' (the pile of bags a player leaves tests little else).
	bool AreFiniteSpheres(const FOverlapShape& A, const FOverlapShape& B)
	{
		// A sum of finite numbers is finite or overflows; one of infinity or NaN makes it infinite or NaN.
		return A.SegmentHalfLength == 0.f && B.SegmentHalfLength == 0.f &&
			   FMath::IsFinite(A.Center.X + A.Center.Y + A.Center.Z + A.Axis.X + A.Axis.Y + A.Axis.Z + B.Center.X + B.Center.Y + B.Center.Z + B.Axis.X +
							   B.Axis.Y + B.Axis.Z);
	}

	// A capsule standing exactly upright (a character's: it only ever turns about Z) with a segment long enough for
	// the segment distance to use it.
	bool IsUprightCapsule(const FOverlapShape& Capsule)
	{
		return Capsule.Axis.X == 0.0 && Capsule.Axis.Y == 0.0 && Capsule.Axis.Z == 1.0 && Capsule.SegmentHalfLength > 0.f;
	}

	// SegmentSegmentDistanceSquared of an upright capsule's segment and a sphere's point, given in the same order
	// as the general call, with the terms that multiply the segment's zero X and Y and the sphere's zero-length
	// offset left out. With finite numbers whose differences are finite those terms add exact zeros (at most a
	// zero's sign changes, which squaring drops), so the distance is the same number. False, and nothing said,
	// when the pair is not of that form or a number could make a left-out term other than zero.
	bool UprightSegmentPointDistanceSquared(const FOverlapShape& A, const FOverlapShape& B, double& OutDistanceSquared)
	{
		const bool bCapsuleFirst = IsUprightCapsule(A) && B.SegmentHalfLength == 0.f;
		if (!bCapsuleFirst && !(IsUprightCapsule(B) && A.SegmentHalfLength == 0.f))
		{
			return false;
		}
		const FOverlapShape& Capsule = bCapsuleFirst ? A : B;
		const FOverlapShape& Sphere = bCapsuleFirst ? B : A;
		// The first segment's start less the second's, as the general solution takes it.
		const double Dx = A.Center.X - B.Center.X;
		const double Dy = A.Center.Y - B.Center.Y;
		const double HalfLength = double(Capsule.SegmentHalfLength);
		// A sum of finite numbers is finite or overflows; one of infinity or NaN makes it infinite or NaN.
		if (!FMath::IsFinite(Dx + Dy + A.Center.X + A.Center.Y + A.Center.Z + B.Center.X + B.Center.Y + B.Center.Z + Sphere.Axis.X + Sphere.Axis.Y +
							 Sphere.Axis.Z + HalfLength))
		{
			return false;
		}
		const double Bottom = Capsule.Center.Z - HalfLength;
		const double Length = (Capsule.Center.Z + HalfLength) - Bottom;
		const double LengthSquared = Length * Length;
		if (LengthSquared <= ParallelTolerance)
		{
			return false;
		}
		double Dz;
		if (bCapsuleFirst)
		{
			// The sphere's point is the second segment: the first's parameter is clamped, the second's is zero.
			const double Along = FMath::Clamp(-(Length * (Bottom - Sphere.Center.Z)) / LengthSquared, 0.0, 1.0);
			Dz = (Bottom + Length * Along) - Sphere.Center.Z;
		}
		else
		{
			const double Along = FMath::Clamp((Length * (Sphere.Center.Z - Bottom)) / LengthSquared, 0.0, 1.0);
			Dz = Sphere.Center.Z - (Bottom + Length * Along);
		}
		OutDistanceSquared = Dx * Dx + Dy * Dy + Dz * Dz;
		return true;
	}

	// The square of the distance between the two capsules' segments.
	double CapsuleDistanceSquared(const FOverlapShape& A, const FOverlapShape& B)
	{
		double DistanceSquared = 0.0;
		if (AreFiniteSpheres(A, B))
		{
			DistanceSquared = (A.Center - B.Center).SizeSquared();
		}
		else if (!UprightSegmentPointDistanceSquared(A, B, DistanceSquared))
		{
			DistanceSquared = SegmentSegmentDistanceSquared(SegmentEnd(A, -1.f), SegmentEnd(A, 1.f), SegmentEnd(B, -1.f), SegmentEnd(B, 1.f));
		}
		return DistanceSquared;
	}

	bool CapsulesOverlap(const FOverlapShape& A, const FOverlapShape& B, EContact Contact)
	{
		const double Reach = double(A.Radius) + double(B.Radius);
		const double DistanceSquared = CapsuleDistanceSquared(A, B);
		return Contact == EContact::TouchingOverlaps ? DistanceSquared <= Reach * Reach : WithinReach(FMath::Sqrt(DistanceSquared) - Reach, Contact);
	}

	bool IsFiniteVector(const FVector& V)
	{
		return FMath::IsFinite(V.X) && FMath::IsFinite(V.Y) && FMath::IsFinite(V.Z);
	}

	// FQuat::RotateVector for a rotation about Z alone (X and Y exactly zero), with the terms that multiply those
	// zeros left out: with finite numbers they add exact zeros, so every result is the same number. Unrotating is
	// rotating by the opposite Z.
	FVector RotateAboutZ(double Z, double W, const FVector& V)
	{
		const double A = (Z * V.Y) * 2.0;
		const double B = (Z * V.X) * 2.0;
		return FVector(V.X - A * W - Z * B, V.Y + B * W - Z * A, V.Z);
	}

	// A rotation about Z alone, its parts no larger than a rotation's (a NaN fails the comparisons).
	bool IsTurnAboutZ(const FQuat& Rotation)
	{
		return Rotation.X == 0.0 && Rotation.Y == 0.0 && FMath::Abs(Rotation.Z) <= 2.0 && FMath::Abs(Rotation.W) <= 2.0;
	}

	// Small enough that no step of turning it overflows, so the left-out terms are exact zeros.
	bool CanTurnExactly(const FVector& V)
	{
		return FMath::IsFinite(64.0 * (FMath::Abs(V.X) + FMath::Abs(V.Y) + FMath::Abs(V.Z)));
	}

	FVector ClampToBox(const FBox& Box, const FVector& Local)
	{
		return FVector(FMath::Clamp(Local.X, Box.Min.X, Box.Max.X), FMath::Clamp(Local.Y, Box.Min.Y, Box.Max.Y), FMath::Clamp(Local.Z, Box.Min.Z, Box.Max.Z));
	}

	// A scale of exactly one multiplies by one both ways, which changes nothing: the divisions are left out.
	bool IsUnitScale(const FVector& Scale)
	{
		return Scale.X == 1.0 && Scale.Y == 1.0 && Scale.Z == 1.0;
	}

	// The closest point of the box to a point given relative to the box's translation and unturned, both in the
	// box's unscaled axes (world units).
	FVector ClosestInUnscaledAxes(const FOverlapShape& Box, const FVector& Turned)
	{
		const FVector& Scale = Box.LocalToWorld.GetScale3D();
		if (IsUnitScale(Scale))
		{
			return ClampToBox(Box.LocalBox, Turned);
		}
		return Scale * ClampToBox(Box.LocalBox, Turned * FTransform::GetSafeScaleReciprocal(Scale));
	}

	// From a point to the box's closest point, in the box's own space, so scale and rotation are honoured.
	FVector PointToBox(const FOverlapShape& Box, const FVector& WorldPoint)
	{
		const FQuat& Rotation = Box.LocalToWorld.GetRotation();
		const FVector Offset = WorldPoint - Box.LocalToWorld.GetTranslation();
		if (Rotation.X == 0.0 && Rotation.Y == 0.0 && Rotation.Z == 0.0 && FMath::IsFinite(Rotation.W) && IsFiniteVector(Offset))
		{
			// Unturned: turning by a rotation without an axis adds exact zeros to finite numbers, so leaving it out
			// gives the same numbers (a capsule against a box asks this dozens of times per test).
			const FVector Scaled = ClosestInUnscaledAxes(Box, Offset);
			if (IsFiniteVector(Scaled))
			{
				return (Scaled + Box.LocalToWorld.GetTranslation()) - WorldPoint;
			}
		}
		if (IsTurnAboutZ(Rotation) && CanTurnExactly(Offset))
		{
			// Turned about Z only (buildings and the areas around them): the same steps as below, each rotation
			// without its zero terms.
			const FVector Scaled = ClosestInUnscaledAxes(Box, RotateAboutZ(-Rotation.Z, Rotation.W, Offset));
			if (CanTurnExactly(Scaled))
			{
				return (RotateAboutZ(Rotation.Z, Rotation.W, Scaled) + Box.LocalToWorld.GetTranslation()) - WorldPoint;
			}
		}
		const FVector Local = Box.LocalToWorld.InverseTransformPosition(WorldPoint);
		return Box.LocalToWorld.TransformPosition(ClampToBox(Box.LocalBox, Local)) - WorldPoint;
	}

	double PointBoxDistanceSquared(const FOverlapShape& Box, const FVector& WorldPoint)
	{
		return PointToBox(Box, WorldPoint).SizeSquared();
	}

	// PointBoxDistanceSquared along an upright capsule's segment, for a box turned about Z alone (or not at all) at
	// unit scale: the points share X and Y, and turning about Z leaves Z alone, so the X and Y of every point's gap
	// to the box are the same numbers and only Z is worked out per point, by the same steps. Taken only where
	// every number on the way is finite for every point of the segment, so the same branch is taken for each.
	class FUprightGapToBox
	{
	public:
		// False when the pair is not of that form.
		bool Begin(const FOverlapShape& Capsule, const FOverlapShape& Box, const FVector& Start, const FVector& Delta)
		{
			const FQuat& Rotation = Box.LocalToWorld.GetRotation();
			const FVector& Translation = Box.LocalToWorld.GetTranslation();
			if (!(Capsule.Axis.X == 0.0 && Capsule.Axis.Y == 0.0 && Capsule.Axis.Z == 1.0 && IsTurnAboutZ(Rotation) &&
				  IsUnitScale(Box.LocalToWorld.GetScale3D())))
			{
				return false;
			}
			// Small enough that no point's offset, turn or clamp can overflow (and a NaN fails the comparison).
			const double Magnitude = FMath::Abs(Start.X) + FMath::Abs(Start.Y) + FMath::Abs(Start.Z) + FMath::Abs(Delta.Z) + FMath::Abs(Translation.X) +
									 FMath::Abs(Translation.Y) + FMath::Abs(Translation.Z) + FMath::Abs(Box.LocalBox.Min.X) + FMath::Abs(Box.LocalBox.Min.Y) +
									 FMath::Abs(Box.LocalBox.Min.Z) + FMath::Abs(Box.LocalBox.Max.X) + FMath::Abs(Box.LocalBox.Max.Y) + FMath::Abs(Box.LocalBox.Max.Z);
			if (!(Magnitude < 1.e250))
			{
				return false;
			}
			GapXY = GapXYToBox(Box, Start);
			TranslationZ = Translation.Z;
			MinZ = Box.LocalBox.Min.Z;
			MaxZ = Box.LocalBox.Max.Z;
			return true;
		}

		double operator()(const FVector& Point) const
		{
			const double GapZ = (FMath::Clamp(Point.Z - TranslationZ, MinZ, MaxZ) + TranslationZ) - Point.Z;
			return GapXY + GapZ * GapZ;
		}

	private:
		// X and Y of PointToBox(Box, Point), squared and summed, for a box turned about Z alone at unit scale and
		// numbers as small as Begin asks: PointToBox then takes its unturned or its turned-about-Z steps, and of
		// those X and Y never read Z, so only they are worked out.
		static double GapXYToBox(const FOverlapShape& Box, const FVector& Point)
		{
			const FQuat& Rotation = Box.LocalToWorld.GetRotation();
			const FVector& Translation = Box.LocalToWorld.GetTranslation();
			const FVector Offset(Point.X - Translation.X, Point.Y - Translation.Y, 0.0);
			FVector Closest;
			if (Rotation.Z == 0.0)
			{
				Closest = FVector(FMath::Clamp(Offset.X, Box.LocalBox.Min.X, Box.LocalBox.Max.X), FMath::Clamp(Offset.Y, Box.LocalBox.Min.Y, Box.LocalBox.Max.Y), 0.0);
			}
			else
			{
				const FVector Turned = RotateAboutZ(-Rotation.Z, Rotation.W, Offset);
				const FVector Clamped(FMath::Clamp(Turned.X, Box.LocalBox.Min.X, Box.LocalBox.Max.X), FMath::Clamp(Turned.Y, Box.LocalBox.Min.Y, Box.LocalBox.Max.Y), 0.0);
				Closest = RotateAboutZ(Rotation.Z, Rotation.W, Clamped);
			}
			const double GapX = (Closest.X + Translation.X) - Point.X;
			const double GapY = (Closest.Y + Translation.Y) - Point.Y;
			return GapX * GapX + GapY * GapY;
		}

		double GapXY = 0.0;
		double TranslationZ = 0.0;
		double MinZ = 0.0;
		double MaxZ = 0.0;
	};

	// A capsule against a box: the closest segment point is found by a short golden-section search, since the
	// distance to a convex box along a segment is convex.
	// Under a uniform scale, PointBoxDistanceSquared is the true distance, which moves by no more than the point
	// does. One distance from the segment's middle then settles the clear cases (well inside or well apart) exactly
	// as the search below would: it lands within a millionth of the segment from its minimum.
	bool IsUniformlyScaled(const FTransform& Transform)
	{
		const FVector Scale = Transform.GetScale3D();
		return Scale.X > 0.0 && Scale.X == Scale.Y && Scale.X == Scale.Z;
	}

	// The capsule's segment from Start along Delta against the box, with DistanceSquared giving
	// PointBoxDistanceSquared(Box, Point) for any point of the segment.
	template <typename FDistanceSquared>
	bool CapsuleBoxOverlap(const FOverlapShape& Capsule, const FOverlapShape& Box, EContact Contact, const FVector& Start, const FVector& Delta,
						   const FDistanceSquared& DistanceSquaredAt)
	{
		if (IsUniformlyScaled(Box.LocalToWorld))
		{
			constexpr double Slack = 1.e-3;
			const double Length = Delta.Size();
			const double MiddleDistance = FMath::Sqrt(DistanceSquaredAt(Start + Delta * 0.5));
			if (MiddleDistance + Slack + Length * 1.e-5 <= double(Capsule.Radius))
			{
				return true;
			}
			if (MiddleDistance - Length * 0.5 > double(Capsule.Radius) + Slack)
			{
				return false;
			}
			// The distance is convex along the segment, so the lines through the middle and either end bound it
			// from below on the other half; and it is no more than at either end. A capsule standing beside a wall
			// is settled here: its distance is the same all along.
			const double StartDistance = FMath::Sqrt(DistanceSquaredAt(Start));
			const double EndDistance = FMath::Sqrt(DistanceSquaredAt(Start + Delta));
			const double Lowest = FMath::Min(MiddleDistance, FMath::Min(2.0 * MiddleDistance - StartDistance, 2.0 * MiddleDistance - EndDistance));
			if (Lowest > double(Capsule.Radius) + Slack)
			{
				return false;
			}
			if (FMath::Min(StartDistance, EndDistance) + Slack + Length * 1.e-5 <= double(Capsule.Radius))
			{
				return true;
			}
		}
		double Low = 0.0;
		double High = 1.0;
		constexpr double Ratio = 0.6180339887;
		for (int32 Step = 0; Step < 40 && High - Low > 1.e-6; ++Step)
		{
			const double Left = High - (High - Low) * Ratio;
			const double Right = Low + (High - Low) * Ratio;
			if (DistanceSquaredAt(Start + Delta * Left) < DistanceSquaredAt(Start + Delta * Right))
			{
				High = Right;
			}
			else
			{
				Low = Left;
			}
		}
		const double Radius = Capsule.Radius;
		const double DistanceSquared = DistanceSquaredAt(Start + Delta * ((Low + High) * 0.5));
		return Contact == EContact::TouchingOverlaps ? DistanceSquared <= Radius * Radius + 1.e-6 : WithinReach(FMath::Sqrt(DistanceSquared) - Radius, Contact);
	}

	bool CapsuleBoxOverlap(const FOverlapShape& Capsule, const FOverlapShape& Box, EContact Contact)
	{
		const FVector Start = SegmentEnd(Capsule, -1.f);
		const FVector Delta = SegmentEnd(Capsule, 1.f) - Start;
		// A character's capsule pressed against a building is too close to call without the search: the gap is
		// worked out along Z alone there.
		FUprightGapToBox UprightGap;
		if (UprightGap.Begin(Capsule, Box, Start, Delta))
		{
			return CapsuleBoxOverlap(Capsule, Box, Contact, Start, Delta, UprightGap);
		}
		return CapsuleBoxOverlap(Capsule, Box, Contact, Start, Delta, [&Box](const FVector& Point) { return PointBoxDistanceSquared(Box, Point); });
	}

	// A box as its centre, unit axes and half sizes along them: its extent along any axis follows from those,
	// without walking its eight corners.
	struct FOrientedBox
	{
		FVector Centre;
		FVector Axes[3];
		FVector HalfSize;
		// The sum of every number's size: finite when all are, and the scale of the rounding in the corners.
		double Magnitude = 0.0;

		explicit FOrientedBox(const FOverlapShape& Box)
			: HalfSize(Box.LocalBox.GetExtent() * Box.LocalToWorld.GetScale3D().GetAbs())
		{
			const FTransform& Transform = Box.LocalToWorld;
			const FQuat& Rotation = Transform.GetRotation();
			const FVector ScaledCentre = Transform.GetScale3D() * Box.LocalBox.GetCenter();
			if (IsTurnAboutZ(Rotation) && CanTurnExactly(ScaledCentre))
			{
				// Turned about Z alone (buildings and their areas): the same centre and axes as the transform gives,
				// each turned without its zero terms.
				Centre = RotateAboutZ(Rotation.Z, Rotation.W, ScaledCentre) + Transform.GetTranslation();
				Axes[0] = RotateAboutZ(Rotation.Z, Rotation.W, FVector(1.0, 0.0, 0.0));
				Axes[1] = RotateAboutZ(Rotation.Z, Rotation.W, FVector(0.0, 1.0, 0.0));
				Axes[2] = FVector(0.0, 0.0, 1.0);
			}
			else
			{
				Centre = Transform.TransformPosition(Box.LocalBox.GetCenter());
				Axes[0] = Transform.GetUnitAxis(EAxis::X);
				Axes[1] = Transform.GetUnitAxis(EAxis::Y);
				Axes[2] = Transform.GetUnitAxis(EAxis::Z);
			}
			Magnitude = Centre.GetAbs().X + Centre.GetAbs().Y + Centre.GetAbs().Z + HalfSize.X + HalfSize.Y + HalfSize.Z;
			for (const FVector& Axis : Axes)
			{
				Magnitude += FMath::Abs(Axis.X) + FMath::Abs(Axis.Y) + FMath::Abs(Axis.Z);
			}
		}

		double HalfWidthAlong(const FVector& Axis) const
		{
			return HalfSize.X * FMath::Abs(Axes[0] | Axis) + HalfSize.Y * FMath::Abs(Axes[1] | Axis) + HalfSize.Z * FMath::Abs(Axes[2] | Axis);
		}
	};

	// What a cheaper test can say of a pair: overlapping, apart, or too close to call.
	enum class EVerdict : uint8
	{
		Overlapping,
		Separated,
		TooClose,
	};

	// One axis of the separating-axis test from the boxes' centres and half sizes. The corners' projections that
	// the full test compares differ from these by rounding alone, far less than Margin: a gap clear of the contact
	// threshold by Margin gets the same verdict there; one nearer is left to the full test.
	EVerdict AxisVerdict(const FOrientedBox& A, const FOrientedBox& B, const FVector& Axis, EContact Contact, double Margin)
	{
		const double CentreA = A.Centre | Axis;
		const double CentreB = B.Centre | Axis;
		const double HalfA = A.HalfWidthAlong(Axis);
		const double HalfB = B.HalfWidthAlong(Axis);
		const double Gaps[2] = {(CentreB - HalfB) - (CentreA + HalfA), (CentreA - HalfA) - (CentreB + HalfB)};
		const double Threshold = Contact == EContact::TouchingOverlaps ? ContactTolerance : -ContactTolerance;
		bool bClear = true;
		for (const double Gap : Gaps)
		{
			if (Gap > Threshold + Margin)
			{
				return EVerdict::Separated;
			}
			bClear = bClear && Gap < Threshold - Margin;
		}
		return bClear ? EVerdict::Overlapping : EVerdict::TooClose;
	}

	// Both rotations turn about Z alone and are of unit length to far better than the margin, so both boxes' axes
	// are unit, upright or level, and at right angles.
	bool AreBothUnitTurnsAboutZ(const FOverlapShape& A, const FOverlapShape& B)
	{
		const auto IsUnitTurn = [](const FQuat& Rotation)
		{ return IsTurnAboutZ(Rotation) && FMath::Abs(Rotation.Z * Rotation.Z + Rotation.W * Rotation.W - 1.0) <= 1.e-12; };
		return IsUnitTurn(A.LocalToWorld.GetRotation()) && IsUnitTurn(B.LocalToWorld.GetRotation());
	}

	// The separating-axis test on the same axes as the full test (the same unit axes and normalised cross
	// products, skipped alike), each settled from centres and half sizes. Too close to call when an axis is, or
	// when a number is not finite.
	EVerdict BoxesOverlapClearly(const FOverlapShape& ShapeA, const FOverlapShape& ShapeB, EContact Contact)
	{
		const FOrientedBox A(ShapeA);
		const FOrientedBox B(ShapeB);
		if (!FMath::IsFinite(A.Magnitude + B.Magnitude))
		{
			return EVerdict::TooClose;
		}
		const double Margin = 1.e-10 * (1.0 + A.Magnitude + B.Magnitude);
		bool bTooClose = false;
		const auto Settle = [&](const FVector& Axis)
		{
			const EVerdict Verdict = AxisVerdict(A, B, Axis, Contact, Margin);
			bTooClose = bTooClose || Verdict == EVerdict::TooClose;
			return Verdict == EVerdict::Separated;
		};
		// The faces first: they separate most pairs that are apart. An axis both boxes share (the upright one of two
		// boxes turned about Z) is settled once.
		for (int32 I = 0; I < 3; ++I)
		{
			if (Settle(A.Axes[I]) || (!(B.Axes[I] == A.Axes[I]) && Settle(B.Axes[I])))
			{
				return EVerdict::Separated;
			}
		}
		if (AreBothUnitTurnsAboutZ(ShapeA, ShapeB))
		{
			// Every edge cross product of two boxes turned about Z alone is, to rounding, a face axis already settled
			// (X by Z gives Y, X by X gives Z): the full test finds there what it finds on that face, well within
			// the margin, whether or not it skips the axis as parallel.
			return bTooClose ? EVerdict::TooClose : EVerdict::Overlapping;
		}
		for (int32 I = 0; I < 3; ++I)
		{
			for (int32 J = 0; J < 3; ++J)
			{
				const FVector Cross = A.Axes[I] ^ B.Axes[J];
				if (Cross.SizeSquared() > ParallelTolerance && Settle(Cross.GetUnsafeNormal()))
				{
					return EVerdict::Separated;
				}
			}
		}
		return bTooClose ? EVerdict::TooClose : EVerdict::Overlapping;
	}

	// Boxes: separating-axis test on the world-space oriented boxes (face normals and edge cross products).
	bool BoxesOverlap(const FOverlapShape& A, const FOverlapShape& B, EContact Contact)
	{
		if (IsAxisAligned(A) && IsAxisAligned(B))
		{
			// The world axes are the only separating axes left: compare the bounds.
			const FBox BoundsA = A.GetBounds();
			const FBox BoundsB = B.GetBounds();
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				if (!WithinReach(BoundsB.Min[Axis] - BoundsA.Max[Axis], Contact) || !WithinReach(BoundsA.Min[Axis] - BoundsB.Max[Axis], Contact))
				{
					return false;
				}
			}
			return true;
		}
		const EVerdict Clearly = BoxesOverlapClearly(A, B, Contact);
		if (Clearly != EVerdict::TooClose)
		{
			return Clearly == EVerdict::Overlapping;
		}
		FVector CornersA[8];
		FVector CornersB[8];
		FVector AxesA[3];
		FVector AxesB[3];
		const FOverlapShape* Shapes[2] = {&A, &B};
		FVector* Corners[2] = {CornersA, CornersB};
		FVector* Axes[2] = {AxesA, AxesB};
		for (int32 Index = 0; Index < 2; ++Index)
		{
			const FOverlapShape& Shape = *Shapes[Index];
			for (int32 Corner = 0; Corner < 8; ++Corner)
			{
				const FVector Local((Corner & 1) ? Shape.LocalBox.Max.X : Shape.LocalBox.Min.X, (Corner & 2) ? Shape.LocalBox.Max.Y : Shape.LocalBox.Min.Y,
									(Corner & 4) ? Shape.LocalBox.Max.Z : Shape.LocalBox.Min.Z);
				Corners[Index][Corner] = Shape.LocalToWorld.TransformPosition(Local);
			}
			Axes[Index][0] = Shape.LocalToWorld.GetUnitAxis(EAxis::X);
			Axes[Index][1] = Shape.LocalToWorld.GetUnitAxis(EAxis::Y);
			Axes[Index][2] = Shape.LocalToWorld.GetUnitAxis(EAxis::Z);
		}
		FVector TestAxes[15];
		int32 NumTestAxes = 0;
		for (int32 I = 0; I < 3; ++I)
		{
			TestAxes[NumTestAxes++] = AxesA[I];
			TestAxes[NumTestAxes++] = AxesB[I];
			for (int32 J = 0; J < 3; ++J)
			{
				const FVector Cross = AxesA[I] ^ AxesB[J];
				if (Cross.SizeSquared() > ParallelTolerance)
				{
					TestAxes[NumTestAxes++] = Cross.GetUnsafeNormal();
				}
			}
		}
		for (int32 AxisIndex = 0; AxisIndex < NumTestAxes; ++AxisIndex)
		{
			const FVector& TestAxis = TestAxes[AxisIndex];
			double MinA = TNumericLimits<double>::Max(), MaxA = -TNumericLimits<double>::Max();
			double MinB = MinA, MaxB = MaxA;
			for (int32 Corner = 0; Corner < 8; ++Corner)
			{
				const double ProjA = CornersA[Corner] | TestAxis;
				const double ProjB = CornersB[Corner] | TestAxis;
				MinA = FMath::Min(MinA, ProjA);
				MaxA = FMath::Max(MaxA, ProjA);
				MinB = FMath::Min(MinB, ProjB);
				MaxB = FMath::Max(MaxB, ProjB);
			}
			if (!WithinReach(MinB - MaxA, Contact) || !WithinReach(MinA - MaxB, Contact))
			{
				return false;
			}
		}
		return true;
	}
}

Headless::FOverlapShape Headless::FOverlapShape::MakeBox(const FTransform& InLocalToWorld, const FBox& InLocalBox)
{
	FOverlapShape Shape;
	Shape.Kind = InLocalBox.IsValid ? EKind::Box : EKind::None;
	Shape.LocalToWorld = InLocalToWorld;
	Shape.LocalBox = InLocalBox;
	return Shape;
}

namespace
{
	// FBox::TransformBy for a box turned about Z alone: the same eight corners added in the same order, each turned
	// without the zero terms (see RotateAboutZ), and X and Y turned once for the two corners that share them (turning
	// about Z leaves Z alone). Buildings, their range areas and the player's weapon areas are turned so, and every
	// move of one asks for its bounds. False, with nothing built, where a corner might not turn exactly.
	bool BoundsTurnedAboutZ(const FTransform& LocalToWorld, const FBox& LocalBox, FBox& OutBounds)
	{
		const FQuat& Rotation = LocalToWorld.GetRotation();
		const FVector& Scale = LocalToWorld.GetScale3D();
		if (!LocalBox.IsValid || !IsTurnAboutZ(Rotation))
		{
			return false;
		}
		// No scaled corner is larger than this in any coordinate, and a NaN anywhere makes it NaN.
		const FVector Reach((FMath::Abs(LocalBox.Min.X) + FMath::Abs(LocalBox.Max.X)) * FMath::Abs(Scale.X),
							(FMath::Abs(LocalBox.Min.Y) + FMath::Abs(LocalBox.Max.Y)) * FMath::Abs(Scale.Y),
							(FMath::Abs(LocalBox.Min.Z) + FMath::Abs(LocalBox.Max.Z)) * FMath::Abs(Scale.Z));
		if (!CanTurnExactly(Reach))
		{
			return false;
		}
		const FVector& Translation = LocalToWorld.GetTranslation();
		FVector TurnedXY[4];
		for (int32 Corner = 0; Corner < 4; ++Corner)
		{
			const FVector Scaled = Scale * FVector((Corner & 1) ? LocalBox.Max.X : LocalBox.Min.X, (Corner & 2) ? LocalBox.Max.Y : LocalBox.Min.Y, 0.0);
			TurnedXY[Corner] = RotateAboutZ(Rotation.Z, Rotation.W, Scaled);
		}
		const double Heights[2] = {Scale.Z * LocalBox.Min.Z + Translation.Z, Scale.Z * LocalBox.Max.Z + Translation.Z};
		FBox Result;
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			const FVector& XY = TurnedXY[Corner & 3];
			Result += FVector(XY.X + Translation.X, XY.Y + Translation.Y, Heights[(Corner & 4) ? 1 : 0]);
		}
		OutBounds = Result;
		return true;
	}
}

FBox Headless::FOverlapShape::GetBoundsOfBox() const
{
	if (Kind == EKind::Box && IsAxisAligned(*this))
	{
		// Scale and translation only: the corners need not be walked.
		const FVector A = LocalBox.Min * LocalToWorld.GetScale3D() + LocalToWorld.GetTranslation();
		const FVector B = LocalBox.Max * LocalToWorld.GetScale3D() + LocalToWorld.GetTranslation();
		return FBox(A.ComponentMin(B), A.ComponentMax(B));
	}
	if (Kind == EKind::Box)
	{
		FBox Turned;
		if (BoundsTurnedAboutZ(LocalToWorld, LocalBox, Turned))
		{
			return Turned;
		}
		return LocalBox.TransformBy(LocalToWorld);
	}
	return FBox(ForceInit);
}

namespace
{
	bool ShapesMeet(const FOverlapShape& A, const FOverlapShape& B, EContact Contact)
	{
		if (!A.IsValid() || !B.IsValid())
		{
			return false;
		}
		if (A.Kind == FOverlapShape::EKind::Capsule)
		{
			return B.Kind == FOverlapShape::EKind::Capsule ? CapsulesOverlap(A, B, Contact) : CapsuleBoxOverlap(A, B, Contact);
		}
		return B.Kind == FOverlapShape::EKind::Capsule ? CapsuleBoxOverlap(B, A, Contact) : BoxesOverlap(A, B, Contact);
	}
}

bool Headless::ShapesOverlap(const FOverlapShape& A, const FOverlapShape& B)
{
	return ShapesMeet(A, B, EContact::TouchingOverlaps);
}

bool Headless::ShapesInterpenetrate(const FOverlapShape& A, const FOverlapShape& B)
{
	return ShapesMeet(A, B, EContact::TouchingSeparates);
}

double Headless::ShapeClearance(const FOverlapShape& A, const FOverlapShape& B)
{
	if (A.Kind != FOverlapShape::EKind::Capsule || B.Kind != FOverlapShape::EKind::Capsule || B.SegmentHalfLength != 0.f)
	{
		return 0.0;
	}
	// The distance from B's centre to A's segment changes by no more than A moves; the test compares the same
	// distance with the same reach.
	const FVector Closest = ClosestPointOnSegment(B.Center, SegmentEnd(A, -1.f), SegmentEnd(A, 1.f));
	const double Clearance = FMath::Abs((B.Center - Closest).Size() - (double(A.Radius) + double(B.Radius)));
	return FMath::IsFinite(Clearance) ? Clearance : 0.0;
}

// The test's own distance between the segment and the sphere's centre serves the clearance too: it and the one that
// ShapeClearance works out differ only by rounding, far below what ClearanceAllowance keeps back.
bool Headless::ShapesOverlapKeepingClearance(const FOverlapShape& A, const FOverlapShape& B, double& Clearance)
{
	if (A.Kind != FOverlapShape::EKind::Capsule || B.Kind != FOverlapShape::EKind::Capsule || B.SegmentHalfLength != 0.f)
	{
		Clearance = FMath::Min(Clearance, ShapeClearance(A, B));
		return ShapesOverlap(A, B);
	}
	const double Reach = double(A.Radius) + double(B.Radius);
	const double DistanceSquared = CapsuleDistanceSquared(A, B);
	const double Gap = FMath::Abs(FMath::Sqrt(DistanceSquared) - Reach);
	Clearance = FMath::Min(Clearance, FMath::IsFinite(Gap) ? Gap : 0.0);
	return DistanceSquared <= Reach * Reach;
}

double Headless::ClearanceAllowance(const FOverlapShape& A)
{
	const double Reach = FMath::Max3(FMath::Abs(A.Center.X), FMath::Abs(A.Center.Y), FMath::Abs(A.Center.Z)) + double(A.Radius) +
						 double(A.SegmentHalfLength);
	return 1.0 + 1.e-6 * Reach;
}
