/*
 * Checks how pawns get an AI controller, how a behavior tree starts and reacts to a late write,
 * and how the blackboard stores values and tells its observers. The possession tests hold back
 * BeginPlay to tell pawns that exist before it from pawns spawned after it, and compare the order
 * of the logged events. The tree tests put a guarded Die branch ahead of Chase, step the world in
 * 0.1 s frames and read the time-stamped task lines. The blackboard tests run no tree: they attach
 * the fixture's asset with UseBlackboard and write to it directly.
 */
#include "AIFixture.h"

#include "TimerManager.h"

using Headless::EEventKind;
using Headless::Testing::FLines;

class FAIPossessionTest : public FAITest
{
protected:
	void SetUp() override
	{
		// Set before the base set-up runs, so that the world has not begun play when a test spawns
		// its first pawn; that pawn then counts as placed in the world.
		bBeginPlayInSetUp = false;
		FAITest::SetUp();
	}

	// The mode goes into the class defaults, so a pawn already has it when it is spawned and
	// possession is decided. The class outlives the local builder that made it.
	UClass* MakeEnemyClass(EAutoPossessAI AutoPossess = EAutoPossessAI::PlacedInWorld)
	{
		Headless::TContentClass<ACharacter> Enemy(TEXT("BP_Enemy"));
		Enemy.Defaults([AutoPossess](ACharacter* Self) { Self->AutoPossessAI = AutoPossess; });
		return Enemy;
	}
};

TEST_F(FAIPossessionTest, APlacedPawnIsPossessedBeforeItsBeginPlayASpawnedOneOnlyBySpawnDefaultController)
{
	UClass* EnemyClass = MakeEnemyClass();
	// Spawned before BeginPlay, so this one stands for a pawn placed in the level.
	Spawn<ACharacter>(EnemyClass);
	BeginPlay();
	Headless::Testing::LogStep("spawn");
	ACharacter* Later = Spawn<ACharacter>(EnemyClass);
	EXPECT_EQ(Later->GetController(), nullptr);
	Headless::Testing::LogStep("default controller");
	Later->SpawnDefaultController();
	// The second call must add nothing: after the last step the expected log holds one
	// AIController_1 and one pair of possession events.
	Later->SpawnDefaultController();
	// The order differs between the two pawns. The placed one is possessed first, and then pawn
	// and controller begin play. The later one has begun play alone, and its new controller begins
	// play before it possesses, because the world is already playing.
	EXPECT_EQ(Headless::Testing::LogLines({EEventKind::BlueprintEvent, EEventKind::Game}),
						(FLines{"BP BP_Enemy_C_0.ReceivePossessed(AIController_0)", "BP AIController_0.ReceivePossess(BP_Enemy_C_0)",
						 "BP BP_Enemy_C_0.ReceiveBeginPlay()", "BP AIController_0.ReceiveBeginPlay()", "Step spawn", "BP BP_Enemy_C_1.ReceiveBeginPlay()",
						 "Step default controller", "BP AIController_1.ReceiveBeginPlay()", "BP BP_Enemy_C_1.ReceivePossessed(AIController_1)",
						 "BP AIController_1.ReceivePossess(BP_Enemy_C_1)"}));
	EXPECT_TRUE(Later->GetController()->IsA<AAIController>());
	EXPECT_EQ(Later->GetController()->GetActorLocation(), Later->GetActorLocation());
}

struct FAutoPossessCase
{
	const char* Name;
	EAutoPossessAI Mode;
	// Expected for a pawn spawned before BeginPlay; the next flag is for one spawned after it.
	bool bPlacedPossessed;
	bool bSpawnedPossessed;
};

class FAutoPossessTest : public FAIPossessionTest, public ::testing::WithParamInterface<FAutoPossessCase>
{
};

TEST_P(FAutoPossessTest, TheModeDecidesWhichPawnsGetAnAIController)
{
	UClass* EnemyClass = MakeEnemyClass(GetParam().Mode);
	ACharacter* Placed = Spawn<ACharacter>(EnemyClass);
	BeginPlay();
	ACharacter* Spawned = Spawn<ACharacter>(EnemyClass);
	EXPECT_EQ(Placed->GetController() != nullptr, GetParam().bPlacedPossessed);
	EXPECT_EQ(Spawned->GetController() != nullptr, GetParam().bSpawnedPossessed);
}

