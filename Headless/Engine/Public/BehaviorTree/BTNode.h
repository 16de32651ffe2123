#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BehaviorTreeTypes.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "BTNode.generated.h"

class AAIController;
class UBehaviorTree;
class UBehaviorTreeComponent;
class UBTCompositeNode;
class UWorld;

namespace Headless
{
	struct FBehaviorTreeBuilder;
}

// A node of a behaviour tree. Nodes are shared by every AI running the tree; what one AI needs of a node lives in
// that AI's node memory (GetInstanceMemorySize bytes), unless the node asks for an instance of its own per AI.
UCLASS(Abstract)
class UBTNode : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Description")
	FString NodeName;

	UWorld* GetWorld() const override;

	virtual uint16 GetInstanceMemorySize() const { return 0; }
	virtual uint16 GetSpecialMemorySize() const { return 0; }
	virtual void InitializeMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) const {}
	// Resolves the blackboard keys the node reads.
	virtual void InitializeFromAsset(UBehaviorTree& Asset);

	template<typename T> T* CastInstanceNodeMemory(uint8* NodeMemory) const { return reinterpret_cast<T*>(NodeMemory); }
	template<typename T> T* GetSpecialNodeMemory(uint8* NodeMemory) const { return reinterpret_cast<T*>(NodeMemory - AlignedSpecialMemorySize()); }

	UBTCompositeNode* GetParentNode() const { return ParentNode; }
	uint16 GetExecutionIndex() const { return ExecutionIndex; }
	uint16 GetMemoryOffset() const { return MemoryOffset; }
	UBehaviorTree* GetTreeAsset() const { return TreeAsset; }
	bool HasInstance() const { return bCreateNodeInstance; }
	bool IsInstanced() const { return bIsInstanced; }
	// The tree's node that an AI's own instance was made from (the node itself when shared).
	const UBTNode* GetTemplateNode() const { return TemplateNode ? TemplateNode : this; }
	// The AI's own instance of the node when it has one, else the node itself.
	UBTNode* GetNodeInstance(const UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	FString GetNodeName() const { return NodeName.Len() ? NodeName : GetClass()->GetName(); }

	// Headless: the tree lays its nodes out when an AI first starts it.
	void InitializeNode(UBehaviorTree* InTreeAsset, UBTCompositeNode* InParentNode, uint16 InExecutionIndex, uint16 InMemoryOffset);
	void SetTemplateWorld(UWorld* World) { TemplateWorld = World; }
	uint16 AlignedSpecialMemorySize() const { return uint16((GetSpecialMemorySize() + 7) & ~7); }

protected:
	// One object per AI, made from the node's class when the tree starts (Blueprint nodes need it).
	bool bCreateNodeInstance = false;

private:
	UBehaviorTree* TreeAsset = nullptr;
	UBTCompositeNode* ParentNode = nullptr;
	const UBTNode* TemplateNode = nullptr;
	TWeakObjectPtr<UWorld> TemplateWorld;
	uint16 ExecutionIndex = 0;
	uint16 MemoryOffset = 0;
	bool bIsInstanced = false;

	friend class UBehaviorTreeComponent;
};
