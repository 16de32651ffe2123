/*
 * Pairs a UObject with the address of its native interface, so callers can hold an interface and
 * still reach the object. The untyped base stores both pointers; the template fills them from
 * either kind of source and casts the address back on access.
 */
#pragma once

#include "UObject/Object.h"
#include <type_traits>

// An object together with its native interface pointer (null for an implementer in script only).
class FScriptInterface
{
public:
	FScriptInterface() = default;
	FScriptInterface(UObject* InObject, void* InInterface)
		: ObjectPointer(InObject)
		, InterfacePointer(InInterface)
	{
	}

	UObject* GetObject() const { return ObjectPointer; }
	UObject*& GetObjectRef() { return ObjectPointer; }
	void* GetInterface() const { return InterfacePointer; }
	// Leaves the interface pointer as it was, so a new object needs a matching SetInterface call.
	void SetObject(UObject* InObject) { ObjectPointer = InObject; }
	void SetInterface(void* InInterface) { InterfacePointer = InInterface; }
	bool operator==(const FScriptInterface& Other) const
	{
		return ObjectPointer == Other.ObjectPointer && InterfacePointer == Other.InterfacePointer;
	}

protected:
	UObject* ObjectPointer = nullptr;
	void* InterfacePointer = nullptr;
};

template<typename InterfaceType>
class TScriptInterface : public FScriptInterface
{
public:
	TScriptInterface() = default;
	TScriptInterface(std::nullptr_t) {}

	template<typename U>
	TScriptInterface(U* Source)
	{
		if (!Source)
		{
			return;
		}
		if constexpr (std::is_base_of_v<UObject, U>)
		{
			ObjectPointer = const_cast<std::remove_const_t<U>*>(Source);
			// Null when the object's class lacks the native interface, yet the object is still
			// kept.
			InterfacePointer = ObjectPointer->GetInterfaceAddress(InterfaceType::UClassType::StaticClass());
		}
		else
		{
			static_assert(std::is_base_of_v<InterfaceType, U>, "TScriptInterface needs an object or an implementer of the interface");
			// Converting to InterfaceType* before the void* store matters: GetInterface casts
			// straight back, and a base subobject's address can differ from Source.
			InterfacePointer = static_cast<InterfaceType*>(const_cast<std::remove_const_t<U>*>(Source));
			ObjectPointer = Source->_getUObject();
		}
	}

	InterfaceType* GetInterface() const { return static_cast<InterfaceType*>(InterfacePointer); }
	InterfaceType* operator->() const { return GetInterface(); }
	InterfaceType& operator*() const { return *GetInterface(); }
	// Tests the native side only: a script-only implementer gives false although GetObject() is
	// non-null.
	explicit operator bool() const { return GetInterface() != nullptr; }
	bool operator==(const TScriptInterface& Other) const { return FScriptInterface::operator==(Other); }
	bool operator==(const UObject* Other) const { return ObjectPointer == Other; }
};
