// FColor (8-bit sRGB, the engine's named colours) and FLinearColor (float, linear). FLinearColor(FColor) converts
// from sRGB as the engine does (not a plain /255); ToFColor(true) converts back.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Templates/TypeHash.h"

// Four bytes per colour. A default one is all zero, alpha included, whereas the channel
// constructor makes an opaque colour unless told otherwise.
struct FColor
{
	// The engine's in-memory order on little-endian machines.
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	// Only declared here, since the class is still incomplete inside its own body; the constexpr
	// definitions follow it.
	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;
	static const FColor Orange;
	static const FColor Purple;
	static const FColor Turquoise;
	static const FColor Silver;
	static const FColor Emerald;

	constexpr FColor() = default;
	constexpr explicit FColor(EForceInit)
	{
	}
	// Arguments come in R, G, B order, while the initialisers follow the members' B, G, R order.
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255)
		: B(InB)
		, G(InG)
		, R(InR)
		, A(InA)
	{
	}
	// 0xAARRGGBB.
	constexpr explicit FColor(uint32 InColor)
		: B(uint8(InColor & 0xFF))
		, G(uint8((InColor >> 8) & 0xFF))
		, R(uint8((InColor >> 16) & 0xFF))
		, A(uint8((InColor >> 24) & 0xFF))
	{
	}

	// The inverse of the uint32 constructor: opaque red packs to 0xFFFF0000. Shifts make the value
	// independent of the machine's byte order.
	constexpr uint32 DWColor() const { return (uint32(A) << 24) | (uint32(R) << 16) | (uint32(G) << 8) | uint32(B); }
	constexpr uint32 ToPackedARGB() const { return DWColor(); }

	constexpr bool operator==(const FColor& C) const { return DWColor() == C.DWColor(); }
	constexpr bool operator!=(const FColor& C) const { return DWColor() != C.DWColor(); }

	// Saturating per channel.
	FColor& operator+=(const FColor& C)
	{
		// The sum is taken in int32 so that it can pass 255 before the clamp: 200 + 100 gives 255,
		// where a byte would wrap to 44.
		R = uint8(FMath::Min(int32(R) + int32(C.R), 255));
		G = uint8(FMath::Min(int32(G) + int32(C.G), 255));
		B = uint8(FMath::Min(int32(B) + int32(C.B), 255));
		A = uint8(FMath::Min(int32(A) + int32(C.A), 255));
		return *this;
	}

	constexpr FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }

	// The bytes as linear values (no sRGB conversion).
	FLinearColor ReinterpretAsLinear() const;

	// Alpha comes last here, unlike in DWColor: opaque red is "FF0000FF". This matches the
	// eight-digit form FromHex reads.
	FString ToHex() const { return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A); }
	// "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
	static FColor FromHex(const FString& HexString);
	FString ToString() const { return FString::Printf(TEXT("(R=%d,G=%d,B=%d,A=%d)"), R, G, B, A); }

	// The packed value is the hash, so two different colours never share one.
	friend uint32 GetTypeHash(const FColor& Color) { return Color.DWColor(); }
};

inline constexpr FColor FColor::White(255, 255, 255);
inline constexpr FColor FColor::Black(0, 0, 0);
// The one named colour with zero alpha; the others take the constructor's default of 255.
inline constexpr FColor FColor::Transparent(0, 0, 0, 0);
inline constexpr FColor FColor::Red(255, 0, 0);
inline constexpr FColor FColor::Green(0, 255, 0);
inline constexpr FColor FColor::Blue(0, 0, 255);
inline constexpr FColor FColor::Yellow(255, 255, 0);
inline constexpr FColor FColor::Cyan(0, 255, 255);
inline constexpr FColor FColor::Magenta(255, 0, 255);
inline constexpr FColor FColor::Orange(243, 156, 18);
inline constexpr FColor FColor::Purple(169, 7, 228);
inline constexpr FColor FColor::Turquoise(26, 188, 156);
inline constexpr FColor FColor::Silver(189, 195, 199);
inline constexpr FColor FColor::Emerald(46, 204, 113);

// Channels are plain floats with no enforced range, so arithmetic may leave [0, 1]; GetClamped
// brings them back.
struct FLinearColor
{
	float R = 0.f;
	float G = 0.f;
	float B = 0.f;
	float A = 0.f;

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;

