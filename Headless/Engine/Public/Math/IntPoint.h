// Integer 2D point (grid cells, screen positions).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include <cmath>

// A pair of int32 whose arithmetic works on each component separately, with no overflow checks;
// results must fit in 32 bits.
struct FIntPoint
{
	int32 X = 0;
	int32 Y = 0;

	static const FIntPoint ZeroValue;
	// A marker for "no point", with INDEX_NONE in both components; compare against it before using
	// a point as a cell.
	static const FIntPoint NoneValue;

	constexpr FIntPoint() = default;
	constexpr FIntPoint(int32 InX, int32 InY)
		: X(InX)
		, Y(InY)
	{
	}
	constexpr explicit FIntPoint(int32 InXY)
		: X(InXY)
		, Y(InXY)
	{
	}
	constexpr explicit FIntPoint(EForceInit)
	{
	}

	int32& operator[](int32 Index)
	{
		check(Index >= 0 && Index < 2);
		return Index == 0 ? X : Y;
	}
	// The const form returns a copy, so only a non-const point can be changed by index.
	int32 operator[](int32 Index) const
	{
		check(Index >= 0 && Index < 2);
		return Index == 0 ? X : Y;
	}

	constexpr bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	constexpr bool operator!=(const FIntPoint& Other) const { return !(*this == Other); }

	constexpr FIntPoint operator+(const FIntPoint& Other) const { return FIntPoint(X + Other.X, Y + Other.Y); }
	constexpr FIntPoint operator-(const FIntPoint& Other) const { return FIntPoint(X - Other.X, Y - Other.Y); }
	constexpr FIntPoint operator*(const FIntPoint& Other) const { return FIntPoint(X * Other.X, Y * Other.Y); }
	constexpr FIntPoint operator*(int32 Scale) const { return FIntPoint(X * Scale, Y * Scale); }
	// Integer division rounds toward zero: -3 / 2 is -1, not -2, which matters when mapping
	// negative positions to cells. Divisor must not be zero.
	constexpr FIntPoint operator/(int32 Divisor) const { return FIntPoint(X / Divisor, Y / Divisor); }
	constexpr FIntPoint operator/(const FIntPoint& Other) const { return FIntPoint(X / Other.X, Y / Other.Y); }
	constexpr FIntPoint operator-() const { return FIntPoint(-X, -Y); }

	FIntPoint& operator+=(const FIntPoint& Other)
	{
		X += Other.X;
		Y += Other.Y;
		return *this;
	}
	FIntPoint& operator-=(const FIntPoint& Other)
	{
		X -= Other.X;
		Y -= Other.Y;
		return *this;
	}
	FIntPoint& operator*=(int32 Scale)
	{
		X *= Scale;
		Y *= Scale;
		return *this;
	}
	FIntPoint& operator/=(int32 Divisor)
	{
		X /= Divisor;
		Y /= Divisor;
		return *this;
	}

	// Each component is chosen on its own, so the result may equal neither input: (1, 8) and (4,
	// 2) give (1, 2).
	constexpr FIntPoint ComponentMin(const FIntPoint& Other) const { return FIntPoint(X < Other.X ? X : Other.X, Y < Other.Y ? Y : Other.Y); }
	constexpr FIntPoint ComponentMax(const FIntPoint& Other) const { return FIntPoint(X > Other.X ? X : Other.X, Y > Other.Y ? Y : Other.Y); }
	constexpr int32 GetMax() const { return X > Y ? X : Y; }
	constexpr int32 GetMin() const { return X < Y ? X : Y; }
	// Computed in int32, so it suits points whose squares sum to at most 2147483647.
	constexpr int32 SizeSquared() const { return X * X + Y * Y; }
	// Widens to int64 before multiplying, so large components do not overflow the products. The
	// fraction is dropped: (3, 4) gives 5 and (1, 1) gives 1.
	int32 Size() const { return int32(std::sqrt(double(int64(X) * X + int64(Y) * Y))); }

	FString ToString() const { return FString::Printf(TEXT("X=%d Y=%d"), X, Y); }

	// Built from the same two components that == compares, so equal points hash alike.
	friend uint32 GetTypeHash(const FIntPoint& Point) { return HashCombine(GetTypeHash(Point.X), GetTypeHash(Point.Y)); }
};

inline constexpr FIntPoint FIntPoint::ZeroValue(0, 0);
inline constexpr FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);
