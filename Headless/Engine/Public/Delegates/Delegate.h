// Native delegates (TDelegate, TMulticastDelegate), dynamic delegates (TBaseDynamicDelegate,
// TBaseDynamicMulticastDelegate), the DECLARE_ macros and the binding macros that take a member function.
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "Delegates/IDelegateInstance.h"
#include "Delegates/DelegateSignatureImpl.inl"
#include "Delegates/DelegateCombinations.h"
#include "UObject/ScriptDelegates.h"

// The binding macros pass the member function both as a pointer, which checks its signature at compile time, and
// as text, whose part after the last "::" is the name the delegate binds: dynamic delegates call by name.
#define STATIC_FUNCTION_FNAME(str) Headless::Delegates::GetTrimmedMemberFunctionName(str)

#define BindDynamic(UserObject, FuncName) __Internal_BindDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define AddDynamic(UserObject, FuncName) __Internal_AddDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define AddUniqueDynamic(UserObject, FuncName) __Internal_AddUniqueDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define RemoveDynamic(UserObject, FuncName) __Internal_RemoveDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define IsAlreadyBound(UserObject, FuncName) __Internal_IsAlreadyBound(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
