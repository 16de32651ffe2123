// Headless-only glue between reflected functions and native code: the parameter tuple that ProcessEvent carries,
// invokers that unpack it, and the formatting of arguments for the event log. Not engine API.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include <cstdio>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

class FScriptInterface;
template<typename T> class TSubclassOf;

namespace Headless
{
	// ---- Event log formatting -------------------------------------------------------------------------------

	// The live object at that address, if any (works for pointers to incomplete types).
	UObject* FindLiveObjectByAddress(const void* Address);
	// The enumerator's short name for an enum type the header tool registered, or the number.
	std::string DescribeEnumValue(const std::type_info& EnumType, int64 Value);
	std::string DescribeFloat(double Value, bool bSinglePrecision);
	std::string DescribeObject(const UObject* Object);
	std::string DescribeClass(const UClass* Class);

	template<typename T>
	std::string DescribeValue(const T& Value);

	template<typename T, typename = void>
	struct THasToString : std::false_type {};
	template<typename T>
	struct THasToString<T, std::void_t<decltype(std::declval<const T&>().ToString())>> : std::true_type {};

	template<typename T>
	struct TIsTArray : std::false_type {};
	template<typename T, typename A>
	struct TIsTArray<TArray<T, A>> : std::true_type {};

	template<typename T>
	struct TIsTMap : std::false_type {};
	template<typename K, typename V>
	struct TIsTMap<TMap<K, V>> : std::true_type {};

	template<typename T>
	struct TIsObjectPtr : std::false_type {};
	template<typename T>
	struct TIsObjectPtr<TObjectPtr<T>> : std::true_type {};

	template<typename T>
	struct TIsSubclassOf : std::false_type {};
	template<typename T>
	struct TIsSubclassOf<TSubclassOf<T>> : std::true_type {};

	template<typename T>
	std::string DescribeValue(const T& Value)
	{
		if constexpr (std::is_same_v<T, bool>)
		{
			return Value ? "true" : "false";
		}
		else if constexpr (std::is_enum_v<T>)
		{
			return DescribeEnumValue(typeid(T), int64(Value));
		}
		else if constexpr (std::is_integral_v<T>)
		{
			return std::to_string(Value);
		}
		else if constexpr (std::is_floating_point_v<T>)
		{
			return DescribeFloat(double(Value), std::is_same_v<T, float>);
		}
		else if constexpr (std::is_same_v<T, FString>)
		{
			return std::string(*Value);
		}
		else if constexpr (std::is_same_v<T, FName> || std::is_same_v<T, FText>)
		{
			return std::string(*Value.ToString());
		}
		else if constexpr (std::is_same_v<T, UClass*> || std::is_same_v<T, const UClass*>)
		{
			return DescribeClass(Value);
		}
		else if constexpr (TIsSubclassOf<T>::value)
		{
			// The stored class as it is: Get() would need the class behind T complete, and a reflected
			// function's header often only forward-declares it.
			static_assert(std::is_standard_layout_v<T> && sizeof(T) == sizeof(UClass*), "TSubclassOf holds one UClass*");
			return DescribeClass(*reinterpret_cast<UClass* const*>(&Value));
		}
		else if constexpr (TIsObjectPtr<T>::value)
		{
			return DescribeValue(Value.Get());
		}
		else if constexpr (std::is_pointer_v<T>)
		{
			if (!Value)
			{
				return "None";
			}
			UObject* Object = FindLiveObjectByAddress(static_cast<const void*>(Value));
			return Object ? DescribeObject(Object) : std::string("<ptr>");
		}
		else if constexpr (std::is_base_of_v<FScriptInterface, T>)
		{
			return DescribeObject(Value.GetObject());
		}
		else if constexpr (TIsTArray<T>::value)
		{
			std::string Out = "[";
			for (int32 Index = 0; Index < Value.Num(); ++Index)
			{
				Out += (Index ? ", " : "") + DescribeValue(Value[Index]);
			}
			return Out + "]";
		}
		else if constexpr (TIsTMap<T>::value)
		{
			std::string Out = "{";
			bool bFirst = true;
			for (const auto& Pair : Value)
			{
				Out += (bFirst ? "" : ", ") + DescribeValue(Pair.Key) + ": " + DescribeValue(Pair.Value);
				bFirst = false;
			}
			return Out + "}";
		}
		else if constexpr (THasToString<T>::value)
		{
			return std::string(*FString(Value.ToString()));
		}
		else
		{
			return "{...}";
		}
	}

