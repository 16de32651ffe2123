/*
 * A blackboard key type for objects that carries a class limit beside its kind; code can set
 * BaseClass on the key type AddKey returns.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "UObject/Class.h"
#include "BlackboardKeyType_Object.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Object"))
class UBlackboardKeyType_Object : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	UBlackboardKeyType_Object();

	// Values must be of this class (UObject when unset).
	UPROPERTY(EditDefaultsOnly, Category = "Blackboard")
	TObjectPtr<UClass> BaseClass;
};
