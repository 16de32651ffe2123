// Integer 3D vector (grid coordinates).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Misc/AssertionMacros.h"
#include "Math/MathFwd.h"
#include "Templates/TypeHash.h"
#include <cmath>

// Holds three int32 components and gives them component-wise arithmetic, comparison, hashing and
// printing. Results stay in int32, so callers must keep sums and products in range; only Size()
// widens before multiplying. The compound operators change the vector in place and return it,
// while the others build a new one.
struct FIntVector
{
	int32 X = 0;
	int32 Y = 0;
	int32 Z = 0;

	static const FIntVector ZeroValue;
	static const FIntVector NoneValue;

	constexpr FIntVector() = default;
	constexpr FIntVector(int32 InX, int32 InY, int32 InZ)
		: X(InX)
		, Y(InY)
		, Z(InZ)
	{
	}
	constexpr explicit FIntVector(int32 InValue)
		: X(InValue)
		, Y(InValue)
		, Z(InValue)
	{
	}
	// The argument only selects this overload; the member initialisers supply the zeros whatever
	// value is passed.
	constexpr explicit FIntVector(EForceInit)
	{
	}
	// Truncates each component.
	template<typename T>
	explicit FIntVector(const UE::Math::TVector<T>& InVector);

	int32& operator[](int32 Index)
	{
		// Any index other than 0 or 1 resolves to Z below, so this check is what catches a bad
		// one.
		check(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}
	int32 operator[](int32 Index) const
	{
		check(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}

	constexpr bool operator==(const FIntVector& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
	constexpr bool operator!=(const FIntVector& Other) const { return !(*this == Other); }

	constexpr FIntVector operator+(const FIntVector& Other) const { return FIntVector(X + Other.X, Y + Other.Y, Z + Other.Z); }
	constexpr FIntVector operator-(const FIntVector& Other) const { return FIntVector(X - Other.X, Y - Other.Y, Z - Other.Z); }
	constexpr FIntVector operator*(int32 Scale) const { return FIntVector(X * Scale, Y * Scale, Z * Scale); }
	// Integer division rounds toward zero: (7, -7, 3) / 2 gives (3, -3, 1). A zero divisor is
	// undefined behaviour.
	constexpr FIntVector operator/(int32 Divisor) const { return FIntVector(X / Divisor, Y / Divisor, Z / Divisor); }
	constexpr FIntVector operator-() const { return FIntVector(-X, -Y, -Z); }

	FIntVector& operator+=(const FIntVector& Other)
	{
		X += Other.X;
		Y += Other.Y;
		Z += Other.Z;
		return *this;
	}
	FIntVector& operator-=(const FIntVector& Other)
	{
		X -= Other.X;
		Y -= Other.Y;
		Z -= Other.Z;
		return *this;
	}
	FIntVector& operator*=(int32 Scale)
	{
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		return *this;
	}
	FIntVector& operator/=(int32 Divisor)
	{
		X /= Divisor;
		Y /= Divisor;
		Z /= Divisor;
		return *this;
	}

	constexpr int32 GetMax() const { return X > Y ? (X > Z ? X : Z) : (Y > Z ? Y : Z); }
	constexpr int32 GetMin() const { return X < Y ? (X < Z ? X : Z) : (Y < Z ? Y : Z); }
	constexpr bool IsZero() const { return X == 0 && Y == 0 && Z == 0; }
	// The int64 casts matter: a component of 50000 squares to 2,500,000,000, beyond int32.
	float Size() const { return float(std::sqrt(double(int64(X) * X + int64(Y) * Y + int64(Z) * Z))); }

	FString ToString() const { return FString::Printf(TEXT("X=%d Y=%d Z=%d"), X, Y, Z); }

	// Hashes the same three fields that operator== compares, so equal vectors get equal hashes.
	friend uint32 GetTypeHash(const FIntVector& Vector)
	{
		return HashCombine(HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y)), GetTypeHash(Vector.Z));
	}
};

// Defined after the struct because a constexpr object needs its complete type; inline lets several
// translation units include the definition.
inline constexpr FIntVector FIntVector::ZeroValue(0, 0, 0);
inline constexpr FIntVector FIntVector::NoneValue(INDEX_NONE, INDEX_NONE, INDEX_NONE);

// The casts drop the fraction toward zero, so 2.9 becomes 2 and -2.9 becomes -2, not -3. A value
// outside int32 is undefined behaviour.
template<typename T>
FIntVector::FIntVector(const UE::Math::TVector<T>& InVector)
	: X(int32(InVector.X))
	, Y(int32(InVector.Y))
	, Z(int32(InVector.Z))
{
}