// The four rows cover every combination of the two flags, so a mode that mixes up placed and
// spawned pawns fails in at least one of them.
INSTANTIATE_TEST_SUITE_P(AutoPossessAI, FAutoPossessTest, ::testing::Values(
	FAutoPossessCase{"Disabled", EAutoPossessAI::Disabled, false, false},
	FAutoPossessCase{"PlacedInWorld", EAutoPossessAI::PlacedInWorld, true, false},
	FAutoPossessCase{"Spawned", EAutoPossessAI::Spawned, false, true},
	FAutoPossessCase{"PlacedInWorldOrSpawned", EAutoPossessAI::PlacedInWorldOrSpawned, true, true}),
	[](const ::testing::TestParamInfo<FAutoPossessCase>& Info) { return Info.param.Name; });

TEST_F(FAITest, RunBehaviorTreeWithoutATreeStartsNothing)
{
	AAIController* AI = SpawnAI();
	ClearLog();
	EXPECT_FALSE(AI->RunBehaviorTree(nullptr));
	// A refused tree leaves no trace on the controller: neither a brain nor a blackboard component
	// is made.
	EXPECT_EQ(AI->BrainComponent, nullptr);
	EXPECT_EQ(AI->GetBlackboardComponent(), nullptr);
	EXPECT_EVENT_LOG_OF({EEventKind::Log}, {"LogAIController Warning: RunBehaviorTree: Unable to run NULL behavior tree"});
}

TEST_F(FAITest, TheFirstSearchRunsAtTheTreesFirstTickSoWritesRightAfterTheStartAreSeen)
{
	UBTComposite_Selector* Root = FBTBuilder::SetRoot<UBTComposite_Selector>(Tree);
	AddTask(Root, TEXT("Die"), EBTNodeResult::Succeeded, -1);
	// The decorator guards the child added last, Die. With the mode None it cannot cut in later,
	// so Die can run at 0.1 only if the first search itself already sees the key set.
	FBTBuilder::AddBlackboardDecorator(Root, TEXT("IsDead"), EBasicKeyOperation::Set, EBTFlowAbortMode::None);
	AddTask(Root, TEXT("Chase"), EBTNodeResult::Succeeded, -1);
	AAIController* AI = SpawnAI();
	EXPECT_TRUE(AI->RunBehaviorTree(Tree));
	AI->GetBlackboardComponent()->SetValueAsBool(TEXT("IsDead"), true);
	// Starting the tree executes no task yet; that waits for the tick.
	EXPECT_EQ(GameLines(), FLines{});
	Tick(1);
	EXPECT_EQ(GameLines(), FLines{"0.1 Die execute"});
	UBehaviorTreeComponent* BTComp = Cast<UBehaviorTreeComponent>(AI->BrainComponent.Get());
	ASSERT_NE(BTComp, nullptr);
	EXPECT_EQ(BTComp->GetAIOwner(), AI);
	EXPECT_EQ(BTComp->GetBlackboardComponent(), AI->GetBlackboardComponent());
}

// A write after the tree's tick (a timer's, here) is heard at once and acted on at the tree's next tick.
TEST_F(FAITest, AWriteAfterTheTreesTickIsActedOnAtItsNextTick)
{
	UBTComposite_Selector* Root = FBTBuilder::SetRoot<UBTComposite_Selector>(Tree);
	AddTask(Root, TEXT("Die"), EBTNodeResult::Succeeded, -1);
	FBTBuilder::AddBlackboardDecorator(Root, TEXT("IsDead"), EBasicKeyOperation::Set, EBTFlowAbortMode::LowerPriority);
	AddTask(Root, TEXT("Chase"), EBTNodeResult::Succeeded, -1);
	AAIController* AI = RunTree();
	Tick(1);
	FTimerHandle Handle;
	// Set at 0.1 with a delay of 0.05 s, the timer is due at 0.15 and fires in the frame of 0.2,
	// after the tree has ticked there. The abort therefore shows at 0.3, which is why two more
	// ticks are run.
	World->GetTimerManager().SetTimer(Handle, FTimerDelegate::CreateLambda([AI]() { AI->GetBlackboardComponent()->SetValueAsBool(TEXT("IsDead"), true); }),
									  0.05f, false);
	Tick(2);
	EXPECT_EQ(GameLines(), (FLines{"0.1 Chase execute", "0.3 Chase abort", "0.3 Die execute"}));
}

