/*
 * Runs one behaviour tree for its owner. Starting a tree, a finished task and a decorator whose
 * condition changed do not switch tasks themselves: they record a request, and the tick turns the
 * pending one into a search for the next task. When a task is found, the old one is aborted, the
 * decorators and services along the new path are swapped in, and the task is executed. The shared
 * asset holds only templates, while per-run state lives in this component's instance memory at the
 * offsets the asset worked out.
 */
#include "BehaviorTree/BehaviorTreeComponent.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"

const FName UBehaviorTreeComponent::AIMessage_MoveFinished(TEXT("MoveFinished"));

UBehaviorTreeComponent::UBehaviorTreeComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

// ---- Starting and stopping -------------------------------------------------------------------------------------

void UBehaviorTreeComponent::StartTree(UBehaviorTree& Asset, EBTExecutionMode::Type ExecuteMode)
{
	// Starting the asset that is already running leaves it where it is; RestartTree stops it first
	// to get past this check.
	if (TreeAsset.Get() == &Asset && bIsRunning)
	{
		return;
	}
	StopTree();
	TreeAsset = &Asset;
	ExecutionMode = ExecuteMode;
	// Must come before InitializeInstance, which allocates and fills memory by the size and
	// offsets computed here.
	Asset.PrepareForExecution();
	InitializeInstance();
	if (!Asset.RootNode)
	{
		return;
	}
	SetRunning(true);
	FExecutionRequest Request;
	Request.Composite = Asset.RootNode;
	// This only records the request; the first task starts when the request is processed in a
	// tick.
	ScheduleRequest(Request);
}

void UBehaviorTreeComponent::InitializeInstance()
{
	InstanceMemory.Reset();
	InstanceMemory.SetNumZeroed(int32(TreeAsset->GetInstanceMemorySize()));
	NodeInstances.Reset();
	for (UBTNode* Node : TreeAsset->GetNodesInExecutionOrder())
	{
		Node->SetTemplateWorld(GetWorld());
		uint8* NodeMemory = GetNodeMemory(Node);
		if (Node->GetSpecialMemorySize() > 0)
		{
			// The special memory sits directly in front of the node's own memory, because the
			// layout adds its size before taking the offset.
			new (NodeMemory - Node->AlignedSpecialMemorySize()) FBTAuxiliaryMemory();
		}
		if (!Node->HasInstance())
		{
			Node->InitializeMemory(*this, NodeMemory);
			continue;
		}
		// The instance takes over the template's parent, index and offset, so both resolve to the
		// same memory block. That block holds the instance's index in NodeInstances instead of
		// node data.
		UBTNode* Instance = NewObject<UBTNode>(this, Node->GetClass());
		Instance->InitializeNode(TreeAsset, Node->GetParentNode(), Node->GetExecutionIndex(), Node->GetMemoryOffset());
		Instance->bIsInstanced = true;
		Instance->TemplateNode = Node;
		Instance->InitializeFromAsset(*TreeAsset);
		*reinterpret_cast<int32*>(NodeMemory) = NodeInstances.Add(Instance);
	}
}

void UBehaviorTreeComponent::StopTree()
{
	if (ActiveTask && TaskStatus == ETaskStatus::Active)
	{
		WaitingMessage = NAME_None;
		// Set before the call, since OnTaskAborted accepts a report only from a task that is
		// aborting.
		TaskStatus = ETaskStatus::Aborting;
		ActiveTask->WrappedAbortTask(*this, GetNodeMemory(ActiveTask));
	}
	// A task that is still aborting is not waited for: DeactivateAll forgets it straight away.
	TaskStatus = ETaskStatus::Inactive;
	DeactivateAll();
	bRequestPending = false;
	SetRunning(false);
}

void UBehaviorTreeComponent::RestartTree()
{
	if (UBehaviorTree* Asset = TreeAsset)
	{
		StopTree();
		StartTree(*Asset, ExecutionMode);
	}
}

void UBehaviorTreeComponent::StartLogic()
{
	if (TreeAsset && !bIsRunning)
	{
		StartTree(*TreeAsset, ExecutionMode);
	}
}

void UBehaviorTreeComponent::StopLogic(const FString& /*Reason*/)
{
	StopTree();
}

void UBehaviorTreeComponent::Cleanup()
{
	StopTree();
}

