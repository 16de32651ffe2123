#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "PlayerInput.generated.h"

class UInputComponent;

// One key of an action, with the modifiers that must be held with it.
USTRUCT(BlueprintType)
struct FInputActionKeyMapping
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FName ActionName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FKey Key;

	bool bShift = false;
	bool bCtrl = false;
	bool bAlt = false;
	bool bCmd = false;
};

// One key of an axis and the scale its value is multiplied by.
USTRUCT(BlueprintType)
struct FInputAxisKeyMapping
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FName AxisName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	float Scale = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FKey Key;
};

// A player controller's key state: the events that arrive between frames and what the frame's input pass made of
// them. Events arriving before a pass are what that pass, and everything after it in the frame, sees.
UCLASS(Transient)
class UPlayerInput : public UObject
{
	GENERATED_BODY()

public:
	// A button goes down (IE_Pressed) or up (IE_Released).
	bool InputKey(const FKey Key, const EInputEvent Event, const float AmountDepressed = 1.f, const bool bGamepad = false);
	// A relative axis (mouse wheel, mouse movement) moved by Delta: its value for the next pass only.
	bool InputAxis(const FKey Key, const float Delta, const float DeltaTime = 0.f, const int32 NumSamples = 1, const bool bGamepad = false);

	// The stack runs from the top (last) down. Actions of the frame dispatch in the order their key events
	// arrived, then axes; every handler is collected before any runs.
	void ProcessInputStack(const TArray<UInputComponent*>& InputStack, const float DeltaTime, const bool bGamePaused);

	bool IsPressed(const FKey InKey) const;
	bool WasJustPressed(const FKey InKey) const;
	bool WasJustReleased(const FKey InKey) const;
	float GetKeyValue(const FKey InKey) const;
	bool IsShiftPressed() const { return IsPressed(EKeys::LeftShift) || IsPressed(EKeys::RightShift); }
	bool IsCtrlPressed() const { return IsPressed(EKeys::LeftControl) || IsPressed(EKeys::RightControl); }
	bool IsAltPressed() const { return IsPressed(EKeys::LeftAlt) || IsPressed(EKeys::RightAlt); }
	bool IsCmdPressed() const { return IsPressed(EKeys::LeftCommand) || IsPressed(EKeys::RightCommand); }

	// Forgets every held key and pending event, as losing focus does.
	void FlushPressedKeys();

private:
	struct FKeyEvent
	{
		EInputEvent Event = IE_Pressed;
		uint32 Sequence = 0;
	};

	struct FKeyState
	{
		// Held state and value as the events arrive, and as the last pass saw them.
		bool bDownPending = false;
		bool bDown = false;
		float PendingValue = 0.f;
		float Value = 0.f;
		float AxisDeltaPending = 0.f;
		// The key's IsAnalog, kept as the pass reads it for every key on every frame.
		bool bAnalog = false;
		// Listed in KeysToSettle, so that it is listed once.
		bool bQueuedToSettle = false;
		TArray<FKeyEvent> PendingEvents;
		TArray<FKeyEvent> FrameEvents;
	};

	struct FActionDispatch;
	struct FAxisDispatch;

	void BeginFrame();
	bool ModifiersMatch(const FInputActionKeyMapping& Mapping) const;
	void CollectActions(UInputComponent& Component, bool bGamePaused, const TArray<FKey>& ConsumedKeys, TArray<FKey>& KeysToConsume,
		TArray<FActionDispatch>& OutDispatches) const;
	void CollectAxes(UInputComponent& Component, bool bGamePaused, const TArray<FKey>& ConsumedKeys, TArray<FKey>& KeysToConsume,
		const TArray<FInputAxisKeyMapping>& Mappings, const TArray<float>& MappingValues, TArray<FAxisDispatch>& OutDispatches) const;
	void QueueToSettle(const FKey& Key, FKeyState& State);

	TMap<FKey, FKeyState> KeyStateMap;
	// The keys whose state the next pass moves on: those with an event or axis movement since the last pass, and
	// those the last pass moved, whose frame events and relative values the next one clears. Every other key
	// already reads as a pass would leave it, so the pass skips it.
	TArray<FKey> KeysToSettle;
	// The keys with an event or axis movement before the last pass: they settle on the next one.
	TArray<FKey> KeysMovedLastPass;
	uint32 NextEventSequence = 0;
	// Whether any key had an event in this frame's pass.
	bool bFrameHasKeyEvents = false;
};
