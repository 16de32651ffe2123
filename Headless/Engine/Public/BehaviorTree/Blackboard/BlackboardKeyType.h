#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BlackboardKeyType.generated.h"

// The kinds of value a blackboard key holds.
enum class EBlackboardValueKind : uint8
{
	None,
	Bool,
	Int,
	Float,
	Vector,
	Object
};

// A blackboard key's type. The blackboard keeps values by kind; Object keys may be limited to a base class.
UCLASS(Abstract, EditInlineNew)
class UBlackboardKeyType : public UObject
{
	GENERATED_BODY()

public:
	EBlackboardValueKind GetValueKind() const { return ValueKind; }

protected:
	EBlackboardValueKind ValueKind = EBlackboardValueKind::None;
};
