// Reflected properties: name, flags, C++ type and where the value lives in its container.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include <typeinfo>

class UClass;
class UObject;

namespace Headless
{
	enum class EPropertyKind : uint8
	{
		Value,       // any other type
		Bool,        // a one-bit bitfield: read and written through Get/SetBool
		Object,      // T* or TObjectPtr<T> to a UObject type
		ObjectArray, // TArray of those
		Class,       // TSubclassOf<T> or UClass*
		Interface,   // TScriptInterface<I>
	};
}

class FProperty
{
public:
	using FAddressFn = void* (*)(void* Container);
	using FClassFn = UClass* (*)();
	using FGetBoolFn = bool (*)(void* Container);
	using FSetBoolFn = void (*)(void* Container, bool bValue);

	FName GetFName() const { return Name; }
	FString GetName() const { return Name.ToString(); }
	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != CPF_None; }
	const std::type_info& GetCppType() const { return *CppType; }
	Headless::EPropertyKind GetKind() const { return Kind; }

	// For class properties the container is the UObject* (as void*); for struct properties, the struct.
	void* ContainerPtrToValuePtr(void* Container) const { return Address ? Address(Container) : nullptr; }
	template<typename T>
	T* ContainerPtrToValuePtr(void* Container) const
	{
		return CppType && *CppType == typeid(T) ? static_cast<T*>(ContainerPtrToValuePtr(Container)) : nullptr;
	}

	// The UObject class an object, object-array or class property refers to; null for other kinds.
	UClass* GetPropertyClass() const { return PropertyClass ? PropertyClass() : nullptr; }

	// Object references by name: sets an object property (or appends to an object array, or sets a class
	// property from a UClass) when the value's class fits. False when it does not fit.
	bool SetObjectValue(void* Container, UObject* Value) const;
	UObject* GetObjectValue(void* Container, int32 Index = 0) const;

	bool GetBoolValue(void* Container) const;
	void SetBoolValue(void* Container, bool bValue) const;

	// The entries of the declaration's meta = (...) list; a key without a value has the empty string.
	bool HasMetaData(const FName& Key) const { return MetaData.Contains(Key); }
	const FString& GetMetaData(const FName& Key) const;

	// Filled by the generated registration.
	FName Name;
	EPropertyFlags PropertyFlags = CPF_None;
	const std::type_info* CppType = nullptr;
	Headless::EPropertyKind Kind = Headless::EPropertyKind::Value;
	FAddressFn Address = nullptr;
	FClassFn PropertyClass = nullptr;
	FGetBoolFn GetBool = nullptr;
	FSetBoolFn SetBool = nullptr;
	TMap<FName, FString> MetaData;
};
