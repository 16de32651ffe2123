// Shared behaviour-tree types: node results, abort modes, key selectors.
#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BehaviorTreeTypes.generated.h"

class UBlackboardData;

namespace EBTNodeResult
{
	enum Type
	{
		Succeeded,
		Failed,
		Aborted,
		InProgress
	};
}

// What a decorator's change of mind cuts into: nothing, its own branch, the lower-priority branches, or both.
namespace EBTFlowAbortMode
{
	enum Type
	{
		None,
		LowerPriority,
		Self,
		Both
	};
}

namespace EBTExecutionMode
{
	enum Type
	{
		SingleRun,
		Looped
	};
}

namespace EBasicKeyOperation
{
	enum Type
	{
		Set,
		NotSet
	};
}

// A key of the tree's blackboard chosen by name, resolved to its id when the tree starts; AllowedKinds limits it.
USTRUCT(BlueprintType)
struct FBlackboardKeySelector
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FName SelectedKeyName;

	FBlackboard::FKey GetSelectedKeyID() const { return SelectedKeyID; }
	EBlackboardValueKind GetSelectedKeyKind() const { return SelectedKeyKind; }
	bool IsSet() const { return SelectedKeyID != FBlackboard::InvalidKey; }

	void AllowNoneAndAll() { AllowedKinds = 0; }
	void AddAllowedKind(EBlackboardValueKind Kind) { AllowedKinds |= uint8(1u << uint8(Kind)); }
	void ResolveSelectedKey(const UBlackboardData& Asset);

private:
	FBlackboard::FKey SelectedKeyID = FBlackboard::InvalidKey;
	EBlackboardValueKind SelectedKeyKind = EBlackboardValueKind::None;
	// Bit per EBlackboardValueKind; 0 allows any.
	uint8 AllowedKinds = 0;
};
