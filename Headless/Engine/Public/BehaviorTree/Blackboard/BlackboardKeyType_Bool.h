/*
 * A blackboard key type listed as "Bool"; it adds no state to the inherited ValueKind.
 */
#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

#include "BlackboardKeyType_Bool.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Bool"))
class UBlackboardKeyType_Bool : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	UBlackboardKeyType_Bool();

};
