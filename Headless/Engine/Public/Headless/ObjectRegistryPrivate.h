// Internal to the object model.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;

// Reaches the object's private parts for the object model's own construction steps.
struct FObjectConstruction
{
	static void AddSubobject(UObject* Outer, UObject* Subobject);
};

namespace Headless::Private
{
	// What NewObject hands to UObject's constructor before the native constructors run.
	struct FPendingConstruction
	{
		bool bActive = false;
		UClass* Class = nullptr;
		UObject* Outer = nullptr;
		FName Name;
		EObjectFlags Flags = RF_NoFlags;
		uint32 Index = 0;
	};
	FPendingConstruction& GetPendingConstruction();

	void RegisterClass(UClass* Class);
	void UnregisterClass(UClass* Class);
	void RegisterContentClass(UClass* Class);
	// Records a content component or instanced sub-object on its outer and tells the outer.
	void AddContentSubobject(UObject* Outer, UObject* Subobject);
}
