/*
 * Turns enum values, numbers, objects and classes into text, and guards calls that go to script
 * overrides or through interfaces. Enum getters are queued when a registration object is
 * constructed and run only when an enum value has to be described; the lookup then goes by C++
 * type. Failed checks end in FatalError with a message that names what was being called or cast.
 */
#include "Headless/Reflection.h"

#include "Headless/Fatal.h"
#include "UObject/GeneratedCppIncludes.h"
#include <charconv>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace
{
	std::unordered_map<std::type_index, UEnum*>& GetEnumTypes()
	{
		static std::unordered_map<std::type_index, UEnum*> EnumTypes;
		return EnumTypes;
	}

	std::vector<UEnum* (*)()>& GetPendingEnums()
	{
		static std::vector<UEnum* (*)()> Pending;
		return Pending;
	}

	void ResolvePendingEnums()
	{
		// The queue is moved out before the getters run, so a getter that queues another does not
		// disturb the vector being walked; the newcomer waits for the next call.
		std::vector<UEnum* (*)()> Pending = std::move(GetPendingEnums());
		GetPendingEnums().clear();
		for (UEnum* (*Getter)() : Pending)
		{
			Getter();
		}
	}
}

namespace Headless
{
	// Only stores the getter, in a function-local static, so it does not depend on the order in
	// which files are statically initialised.
	FAutoRegisterEnum::FAutoRegisterEnum(UEnum* (*Getter)())
	{
		GetPendingEnums().push_back(Getter);
	}

	void RegisterEnumType(const std::type_info& Type, UEnum* Enum)
	{
		GetEnumTypes()[std::type_index(Type)] = Enum;
	}

	// Falls back to the plain number when the type is not registered or no name matches the value.
	std::string DescribeEnumValue(const std::type_info& EnumType, int64 Value)
	{
		ResolvePendingEnums();
		auto Found = GetEnumTypes().find(std::type_index(EnumType));
		if (Found != GetEnumTypes().end())
		{
			FString Name = Found->second->GetNameStringByValue(Value);
			if (!Name.IsEmpty())
			{
				return std::string(*Name);
			}
		}
		return std::to_string(Value);
	}

	std::string DescribeFloat(double Value, bool bSinglePrecision)
	{
		// Shortest text that reads back as the same value, so logs show what the game computed.
		char Buffer[64];
		// A float widened to double would print extra digits: 0.1f has to be narrowed again to
		// give "0.1" and not "0.10000000149011612".
		std::to_chars_result Result = bSinglePrecision
			? std::to_chars(Buffer, Buffer + sizeof(Buffer), float(Value))
			: std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		return std::string(Buffer, Result.ptr);
	}

	std::string DescribeObject(const UObject* Object)
	{
		return Object ? std::string(*Object->GetName()) : std::string("None");
	}

	std::string DescribeClass(const UClass* Class)
	{
		return Class ? std::string(*Class->GetName()) : std::string("None");
	}

	bool CallScriptOverride(UObject* Object, FName FunctionName, void* Parms, const std::type_info& ParmsType)
	{
		const FScriptFunction* Script = Object && Object->GetClass() ? Object->GetClass()->FindScriptOverride(FunctionName) : nullptr;
		if (!Script)
		{
			return false;
		}
		// Parms is untyped, so this comparison is what keeps a body from reading one function's
		// struct as another's. An override that records no type skips it.
		if (Script->ParmsType && *Script->ParmsType != ParmsType)
		{
			FatalError(*FString::Printf(TEXT("Content override %s.%s does not take the function's parameters"),
				*Object->GetClass()->GetName(), *FunctionName.ToString()));
		}
		Script->Body(Object, Parms);
		return true;
	}

	void CheckInterfaceCall(const UObject* Object, const UClass* InterfaceClass, const TCHAR* FunctionName)
	{
		// Must come first, since the next check dereferences Object; it relies on FatalError not
		// returning.
		if (!Object)
		{
			FatalError(*FString::Printf(TEXT("Assertion failed: O != NULL [Execute_%s called with a null object]"), FunctionName));
		}
		if (!Object->GetClass()->ImplementsInterface(InterfaceClass))
		{
			FatalError(*FString::Printf(TEXT("Assertion failed: O->GetClass()->ImplementsInterface(U%s::StaticClass()) [Execute_%s on %s]"),
				*InterfaceClass->GetName(), FunctionName, *Object->GetName()));
		}
	}

	void FatalDirectInterfaceCall(const TCHAR* InterfaceName, const TCHAR* FunctionName)
	{
		FatalError(*FString::Printf(TEXT("Do not directly call Event functions in Interfaces. Call Execute_%s instead. (I%s)"), FunctionName, InterfaceName));
	}

	void FatalCastError(const UObject* Object, const UClass* ToClass)
	{
		FatalError(*FString::Printf(TEXT("Cast of %s to %s failed"),
			Object ? *Object->GetPathName() : TEXT("nullptr"), ToClass ? *ToClass->GetName() : TEXT("the wanted type")));
	}

	// A bitfield member has no address, so the property reaches it through the two functions
	// instead of a pointer. The property is allocated here and not freed here.
	FProperty* MakeBitfieldProperty(const TCHAR* Name, EPropertyFlags Flags, FProperty::FGetBoolFn Get, FProperty::FSetBoolFn Set)
	{
		FProperty* Property = new FProperty();
		Property->Name = FName(Name);
		Property->PropertyFlags = Flags;
		Property->CppType = &typeid(bool);
		Property->Kind = EPropertyKind::Bool;
		Property->GetBool = Get;
		Property->SetBool = Set;
		return Property;
	}
}
