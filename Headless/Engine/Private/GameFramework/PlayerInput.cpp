#include "GameFramework/PlayerInput.h"

#include "Components/InputComponent.h"
#include "GameFramework/InputSettings.h"
#include "Templates/Sorting.h"

struct UPlayerInput::FActionDispatch
{
	FInputActionUnifiedDelegate Delegate;
	FKey Key;
	uint32 EventSequence = 0;
	int32 FoundIndex = 0;
};

struct UPlayerInput::FAxisDispatch
{
	FInputAxisUnifiedDelegate Delegate;
	float Value = 0.f;
};

bool UPlayerInput::InputKey(const FKey Key, const EInputEvent Event, const float AmountDepressed, const bool /*bGamepad*/)
{
	if (Event != IE_Pressed && Event != IE_Released)
	{
		return false;
	}
	FKeyState& State = KeyStateMap.FindOrAdd(Key);
	const bool bDown = Event == IE_Pressed;
	// A press of a held key or a release of a free one is no edge.
	if (State.bDownPending == bDown)
	{
		return false;
	}
	State.bDownPending = bDown;
	State.PendingValue = bDown ? AmountDepressed : 0.f;
	State.PendingEvents.Add(FKeyEvent{Event, NextEventSequence++});
	return true;
}

bool UPlayerInput::InputAxis(const FKey Key, const float Delta, const float /*DeltaTime*/, const int32 /*NumSamples*/, const bool /*bGamepad*/)
{
	KeyStateMap.FindOrAdd(Key).AxisDeltaPending += Delta;
	return true;
}

void UPlayerInput::FlushPressedKeys()
{
	KeyStateMap.Reset();
}

// What arrived since the last pass becomes this frame's state; relative axes report only this frame's movement.
void UPlayerInput::BeginFrame()
{
	for (TPair<FKey, FKeyState>& Pair : KeyStateMap)
	{
		FKeyState& State = Pair.Value;
		State.FrameEvents = MoveTemp(State.PendingEvents);
		State.PendingEvents.Reset();
		State.bDown = State.bDownPending;
		State.Value = Pair.Key.IsAnalog() ? State.AxisDeltaPending : State.PendingValue;
		State.AxisDeltaPending = 0.f;
	}
}

bool UPlayerInput::ModifiersMatch(const FInputActionKeyMapping& Mapping) const
{
	return (!Mapping.bShift || IsShiftPressed()) && (!Mapping.bCtrl || IsCtrlPressed()) && (!Mapping.bAlt || IsAltPressed())
		&& (!Mapping.bCmd || IsCmdPressed());
}

void UPlayerInput::CollectActions(UInputComponent& Component, bool bGamePaused, const TSet<FKey>& ConsumedKeys, TArray<FKey>& KeysToConsume,
	TArray<FActionDispatch>& OutDispatches) const
{
	const UInputSettings* Settings = UInputSettings::GetInputSettings();
	TArray<FInputActionKeyMapping> Mappings;
	for (int32 BindingIndex = 0; BindingIndex < Component.GetNumActionBindings(); ++BindingIndex)
	{
		const FInputActionBinding& Binding = Component.GetActionBinding(BindingIndex);
		// A binding that cannot run while paused neither runs nor hides its keys.
		if (bGamePaused && !Binding.bExecuteWhenPaused)
		{
			continue;
		}
		Settings->GetActionMappingByName(Binding.GetActionName(), Mappings);
		for (const FInputActionKeyMapping& Mapping : Mappings)
		{
			const FKeyState* State = KeyStateMap.Find(Mapping.Key);
			if (!State || ConsumedKeys.Contains(Mapping.Key) || !ModifiersMatch(Mapping))
			{
				continue;
			}
			bool bHandled = false;
			for (const FKeyEvent& Event : State->FrameEvents)
			{
				if (Event.Event != Binding.KeyEvent)
				{
					continue;
				}
				bHandled = true;
				if (Binding.ActionDelegate.IsBound())
				{
					OutDispatches.Add(FActionDispatch{Binding.ActionDelegate, Mapping.Key, Event.Sequence, OutDispatches.Num()});
				}
			}
			if (bHandled && Binding.bConsumeInput)
			{
				KeysToConsume.AddUnique(Mapping.Key);
			}
		}
	}
}

