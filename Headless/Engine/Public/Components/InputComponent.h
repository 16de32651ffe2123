#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Delegates/Delegate.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "Templates/SharedPointer.h"
#include "InputComponent.generated.h"

DECLARE_DELEGATE(FInputActionHandlerSignature);
DECLARE_DELEGATE_OneParam(FInputActionHandlerWithKeySignature, FKey);
DECLARE_DELEGATE_OneParam(FInputAxisHandlerSignature, float);

// What every binding carries: whether it hides its keys from the components below it on the input stack, and
// whether it runs while the game is paused.
struct FInputBinding
{
	bool bConsumeInput = true;
	bool bExecuteWhenPaused = false;
};

// An action handler with or without the key, or with a payload bound through BindAction<DelegateType>. The
// handler is shared, never changed in place: the input pass takes a copy of every handler it is about to run
// (so that handlers changing bindings cannot change what the frame delivers), and a copy that only shares costs
// no allocation. Binding again makes a new handler; the copies keep the one they took.
struct FInputActionUnifiedDelegate
{
	template<class UserClass>
	void BindDelegate(UserClass* Object, typename FInputActionHandlerSignature::template TMethodPtr<UserClass> Func)
	{
		Unbind();
		FuncDelegate = MakeShared<FInputActionHandlerSignature>(FInputActionHandlerSignature::CreateUObject(Object, Func));
	}

	template<class UserClass>
	void BindDelegate(UserClass* Object, typename FInputActionHandlerWithKeySignature::template TMethodPtr<UserClass> Func)
	{
		Unbind();
		FuncDelegateWithKey = MakeShared<FInputActionHandlerWithKeySignature>(FInputActionHandlerWithKeySignature::CreateUObject(Object, Func));
	}

	// The payload makes the handler's extra parameters: a handler taking an int32 binds with that int32.
	template<class DelegateType, class UserClass, typename... VarTypes>
	void BindDelegate(UserClass* Object, typename DelegateType::template TMethodPtr<UserClass> Func, VarTypes... Vars)
	{
		Unbind();
		FuncDelegate = MakeShared<FInputActionHandlerSignature>(FInputActionHandlerSignature::CreateUObject(Object, Func, Vars...));
	}

	bool IsBound() const { return (FuncDelegate && FuncDelegate->IsBound()) || (FuncDelegateWithKey && FuncDelegateWithKey->IsBound()); }
	bool IsBoundToObject(const void* Object) const
	{
		return (FuncDelegate && FuncDelegate->IsBoundToObject(Object)) || (FuncDelegateWithKey && FuncDelegateWithKey->IsBoundToObject(Object));
	}
	UObject* GetUObject() const
	{
		if (FuncDelegate && FuncDelegate->IsBound())
		{
			return FuncDelegate->GetUObject();
		}
		return FuncDelegateWithKey ? FuncDelegateWithKey->GetUObject() : nullptr;
	}

	void Unbind()
	{
		FuncDelegate.Reset();
		FuncDelegateWithKey.Reset();
	}

	void Execute(const FKey Key) const
	{
		if (FuncDelegate && FuncDelegate->IsBound())
		{
			FuncDelegate->Execute();
			return;
		}
		if (FuncDelegateWithKey && FuncDelegateWithKey->IsBound())
		{
			FuncDelegateWithKey->Execute(Key);
		}
	}

private:
	TSharedPtr<FInputActionHandlerSignature> FuncDelegate;
	TSharedPtr<FInputActionHandlerWithKeySignature> FuncDelegateWithKey;
};

// An axis handler, shared for the same reason as an action's.
struct FInputAxisUnifiedDelegate
{
	template<class UserClass>
	void BindDelegate(UserClass* Object, typename FInputAxisHandlerSignature::template TMethodPtr<UserClass> Func)
	{
		FuncDelegate = MakeShared<FInputAxisHandlerSignature>(FInputAxisHandlerSignature::CreateUObject(Object, Func));
	}

