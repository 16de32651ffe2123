/*
 * Produces random numbers and converts colours. Rand takes its value from a queue of scripted
 * draws while there are any and from a linear congruential generator otherwise; FRand scales that
 * value, and the direction, cone and circle functions build on FRand, so a script steers them too.
 * SRand runs on a seed of its own and bypasses the queue. Both seeds and the queue belong to the
 * calling thread. The colour half turns sRGB bytes into linear floats through a table and goes
 * back by formula.
 */
#include "Math/UnrealMathUtility.h"

#include "Headless/Random.h"
#include "Logging/LogMacros.h"
#include "Math/Box.h"
#include "Math/Color.h"
#include "Math/RotationMatrix.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <cstdio>
#include <cstring>
#include <deque>

namespace
{
	// The Windows C runtime's rand(): per thread, seeded with 1.
	struct FRandomState
	{
		uint32 Seed = 1;
		int32 SSeed = 0;
		std::deque<int32> Scripted;
	};

	FRandomState& GetRandomState()
	{
		// Seeding or scripting on one thread leaves the others alone: a new thread starts with
		// Seed 1, SSeed 0 and an empty queue.
		thread_local FRandomState State;
		return State;
	}
}

void Headless::MathPrivate::ReportFmodError(double X, double Y)
{
	// The condition is tested again here, so a call with a nonzero Y reports nothing.
	ensureMsgf(Y != 0, TEXT("FMath::FMod(X=%f, Y=%f) : Y is zero, this is invalid and would result in NaN!"), X, Y);
}

int32 FMath::Rand()
{
	FRandomState& State = GetRandomState();
	// A scripted value is returned unmasked and leaves Seed as it is, so the generated sequence
	// resumes where it stopped once the queue runs dry.
	if (!State.Scripted.empty())
	{
		const int32 Value = State.Scripted.front();
		State.Scripted.pop_front();
		return Value;
	}
	// Unsigned arithmetic wraps modulo 2^32, which the sequence relies on. From Seed 1 the state
	// becomes 2745024, and its bits from 16 up give 41 as the first draw.
	State.Seed = State.Seed * 214013u + 2531011u;
	return int32((State.Seed >> 16) & 0x7FFF);
}

void FMath::RandInit(int32 Seed)
{
	GetRandomState().Seed = uint32(Seed);
}

// A linear congruential step whose 23 low bits become the mantissa of a float in [1, 2); minus 1.
float FMath::SRand()
{
	FRandomState& State = GetRandomState();
	// The product is taken unsigned because signed overflow is undefined. From SSeed 0 the state
	// becomes 907633515, whose low 23 bits are 1663851, and SRand returns about 0.198.
	State.SSeed = int32(uint32(State.SSeed) * 196314165u + 907633515u);
	const uint32 Bits = 0x3F800000u | (uint32(State.SSeed) & 0x007FFFFFu);
	float Value = 0.f;
	std::memcpy(&Value, &Bits, sizeof(Value));
	return Value - 1.f;
}

void FMath::SRandInit(int32 Seed)
{
	GetRandomState().SSeed = Seed;
}

float FMath::FRand()
{
	// Scaled by the single-precision value nearest to 1/32767, a product rather than a quotient: the two differ in the
	// last bit for some draws, and the game's random choices are defined by the product.
	constexpr float Scale = 1.0f / 32767.0f;
	// The mask brings scripted values into 0 to 32767 as well. Both ends are reachable: 0 gives 0
	// and 32767 gives exactly 1.
	return float(Rand() & 0x7FFF) * Scale;
}

FVector FMath::VRand()
{
	FVector Result;
	FVector::FReal LengthSquared = 0;
	// Rejection sampling inside the unit sphere keeps the directions uniform.
	do
	{
		// A trial uses three draws, in the order X, Y, Z, and a rejected trial uses three more, so
		// the number of scripted values consumed depends on the values.
		Result.X = FRand() * 2.f - 1.f;
		Result.Y = FRand() * 2.f - 1.f;
		Result.Z = FRand() * 2.f - 1.f;
		LengthSquared = Result.SizeSquared();
	} while (LengthSquared > 1.0f || LengthSquared < UE_KINDA_SMALL_NUMBER);
	// The loop has turned away lengths near zero, so this division stays finite.
	return Result * (1.0f / Sqrt(LengthSquared));
}