void UPlayerInput::CollectAxes(UInputComponent& Component, bool bGamePaused, const TSet<FKey>& ConsumedKeys, TArray<FKey>& KeysToConsume,
	TArray<FAxisDispatch>& OutDispatches) const
{
	const UInputSettings* Settings = UInputSettings::GetInputSettings();
	TArray<FInputAxisKeyMapping> Mappings;
	for (FInputAxisBinding& Binding : Component.AxisBindings)
	{
		if (bGamePaused && !Binding.bExecuteWhenPaused)
		{
			continue;
		}
		Settings->GetAxisMappingByName(Binding.AxisName, Mappings);
		float Value = 0.f;
		for (const FInputAxisKeyMapping& Mapping : Mappings)
		{
			if (ConsumedKeys.Contains(Mapping.Key))
			{
				continue;
			}
			Value += GetKeyValue(Mapping.Key) * Mapping.Scale;
			if (Binding.bConsumeInput)
			{
				KeysToConsume.AddUnique(Mapping.Key);
			}
		}
		Binding.AxisValue = Value;
		if (Binding.AxisDelegate.IsBound())
		{
			OutDispatches.Add(FAxisDispatch{Binding.AxisDelegate, Value});
		}
	}
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputStack, const float /*DeltaTime*/, const bool bGamePaused)
{
	BeginFrame();

	// Handlers are copied out first: one that changes the stack (possession, EnableInput) or the bindings cannot
	// change what this frame delivers.
	TArray<FActionDispatch> ActionDispatches;
	TArray<FAxisDispatch> AxisDispatches;
	TSet<FKey> ConsumedKeys;
	for (int32 StackIndex = InputStack.Num() - 1; StackIndex >= 0; --StackIndex)
	{
		UInputComponent* Component = InputStack[StackIndex];
		if (!IsValid(Component))
		{
			continue;
		}
		// Bindings of one component all see the keys; only the components below lose them.
		TArray<FKey> KeysToConsume;
		CollectActions(*Component, bGamePaused, ConsumedKeys, KeysToConsume, ActionDispatches);
		CollectAxes(*Component, bGamePaused, ConsumedKeys, KeysToConsume, AxisDispatches);
		for (const FKey& Key : KeysToConsume)
		{
			ConsumedKeys.Add(Key);
		}
		if (Component->bBlockInput)
		{
			break;
		}
	}

	ActionDispatches.StableSort([](const FActionDispatch& A, const FActionDispatch& B)
		{ return A.EventSequence != B.EventSequence ? A.EventSequence < B.EventSequence : A.FoundIndex < B.FoundIndex; });
	for (const FActionDispatch& Dispatch : ActionDispatches)
	{
		if (Dispatch.Delegate.IsBound())
		{
			Dispatch.Delegate.Execute(Dispatch.Key);
		}
	}
	for (const FAxisDispatch& Dispatch : AxisDispatches)
	{
		if (Dispatch.Delegate.IsBound())
		{
			Dispatch.Delegate.Execute(Dispatch.Value);
		}
	}
}

bool UPlayerInput::IsPressed(const FKey InKey) const
{
	if (InKey == EKeys::AnyKey)
	{
		for (const TPair<FKey, FKeyState>& Pair : KeyStateMap)
		{
			if (!Pair.Key.IsAnalog() && Pair.Value.bDown)
			{
				return true;
			}
		}
		return false;
	}
	const FKeyState* State = KeyStateMap.Find(InKey);
	return State && State->bDown;
}

bool UPlayerInput::WasJustPressed(const FKey InKey) const
{
	auto HasPress = [](const FKeyState& State)
	{
		return State.FrameEvents.ContainsByPredicate([](const FKeyEvent& Event) { return Event.Event == IE_Pressed; });
	};
	if (InKey == EKeys::AnyKey)
	{
		for (const TPair<FKey, FKeyState>& Pair : KeyStateMap)
		{
			if (!Pair.Key.IsAnalog() && HasPress(Pair.Value))
			{
				return true;
			}
		}
		return false;
	}
	const FKeyState* State = KeyStateMap.Find(InKey);
	return State && HasPress(*State);
}

bool UPlayerInput::WasJustReleased(const FKey InKey) const
{
	const FKeyState* State = KeyStateMap.Find(InKey);
	return State && State->FrameEvents.ContainsByPredicate([](const FKeyEvent& Event) { return Event.Event == IE_Released; });
}

float UPlayerInput::GetKeyValue(const FKey InKey) const
{
	const FKeyState* State = KeyStateMap.Find(InKey);
	return State ? State->Value : 0.f;
}
