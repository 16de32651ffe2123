// What can be knocked back by a hit. Teams play no part in a push.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "Pushable.generated.h"

class AActor;

UINTERFACE(MinimalAPI, Blueprintable)
class UPushable : public UInterface
{
	GENERATED_BODY()
};

class QUILLMOOR_API IPushable
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void Push(AActor* _pusher, float _force);
	virtual void Push_Implementation(AActor* /*_pusher*/, float /*_force*/) {}
};