void UBehaviorTreeComponent::DeactivateAll()
{
	// Backwards, so the nodes deepest in the tree cease to be relevant before those above them.
	// The list is emptied only after the callbacks.
	for (int32 Index = ActiveAuxNodes.Num() - 1; Index >= 0; --Index)
	{
		UBTAuxiliaryNode* Node = ActiveAuxNodes[Index];
		Node->WrappedOnCeaseRelevant(*this, GetNodeMemory(Node));
	}
	ActiveAuxNodes.Reset();
	ActiveChain.Reset();
	ActiveTask = nullptr;
}

// ---- State -----------------------------------------------------------------------------------------------------

const UBTNode* UBehaviorTreeComponent::GetActiveNode() const
{
	return ActiveTask;
}

uint8* UBehaviorTreeComponent::GetNodeMemory(const UBTNode* Node) const
{
	// The offset is read from the template, so a template and its instance give the same address.
	return Node ? const_cast<uint8*>(InstanceMemory.GetData()) + Node->GetTemplateNode()->GetMemoryOffset() : nullptr;
}

// With a child index of 0 or more, asks whether the node's parent is running that child; with a
// negative one, whether the node itself is a composite on the active path. If the path is root
// child 1, then sequence child 0, a decorator on root child 1 gets true and one on root child 0
// gets false.
bool UBehaviorTreeComponent::IsExecutingBranch(const UBTNode* Node, int32 ChildIndex) const
{
	if (!Node || !ActiveTask)
	{
		return false;
	}
	const UBTNode* TemplateNode = Node->GetTemplateNode();
	if (TemplateNode == ActiveTask)
	{
		return true;
	}
	for (const FChainStep& Step : ActiveChain)
	{
		if (ChildIndex >= 0 ? (Step.Composite == TemplateNode->GetParentNode() && Step.ChildIndex == ChildIndex) : Step.Composite == TemplateNode)
		{
			return true;
		}
	}
	return false;
}

// ---- Requests --------------------------------------------------------------------------------------------------

void UBehaviorTreeComponent::ScheduleRequest(const FExecutionRequest& Request)
{
	// Just one request is kept, the one starting earliest in execution order. With 7 pending, a
	// request at 3 replaces it, and a later one at 5 is dropped; on a tie the first stays.
	FExecutionRequest Ranked = Request;
	const UBTNode* StartNode = Request.Composite ? Request.Composite->GetChildNode(Request.ChildIndex) : nullptr;
	// Without a child to start from, the composite's own index ranks the request.
	Ranked.Priority = StartNode ? StartNode->GetExecutionIndex() : (Request.Composite ? Request.Composite->GetExecutionIndex() : 0);
	if (!bRequestPending || Ranked.Priority < PendingRequest.Priority)
	{
		PendingRequest = Ranked;
	}
	bRequestPending = true;
}

void UBehaviorTreeComponent::RequestExecution(const UBTDecorator* RequestedBy)
{
	if (!RequestedBy || !bIsRunning)
	{
		return;
	}
	// The active path and the asset know templates only, so an instanced decorator is first mapped
	// back to its template.
	const UBTDecorator* Decorator = static_cast<const UBTDecorator*>(RequestedBy->GetTemplateNode());
	EBTFlowAbortMode::Type AbortMode = Decorator->GetFlowAbortMode();
	UBTCompositeNode* Parent = Decorator->GetParentNode();
	if (AbortMode == EBTFlowAbortMode::None || !Parent)
	{
		return;
	}
	const bool bIsExecutingChild = IsExecutingBranch(Decorator, Decorator->GetChildIndex());
	// Both is narrowed to the one mode that fits the current position, so the checks below deal
	// with Self or LowerPriority alone.
	if (AbortMode == EBTFlowAbortMode::Both)
	{
		AbortMode = bIsExecutingChild ? EBTFlowAbortMode::Self : EBTFlowAbortMode::LowerPriority;
	}
	// Self matters only while the branch runs, and LowerPriority only while it does not; otherwise
	// there is nothing to interrupt.
	if ((AbortMode == EBTFlowAbortMode::Self) != bIsExecutingChild)
	{
		return;
	}
	FExecutionRequest Request;
	Request.Composite = Parent;
	Request.ChildIndex = Decorator->GetChildIndex();
	// Self: the branch fails and its parent goes on after it; lower priority: try entering the branch.
	Request.Result = EBTNodeResult::Failed;
	Request.bEnterChild = AbortMode == EBTFlowAbortMode::LowerPriority;
	ScheduleRequest(Request);
}

