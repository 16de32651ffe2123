#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/BTNode.h"
#include "BTCompositeNode.generated.h"

class UBTDecorator;
class UBTService;
class UBTTaskNode;

namespace BTSpecialChild
{
	constexpr int32 NotInitialized = -1;
	constexpr int32 ReturnToParent = -2;
}

// A child of a composite: a composite or a task, and the decorators that guard it.
USTRUCT()
struct FBTCompositeChild
{
	GENERATED_BODY()

	UPROPERTY()
	TObjectPtr<UBTCompositeNode> ChildComposite;

	UPROPERTY()
	TObjectPtr<UBTTaskNode> ChildTask;

	UPROPERTY()
	TArray<TObjectPtr<UBTDecorator>> Decorators;
};

struct FBTCompositeMemory
{
	int32 CurrentChild = BTSpecialChild::NotInitialized;
};

// A node that runs its children in an order of its own; its services live while any of its children runs.
UCLASS(Abstract)
class UBTCompositeNode : public UBTNode
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TArray<FBTCompositeChild> Children;

	UPROPERTY()
	TArray<TObjectPtr<UBTService>> Services;

	// The child to run after PrevChild ended with LastResult (NotInitialized: the first), or ReturnToParent.
	int32 GetNextChild(int32 PrevChild, EBTNodeResult::Type LastResult) const { return GetNextChildHandler(PrevChild, LastResult); }
	int32 GetChildrenNum() const { return Children.Num(); }
	UBTNode* GetChildNode(int32 Index) const;
	int32 GetChildIndex(const UBTNode& ChildNode) const;

	uint16 GetInstanceMemorySize() const override { return sizeof(FBTCompositeMemory); }
	void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const override;

protected:
	virtual int32 GetNextChildHandler(int32 /*PrevChild*/, EBTNodeResult::Type /*LastResult*/) const { return BTSpecialChild::ReturnToParent; }
};
