/*
 * A blackboard key type listed as "Int"; AddKey creates one per key, with the asset as outer.
 */
#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

#include "BlackboardKeyType_Int.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Int"))
class UBlackboardKeyType_Int : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	UBlackboardKeyType_Int();

};
