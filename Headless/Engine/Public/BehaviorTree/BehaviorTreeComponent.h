#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/BehaviorTreeTypes.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BrainComponent.h"
#include "BehaviorTreeComponent.generated.h"

class UBehaviorTree;
class UBTAuxiliaryNode;
class UBTCompositeNode;
class UBTDecorator;
class UBTNode;
class UBTTaskNode;

// Runs a behaviour tree for its AI controller, ticking right after it. A search walks the composites from where
// execution continues (after a task finished, or where a decorator asked) down to the next task whose decorators
// pass; then the branches left stop being relevant, those entered become relevant, and the task runs. Searches
// happen at the component's tick (the first one at its first tick after the tree started); each tick first ticks
// the relevant services and the running task, then makes the search that was asked for.
UCLASS(ClassGroup = AI)
class UBehaviorTreeComponent : public UBrainComponent
{
	GENERATED_BODY()

public:
	UBehaviorTreeComponent();

	void StartTree(UBehaviorTree& Asset, EBTExecutionMode::Type ExecuteMode = EBTExecutionMode::Looped);
	void StopTree();
	void RestartTree();

	void StartLogic() override;
	void StopLogic(const FString& Reason) override;
	void Cleanup() override;
	bool IsRunning() const override { return bIsRunning; }

	UBehaviorTree* GetRootTree() const { return TreeAsset; }
	UBehaviorTree* GetCurrentTree() const { return TreeAsset; }
	const UBTNode* GetActiveNode() const;
	// Whether the node (or its parent's child ChildIndex) holds the running task.
	bool IsExecutingBranch(const UBTNode* Node, int32 ChildIndex = -1) const;
	uint8* GetNodeMemory(const UBTNode* Node) const;

	// A decorator changed its mind: leave its branch or try to enter it, depending on its abort mode.
	void RequestExecution(const UBTDecorator* RequestedBy);
	void OnTaskFinished(const UBTTaskNode* TaskNode, EBTNodeResult::Type TaskResult);
	void OnTaskAborted(const UBTTaskNode* TaskNode);
	// Delivers a message (such as a finished move) to the running task if it waits for it.
	void HandleMessage(FName Message, int32 RequestID, bool bSuccess);
	void WaitForMessage(const UBTTaskNode* TaskNode, FName Message, int32 RequestID);

	void TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	// Only a running tree has anything to tick.
	bool HasTickWork() const override;

	static const FName AIMessage_MoveFinished;

private:
	// The tree starts or stops: the world's tick pass takes the component in or leaves it out.
	void SetRunning(bool bNewIsRunning);

	struct FChainStep
	{
		UBTCompositeNode* Composite = nullptr;
		int32 ChildIndex = BTSpecialChild::NotInitialized;
	};

	struct FExecutionRequest
	{
		UBTCompositeNode* Composite = nullptr;
		int32 ChildIndex = BTSpecialChild::NotInitialized;
		EBTNodeResult::Type Result = EBTNodeResult::Succeeded;
		// Try to enter ChildIndex (a lower-priority abort) rather than continue after it.
		bool bEnterChild = false;
		// Execution index of the node the search starts at: the smaller, the higher the priority.
		int32 Priority = 0;
	};

	enum class ETaskStatus : uint8
	{
		Inactive,
		Active,
		Aborting
	};

	void ScheduleRequest(const FExecutionRequest& Request);
	void ProcessExecutionRequest();
	// Walks to the next task; false when the search leaves the root.
	bool Search(const FExecutionRequest& Request, TArray<FChainStep>& OutChain, UBTTaskNode*& OutTask) const;
	bool CanEnterChild(const UBTCompositeNode& Composite, int32 ChildIndex) const;
	void CollectAuxNodes(const TArray<FChainStep>& Chain, const UBTTaskNode* Task, TArray<UBTAuxiliaryNode*>& OutNodes) const;
	void ApplyAuxNodes(const TArray<UBTAuxiliaryNode*>& NewNodes);
	void ExecuteTask(UBTTaskNode* Task);
	void DeactivateAll();
	void InitializeInstance();

	UPROPERTY(Transient)
	TObjectPtr<UBehaviorTree> TreeAsset;

	UPROPERTY(Transient)
	TArray<TObjectPtr<UBTNode>> NodeInstances;

	TArray<uint8> InstanceMemory;
	TArray<FChainStep> ActiveChain;
	TArray<UBTAuxiliaryNode*> ActiveAuxNodes;
	TArray<FChainStep> SearchChain;
	TArray<UBTAuxiliaryNode*> SearchAuxNodes;
	TArray<UBTAuxiliaryNode*> AuxScratch;
	FExecutionRequest PendingRequest;
	UBTTaskNode* ActiveTask = nullptr;
	FName WaitingMessage;
	int32 WaitingRequestID = 0;
	ETaskStatus TaskStatus = ETaskStatus::Inactive;
	EBTExecutionMode::Type ExecutionMode = EBTExecutionMode::Looped;
	bool bRequestPending = false;
	bool bIsRunning = false;

	friend class UBTNode;
};