	// ---- Parameter tuples ------------------------------------------------------------------------------------

	template<typename TResult, typename... TArgs>
	struct TParmsOf
	{
		using Type = std::tuple<std::decay_t<TArgs>..., std::decay_t<TResult>>;
		static constexpr bool bHasResult = true;
	};
	template<typename... TArgs>
	struct TParmsOf<void, TArgs...>
	{
		using Type = std::tuple<std::decay_t<TArgs>...>;
		static constexpr bool bHasResult = false;
	};

	template<typename TResult, typename... TArgs>
	struct TSignatureTraits
	{
		using FResult = TResult;
		using FParmsOf = TParmsOf<TResult, TArgs...>;
		using FParms = typename FParmsOf::Type;
		static constexpr size_t NumArgs = sizeof...(TArgs);
		static constexpr bool bHasResult = FParmsOf::bHasResult;

		template<typename... TValues>
		static FParms MakeParms(TValues&&... Values)
		{
			FParms Parms{};
			AssignArgs(Parms, std::index_sequence_for<TArgs...>{}, std::forward<TValues>(Values)...);
			return Parms;
		}

		// Writes the tuple's values back into the caller's non-const reference arguments.
		template<typename... TValues>
		static void CopyOut(FParms& Parms, TValues&... Values)
		{
			CopyOutImpl(Parms, std::index_sequence_for<TArgs...>{}, Values...);
		}

		static TResult Result(FParms& Parms)
		{
			if constexpr (bHasResult)
			{
				return std::get<NumArgs>(Parms);
			}
		}

		static TResult DefaultResult()
		{
			if constexpr (bHasResult)
			{
				return std::decay_t<TResult>{};
			}
		}

		static std::string Describe(const void* RawParms)
		{
			const FParms& Parms = *static_cast<const FParms*>(RawParms);
			return DescribeImpl(Parms, std::index_sequence_for<TArgs...>{});
		}

		template<typename TCallable>
		static void Apply(TCallable&& Callable, FParms& Parms)
		{
			ApplyImpl(std::forward<TCallable>(Callable), Parms, std::index_sequence_for<TArgs...>{});
		}

	private:
		template<size_t... Indices, typename... TValues>
		static void AssignArgs(FParms& Parms, std::index_sequence<Indices...>, TValues&&... Values)
		{
			((std::get<Indices>(Parms) = std::forward<TValues>(Values)), ...);
		}

		template<size_t Index, typename TArg, typename TValue>
		static void CopyOutOne(FParms& Parms, TValue& Value)
		{
			if constexpr (std::is_lvalue_reference_v<TArg> && !std::is_const_v<std::remove_reference_t<TArg>>)
			{
				Value = std::get<Index>(Parms);
			}
		}

		template<size_t... Indices, typename... TValues>
		static void CopyOutImpl(FParms& Parms, std::index_sequence<Indices...>, TValues&... Values)
		{
			(CopyOutOne<Indices, TArgs>(Parms, Values), ...);
		}

		template<size_t... Indices>
		static std::string DescribeImpl(const FParms& Parms, std::index_sequence<Indices...>)
		{
			std::string Out = "(";
			((Out += (Indices ? ", " : "") + DescribeValue(std::get<Indices>(Parms))), ...);
			return Out + ")";
		}

		template<typename TCallable, size_t... Indices>
		static void ApplyImpl(TCallable&& Callable, FParms& Parms, std::index_sequence<Indices...>)
		{
			if constexpr (bHasResult)
			{
				std::get<NumArgs>(Parms) = Callable(std::get<Indices>(Parms)...);
			}
			else
			{
				Callable(std::get<Indices>(Parms)...);
			}
		}
	};

