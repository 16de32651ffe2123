// Readable GoogleTest failure output for the core value types (gtest finds PrintTo by argument-dependent lookup).
#pragma once

#include "CoreMinimal.h"
#include <ostream>

// The quotes show where the value starts and ends, so an empty string or a trailing blank stays
// visible in a failure message.
inline void PrintTo(const FString& Value, std::ostream* Stream)
{
	*Stream << '"' << *Value << '"';
}

inline void PrintTo(const FName& Value, std::ostream* Stream)
{
	*Stream << "FName(" << *Value.ToString() << ')';
}

inline void PrintTo(const FText& Value, std::ostream* Stream)
{
	*Stream << "FText(\"" << *Value.ToString() << "\")";
}

inline void PrintTo(const FColor& Value, std::ostream* Stream)
{
	*Stream << *Value.ToString();
}

inline void PrintTo(const FIntPoint& Value, std::ostream* Stream)
{
	*Stream << *Value.ToString();
}

namespace UE::Math
{
	// Nine significant digits tell any two different floats apart, but doubles that differ only
	// further down print alike. The casts give %.9g the double it expects whatever T is.
	template<typename T>
	void PrintTo(const TVector<T>& Value, std::ostream* Stream)
	{
		*Stream << *FString::Printf(TEXT("(%.9g, %.9g, %.9g)"), double(Value.X), double(Value.Y), double(Value.Z));
	}

	// Prints in the order pitch, yaw, roll, with the same nine-digit limit as the vector printer,
	// so two double rotators can compare unequal and still look equal here.
	template<typename T>
	void PrintTo(const TRotator<T>& Value, std::ostream* Stream)
	{
		*Stream << *FString::Printf(TEXT("(P=%.9g Y=%.9g R=%.9g)"), double(Value.Pitch), double(Value.Yaw), double(Value.Roll));
	}

	template<typename T>
	void PrintTo(const TQuat<T>& Value, std::ostream* Stream)
	{
		*Stream << *Value.ToString();
	}

	template<typename T>
	void PrintTo(const TTransform<T>& Value, std::ostream* Stream)
	{
		*Stream << *Value.ToString();
	}
}
