/*
 * Moves the AI to the actor or location held by a blackboard key. ExecuteTask builds a move
 * request, hands it to the controller and, if the move starts, keeps its ID in node memory and
 * waits for the matching finish message. The task then ends through OnMessage, or through
 * AbortTask, which stops the move; both clear the ID.
 */
#include "BehaviorTree/Tasks/BTTask_MoveTo.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"

UBTTask_MoveTo::UBTTask_MoveTo()
{
	NodeName = TEXT("Move To");
	BlackboardKey.AddAllowedKind(EBlackboardValueKind::Object);
	BlackboardKey.AddAllowedKind(EBlackboardValueKind::Vector);
}

void UBTTask_MoveTo::InitializeMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory) const
{
	// Node memory is raw bytes, so the struct is constructed in place before its request ID is
	// read.
	new (NodeMemory) FBTMoveToTaskMemory();
}

EBTNodeResult::Type UBTTask_MoveTo::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTMoveToTaskMemory* MyMemory = CastInstanceNodeMemory<FBTMoveToTaskMemory>(NodeMemory);
	AAIController* MyController = OwnerComp.GetAIOwner();
	const UBlackboardComponent* MyBlackboard = OwnerComp.GetBlackboardComponent();
	if (!MyController || !MyBlackboard || !BlackboardKey.IsSet())
	{
		return EBTNodeResult::Failed;
	}
	FAIMoveRequest MoveReq;
	MoveReq.SetAcceptanceRadius(AcceptableRadius);
	MoveReq.SetAllowPartialPath(bAllowPartialPath);
	MoveReq.SetUsePathfinding(bUsePathfinding);
	MoveReq.SetProjectGoalLocation(bProjectGoalLocation);
	MoveReq.SetReachTestIncludesAgentRadius(bReachTestIncludesAgentRadius);
	MoveReq.SetReachTestIncludesGoalRadius(bReachTestIncludesGoalRadius);
	if (BlackboardKey.GetSelectedKeyKind() == EBlackboardValueKind::Object)
	{
		const AActor* TargetActor = Cast<AActor>(MyBlackboard->GetObjectValue(BlackboardKey.GetSelectedKeyID()));
		if (!TargetActor)
		{
			return EBTNodeResult::Failed;
		}
		// A goal actor is followed as it moves. A goal location is a snapshot of where the actor
		// stood when the task began.
		if (bTrackMovingGoal)
		{
			MoveReq.SetGoalActor(TargetActor);
		}
		else
		{
			MoveReq.SetGoalLocation(TargetActor->GetActorLocation());
		}
	}
	else
	{
		const FVector TargetLocation = MyBlackboard->GetVectorValue(BlackboardKey.GetSelectedKeyID());
		// A location that the AI system counts as invalid fails the task before a move is
		// requested.
		if (!FAISystem::IsValidLocation(TargetLocation))
		{
			return EBTNodeResult::Failed;
		}
		MoveReq.SetGoalLocation(TargetLocation);
	}
	const FPathFollowingRequestResult RequestResult = MyController->MoveTo(MoveReq);
	switch (RequestResult.Code)
	{
	// No move was started, so there is no ID to store and no message to wait for.
	case EPathFollowingRequestResult::AlreadyAtGoal:
		return EBTNodeResult::Succeeded;
	case EPathFollowingRequestResult::RequestSuccessful:
		MyMemory->MoveRequestID = RequestResult.MoveId;
		// The ID ties the wait to this move, so that the end of another move does not finish the
		// task.
		WaitForMessage(OwnerComp, UBehaviorTreeComponent::AIMessage_MoveFinished, int32(RequestResult.MoveId.GetID()));
		return EBTNodeResult::InProgress;
	default:
		return EBTNodeResult::Failed;
	}
}

EBTNodeResult::Type UBTTask_MoveTo::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTMoveToTaskMemory* MyMemory = CastInstanceNodeMemory<FBTMoveToTaskMemory>(NodeMemory);
	AAIController* MyController = OwnerComp.GetAIOwner();
	// The ID is valid only while a move of this task is under way, so an abort without one leaves
	// path following alone.
	if (MyController && MyController->GetPathFollowingComponent() && MyMemory->MoveRequestID.IsValid())
	{
		MyController->GetPathFollowingComponent()->AbortMove(*this, MyMemory->MoveRequestID);
	}
	MyMemory->MoveRequestID = FAIRequestID::InvalidRequest;
	return EBTNodeResult::Aborted;
}

void UBTTask_MoveTo::OnMessage(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, FName Message, int32 RequestID, bool bSuccess)
{
	// Cleared before the base class handles the message, since that may end the task and a
	// finished move must not be aborted later.
	CastInstanceNodeMemory<FBTMoveToTaskMemory>(NodeMemory)->MoveRequestID = FAIRequestID::InvalidRequest;
	Super::OnMessage(OwnerComp, NodeMemory, Message, RequestID, bSuccess);
}
