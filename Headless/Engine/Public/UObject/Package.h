#pragma once

#include "UObject/Object.h"

// The outer of objects that have no other (the transient package).
class UPackage : public UObject
{
public:
	static UClass* StaticClass();
};
