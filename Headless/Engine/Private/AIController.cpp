/*
 * Drives a pawn through two helpers: a path-following component that carries out moves and a brain
 * component that runs a behavior tree over a blackboard. A move starts as a request, is checked in
 * MoveTo, gets a planned or straight path and is handed to path following. When it finishes, the
 * delegate bound in the constructor brings the result back to OnMoveCompleted, which passes it to
 * the tree as a message. RunBehaviorTree settles the blackboard first, then the brain, and only
 * then starts the tree.
 */
#include "AIController.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "GameFramework/Pawn.h"
#include "NavigationSystem.h"

DEFINE_LOG_CATEGORY_STATIC(LogAIController, Log, All);

AAIController::AAIController()
{
	PathFollowingComponent = CreateDefaultSubobject<UPathFollowingComponent>(TEXT("PathFollowingComponent"));
	// Bound once here, so that finished requests reach OnMoveCompleted without MoveTo having to
	// subscribe for each move.
	PathFollowingComponent->OnRequestFinished.AddUObject(this, &AAIController::OnMoveCompleted);
}

void AAIController::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	// Runs after the base tick, so the rotation copied is the one the pawn has once that is done.
	UpdateControlRotation(DeltaTime, false);
}

// The control rotation follows the pawn here rather than steering it; both parameters are ignored,
// and without a pawn the last rotation stays.
void AAIController::UpdateControlRotation(float /*DeltaTime*/, bool /*bUpdatePawn*/)
{
	if (APawn* const MyPawn = GetPawn(); MyPawn && bSetControlRotationFromPawnOrientation)
	{
		SetControlRotation(MyPawn->GetActorRotation());
	}
}

void AAIController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
}

void AAIController::OnUnPossess()
{
	// The move is aborted before the brain is cleaned up, and both come before the base class's
	// part of letting the pawn go. The brain is left running when bStopAILogicOnUnposses is false.
	if (PathFollowingComponent)
	{
		PathFollowingComponent->AbortMove(*this);
	}
	if (bStopAILogicOnUnposses && BrainComponent)
	{
		BrainComponent->Cleanup();
	}
	Super::OnUnPossess();
}

// Creates the blackboard component on first use and keeps it for later assets, so at most one is
// made here. The out parameter is left alone for a null asset, but is set even when initialising
// then fails, so callers must go by the return value.
bool AAIController::UseBlackboard(UBlackboardData* BlackboardAsset, UBlackboardComponent*& BlackboardComponent)
{
	if (!BlackboardAsset)
	{
		UE_LOG(LogAIController, Log, TEXT("UseBlackboard: trying to use NULL Blackboard asset. Ignoring"));
		return false;
	}
	if (!Blackboard)
	{
		Blackboard = NewObject<UBlackboardComponent>(this, FName(TEXT("BlackboardComponent")));
		Blackboard->RegisterComponent();
	}
	BlackboardComponent = Blackboard;
	// The same asset again is a success without a second InitializeBlackboard, so asking twice
	// does not set the blackboard up anew.
	if (Blackboard->GetBlackboardAsset() == BlackboardAsset)
	{
		return true;
	}
	return Blackboard->InitializeBlackboard(*BlackboardAsset);
}

bool AAIController::RunBehaviorTree(UBehaviorTree* BTAsset)
{
	if (!BTAsset)
	{
		UE_LOG(LogAIController, Warning, TEXT("RunBehaviorTree: Unable to run NULL behavior tree"));
		return false;
	}
	bool bSuccess = true;
	// A tree that names no blackboard asset skips this and runs with whatever blackboard the
	// controller already has, which may be none.
	if (BTAsset->BlackboardAsset && (!Blackboard || Blackboard->GetBlackboardAsset() != BTAsset->BlackboardAsset))
	{
		UBlackboardComponent* BlackboardComp = nullptr;
		bSuccess = UseBlackboard(BTAsset->BlackboardAsset, BlackboardComp);
	}
	if (!bSuccess)
	{
		return false;
	}
	// A brain of another kind makes the cast null too, and is then replaced in BrainComponent by a
	// new tree component.
	UBehaviorTreeComponent* BTComp = Cast<UBehaviorTreeComponent>(BrainComponent.Get());
	if (!BTComp)
	{
		BTComp = NewObject<UBehaviorTreeComponent>(this, FName(TEXT("BTComponent")));
		BrainComponent = BTComp;
		BTComp->RegisterComponent();
	}
	// Must be set before StartTree, so that the tree has its blackboard from the first node it
	// runs.
	BTComp->BlackboardComp = Blackboard;
	BTComp->StartTree(*BTAsset, EBTExecutionMode::Looped);
	return true;
}

// ---- Moves -----------------------------------------------------------------------------------------------------

bool AAIController::FindPathForMoveRequest(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr& OutPath) const
{
	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent(GetWorld());
	const ANavigationData* NavData = NavSys ? NavSys->GetDefaultNavDataInstance() : nullptr;
	if (!NavData || !GetPawn())
	{
		return false;
	}
	// The path is planned from where the pawn stands now. OutPath is written only once a path has
	// been found, so a failed call leaves the caller's pointer as it was.
	FPathFindingQuery Query(this, *NavData, GetPawn()->GetActorLocation(), MoveRequest.GetDestination());
	Query.SetAllowPartialPaths(MoveRequest.IsPartialPathAllowed());
	const FPathFindingResult Result = NavSys->FindPathSync(Query);
	if (!Result.IsSuccessful() || !Result.Path.IsValid())
	{
		return false;
	}
	OutPath = Result.Path;
	// Moving goals are followed: the path asks to be planned again once the goal is 100 units from where it was.
	if (const AActor* GoalActor = MoveRequest.GetGoalActor())
	{
		OutPath->SetGoalActorObservation(*GoalActor, 100.f);
	}
	return true;
}