// ---- Blackboard ----------------------------------------------------------------------------------------------------

TEST_F(FAITest, TheBlackboardIgnoresUndeclaredKeysAndWrongTypesAndHoldsObjectsWeakly)
{
	AAIController* AI = SpawnAI();
	UBlackboardComponent* BlackboardComp = nullptr;
	ASSERT_TRUE(AI->UseBlackboard(Blackboard, BlackboardComp));
	// Three writes that must be dropped: to a key the asset lacks, an object to a bool key and a
	// bool to an object key. The reads below then give false or null.
	BlackboardComp->SetValueAsBool(TEXT("Unknown"), true);
	BlackboardComp->SetValueAsObject(TEXT("IsDead"), AI);
	BlackboardComp->SetValueAsBool(TEXT("Target"), true);
	EXPECT_FALSE(BlackboardComp->GetValueAsBool(TEXT("Unknown")));
	EXPECT_FALSE(BlackboardComp->GetValueAsBool(TEXT("IsDead")));
	EXPECT_EQ(BlackboardComp->GetValueAsObject(TEXT("Target")), nullptr);
	EXPECT_FALSE(BlackboardComp->IsVectorValueSet(TEXT("Goal")));

	AActor* Victim = Spawn<AActor>();
	BlackboardComp->SetValueAsObject(TEXT("Target"), Victim);
	BlackboardComp->SetValueAsVector(TEXT("Goal"), FVector(1, 2, 3));
	EXPECT_EQ(BlackboardComp->GetValueAsObject(TEXT("Target")), Victim);
	EXPECT_EQ(BlackboardComp->GetValueAsVector(TEXT("Goal")), FVector(1, 2, 3));
	// The key is not cleared here; it reads as null because the blackboard does not keep the
	// destroyed actor.
	Victim->Destroy();
	EXPECT_EQ(BlackboardComp->GetValueAsObject(TEXT("Target")), nullptr);
	BlackboardComp->ClearValue(TEXT("Goal"));
	EXPECT_FALSE(BlackboardComp->IsVectorValueSet(TEXT("Goal")));
}

TEST_F(FAITest, ObserversHearOnlyChangesAtOnce)
{
	AAIController* AI = SpawnAI();
	UBlackboardComponent* BlackboardComp = nullptr;
	AI->UseBlackboard(Blackboard, BlackboardComp);
	int32 Notifications = 0;
	// The AI is passed as the observer's owner, which is what UnregisterObserversFrom goes by
	// below.
	BlackboardComp->RegisterObserver(BlackboardComp->GetKeyID(TEXT("GotHit")), AI,
									 FOnBlackboardChangeNotification::CreateLambda([&Notifications](const UBlackboardComponent&, FBlackboard::FKey)
									 {
										 ++Notifications;
										 // Keeps the observer registered; the clear further down
										 // must still be heard.
										 return EBlackboardNotificationResult::ContinueObserving;
									 }));
	BlackboardComp->SetValueAsBool(TEXT("GotHit"), true);
	EXPECT_EQ(Notifications, 1);
	// Neither of these two writes may count: the first repeats the value already held, the second
	// changes another key.
	BlackboardComp->SetValueAsBool(TEXT("GotHit"), true);
	BlackboardComp->SetValueAsBool(TEXT("IsDead"), true);
	EXPECT_EQ(Notifications, 1);
	// Clearing a key that was true is a change as well, so the count goes from 1 to 2.
	BlackboardComp->ClearValue(TEXT("GotHit"));
	EXPECT_EQ(Notifications, 2);
	BlackboardComp->UnregisterObserversFrom(AI);
	// A real change again, from cleared to true, yet nobody is left to hear it.
	BlackboardComp->SetValueAsBool(TEXT("GotHit"), true);
	EXPECT_EQ(Notifications, 2);
}