void UBehaviorTreeComponent::OnTaskFinished(const UBTTaskNode* TaskNode, EBTNodeResult::Type TaskResult)
{
	// Drops reports from a task that is no longer active, and a second report from the same task.
	if (!TaskNode || TaskNode != ActiveTask || TaskStatus != ETaskStatus::Active)
	{
		return;
	}
	// Cleared before the callback, so a repeated report from inside it is ignored. ActiveTask
	// itself stays set until another task replaces it or the tree is deactivated.
	TaskStatus = ETaskStatus::Inactive;
	WaitingMessage = NAME_None;
	TaskNode->WrappedOnTaskFinished(*this, GetNodeMemory(TaskNode), TaskResult);
	if (ActiveChain.Num() == 0)
	{
		return;
	}
	// The last step of the path is the composite holding the task, so the search goes on from
	// there with the task's result.
	FExecutionRequest Request;
	Request.Composite = ActiveChain.Last().Composite;
	Request.ChildIndex = ActiveChain.Last().ChildIndex;
	Request.Result = TaskResult;
	ScheduleRequest(Request);
}

void UBehaviorTreeComponent::OnTaskAborted(const UBTTaskNode* TaskNode)
{
	if (!TaskNode || TaskNode != ActiveTask || TaskStatus != ETaskStatus::Aborting)
	{
		return;
	}
	// Leaving the Aborting state lets ProcessExecutionRequest take up the request that was held
	// back during the abort.
	TaskStatus = ETaskStatus::Inactive;
	TaskNode->WrappedOnTaskFinished(*this, GetNodeMemory(TaskNode), EBTNodeResult::Aborted);
}

void UBehaviorTreeComponent::WaitForMessage(const UBTTaskNode* TaskNode, FName Message, int32 RequestID)
{
	if (TaskNode == ActiveTask)
	{
		// One message is awaited at a time; a second call replaces the first.
		WaitingMessage = Message;
		WaitingRequestID = RequestID;
	}
}

void UBehaviorTreeComponent::HandleMessage(FName Message, int32 RequestID, bool bSuccess)
{
	if (!ActiveTask || TaskStatus != ETaskStatus::Active || WaitingMessage.IsNone() || WaitingMessage != Message || WaitingRequestID != RequestID)
	{
		return;
	}
	// Cleared before the call, so the task may wait for another message from within its handler.
	WaitingMessage = NAME_None;
	ActiveTask->WrappedOnMessage(*this, GetNodeMemory(ActiveTask), Message, RequestID, bSuccess);
}

// ---- The search ------------------------------------------------------------------------------------------------

bool UBehaviorTreeComponent::CanEnterChild(const UBTCompositeNode& Composite, int32 ChildIndex) const
{
	// All decorators must agree, and the first refusal ends the check. A child without decorators
	// can be entered.
	for (const UBTDecorator* Decorator : Composite.Children[ChildIndex].Decorators)
	{
		if (Decorator && !Decorator->WrappedCanExecute(const_cast<UBehaviorTreeComponent&>(*this), GetNodeMemory(Decorator)))
		{
			return false;
		}
	}
	return true;
}

// Walks the tree depth first without changing the running state, and stops at the first task it
// may enter. Take a selector with a sequence and task B, where the sequence's first task fails:
// the path starts as root child 0, the sequence hands back to its parent, the step is popped, the
// selector moves to child 1, and the result is B with the path root child 1.
bool UBehaviorTreeComponent::Search(const FExecutionRequest& Request, TArray<FChainStep>& OutChain, UBTTaskNode*& OutTask) const
{
	OutChain.Reset();
	OutTask = nullptr;
	// The steps from the root down to the composite the search starts at.
	for (UBTCompositeNode* Node = Request.Composite; Node && Node->GetParentNode(); Node = Node->GetParentNode())
	{
		// Inserted at the front because the walk goes upwards while the path is kept root first.
		// It stays empty when the search starts at the root.
		OutChain.Insert(FChainStep{Node->GetParentNode(), Node->GetParentNode()->GetChildIndex(*Node)}, 0);
	}
	UBTCompositeNode* Node = Request.Composite;
	EBTNodeResult::Type LastResult = Request.Result;
	// Either tries the named child itself, or asks the composite which child follows it given the
	// result.
	int32 Child = Request.bEnterChild ? Request.ChildIndex : Node->GetNextChild(Request.ChildIndex, Request.Result);
	while (Node)
	{
		if (Child == BTSpecialChild::ReturnToParent || !Node->Children.IsValidIndex(Child))
		{
			// No step left to pop means the root itself has finished.
			if (OutChain.Num() == 0)
			{
				return false;
			}
			const FChainStep Up = OutChain.Pop(false);
			Node = Up.Composite;
			Child = Node->GetNextChild(Up.ChildIndex, LastResult);
			continue;
		}
		if (!CanEnterChild(*Node, Child))
		{
			// A refused child counts as failed, so a selector tries the next one while a sequence
			// gives up.
			LastResult = EBTNodeResult::Failed;
			Child = Node->GetNextChild(Child, LastResult);
			continue;
		}
		OutChain.Add(FChainStep{Node, Child});
		const FBTCompositeChild& Entered = Node->Children[Child];
		if (Entered.ChildTask)
		{
			OutTask = Entered.ChildTask;
			return true;
		}
		if (Entered.ChildComposite)
		{
			// A composite without children fails.
			Node = Entered.ChildComposite;
			LastResult = EBTNodeResult::Failed;
			Child = Node->GetNextChild(BTSpecialChild::NotInitialized, EBTNodeResult::Succeeded);
			continue;
		}
		// The slot holds neither a task nor a composite: its step is taken back and it counts as
		// failed.
		OutChain.Pop(false);
		LastResult = EBTNodeResult::Failed;
		Child = Node->GetNextChild(Child, LastResult);
	}
	return false;
}

