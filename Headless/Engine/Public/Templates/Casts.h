#pragma once

#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/ObjectPtr.h"
#include <type_traits>

namespace Headless
{
	[[noreturn]] void FatalCastError(const UObject* Object, const UClass* ToClass);

	template<typename T>
	constexpr bool TIsInterfaceType = requires { typename T::UClassType; } && !std::is_base_of_v<UObject, T>;
}

// Cast to a UObject class or to a native interface; null when the object is not one.
template<typename To, typename From>
To* Cast(From* Src)
{
	if (!Src)
	{
		return nullptr;
	}
	if constexpr (Headless::TIsInterfaceType<To>)
	{
		const UObject* Object = static_cast<const UObject*>(Src);
		return static_cast<To*>(Object->GetInterfaceAddress(To::UClassType::StaticClass()));
	}
	else if constexpr (std::is_base_of_v<UObject, From>)
	{
		return Src->IsA(To::StaticClass()) ? static_cast<To*>(const_cast<std::remove_const_t<From>*>(Src)) : nullptr;
	}
	else
	{
		// From a native interface pointer to its object.
		UObject* Object = Src->_getUObject();
		return Object && Object->IsA(To::StaticClass()) ? static_cast<To*>(Object) : nullptr;
	}
}

template<typename To, typename From>
const To* Cast(const From* Src)
{
	return Cast<To>(const_cast<From*>(Src));
}

template<typename To, typename From>
To* ExactCast(From* Src)
{
	return Src && Src->GetClass() == To::StaticClass() ? static_cast<To*>(Src) : nullptr;
}

enum class ECastCheckedType : uint8
{
	NullAllowed,
	NullChecked
};

// A failed cast ends the program with the engine's fatal cast error.
template<typename To, typename From>
To* CastChecked(From* Src, ECastCheckedType CheckType = ECastCheckedType::NullChecked)
{
	if (!Src)
	{
		if (CheckType == ECastCheckedType::NullChecked)
		{
			Headless::FatalCastError(nullptr, Headless::TIsInterfaceType<To> ? nullptr : nullptr);
		}
		return nullptr;
	}
	To* Result = Cast<To>(Src);
	if (!Result)
	{
		const UObject* Object = nullptr;
		if constexpr (std::is_base_of_v<UObject, From>)
		{
			Object = Src;
		}
		const UClass* ToClass = nullptr;
		if constexpr (Headless::TIsInterfaceType<To>)
		{
			ToClass = To::UClassType::StaticClass();
		}
		else
		{
			ToClass = To::StaticClass();
		}
		Headless::FatalCastError(Object, ToClass);
	}
	return Result;
}

// The same casts of an object handle, as of the pointer it holds.
template<typename To, typename From>
To* Cast(const TObjectPtr<From>& Src)
{
	return Cast<To>(Src.Get());
}

template<typename To, typename From>
To* ExactCast(const TObjectPtr<From>& Src)
{
	return ExactCast<To>(Src.Get());
}

template<typename To, typename From>
To* CastChecked(const TObjectPtr<From>& Src, ECastCheckedType CheckType = ECastCheckedType::NullChecked)
{
	return CastChecked<To>(Src.Get(), CheckType);
}
