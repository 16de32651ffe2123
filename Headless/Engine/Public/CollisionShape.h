/*
 * Carries a query's shape as a type tag and a half extent, built by MakeBox or left at the
 * default, a line of zero extent.
 */
#pragma once

#include "CoreMinimal.h"

namespace ECollisionShape
{
	enum Type
	{
		Line,
		Box,
	};
}

// The shape of a query: a line (no volume) or a box given by its half extent.
struct FCollisionShape
{
	ECollisionShape::Type ShapeType = ECollisionShape::Line;
	FVector3f HalfExtent = FVector3f::ZeroVector;

	// Narrows each component to float for storage. The values are half sizes: an X of 50 makes a
	// box 100 wide.
	static FCollisionShape MakeBox(const FVector& BoxHalfExtent)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Box;
		Shape.HalfExtent = FVector3f(float(BoxHalfExtent.X), float(BoxHalfExtent.Y), float(BoxHalfExtent.Z));
		return Shape;
	}
	static FCollisionShape MakeBox(const FVector3f& BoxHalfExtent)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Box;
		Shape.HalfExtent = BoxHalfExtent;
		return Shape;
	}

	bool IsLine() const { return ShapeType == ECollisionShape::Line; }
	bool IsBox() const { return ShapeType == ECollisionShape::Box; }
	FVector GetBox() const { return FVector(HalfExtent.X, HalfExtent.Y, HalfExtent.Z); }
};
