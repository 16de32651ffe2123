// Reads fields by their reflected names, as content reads them: a renamed or retyped field fails the test.
#pragma once

#include "CoreMinimal.h"
#include "Headless/ContentClass.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>

namespace FlowTest
{
	template<typename T>
	T ReflectedValue(UObject* Object, const TCHAR* PropertyName)
	{
		const T* Slot = Headless::FindPropertyValue<T>(Object, FName(PropertyName));
		EXPECT_NE(Slot, nullptr) << PropertyName;
		return Slot ? *Slot : T();
	}

	// The object an object property names; the property must exist and refer to objects.
	inline UObject* ReflectedObject(UObject* Object, const TCHAR* PropertyName)
	{
		const FProperty* Property = Object->GetClass()->FindPropertyByName(FName(PropertyName));
		EXPECT_TRUE(Property && Property->GetKind() == Headless::EPropertyKind::Object) << PropertyName;
		return Property ? Property->GetObjectValue(Object) : nullptr;
	}
}
