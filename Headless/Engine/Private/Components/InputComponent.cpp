/*
 * Stores an object's axis and action bindings, with the latest axis values. Action bindings can be
 * removed by index or by handle.
 */
#include "Components/InputComponent.h"

namespace
{
	int32 GNextActionBindingHandle = 0;
}

FInputActionBinding::FInputActionBinding(const FName InActionName, const EInputEvent InKeyEvent)
	: KeyEvent(InKeyEvent)
	, ActionName(InActionName)
	, Handle(++GNextActionBindingHandle)
{
}

UInputComponent::UInputComponent()
{
	bAutoActivate = true;
}

FInputAxisBinding& UInputComponent::BindAxis(const FName AxisName)
{
	AxisBindings.Add(FInputAxisBinding(AxisName));
	// This refers into the array itself, so use it before the next BindAxis, which may move the
	// elements.
	return AxisBindings.Last();
}

FInputActionBinding& UInputComponent::AddActionBinding(FInputActionBinding Binding)
{
	// Each action binding has its own heap object, so the returned reference survives growth of
	// the array.
	ActionBindings.Add(TSharedPtr<FInputActionBinding>(new FInputActionBinding(MoveTemp(Binding))));
	return *ActionBindings.Last();
}

void UInputComponent::RemoveActionBinding(const int32 BindingIndex)
{
	if (ActionBindings.IsValidIndex(BindingIndex))
	{
		ActionBindings.RemoveAt(BindingIndex);
	}
}

void UInputComponent::RemoveActionBindingForHandle(const int32 Handle)
{
	for (int32 Index = 0; Index < ActionBindings.Num(); ++Index)
	{
		if (ActionBindings[Index]->GetHandle() == Handle)
		{
			ActionBindings.RemoveAt(Index);
			return;
		}
	}
}

void UInputComponent::ClearActionBindings()
{
	ActionBindings.Reset();
}

void UInputComponent::ClearBindingValues()
{
	for (FInputAxisBinding& Binding : AxisBindings)
	{
		Binding.AxisValue = 0.f;
	}
}

float UInputComponent::GetAxisValue(const FName AxisName) const
{
	for (const FInputAxisBinding& Binding : AxisBindings)
	{
		// With several bindings of one axis name, the first one answers.
		if (Binding.AxisName == AxisName)
		{
			return Binding.AxisValue;
		}
	}
	return 0.f;
}
