#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "UObject/Object.h"
#include "BehaviorTree.generated.h"

class UBlackboardData;
class UBTCompositeNode;
class UBTNode;

// A behaviour tree asset: its root composite and the blackboard it runs on. Content builds it; the nodes are
// shared by every AI that runs it.
UCLASS(BlueprintType)
class UBehaviorTree : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TObjectPtr<UBTCompositeNode> RootNode;

	UPROPERTY(EditAnywhere, Category = "AI|BehaviorTree")
	TObjectPtr<UBlackboardData> BlackboardAsset;

	// Headless: the nodes in execution order and the memory an AI needs for them, laid out on first use and
	// again after the tree changed.
	void PrepareForExecution();
	void MarkLayoutDirty() { bLayoutDirty = true; }
	const TArray<UBTNode*>& GetNodesInExecutionOrder() const { return NodesInExecutionOrder; }
	uint32 GetInstanceMemorySize() const { return InstanceMemorySize; }

private:
	void AddNode(UBTNode* Node, UBTCompositeNode* Parent);

	TArray<UBTNode*> NodesInExecutionOrder;
	uint32 InstanceMemorySize = 0;
	bool bLayoutDirty = true;
};
