// What can be highlighted: the implementer writes its mesh's custom-depth stencil, which the content's
// materials draw the outline from.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "Outlinable.generated.h"

// Every outlined actor writes this custom-depth stencil value while outlined, and 0 otherwise; the content's
// outline material reads it.
constexpr int32 OutlineStencilValue = 50;

UINTERFACE(MinimalAPI, Blueprintable)
class UOutlinable : public UInterface
{
	GENERATED_BODY()
};

class QUILLMOOR_API IOutlinable
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void SetOutlineActive(bool _enable);
	virtual void SetOutlineActive_Implementation(bool /*_enable*/) {}
};
