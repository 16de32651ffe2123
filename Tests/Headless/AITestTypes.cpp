/*
 * Writes what tasks and services do as time-stamped lines into the shared event log, and sets up
 * the actors, navigation areas and controller that AI tests use. A task's settings live on the
 * node, while its countdown lives in the node memory handed to each call: ExecuteTask fills it,
 * TickTask runs it down and ends the task, and AbortTask cuts it short. The service calls its base
 * class first in each event, so that the remaining time it logs is the one the base has just
 * updated.
 */
#include "AITestTypes.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "Headless/EventLog.h"
#include "NavModifierComponent.h"
#include "Perception/PawnSensingComponent.h"

namespace AITest
{
	void Log(const UObject* WorldContext, const FString& Text)
	{
		const UWorld* World = WorldContext ? WorldContext->GetWorld() : nullptr;
		// Without a context or a world the time is 0.0. One decimal is enough to tell 0.1 s frames
		// apart.
		const FString Line = FString::Printf(TEXT("%.1f %s"), World ? World->GetTimeSeconds() : 0.0, *Text);
		Headless::FEventLog::Get().Add(Headless::EEventKind::Game, std::string(*Line));
	}

	const TCHAR* ResultName(EBTNodeResult::Type Result)
	{
		switch (Result)
		{
		case EBTNodeResult::Succeeded:
			return TEXT("Succeeded");
		case EBTNodeResult::Failed:
			return TEXT("Failed");
		case EBTNodeResult::Aborted:
			return TEXT("Aborted");
		default:
			return TEXT("InProgress");
		}
	}
}

UAITestTask_Log::UAITestTask_Log()
{
	// Without this flag TickTask is not called, and a task with TicksToRun above 0 would never
	// finish.
	bNotifyTick = true;
}

EBTNodeResult::Type UAITestTask_Log::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	AITest::Log(&OwnerComp, NodeName + TEXT(" execute"));
	// Written at each execution, so a task that is started again counts from the full number.
	CastInstanceNodeMemory<FAITestTaskMemory>(NodeMemory)->TicksLeft = TicksToRun;
	if (TicksToRun == 0)
	{
		AITest::Log(&OwnerComp, NodeName + TEXT(" finish ") + AITest::ResultName(Result));
		return Result;
	}
	return EBTNodeResult::InProgress;
}

void UAITestTask_Log::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float /*DeltaSeconds*/)
{
	FAITestTaskMemory* Memory = CastInstanceNodeMemory<FAITestTaskMemory>(NodeMemory);
	// A negative count stops at the first test and is never lowered, so the task runs on. From 3,
	// the ticks give 2 and 1 and return, and the third gives 0 and finishes.
	if (Memory->TicksLeft < 0 || --Memory->TicksLeft > 0)
	{
		return;
	}
	AITest::Log(&OwnerComp, NodeName + TEXT(" finish ") + AITest::ResultName(Result));
	// Comes after the log line, so the finish is on record before anything the tree does in answer
	// to it.
	FinishLatentTask(OwnerComp, Result);
}

EBTNodeResult::Type UAITestTask_Log::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	AITest::Log(&OwnerComp, NodeName + TEXT(" abort"));
	// Ends the abort within this call; the tree has no latent abort to wait for.
	return EBTNodeResult::Aborted;
}

UAITestService_Log::UAITestService_Log()
{
	// OnCeaseRelevant is called only with this flag set.
	bNotifyCeaseRelevant = true;
}

void UAITestService_Log::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	AITest::Log(&OwnerComp, FString::Printf(TEXT("%s relevant %.2f"), *NodeName, GetNextTickRemainingTime(NodeMemory)));
}

void UAITestService_Log::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
	AITest::Log(&OwnerComp, NodeName + TEXT(" ceases"));
}

void UAITestService_Log::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	// The base call sets the next interval, so "next" is the new countdown while DeltaSeconds is
	// the time gathered up to this tick.
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
	AITest::Log(&OwnerComp, FString::Printf(TEXT("%s tick %.2f next %.2f"), *NodeName, DeltaSeconds, GetNextTickRemainingTime(NodeMemory)));
}

AAITestWall::AAITestWall()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName, false);
	RootComponent = Box.Get();
}

void AAITestWall::SetExtent(const FVector& Extent)
{
	Box->SetBoxExtent(Extent, false);
}

AAITestBuilding::AAITestBuilding()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName, false);
	RootComponent = Box.Get();
	NavModifier = CreateDefaultSubobject<UNavModifierComponent>(TEXT("NavModifier"));
}

void AAITestBuilding::SetExtent(const FVector& Extent)
{
	Box->SetBoxExtent(Extent, false);
}

UAITestNavArea_Mud::UAITestNavArea_Mud()
{
	DefaultCost = 10.f;
}

UAITestNavArea_Toll::UAITestNavArea_Toll()
{
	// Only entering is made dear; the cost of crossing keeps its inherited default.
	FixedAreaEnteringCost = 5000.f;
}

AAITestSensingController::AAITestSensingController()
{
	PawnSensing = CreateDefaultSubobject<UPawnSensingComponent>(TEXT("PawnSensing"));
	// With 0.1 s frames this falls between the fourth and the fifth frame rather than on one.
	PawnSensing->SensingInterval = 0.45f;
}
