#include "GameFramework/PlayerInput.h"

#include "Components/InputComponent.h"
#include "GameFramework/InputSettings.h"
#include "Headless/ScratchArray.h"
#include "Templates/Sorting.h"

#include <cmath>
#include <utility>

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
	State.bAnalog = Key.IsAnalog();
	QueueToSettle(Key, State);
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
	FKeyState& State = KeyStateMap.FindOrAdd(Key);
	State.bAnalog = Key.IsAnalog();
	QueueToSettle(Key, State);
	State.AxisDeltaPending += Delta;
	return true;
}

void UPlayerInput::QueueToSettle(const FKey& Key, FKeyState& State)
{
	if (!State.bQueuedToSettle)
	{
		State.bQueuedToSettle = true;
		KeysToSettle.Add(Key);
	}
}

void UPlayerInput::FlushPressedKeys()
{
	KeyStateMap.Reset();
	KeysToSettle.Reset();
	KeysMovedLastPass.Reset();
}

// What arrived since the last pass becomes this frame's state; relative axes report only this frame's movement.
// A key is settled once a pass has run without an event or movement of it since the one before: a pass would
// leave it as it is, so only the keys still settling are visited.
void UPlayerInput::BeginFrame()
{
	bFrameHasKeyEvents = false;
	for (const FKey& Key : KeysMovedLastPass)
	{
		FKeyState* State = KeyStateMap.Find(Key);
		if (State)
		{
			QueueToSettle(Key, *State);
		}
	}
	KeysMovedLastPass.Reset();
	for (const FKey& Key : KeysToSettle)
	{
		FKeyState* Found = KeyStateMap.Find(Key);
		if (!Found)
		{
			continue;
		}
		FKeyState& State = *Found;
		State.bQueuedToSettle = false;
		// Swapped rather than moved, so that both lists keep their memory for the frames to come.
		if (State.PendingEvents.Num() > 0 || State.FrameEvents.Num() > 0)
		{
			std::swap(State.FrameEvents, State.PendingEvents);
			State.PendingEvents.Reset();
			bFrameHasKeyEvents |= State.FrameEvents.Num() > 0;
		}
		State.bDown = State.bDownPending;
		State.Value = State.bAnalog ? State.AxisDeltaPending : State.PendingValue;
		State.AxisDeltaPending = 0.f;
		// The next pass would still clear this one's frame events, or put its relative value back to zero.
		if (State.FrameEvents.Num() > 0 || (State.bAnalog && (State.Value != 0.f || std::signbit(State.Value))))
		{
			KeysMovedLastPass.Add(Key);
		}
	}
	KeysToSettle.Reset();
}

bool UPlayerInput::ModifiersMatch(const FInputActionKeyMapping& Mapping) const
{
	return (!Mapping.bShift || IsShiftPressed()) && (!Mapping.bCtrl || IsCtrlPressed()) && (!Mapping.bAlt || IsAltPressed())
		&& (!Mapping.bCmd || IsCmdPressed());
}

