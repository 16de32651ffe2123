#pragma once

#include "UObject/Object.h"
#include "UObject/ScriptInterface.h"

// The reflected side of every interface; the native side is the I-prefixed class that implementers inherit.
class UInterface : public UObject
{
public:
	using Super = UObject;
	using ThisClass = UInterface;
	static UClass* StaticClass();
};

class IInterface
{
protected:
	virtual ~IInterface() {}

public:
	using UClassType = UInterface;
};
