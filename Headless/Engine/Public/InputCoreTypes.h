/*
 * Identifies input keys by name. A key holds a single FName, and equality, hashing and text
 * conversion all go through it, so a key built from a name in a mapping matches the EKeys constant
 * that carries the same name. IsAnalog and IsDigital both derive from IsAxis1D, which keeps the
 * two answers opposite for every key.
 */
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.generated.h"

// A key, mouse button or axis of an input device, named as in the project's input mappings ("LeftMouseButton",
// "W", "MouseWheelAxis").
USTRUCT(BlueprintType)
struct FKey
{
	GENERATED_BODY()

	FKey() = default;
	// Implicit, like the literal form below, so a bare name can be passed where a key is expected.
	// The name is stored as given, without a check that it names a known key.
	FKey(const FName InName)
		: KeyName(InName)
	{
	}
	FKey(const TCHAR* InName)
		: KeyName(FName(InName))
	{
	}

	bool IsValid() const;
	FName GetFName() const { return KeyName; }
	FString ToString() const { return KeyName.ToString(); }
	FText GetDisplayName(bool bLongDisplayName = true) const;

	bool IsMouseButton() const;
	// Keys that report a value rather than an up/down state.
	bool IsAnalog() const { return IsAxis1D(); }
	bool IsAxis1D() const;
	// Whatever IsAxis1D does not accept counts as digital, whatever its name.
	bool IsDigital() const { return !IsAnalog(); }
	bool IsModifierKey() const;

	friend bool operator==(const FKey& KeyA, const FKey& KeyB) { return KeyA.KeyName == KeyB.KeyName; }
	friend bool operator!=(const FKey& KeyA, const FKey& KeyB) { return !(KeyA == KeyB); }
	// Hashes the same name that operator== compares: keys that are equal must hash alike to work
	// in TMap and TSet.
	friend uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.KeyName); }

private:
	UPROPERTY(EditAnywhere, Category = "Input")
	FName KeyName;
};

// The keys the project maps or tests, with the engine's names.
struct EKeys
{
	// These are class objects, not enumerators, so they cannot be switch labels. Initialisers of
	// statics in other source files should not read them, since C++ leaves the order between files
	// open.
	static const FKey AnyKey;

	static const FKey MouseX;
	static const FKey MouseY;
	static const FKey MouseWheelAxis;
	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;
	static const FKey MiddleMouseButton;
	static const FKey ThumbMouseButton;
	static const FKey ThumbMouseButton2;

	static const FKey BackSpace;
	static const FKey Tab;
	static const FKey Enter;
	static const FKey Pause;
	static const FKey CapsLock;
	static const FKey Escape;
	static const FKey SpaceBar;
	static const FKey PageUp;
	static const FKey PageDown;
	static const FKey End;
	static const FKey Home;
	static const FKey Left;
	static const FKey Up;
	static const FKey Right;
	static const FKey Down;
	static const FKey Insert;
	static const FKey Delete;

	static const FKey Zero;
	static const FKey One;
	static const FKey Two;
	static const FKey Three;
	static const FKey Four;
	static const FKey Five;
	static const FKey Six;
	static const FKey Seven;
	static const FKey Eight;
	static const FKey Nine;

	static const FKey A;
	static const FKey B;
	static const FKey C;
	static const FKey D;
	static const FKey E;
	static const FKey F;
	static const FKey G;
	static const FKey H;
	static const FKey I;
	static const FKey J;
	static const FKey K;
	static const FKey L;
	static const FKey M;
	static const FKey N;
	static const FKey O;
	static const FKey P;
	static const FKey Q;
	static const FKey R;
	static const FKey S;
	static const FKey T;
	static const FKey U;
	static const FKey V;
	static const FKey W;
	static const FKey X;
	static const FKey Y;
	static const FKey Z;

	static const FKey F1;
	static const FKey F2;
	static const FKey F3;
	static const FKey F4;

	static const FKey LeftShift;
	static const FKey RightShift;
	static const FKey LeftControl;
	static const FKey RightControl;
	static const FKey LeftAlt;
	static const FKey RightAlt;
	static const FKey LeftCommand;
	static const FKey RightCommand;

	static const FKey Invalid;
};
