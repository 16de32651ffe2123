// A world at 0.1 s frames with a blackboard asset, a tree to build and AIs that run it.
#pragma once

#include "AIController.h"
#include "AITestTypes.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "GameFramework/Character.h"
#include "HeadlessTest.h"
#include "Headless/BehaviorTreeBuilder.h"

using FBTBuilder = Headless::FBehaviorTreeBuilder;

class FAITest : public Headless::Testing::FWorldTest
{
protected:
	void SetUp() override
	{
		// Set before the base set-up. The times in the expected lines rest on it: the first tick
		// logs at 0.1, the third at 0.3.
		DeltaSeconds = 0.1f;
		FWorldTest::SetUp();
		Blackboard = NewObject<UBlackboardData>();
		Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("IsDead"));
		Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("GotHit"));
		Blackboard->AddKey<UBlackboardKeyType_Object>(TEXT("Target"));
		Blackboard->AddKey<UBlackboardKeyType_Vector>(TEXT("Goal"));
		// Made once the keys are declared. The tree has no root yet; a test sets one before it
		// runs the tree.
		Tree = FBTBuilder::MakeTree(Blackboard);
	}

	// A character spawned in play, given its default AI controller.
	AAIController* SpawnAI(const FVector& Location = FVector::ZeroVector, UClass* PawnClass = ACharacter::StaticClass())
	{
		ACharacter* Pawn = Spawn<ACharacter>(PawnClass, Location);
		// Needed because a character's default mode, PlacedInWorld, gives no controller to a pawn
		// spawned in play.
		Pawn->SpawnDefaultController();
		return Cast<AAIController>(Pawn->GetController());
	}

	// Puts the fixture's tree on a new AI. The first search waits for the next tick, so a caller
	// can still write keys in between. Calling it again adds another AI on the same tree.
	AAIController* RunTree()
	{
		AAIController* AI = SpawnAI();
		AI->RunBehaviorTree(Tree);
		return AI;
	}

	// By default the task succeeds as soon as it executes. With TicksToRun at -1 it runs until
	// aborted, and Result is never used.
	static UAITestTask_Log* AddTask(UBTCompositeNode* Parent, const TCHAR* Name, EBTNodeResult::Type Result = EBTNodeResult::Succeeded,
									int32 TicksToRun = 0)
	{
		UAITestTask_Log* Task = FBTBuilder::AddChild<UAITestTask_Log>(Parent, UAITestTask_Log::StaticClass(), Name);
		Task->Result = Result;
		Task->TicksToRun = TicksToRun;
		return Task;
	}

	// Holds the steps written by LogStep too, as they are logged as Game events.
	static Headless::Testing::FLines GameLines() { return Headless::Testing::LogLines({Headless::EEventKind::Game}); }

	UBlackboardData* Blackboard = nullptr;
	UBehaviorTree* Tree = nullptr;
};
