/*
 * A blackboard key type listed as "Vector"; it describes the key, while UBlackboardComponent holds
 * the value.
 */
#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

#include "BlackboardKeyType_Vector.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Vector"))
class UBlackboardKeyType_Vector : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	UBlackboardKeyType_Vector();

};