	constexpr FLinearColor() = default;
	constexpr explicit FLinearColor(EForceInit)
	{
	}
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f)
		: R(InR)
		, G(InG)
		, B(InB)
		, A(InA)
	{
	}
	// From sRGB bytes, through the engine's sRGB-to-linear curve; alpha is linear already.
	explicit FLinearColor(const FColor& Color);
	// A vector has no alpha, so the colour is made opaque. Being explicit, the constructor keeps
	// vectors from turning into colours unnoticed.
	template<typename T>
	explicit FLinearColor(const UE::Math::TVector<T>& Vector)
		: R(float(Vector.X))
		, G(float(Vector.Y))
		, B(float(Vector.Z))
		, A(1.0f)
	{
	}

	static FLinearColor FromSRGBColor(const FColor& Color) { return FLinearColor(Color); }

	// bSRGB applies the linear-to-sRGB curve; channels are clamped to [0, 1] first.
	FColor ToFColor(bool bSRGB) const;
	FColor ToFColorSRGB() const { return ToFColor(true); }
	FColor QuantizeRound() const;

	// The operators treat alpha like any other channel and do not clamp: adding two opaque colours
	// gives alpha 2.
	constexpr FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	constexpr FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	constexpr FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	constexpr FLinearColor operator/(const FLinearColor& C) const { return FLinearColor(R / C.R, G / C.G, B / C.B, A / C.A); }
	constexpr FLinearColor operator*(float Scalar) const { return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar); }
	constexpr FLinearColor operator/(float Scalar) const
	{
		// One division and four multiplications. Scalar must not be zero, or the channels become
		// infinite or NaN.
		const float InvScalar = 1.0f / Scalar;
		return FLinearColor(R * InvScalar, G * InvScalar, B * InvScalar, A * InvScalar);
	}
	friend constexpr FLinearColor operator*(float Scalar, const FLinearColor& Color) { return Color * Scalar; }

	FLinearColor& operator+=(const FLinearColor& C)
	{
		*this = *this + C;
		return *this;
	}
	FLinearColor& operator-=(const FLinearColor& C)
	{
		*this = *this - C;
		return *this;
	}
	FLinearColor& operator*=(const FLinearColor& C)
	{
		*this = *this * C;
		return *this;
	}
	FLinearColor& operator*=(float Scalar)
	{
		*this = *this * Scalar;
		return *this;
	}
	FLinearColor& operator/=(float Scalar)
	{
		*this = *this / Scalar;
		return *this;
	}

	// Exact comparison; computed colours are better compared with Equals, which allows for
	// rounding.
	constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }
	bool Equals(const FLinearColor& C, float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// The comparison is strict, so a Tolerance of 0 rejects even identical colours.
		return FMath::Abs(R - C.R) < Tolerance && FMath::Abs(G - C.G) < Tolerance && FMath::Abs(B - C.B) < Tolerance && FMath::Abs(A - C.A) < Tolerance;
	}

	// The index is not checked: 0, 1 and 2 are R, G and B, and any other value gives A.
	float& Component(int32 Index) { return Index == 0 ? R : (Index == 1 ? G : (Index == 2 ? B : A)); }
	float Component(int32 Index) const { return Index == 0 ? R : (Index == 1 ? G : (Index == 2 ? B : A)); }

	constexpr FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }
	FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
	{
		return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax), FMath::Clamp(A, InMin, InMax));
	}
	// The weights add up to 1, so white gives 1 and pure red 0.3. Alpha is ignored.
	float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	// Alpha counts too, so an opaque colour with channels up to 1 gives 1 however dark it is.
	float GetMax() const { return FMath::Max(FMath::Max(FMath::Max(R, G), B), A); }
	float GetMin() const { return FMath::Min(FMath::Min(FMath::Min(R, G), B), A); }
	// Squares are compared, so each channel's limit is the square root of UE_DELTA. Alpha is
	// ignored.
	bool IsAlmostBlack() const { return FMath::Square(R) < UE_DELTA && FMath::Square(G) < UE_DELTA && FMath::Square(B) < UE_DELTA; }

	// Distance over all four channels.
	static float Dist(const FLinearColor& V1, const FLinearColor& V2)
	{
		return FMath::Sqrt(FMath::Square(V2.R - V1.R) + FMath::Square(V2.G - V1.G) + FMath::Square(V2.B - V1.B) + FMath::Square(V2.A - V1.A));
	}

	FString ToString() const { return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), double(R), double(G), double(B), double(A)); }

	friend uint32 GetTypeHash(const FLinearColor& Color)
	{
		return HashCombine(HashCombine(GetTypeHash(Color.R), GetTypeHash(Color.G)), HashCombine(GetTypeHash(Color.B), GetTypeHash(Color.A)));
	}
};

inline constexpr FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
inline constexpr FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
inline constexpr FLinearColor FLinearColor::Black(0.f, 0.f, 0.f);
inline constexpr FLinearColor FLinearColor::Transparent(0.f, 0.f, 0.f, 0.f);
inline constexpr FLinearColor FLinearColor::Red(1.f, 0.f, 0.f);
inline constexpr FLinearColor FLinearColor::Green(0.f, 1.f, 0.f);
inline constexpr FLinearColor FLinearColor::Blue(0.f, 0.f, 1.f);
inline constexpr FLinearColor FLinearColor::Yellow(1.f, 1.f, 0.f);

// Defined after FLinearColor because the body needs the complete type. A byte of 128 becomes about
// 0.502, and alpha is scaled the same way.
inline FLinearColor FColor::ReinterpretAsLinear() const
{
	return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f);
}

// The body of a constructor that TVector declares, placed here because it reads FLinearColor's
// members. Alpha is dropped.
template<typename T>
UE::Math::TVector<T>::TVector(const FLinearColor& InColor)
	: X(T(InColor.R))
	, Y(T(InColor.G))
	, Z(T(InColor.B))
{
}

// Covers a fraction of the remaining gap per call, so the change slows as it nears the target.
// From 0 to 1 with DeltaTime 0.1 and InterpSpeed 5 the fraction is 0.5, giving 0.5 and then 0.75.
inline FLinearColor FMath::CInterpTo(const FLinearColor& Current, const FLinearColor& Target, float DeltaTime, float InterpSpeed)
{
	// A speed of zero or less means no easing: the target is returned at once.
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	// Ends the approach exactly on the target, which shrinking steps alone might not reach. The
	// distance includes alpha, so a fade in opacity alone still runs.
	if (FLinearColor::Dist(Target, Current) < UE_KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	// Capped at 1 so that a long frame lands on the target: DeltaTime 0.5 at speed 4 would
	// otherwise move twice the gap.
	const FLinearColor DeltaMove = (Target - Current) * FMath::Clamp<float>(DeltaTime * InterpSpeed, 0.f, 1.f);
	return Current + DeltaMove;
}

namespace Headless
{
	// Headless-only, for readable logs: "Red", "Orange", ... for the engine's named colours, otherwise
	// "R=..,G=..,B=..,A=..". The unnamed form lives in a per-thread buffer until the next call.
	const TCHAR* GetColorName(const FColor& Color);
}
