// Headless-only: what the delegate templates need from the object model. Delegates are included almost
// everywhere (CoreMinimal in the engine), so they only see UObject as a forward declaration and reach the object
// through these out-of-line calls. Not engine API.
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include <functional>
#include <tuple>
#include <type_traits>
#include <typeinfo>

class UObject;
class UFunction;
class FScriptDelegate;

namespace Headless::Delegates
{
	// Alive and not destroyed (IsValid); destroyed objects keep their memory, so the pointer stays readable.
	bool IsLiveObject(const UObject* Object);

	// The reflected function that a native BindUFunction calls: a missing function or one whose parameter tuple is
	// not ParmsType is a fatal error, caught at bind time rather than as a corrupt call later.
	UFunction* FindFunctionForNativeBinding(const UObject* Object, FName FunctionName, const std::type_info& ParmsType);

	void CallFunction(UObject* Object, UFunction* Function, void* Parms);

	// The BindDynamic/AddDynamic path: binds only when the object's class has a reflected function of that name,
	// else logs a warning and leaves OutDelegate unbound. Returns whether it bound.
	bool BindReflectedFunction(FScriptDelegate& OutDelegate, UObject* Object, FName FunctionName, const std::type_info& ParmsType);

	// "&UMyClass::OnHit" -> "OnHit": what the binding macros pass as the function's name.
	FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName);

	[[noreturn]] void FatalUnboundExecute();
	[[noreturn]] void FatalNullObject(const TCHAR* What);

	// The parameter tuple a reflected function with this signature takes (see Headless/Reflection.h): decayed
	// arguments, then a decayed result slot for a non-void result.
	template<typename RetValType, typename... ArgTypes>
	struct TParmsTuple
	{
		using Type = std::tuple<std::decay_t<ArgTypes>..., std::decay_t<RetValType>>;
	};
	template<typename... ArgTypes>
	struct TParmsTuple<void, ArgTypes...>
	{
		using Type = std::tuple<std::decay_t<ArgTypes>...>;
	};

	// After a call through ProcessEvent the callee may have written to by-reference parameters in the tuple; the
	// caller's non-const references get those values back, as the engine's generated thunks do.
	template<typename... ParamTypes>
	struct TOutParams
	{
		template<typename TParms>
		static void CopyOut(TParms& Parms, std::add_lvalue_reference_t<ParamTypes>... Params)
		{
			CopyOutImpl(Parms, std::index_sequence_for<ParamTypes...>{}, Params...);
		}

	private:
		template<typename TParms, size_t... Indices>
		static void CopyOutImpl([[maybe_unused]] TParms& Parms, std::index_sequence<Indices...>,
			std::add_lvalue_reference_t<ParamTypes>... Params)
		{
			(CopyOutOne<ParamTypes, Indices>(Parms, Params), ...);
		}

		template<typename TParam, size_t Index, typename TParms, typename TValue>
		static void CopyOutOne([[maybe_unused]] TParms& Parms, [[maybe_unused]] TValue& Value)
		{
			if constexpr (std::is_lvalue_reference_v<TParam> && !std::is_const_v<std::remove_reference_t<TParam>>)
			{
				Value = std::get<Index>(Parms);
			}
		}
	};

	template<size_t... Indices, typename TPayload, typename TCallable, typename... ArgTypes>
	decltype(auto) InvokeWithPayloadImpl(std::index_sequence<Indices...>, [[maybe_unused]] TPayload& Payload, TCallable&& Callable,
		ArgTypes&&... Args)
	{
		return std::invoke(std::forward<TCallable>(Callable), std::forward<ArgTypes>(Args)..., std::get<Indices>(Payload)...);
	}

	// Calls Callable with Args, then the payload's values: a binding's payload comes after the call's arguments.
	template<typename TPayload, typename TCallable, typename... ArgTypes>
	decltype(auto) InvokeWithPayload(TPayload& Payload, TCallable&& Callable, ArgTypes&&... Args)
	{
		return InvokeWithPayloadImpl(std::make_index_sequence<std::tuple_size_v<TPayload>>{}, Payload,
			std::forward<TCallable>(Callable), std::forward<ArgTypes>(Args)...);
	}

	template<bool bConst, typename UserClass, typename FuncType>
	struct TMemFunPtrType;
	template<typename UserClass, typename RetValType, typename... ArgTypes>
	struct TMemFunPtrType<false, UserClass, RetValType(ArgTypes...)>
	{
		using Type = RetValType (UserClass::*)(ArgTypes...);
	};
	template<typename UserClass, typename RetValType, typename... ArgTypes>
	struct TMemFunPtrType<true, UserClass, RetValType(ArgTypes...)>
	{
		using Type = RetValType (UserClass::*)(ArgTypes...) const;
	};
}
