/*
 * Connects delegates to the object model: it finds reflected functions by name, checks that their
 * parameter tuple matches the delegate's, and calls them through ProcessEvent. The check happens
 * at binding, because ProcessEvent receives the parameters as an untyped pointer. A parameter
 * mismatch is fatal on both binding paths, while a missing function is only a warning in
 * BindReflectedFunction.
 */
#include "Delegates/Delegate.h"

#include "Headless/DelegateSupport.h"
#include "Headless/Fatal.h"
#include "Headless/Reflection.h"
#include "Logging/LogMacros.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogDelegates, Log, All);

// Delegates build their parameter tuples without seeing the object model; they must come out as the tuples that
// reflected functions are registered with, or ProcessEvent would read the wrong layout.
static_assert(std::is_same_v<Headless::Delegates::TParmsTuple<void, const FString&, float&, int32>::Type,
	Headless::TSignatureTraits<void, const FString&, float&, int32>::FParms>);
static_assert(std::is_same_v<Headless::Delegates::TParmsTuple<const FName&, UObject*>::Type,
	Headless::TSignatureTraits<const FName&, UObject*>::FParms>);

uint64 FDelegateHandle::GenerateNewID()
{
	// Never 0, the value of an unset handle; 64 bits do not wrap in any run.
	static uint64 NextID = 1;
	return NextID++;
}

namespace
{
	// The native tuple type takes precedence; the script's is the fallback, and null means neither
	// is known.
	const std::type_info* GetParmsType(const UFunction* Function)
	{
		return Function->ParmsType ? Function->ParmsType : Function->Script.ParmsType;
	}

	// A function whose parameter tuple is unknown (neither native nor script said) is taken on trust.
	bool TakesParms(const UFunction* Function, const std::type_info& ParmsType)
	{
		const std::type_info* FunctionParms = GetParmsType(Function);
		// Compares the type_info objects rather than their addresses, since one type may have
		// several of them.
		return !FunctionParms || *FunctionParms == ParmsType;
	}

	[[noreturn]] void FatalParmsMismatch(const UObject* Object, FName FunctionName)
	{
		Headless::FatalErrorf("Delegate bound to %s.%s does not match the function's parameters (the call's arguments, then the payload)",
			*Object->GetName(), *FunctionName.ToString());
	}
}

namespace Headless::Delegates
{
	bool IsLiveObject(const UObject* Object)
	{
		return ::IsValid(Object);
	}

	UFunction* FindFunctionForNativeBinding(const UObject* Object, FName FunctionName, const std::type_info& ParmsType)
	{
		UFunction* Function = Object->FindFunctionChecked(FunctionName);
		if (!TakesParms(Function, ParmsType))
		{
			FatalParmsMismatch(Object, FunctionName);
		}
		return Function;
	}

	// Parms must point to the tuple Function was registered with; nothing is checked here.
	void CallFunction(UObject* Object, UFunction* Function, void* Parms)
	{
		Object->ProcessEvent(Function, Parms);
	}

	bool BindReflectedFunction(FScriptDelegate& OutDelegate, UObject* Object, FName FunctionName, const std::type_info& ParmsType)
	{
		// Unbinding first means a failed bind leaves the delegate empty instead of still calling
		// its previous target.
		OutDelegate.Unbind();
		UFunction* Function = Object->FindFunction(FunctionName);
		if (!Function)
		{
			UE_LOG(LogDelegates, Warning, TEXT("Unable to bind delegate to '%s' on %s (function might not be marked as a UFUNCTION)"),
				*FunctionName.ToString(), *Object->GetName());
			return false;
		}
		if (!TakesParms(Function, ParmsType))
		{
			FatalParmsMismatch(Object, FunctionName);
		}
		OutDelegate.BindUFunction(Object, FunctionName);
		return true;
	}

	FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName)
	{
		const TCHAR* Separator = nullptr;
		// Keeps the last "::", so "&Outer::UThing::OnHit" yields "OnHit". A null string skips the
		// loop and ends in the fatal error below.
		for (const TCHAR* It = InMacroFunctionName; It && *It; ++It)
		{
			if (It[0] == TCHAR(':') && It[1] == TCHAR(':'))
			{
				Separator = It;
			}
		}
		// The second test rejects text that ends right after the "::".
		if (!Separator || !Separator[2])
		{
			Headless::FatalErrorf("'%s' does not look like a member function", InMacroFunctionName ? InMacroFunctionName : "");
		}
		const TCHAR* Name = Separator + 2;
		// Allows for spaces between the "::" and the name.
		while (*Name == TCHAR(' '))
		{
			++Name;
		}
		return FName(Name);
	}

	void FatalUnboundExecute()
	{
		Headless::FatalError("Execute called on a delegate that is not bound (or whose object has been destroyed)");
	}

	void FatalNullObject(const TCHAR* What)
	{
		Headless::FatalErrorf("%s needs an object and a function", What);
	}
}