void UPlayerInput::CollectActions(UInputComponent& Component, bool bGamePaused, const TArray<FKey>& ConsumedKeys, TArray<FKey>& KeysToConsume,
	TArray<FActionDispatch>& OutDispatches) const
{
	// The settings' mappings are read in place, in file order, as GetActionMappingByName lists them: nothing
	// runs during collection that could change them.
	const TArray<FInputActionKeyMapping>& Mappings = UInputSettings::GetInputSettings()->ActionMappings;
	for (int32 BindingIndex = 0; BindingIndex < Component.GetNumActionBindings(); ++BindingIndex)
	{
		const FInputActionBinding& Binding = Component.GetActionBinding(BindingIndex);
		// A binding that cannot run while paused neither runs nor hides its keys.
		if (bGamePaused && !Binding.bExecuteWhenPaused)
		{
			continue;
		}
		const FName ActionName = Binding.GetActionName();
		for (const FInputActionKeyMapping& Mapping : Mappings)
		{
			if (Mapping.ActionName != ActionName)
			{
				continue;
			}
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

void UPlayerInput::CollectAxes(UInputComponent& Component, bool bGamePaused, const TArray<FKey>& ConsumedKeys, TArray<FKey>& KeysToConsume,
	const TArray<FInputAxisKeyMapping>& Mappings, const TArray<float>& MappingValues, TArray<FAxisDispatch>& OutDispatches) const
{
	for (FInputAxisBinding& Binding : Component.AxisBindings)
	{
		if (bGamePaused && !Binding.bExecuteWhenPaused)
		{
			continue;
		}
		float Value = 0.f;
		// Raw views: every binding walks every mapping on every frame, and both arrays hold still meanwhile.
		const FInputAxisKeyMapping* MappingData = Mappings.GetData();
		const float* Values = MappingValues.GetData();
		const int32 NumMappings = Mappings.Num();
		for (int32 MappingIndex = 0; MappingIndex < NumMappings; ++MappingIndex)
		{
			const FInputAxisKeyMapping& Mapping = MappingData[MappingIndex];
			if (Mapping.AxisName != Binding.AxisName || ConsumedKeys.Contains(Mapping.Key))
			{
				continue;
			}
			Value += Values[MappingIndex] * Mapping.Scale;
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
	// change what this frame delivers. The lists are borrowed, as a handler may run another controller's pass.
	Headless::TScratchArray<FActionDispatch> ScratchActionDispatches;
	Headless::TScratchArray<FAxisDispatch> ScratchAxisDispatches;
	Headless::TScratchArray<FKey> ScratchConsumedKeys;
	Headless::TScratchArray<FKey> ScratchKeysToConsume;
	TArray<FActionDispatch>& ActionDispatches = ScratchActionDispatches.Get();
	TArray<FAxisDispatch>& AxisDispatches = ScratchAxisDispatches.Get();
	TArray<FKey>& ConsumedKeys = ScratchConsumedKeys.Get();
	TArray<FKey>& KeysToConsume = ScratchKeysToConsume.Get();
	// Nothing runs during collection that could change the settings' mappings or the keys' values, so each axis
	// key's value is looked up once for the whole stack, when the first component is collected. The mappings are
	// read in place, in file order.
	const TArray<FInputAxisKeyMapping>* AxisMappings = nullptr;
	Headless::TScratchArray<float> ScratchAxisMappingValues;
	TArray<float>& AxisMappingValues = ScratchAxisMappingValues.Get();
	for (int32 StackIndex = InputStack.Num() - 1; StackIndex >= 0; --StackIndex)
	{
		UInputComponent* Component = InputStack[StackIndex];
		if (!IsValid(Component))
		{
			continue;
		}
		// Bindings of one component all see the keys; only the components below lose them.
		KeysToConsume.Reset();
		// Actions fire and hide keys only on a key's event: a frame without any leaves them nothing to do.
		if (bFrameHasKeyEvents)
		{
			CollectActions(*Component, bGamePaused, ConsumedKeys, KeysToConsume, ActionDispatches);
		}
		if (!AxisMappings)
		{
			AxisMappings = &UInputSettings::GetInputSettings()->AxisMappings;
			AxisMappingValues.SetNumUninitialized(AxisMappings->Num());
			for (int32 MappingIndex = 0; MappingIndex < AxisMappings->Num(); ++MappingIndex)
			{
				AxisMappingValues[MappingIndex] = GetKeyValue((*AxisMappings)[MappingIndex].Key);
			}
		}
		CollectAxes(*Component, bGamePaused, ConsumedKeys, KeysToConsume, *AxisMappings, AxisMappingValues, AxisDispatches);
		for (const FKey& Key : KeysToConsume)
		{
			ConsumedKeys.AddUnique(Key);
		}
		if (Component->bBlockInput)
		{
			break;
		}
	}

	if (ActionDispatches.Num() > 1)
	{
		ActionDispatches.StableSort([](const FActionDispatch& A, const FActionDispatch& B)
			{ return A.EventSequence != B.EventSequence ? A.EventSequence < B.EventSequence : A.FoundIndex < B.FoundIndex; });
	}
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
