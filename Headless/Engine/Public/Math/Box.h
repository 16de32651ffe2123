// TBox: FBox, an axis-aligned box. A default box is invalid (empty); adding a point to an invalid box makes a
// box of that point.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/Transform.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

namespace UE::Math
{
	// Min and Max mean something only while IsValid is set; the adding operators and TransformBy
	// test it, so an empty box can be grown step by step.
	template<typename T>
	struct TBox
	{
		using FReal = T;

		TVector<T> Min;
		TVector<T> Max;
		uint8 IsValid = 0;

		constexpr TBox() = default;
		constexpr explicit TBox(EForceInit)
		{
		}
		// The corners are not sorted: each component of InMin must be at most that of InMax, or
		// the containment and overlap tests give no useful answer.
		constexpr TBox(const TVector<T>& InMin, const TVector<T>& InMax)
			: Min(InMin)
			, Max(InMax)
			, IsValid(1)
		{
		}
		// An empty array leaves the box invalid.
		explicit TBox(const TArray<TVector<T>>& Points)
		{
			for (const TVector<T>& Point : Points)
			{
				*this += Point;
			}
		}

		// Extent is half the size: origin 10 and extent 2 span 8 to 12 on that axis.
		static TBox BuildAABB(const TVector<T>& Origin, const TVector<T>& Extent) { return TBox(Origin - Extent, Origin + Extent); }

		// Compares corners only; IsValid takes no part.
		bool operator==(const TBox& Other) const { return Min == Other.Min && Max == Other.Max; }
		bool operator!=(const TBox& Other) const { return !(*this == Other); }
		bool Equals(const TBox& Other, T Tolerance = UE_KINDA_SMALL_NUMBER) const
		{
			return Min.Equals(Other.Min, Tolerance) && Max.Equals(Other.Max, Tolerance);
		}

		TBox& operator+=(const TVector<T>& Other)
		{
			if (IsValid)
			{
				Min = Min.ComponentMin(Other);
				Max = Max.ComponentMax(Other);
				return *this;
			}
			// The first point replaces both corners. Merging it instead would stretch the box to
			// the default corners.
			Min = Max = Other;
			IsValid = 1;
			return *this;
		}

		TBox operator+(const TVector<T>& Other) const { return TBox(*this) += Other; }

		TBox& operator+=(const TBox& Other)
		{
			if (IsValid && Other.IsValid)
			{
				Min = Min.ComponentMin(Other.Min);
				Max = Max.ComponentMax(Other.Max);
				return *this;
			}
			// An invalid Other adds nothing, and an invalid box takes over a valid Other whole.
			if (Other.IsValid)
			{
				*this = Other;
			}
			return *this;
		}

		TBox operator+(const TBox& Other) const { return TBox(*this) += Other; }

		TVector<T> GetCenter() const { return (Min + Max) * T(0.5); }
		TVector<T> GetExtent() const { return (Max - Min) * T(0.5); }
		TVector<T> GetSize() const { return Max - Min; }
		T GetVolume() const { return (Max.X - Min.X) * (Max.Y - Min.Y) * (Max.Z - Min.Z); }
		void GetCenterAndExtents(TVector<T>& Center, TVector<T>& Extents) const
		{
			// Extents must be written first because the centre is derived from it: Min 2 and Max
			// 10 give extent 4, then centre 6.
			Extents = GetExtent();
			Center = Min + Extents;
		}

		// Moves every face out by W, so each side grows by 2 * W; a negative W shrinks the box.
		TBox ExpandBy(T W) const { return TBox(Min - TVector<T>(W), Max + TVector<T>(W)); }
		TBox ExpandBy(const TVector<T>& V) const { return TBox(Min - V, Max + V); }
		TBox ExpandBy(const TVector<T>& Neg, const TVector<T>& Pos) const { return TBox(Min - Neg, Max + Pos); }
		TBox ShiftBy(const TVector<T>& Offset) const { return TBox(Min + Offset, Max + Offset); }
		// Destination is where the centre goes; the size is kept.
		TBox MoveTo(const TVector<T>& Destination) const
		{
			const TVector<T> Offset = Destination - GetCenter();
			return TBox(Min + Offset, Max + Offset);
		}

		// Strictly inside: a point on a face is not.
		bool IsInside(const TVector<T>& In) const
		{
			return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y && In.Z > Min.Z && In.Z < Max.Z;
		}
		bool IsInsideOrOn(const TVector<T>& In) const
		{
			return In.X >= Min.X && In.X <= Max.X && In.Y >= Min.Y && In.Y <= Max.Y && In.Z >= Min.Z && In.Z <= Max.Z;
		}
		// Testing two opposite corners is enough for axis-aligned boxes. The test is strict, so a
		// box is not inside itself.
		bool IsInside(const TBox& Other) const { return IsInside(Other.Min) && IsInside(Other.Max); }
		bool IsInsideXY(const TVector<T>& In) const { return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y; }

		// Touching boxes intersect.
		bool Intersect(const TBox& Other) const
		{
			// The boxes are apart as soon as one axis separates them. With the strict comparison,
			// 0 to 5 and 5 to 8 still meet.
			if (Min.X > Other.Max.X || Other.Min.X > Max.X)
			{
				return false;
			}
			if (Min.Y > Other.Max.Y || Other.Min.Y > Max.Y)
			{
				return false;
			}
			return !(Min.Z > Other.Max.Z || Other.Min.Z > Max.Z);
		}

		bool IntersectXY(const TBox& Other) const
		{
			if (Min.X > Other.Max.X || Other.Min.X > Max.X)
			{
				return false;
			}
			return !(Min.Y > Other.Max.Y || Other.Min.Y > Max.Y);
		}

		// The intersection, or a default (invalid) box when they do not meet.
		TBox Overlap(const TBox& Other) const
		{
			if (!Intersect(Other))
			{
				return TBox();
			}
			// The larger minimum and the smaller maximum bound the shared part: 0 to 5 and 3 to 8
			// give 3 to 5. Boxes that only touch give a valid box of zero volume.
			return TBox(Min.ComponentMax(Other.Min), Max.ComponentMin(Other.Max));
		}

		TVector<T> GetClosestPointTo(const TVector<T>& Point) const
		{
			// A point inside the box comes back unchanged, so its squared distance below is 0.
			return TVector<T>(FMath::Clamp(Point.X, Min.X, Max.X), FMath::Clamp(Point.Y, Min.Y, Max.Y), FMath::Clamp(Point.Z, Min.Z, Max.Z));
		}

		T ComputeSquaredDistanceToPoint(const TVector<T>& Point) const
		{
			return TVector<T>::DistSquared(Point, GetClosestPointTo(Point));
		}

		// The box around the eight transformed corners.
		TBox TransformBy(const TTransform<T>& Transform) const
		{
			if (!IsValid)
			{
				return TBox();
			}
			TBox Result;
			// All eight corners are needed because a rotation can make any of them the extreme one
			// on an axis.
			for (int32 Corner = 0; Corner < 8; ++Corner)
			{
				// Each bit of Corner picks one axis's end: 5 (binary 101) is Max.X, Min.Y, Max.Z.
				const TVector<T> Point((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z);
				Result += Transform.TransformPosition(Point);
			}
			return Result;
		}

		FString ToString() const
		{
			return FString::Printf(TEXT("IsValid=%s, Min=(%s), Max=(%s)"), IsValid ? TEXT("true") : TEXT("false"), *Min.ToString(), *Max.ToString());
		}
	};
}