FVector FMath::VRandCone(const FVector& Dir, float ConeHalfAngleRad)
{
	// No draw is taken for a closed cone, which leaves the random sequence where it was.
	if (ConeHalfAngleRad <= 0.f)
	{
		return Dir.GetSafeNormal();
	}
	const float RandU = FRand();
	const float RandV = FRand();
	// Even spherical coordinates, with the polar angle folded into the cone.
	const float Theta = 2.f * UE_PI * RandU;
	float Phi = Acos((2.f * RandV) - 1.f);
	// The fold is a remainder, not a scaling: with RandV 0.5 and a half angle of 0.5, Acos(0) is
	// about 1.571 and Phi becomes about 0.071.
	Phi = Fmod(Phi, ConeHalfAngleRad);
	const FMatrix DirMat = FRotationMatrix(Dir.Rotation());
	// The matrix's X axis points along Dir, so DirZ is the cone's own axis and DirY is
	// perpendicular to it.
	const FVector DirZ = DirMat.GetScaledAxis(EAxis::X);
	const FVector DirY = DirMat.GetScaledAxis(EAxis::Y);
	// Tilting has to come before spinning, since turning Dir about its own axis would not move it.
	// RotateAngleAxis takes degrees, hence the conversion from radians.
	FVector Result = Dir.RotateAngleAxis(Phi * 180.f / UE_PI, DirY);
	Result = Result.RotateAngleAxis(Theta * 180.f / UE_PI, DirZ);
	return Result.GetSafeNormal();
}

FVector2D FMath::RandPointInCircle(float CircleRadius)
{
	FVector2D Point;
	FVector2D::FReal LengthSquared = 0;
	// Points near the centre are kept, unlike in VRand, because the result is scaled and not
	// normalised.
	do
	{
		Point.X = FRand() * 2.f - 1.f;
		Point.Y = FRand() * 2.f - 1.f;
		LengthSquared = Point.SizeSquared();
	} while (LengthSquared > 1.0f);
	return Point * CircleRadius;
}

FVector FMath::RandPointInBox(const FBox& Box)
{
	// Separate statements fix the draw order as X, Y, Z; as constructor arguments they could be
	// evaluated in any order.
	const FVector::FReal X = FRandRange(Box.Min.X, Box.Max.X);
	const FVector::FReal Y = FRandRange(Box.Min.Y, Box.Max.Y);
	const FVector::FReal Z = FRandRange(Box.Min.Z, Box.Max.Z);
	return FVector(X, Y, Z);
}

void Headless::FRandomScript::Push(const TArray<int32>& Values)
{
	FRandomState& State = GetRandomState();
	for (const int32 Value : Values)
	{
		State.Scripted.push_back(Value);
	}
}

void Headless::FRandomScript::Push(std::initializer_list<int32> Values)
{
	FRandomState& State = GetRandomState();
	State.Scripted.insert(State.Scripted.end(), Values.begin(), Values.end());
}

void Headless::FRandomScript::Clear()
{
	GetRandomState().Scripted.clear();
}

void Headless::FRandomScript::Reset(int32 Seed)
{
	// Scripted values left over would otherwise be returned ahead of the newly seeded sequence.
	// SRand restarts from 0 whatever Seed is.
	Clear();
	FMath::RandInit(Seed);
	FMath::SRandInit(0);
}

int32 Headless::FRandomScript::NumQueued()
{
	return int32(GetRandomState().Scripted.size());
}

// ---- Colours -----------------------------------------------------------------------------------------------------

namespace
{
	struct FSRGBToLinearTable
	{
		float Values[256];

		FSRGBToLinearTable()
		{
			for (int32 Index = 0; Index < 256; ++Index)
			{
				const double Channel = Index / 255.0;
				// The curve is linear near black and a power above: index 10 (0.0392) is divided
				// by 12.92, index 11 (0.0431) takes the power branch.
				Values[Index] = float(Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4));
			}
		}
	};

	const float* SRGBToLinear()
	{
		// Built on the first call, so colours constructed during static initialisation find the
		// table filled.
		static const FSRGBToLinearTable Table;
		return Table.Values;
	}

	int32 HexDigit(TCHAR Char)
	{
		if (Char >= '0' && Char <= '9')
		{
			return Char - '0';
		}
		if (Char >= 'a' && Char <= 'f')
		{
			return Char - 'a' + 10;
		}
		if (Char >= 'A' && Char <= 'F')
		{
			return Char - 'A' + 10;
		}
		// Any other character counts as 0, so FromHex does not reject malformed digits.
		return 0;
	}
}