	bool IsBound() const { return FuncDelegate && FuncDelegate->IsBound(); }
	bool IsBoundToObject(const void* Object) const { return FuncDelegate && FuncDelegate->IsBoundToObject(Object); }
	void Unbind() { FuncDelegate.Reset(); }
	void Execute(const float AxisValue) const
	{
		if (FuncDelegate)
		{
			FuncDelegate->ExecuteIfBound(AxisValue);
		}
	}

private:
	TSharedPtr<FInputAxisHandlerSignature> FuncDelegate;
};

// An action by name from the input settings' action mappings, fired on one event of its keys.
struct FInputActionBinding : public FInputBinding
{
	FInputActionBinding() = default;
	FInputActionBinding(const FName InActionName, const EInputEvent InKeyEvent);

	FName GetActionName() const { return ActionName; }
	int32 GetHandle() const { return Handle; }

	TEnumAsByte<EInputEvent> KeyEvent = IE_Pressed;
	FInputActionUnifiedDelegate ActionDelegate;

private:
	FName ActionName;
	int32 Handle = INDEX_NONE;
};

// An axis by name from the input settings' axis mappings: its handler runs every frame with the summed value of
// its keys (0 when none is held).
struct FInputAxisBinding : public FInputBinding
{
	FInputAxisBinding() = default;
	explicit FInputAxisBinding(const FName InAxisName)
		: AxisName(InAxisName)
	{
	}

	FName AxisName;
	FInputAxisUnifiedDelegate AxisDelegate;
	// The value of the last frame's input pass.
	float AxisValue = 0.f;
};

// Bindings of actions and axes to handlers. A player controller processes the components on its input stack
// once per frame, from the top down.
UCLASS(Transient)
class UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent();

	// Higher priorities sit higher on a controller's input stack.
	int32 Priority = 0;
	// Hides every key from the components below it on the stack.
	bool bBlockInput = false;

	TArray<FInputAxisBinding> AxisBindings;

	template<class UserClass>
	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object,
		typename FInputActionHandlerSignature::template TMethodPtr<UserClass> Func)
	{
		FInputActionBinding Binding(ActionName, KeyEvent);
		Binding.ActionDelegate.BindDelegate(Object, Func);
		return AddActionBinding(MoveTemp(Binding));
	}

	template<class UserClass>
	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object,
		typename FInputActionHandlerWithKeySignature::template TMethodPtr<UserClass> Func)
	{
		FInputActionBinding Binding(ActionName, KeyEvent);
		Binding.ActionDelegate.BindDelegate(Object, Func);
		return AddActionBinding(MoveTemp(Binding));
	}

	template<class DelegateType, class UserClass, typename... VarTypes>
	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object,
		typename DelegateType::template TMethodPtr<UserClass> Func, VarTypes... Vars)
	{
		FInputActionBinding Binding(ActionName, KeyEvent);
		Binding.ActionDelegate.template BindDelegate<DelegateType>(Object, Func, Vars...);
		return AddActionBinding(MoveTemp(Binding));
	}

	template<class UserClass>
	FInputAxisBinding& BindAxis(const FName AxisName, UserClass* Object, typename FInputAxisHandlerSignature::template TMethodPtr<UserClass> Func)
	{
		FInputAxisBinding Binding(AxisName);
		Binding.AxisDelegate.BindDelegate(Object, Func);
		AxisBindings.Add(MoveTemp(Binding));
		return AxisBindings.Last();
	}

	// An axis without a handler, read with GetAxisValue.
	FInputAxisBinding& BindAxis(const FName AxisName);

	FInputActionBinding& AddActionBinding(FInputActionBinding Binding);
	int32 GetNumActionBindings() const { return ActionBindings.Num(); }
	FInputActionBinding& GetActionBinding(const int32 BindingIndex) const { return *ActionBindings[BindingIndex]; }
	void RemoveActionBinding(const int32 BindingIndex);
	void RemoveActionBindingForHandle(const int32 Handle);
	void ClearActionBindings();
	void ClearBindingValues();

	// The value of the named axis binding in the last input pass; 0 for an axis not bound here.
	float GetAxisValue(const FName AxisName) const;
	bool HasBindings() const { return ActionBindings.Num() > 0 || AxisBindings.Num() > 0; }

private:
	// Shared, so that the reference BindAction returns stays valid while more bindings are added.
	TArray<TSharedPtr<FInputActionBinding>> ActionBindings;
};