void UBehaviorTreeComponent::CollectAuxNodes(const TArray<FChainStep>& Chain, const UBTTaskNode* Task, TArray<UBTAuxiliaryNode*>& OutNodes) const
{
	OutNodes.Reset();
	for (const FChainStep& Step : Chain)
	{
		for (UBTService* Service : Step.Composite->Services)
		{
			OutNodes.Add(Service);
		}
		// Children after the chosen one are not looked at. With child 2 chosen, decorators on 0
		// and 1 are kept if they watch for a chance to take over, and those on 2 unless they act
		// on lower priority alone.
		for (int32 ChildIndex = 0; ChildIndex <= Step.ChildIndex && ChildIndex < Step.Composite->Children.Num(); ++ChildIndex)
		{
			for (UBTDecorator* Decorator : Step.Composite->Children[ChildIndex].Decorators)
			{
				const bool bEntered = ChildIndex == Step.ChildIndex;
				const EBTFlowAbortMode::Type Mode = Decorator->GetFlowAbortMode();
				if ((bEntered && Mode != EBTFlowAbortMode::LowerPriority) || (!bEntered && Decorator->ObservesLowerPriority()))
				{
					OutNodes.Add(Decorator);
				}
			}
		}
	}
	if (Task)
	{
		for (UBTService* Service : Task->Services)
		{
			OutNodes.Add(Service);
		}
	}
}

// Branches left stop being relevant first (the latest first), then those entered become relevant in order.
void UBehaviorTreeComponent::ApplyAuxNodes(const TArray<UBTAuxiliaryNode*>& NewNodes)
{
	// Nodes in both lists get no call and keep their state. Going from S, D1, D2 to S, D1, D3 ends
	// D2 and starts D3 only.
	for (int32 Index = ActiveAuxNodes.Num() - 1; Index >= 0; --Index)
	{
		UBTAuxiliaryNode* Node = ActiveAuxNodes[Index];
		if (!NewNodes.Contains(Node))
		{
			Node->WrappedOnCeaseRelevant(*this, GetNodeMemory(Node));
		}
	}
	// New nodes are gathered before ActiveAuxNodes is overwritten, as the test needs the old list.
	AuxScratch.Reset();
	for (UBTAuxiliaryNode* Node : NewNodes)
	{
		if (!ActiveAuxNodes.Contains(Node))
		{
			AuxScratch.Add(Node);
		}
	}
	ActiveAuxNodes = NewNodes;
	for (UBTAuxiliaryNode* Node : AuxScratch)
	{
		uint8* NodeMemory = GetNodeMemory(Node);
		Node->WrappedOnBecomeRelevant(*this, NodeMemory);
		if (UBTService* Service = Cast<UBTService>(Node))
		{
			Service->NotifyParentActivation(*this, NodeMemory);
		}
	}
}