	// Traits of a member or free function type.
	template<typename TFunction>
	struct TFunctionTraits;

	template<typename TClass, typename TResult, typename... TArgs>
	struct TFunctionTraits<TResult (TClass::*)(TArgs...)> : TSignatureTraits<TResult, TArgs...>
	{
		using FClass = TClass;
		static constexpr bool bIsMember = true;
	};
	template<typename TClass, typename TResult, typename... TArgs>
	struct TFunctionTraits<TResult (TClass::*)(TArgs...) const> : TSignatureTraits<TResult, TArgs...>
	{
		using FClass = TClass;
		static constexpr bool bIsMember = true;
	};
	template<typename TResult, typename... TArgs>
	struct TFunctionTraits<TResult (*)(TArgs...)> : TSignatureTraits<TResult, TArgs...>
	{
		using FClass = void;
		static constexpr bool bIsMember = false;
	};
	template<typename TResult, typename... TArgs>
	struct TFunctionTraits<TResult(TArgs...)> : TSignatureTraits<TResult, TArgs...>
	{
		using FClass = void;
		static constexpr bool bIsMember = false;
	};

	// Traits of a lambda or functor whose first parameter is the object (content overrides).
	template<typename TCallable>
	struct TLambdaTraits : TLambdaTraits<decltype(&TCallable::operator())> {};
	template<typename TLambda, typename TResult, typename TSelf, typename... TArgs>
	struct TLambdaTraits<TResult (TLambda::*)(TSelf, TArgs...) const> : TSignatureTraits<TResult, TArgs...>
	{
		using FSelf = TSelf;
	};
	template<typename TLambda, typename TResult, typename TSelf, typename... TArgs>
	struct TLambdaTraits<TResult (TLambda::*)(TSelf, TArgs...)> : TSignatureTraits<TResult, TArgs...>
	{
		using FSelf = TSelf;
	};

	// ---- Invokers --------------------------------------------------------------------------------------------

	// Calls a native member (or static) function with a parameter tuple.
	template<auto Function>
	struct TInvoker
	{
		using FTraits = TFunctionTraits<decltype(Function)>;

		static void Call(UObject* Context, void* RawParms)
		{
			auto& Parms = *static_cast<typename FTraits::FParms*>(RawParms);
			if constexpr (FTraits::bIsMember)
			{
				auto* Self = static_cast<typename FTraits::FClass*>(Context);
				FTraits::Apply([Self](auto&... Args) -> decltype(auto) { return (Self->*Function)(Args...); }, Parms);
			}
			else
			{
				FTraits::Apply([](auto&... Args) -> decltype(auto) { return Function(Args...); }, Parms);
			}
		}
	};

	// Calls an interface's native implementation through the object's interface pointer; nothing for an
	// implementer in script only.
	template<typename TUInterface, auto Function>
	struct TInterfaceInvoker
	{
		using FTraits = TFunctionTraits<decltype(Function)>;
		using FInterface = typename FTraits::FClass;

		static void Call(UObject* Context, void* RawParms)
		{
			auto* Self = static_cast<FInterface*>(Context->GetInterfaceAddress(TUInterface::StaticClass()));
			if (!Self)
			{
				return;
			}
			auto& Parms = *static_cast<typename FTraits::FParms*>(RawParms);
			FTraits::Apply([Self](auto&... Args) -> decltype(auto) { return (Self->*Function)(Args...); }, Parms);
		}
	};

	// ---- Calls made by generated code --------------------------------------------------------------------------

	// The content override of the function, if the object's class has one; true when it ran.
	bool CallScriptOverride(UObject* Object, FName FunctionName, void* Parms, const std::type_info& ParmsType);
	// The fatal checks of an interface's Execute_ entry point: a null object, or one that does not implement it.
	void CheckInterfaceCall(const UObject* Object, const UClass* InterfaceClass, const TCHAR* FunctionName);
	// An event function of an interface called directly instead of through Execute_.
	[[noreturn]] void FatalDirectInterfaceCall(const TCHAR* InterfaceName, const TCHAR* FunctionName);
}