// Each early return before the path is requested hands back Result as it was constructed, except
// for a goal already reached. OutPath is optional and is filled only when path following accepts
// the request.
FPathFollowingRequestResult AAIController::MoveTo(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr* OutPath)
{
	FPathFollowingRequestResult Result;
	if (!GetPawn() || !PathFollowingComponent)
	{
		return Result;
	}
	const AActor* GoalActor = MoveRequest.GetGoalActor();
	// An actor request whose actor is gone must fail here; otherwise it would fall through to the
	// location test below and be judged by a location that was never its goal.
	if (MoveRequest.IsMoveToActorRequest() ? !GoalActor : !FAISystem::IsValidLocation(MoveRequest.GetGoalLocation()))
	{
		UE_LOG(LogAIController, Log, TEXT("MoveTo request failed due to an invalid goal"));
		return Result;
	}
	// Tested before any planning, so a pawn already within the acceptance radius costs no path
	// search.
	const bool bAlreadyAtGoal = GoalActor ? PathFollowingComponent->HasReached(*GoalActor, MoveRequest.GetAcceptanceRadius())
										  : PathFollowingComponent->HasReached(MoveRequest.GetGoalLocation(), MoveRequest.GetAcceptanceRadius());
	if (bAlreadyAtGoal)
	{
		// A move still running is replaced by nothing: it ends Aborted.
		PathFollowingComponent->AbortMove(*this);
		Result.Code = EPathFollowingRequestResult::AlreadyAtGoal;
		return Result;
	}
	FNavPathSharedPtr Path;
	if (MoveRequest.IsUsingPathfinding())
	{
		if (!FindPathForMoveRequest(MoveRequest, Path))
		{
			return Result;
		}
	}
	else
	{
		// Without pathfinding the path is a straight line of two points: a pawn at (0, 0, 0) sent
		// to (300, 0, 0) gets just those two. No planner has filled it in, so it is marked ready
		// by hand.
		Path = MakeShared<FNavigationPath, ESPMode::ThreadSafe>(TArray<FVector>{GetPawn()->GetActorLocation(), MoveRequest.GetDestination()});
		Path->MarkReady();
	}
	const FAIRequestID RequestID = PathFollowingComponent->RequestMove(MoveRequest, Path);
	// An invalid id means path following turned the request down; Result then still holds its
	// initial code and id.
	if (RequestID.IsValid())
	{
		Result.MoveId = RequestID;
		Result.Code = EPathFollowingRequestResult::RequestSuccessful;
		if (OutPath)
		{
			*OutPath = Path;
		}
	}
	return Result;
}

// Packs the arguments into a request and returns only the code. A caller that needs the move's id,
// to match it with a later finish, has to call MoveTo itself. bStopOnOverlap becomes the request's
// choice of counting the agent's radius in the reach test.
EPathFollowingRequestResult::Type AAIController::MoveToActor(AActor* Goal, float AcceptanceRadius, bool bStopOnOverlap, bool bUsePathfinding,
															 bool bCanStrafe, bool bAllowPartialPath)
{
	FAIMoveRequest MoveReq(Goal);
	MoveReq.SetUsePathfinding(bUsePathfinding);
	MoveReq.SetAllowPartialPath(bAllowPartialPath);
	MoveReq.SetCanStrafe(bCanStrafe);
	MoveReq.SetAcceptanceRadius(AcceptanceRadius);
	MoveReq.SetReachTestIncludesAgentRadius(bStopOnOverlap);
	return MoveTo(MoveReq).Code;
}

// As MoveToActor, but for a fixed point, with the extra choice of projecting it to the navigation
// data. A fixed goal has no actor to observe, so FindPathForMoveRequest sets up no replanning for
// it.
EPathFollowingRequestResult::Type AAIController::MoveToLocation(const FVector& Dest, float AcceptanceRadius, bool bStopOnOverlap,
																bool bUsePathfinding, bool bProjectDestinationToNavigation, bool bCanStrafe,
																bool bAllowPartialPath)
{
	FAIMoveRequest MoveReq(Dest);
	MoveReq.SetUsePathfinding(bUsePathfinding);
	MoveReq.SetAllowPartialPath(bAllowPartialPath);
	MoveReq.SetProjectGoalLocation(bProjectDestinationToNavigation);
	MoveReq.SetCanStrafe(bCanStrafe);
	MoveReq.SetAcceptanceRadius(AcceptanceRadius);
	MoveReq.SetReachTestIncludesAgentRadius(bStopOnOverlap);
	return MoveTo(MoveReq).Code;
}

void AAIController::StopMovement()
{
	if (PathFollowingComponent)
	{
		PathFollowingComponent->AbortMove(*this);
	}
}

EPathFollowingStatus::Type AAIController::GetMoveStatus() const
{
	// With no path-following component nothing can be moving, so the answer is Idle.
	return PathFollowingComponent ? PathFollowingComponent->GetStatus() : EPathFollowingStatus::Idle;
}

// The brain hears of every finished move; the move-to task waits for it.
void AAIController::OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result)
{
	if (UBehaviorTreeComponent* BTComp = Cast<UBehaviorTreeComponent>(BrainComponent.Get()))
	{
		// The request's id goes along, so that a task waiting for one particular move can tell it
		// from another. A brain that is not a behavior tree is told nothing.
		BTComp->HandleMessage(UBehaviorTreeComponent::AIMessage_MoveFinished, int32(RequestID.GetID()), Result.IsSuccess());
	}
}