FLinearColor::FLinearColor(const FColor& Color)
	: R(SRGBToLinear()[Color.R])
	, G(SRGBToLinear()[Color.G])
	, B(SRGBToLinear()[Color.B])
	, A(float(Color.A) * (1.0f / 255.0f))
{
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
	// Clamping first keeps the later products within what a uint8 can hold.
	float FloatR = FMath::Clamp(R, 0.0f, 1.0f);
	float FloatG = FMath::Clamp(G, 0.0f, 1.0f);
	float FloatB = FMath::Clamp(B, 0.0f, 1.0f);
	const float FloatA = FMath::Clamp(A, 0.0f, 1.0f);
	if (bSRGB)
	{
		const auto ToSRGB = [](float Channel)
		{
			return Channel <= 0.0031308f ? Channel * 12.92f : FMath::Pow(Channel, 1.0f / 2.4f) * 1.055f - 0.055f;
		};
		FloatR = ToSRGB(FloatR);
		FloatG = ToSRGB(FloatG);
		FloatB = ToSRGB(FloatB);
	}
	// Flooring a product with 255.999 splits 0 to 1 into 256 nearly equal steps: 0.25 gives 63,
	// where QuantizeRound gives 64, and 1 gives 255.
	return FColor(
		uint8(FMath::FloorToInt(FloatR * 255.999f)),
		uint8(FMath::FloorToInt(FloatG * 255.999f)),
		uint8(FMath::FloorToInt(FloatB * 255.999f)),
		uint8(FMath::FloorToInt(FloatA * 255.999f)));
}

FColor FLinearColor::QuantizeRound() const
{
	// The clamp works on the rounded integer, before the narrowing cast: 1.2 rounds to 306 and
	// saturates at 255 instead of wrapping.
	const auto Quantize = [](float Channel) { return uint8(FMath::Clamp(FMath::RoundToInt(Channel * 255.f), 0, 255)); };
	return FColor(Quantize(R), Quantize(G), Quantize(B), Quantize(A));
}

FColor FColor::FromHex(const FString& HexString)
{
	const int32 Start = HexString.StartsWith(TEXT("#")) ? 1 : 0;
	const int32 Length = HexString.Len() - Start;
	if (Length != 6 && Length != 8)
	{
		return FColor(0, 0, 0, 0);
	}
	// Pair counts bytes after the optional '#': in "#FF8000" pair 1 reads characters 3 and 4, '8'
	// and '0', and yields 128.
	const auto Byte = [&HexString, Start](int32 Pair) { return uint8(HexDigit(HexString[Start + Pair * 2]) * 16 + HexDigit(HexString[Start + Pair * 2 + 1])); };
	return FColor(Byte(0), Byte(1), Byte(2), Length == 8 ? Byte(3) : uint8(255));
}

const TCHAR* Headless::GetColorName(const FColor& Color)
{
	struct FNamedColor
	{
		const FColor* Color;
		const TCHAR* Name;
	};
	static const FNamedColor NamedColors[] = {
		{&FColor::White, TEXT("White")},
		{&FColor::Black, TEXT("Black")},
		{&FColor::Transparent, TEXT("Transparent")},
		{&FColor::Red, TEXT("Red")},
		{&FColor::Green, TEXT("Green")},
		{&FColor::Blue, TEXT("Blue")},
		{&FColor::Yellow, TEXT("Yellow")},
		{&FColor::Cyan, TEXT("Cyan")},
		{&FColor::Magenta, TEXT("Magenta")},
		{&FColor::Orange, TEXT("Orange")},
		{&FColor::Purple, TEXT("Purple")},
		{&FColor::Turquoise, TEXT("Turquoise")},
		{&FColor::Silver, TEXT("Silver")},
		{&FColor::Emerald, TEXT("Emerald")},
	};
	for (const FNamedColor& Named : NamedColors)
	{
		if (*Named.Color == Color)
		{
			return Named.Name;
		}
	}
	// The text for an unnamed colour lives until the next such call on the same thread, so a
	// caller must copy it to keep it. The longest form has 23 characters and fits.
	thread_local char Buffer[32];
	std::snprintf(Buffer, sizeof(Buffer), "R=%d,G=%d,B=%d,A=%d", Color.R, Color.G, Color.B, Color.A);
	return Buffer;
}