void UBehaviorTreeComponent::ProcessExecutionRequest()
{
	if (!bRequestPending || TaskStatus == ETaskStatus::Aborting)
	{
		return;
	}
	// A copy, because the abort below can call back into ScheduleRequest and overwrite
	// PendingRequest.
	const FExecutionRequest Request = PendingRequest;
	UBTTaskNode* NewTask = nullptr;
	const bool bFound = Search(Request, SearchChain, NewTask);
	// Entering a branch only counts when it outranks what runs.
	if (Request.bEnterChild && (!bFound || (ActiveTask && NewTask->GetExecutionIndex() >= ActiveTask->GetExecutionIndex())))
	{
		// The running task goes on undisturbed, for instance when task 6 is active and the search
		// found task 9.
		bRequestPending = false;
		return;
	}
	if (ActiveTask && TaskStatus == ETaskStatus::Active)
	{
		WaitingMessage = NAME_None;
		TaskStatus = ETaskStatus::Aborting;
		const EBTNodeResult::Type AbortResult = ActiveTask->WrappedAbortTask(*this, GetNodeMemory(ActiveTask));
		// The request stays pending on this path, and the search is repeated later because
		// conditions may have changed by then.
		if (AbortResult == EBTNodeResult::InProgress && TaskStatus == ETaskStatus::Aborting)
		{
			// The search runs again once the task has finished aborting.
			return;
		}
		// If the task called OnTaskAborted during the abort, the status is already Inactive and
		// its finish callback has run, so it is not run twice.
		if (TaskStatus == ETaskStatus::Aborting)
		{
			TaskStatus = ETaskStatus::Inactive;
			ActiveTask->WrappedOnTaskFinished(*this, GetNodeMemory(ActiveTask), EBTNodeResult::Aborted);
		}
	}
	// Cleared before new nodes and the new task start, so requests they raise survive for a later
	// tick.
	bRequestPending = false;
	if (!bFound)
	{
		// The root is done: a looped tree starts over at the next tick.
		DeactivateAll();
		if (ExecutionMode == EBTExecutionMode::Looped && TreeAsset && TreeAsset->RootNode)
		{
			FExecutionRequest Restart;
			Restart.Composite = TreeAsset->RootNode;
			ScheduleRequest(Restart);
		}
		else
		{
			SetRunning(false);
		}
		return;
	}
	// Decorators and services become relevant before the task executes, so it starts with them in
	// place.
	CollectAuxNodes(SearchChain, NewTask, SearchAuxNodes);
	ApplyAuxNodes(SearchAuxNodes);
	for (const FChainStep& Step : SearchChain)
	{
		reinterpret_cast<FBTCompositeMemory*>(GetNodeMemory(Step.Composite))->CurrentChild = Step.ChildIndex;
	}
	// Until here the result was scratch data, so a rejected search leaves the active path alone.
	// The swap also keeps the old buffer for the next search.
	Swap(ActiveChain, SearchChain);
	ExecuteTask(NewTask);
}

void UBehaviorTreeComponent::ExecuteTask(UBTTaskNode* Task)
{
	ActiveTask = Task;
	// Set before executing, so a task that calls OnTaskFinished from inside its execution is
	// accepted. The check below then sees Inactive and does not report it again.
	TaskStatus = ETaskStatus::Active;
	const EBTNodeResult::Type Result = Task->WrappedExecuteTask(*this, GetNodeMemory(Task));
	if (ActiveTask == Task && TaskStatus == ETaskStatus::Active && Result != EBTNodeResult::InProgress)
	{
		OnTaskFinished(Task, Result);
	}
}

bool UBehaviorTreeComponent::HasTickWork() const
{
	return !RunsNativeTickOf(UBehaviorTreeComponent::StaticClass()) || bIsRunning;
}

void UBehaviorTreeComponent::SetRunning(bool bNewIsRunning)
{
	bIsRunning = bNewIsRunning;
	// HasTickWork depends on bIsRunning, so each change of the flag has to be announced.
	NoteTickWorkChanged();
}

// ---- The tick --------------------------------------------------------------------------------------------------

void UBehaviorTreeComponent::TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bIsRunning)
	{
		return;
	}
	// The count is read anew on each pass, since a ticked node may stop the tree and empty the
	// list.
	for (int32 Index = 0; Index < ActiveAuxNodes.Num(); ++Index)
	{
		UBTAuxiliaryNode* Node = ActiveAuxNodes[Index];
		if (Node->WantsTick())
		{
			Node->WrappedTickNode(*this, GetNodeMemory(Node), DeltaTime);
		}
	}
	// An aborting task is still ticked, so an abort that takes time can progress.
	if (ActiveTask && TaskStatus != ETaskStatus::Inactive && ActiveTask->WantsTick())
	{
		ActiveTask->WrappedTickTask(*this, GetNodeMemory(ActiveTask), DeltaTime);
	}
	// Last, so requests raised by the ticks above are handled in the same tick. At most one search
	// runs here per tick: a task that finishes at once has its successor chosen in the next.
	if (bRequestPending)
	{
		ProcessExecutionRequest();
	}
}
