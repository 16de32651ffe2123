/*
 * A blackboard key type listed as "Float", told apart from other kinds through the inherited
 * GetValueKind.
 */
#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

#include "BlackboardKeyType_Float.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Float"))
class UBlackboardKeyType_Float : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	UBlackboardKeyType_Float();

};
