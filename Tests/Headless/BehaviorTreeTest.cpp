/*
 * Checks the order and the timing in which a behavior tree runs its composites, decorators,
 * services and tasks. Each test builds a tree under the fixture's asset, starts it on a new AI,
 * runs a fixed number of 0.1 s frames and compares the whole log, so an extra line fails it just
 * as a missing one does. Keys are written between frames and are acted on at the next tick. Random
 * intervals and waits are fixed by draws pushed before the tree starts.
 */
#include "AIFixture.h"

#include "BehaviorTree/Tasks/BTTask_BlueprintBase.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Headless/Random.h"

using Headless::Testing::FLines;

// ---- Composites ------------------------------------------------------------------------------------------------

struct FCompositeCase
{
	const char* Name;
	bool bSelector;
	// One task is made for each entry, and it ends with that result at once.
	std::vector<EBTNodeResult::Type> Results;
	FLines Expected;
};

class FCompositeTest : public FAITest, public ::testing::WithParamInterface<FCompositeCase>
{
};

// Each task that ends at once costs a tick; a finished root starts over at the tick after.
TEST_P(FCompositeTest, RunsChildrenInOrderUntilTheResultDecides)
{
	const FCompositeCase& Case = GetParam();
	// The casts give both branches of the conditional one type, which it needs.
	UBTCompositeNode* Root = Case.bSelector ? static_cast<UBTCompositeNode*>(FBTBuilder::SetRoot<UBTComposite_Selector>(Tree))
											: static_cast<UBTCompositeNode*>(FBTBuilder::SetRoot<UBTComposite_Sequence>(Tree));
	// Three names, so a case may list at most three results.
	const TCHAR* Names[] = {TEXT("A"), TEXT("B"), TEXT("C")};
	for (int32 Index = 0; Index < int32(Case.Results.size()); ++Index)
	{
		AddTask(Root, Names[Index], Case.Results[Index]);
	}
	RunTree();
	// Five ticks show a full pass and the restart. A runs at 0.1 and B at 0.2, the root ends at
	// 0.3 without a task line, and A and B run again at 0.4 and 0.5.
	Tick(5);
	EXPECT_EQ(GameLines(), Case.Expected);
}

// In the two cases that stop early the third result belongs to C, which must never show up in the
// log.
INSTANTIATE_TEST_SUITE_P(Composites, FCompositeTest, ::testing::Values(
	FCompositeCase{"SelectorStopsAtTheFirstSuccess", true, {EBTNodeResult::Failed, EBTNodeResult::Succeeded, EBTNodeResult::Succeeded},
		{"0.1 A execute", "0.1 A finish Failed", "0.2 B execute", "0.2 B finish Succeeded", "0.4 A execute", "0.4 A finish Failed",
		 "0.5 B execute", "0.5 B finish Succeeded"}},
	FCompositeCase{"SelectorTriesEveryChildWhenAllFail", true, {EBTNodeResult::Failed, EBTNodeResult::Failed},
		{"0.1 A execute", "0.1 A finish Failed", "0.2 B execute", "0.2 B finish Failed", "0.4 A execute", "0.4 A finish Failed",
		 "0.5 B execute", "0.5 B finish Failed"}},
	FCompositeCase{"SequenceStopsAtTheFirstFailure", false, {EBTNodeResult::Succeeded, EBTNodeResult::Failed, EBTNodeResult::Succeeded},
		{"0.1 A execute", "0.1 A finish Succeeded", "0.2 B execute", "0.2 B finish Failed", "0.4 A execute", "0.4 A finish Succeeded",
		 "0.5 B execute", "0.5 B finish Failed"}},
	FCompositeCase{"SequenceRunsEveryChildWhileTheySucceed", false, {EBTNodeResult::Succeeded, EBTNodeResult::Succeeded},
		{"0.1 A execute", "0.1 A finish Succeeded", "0.2 B execute", "0.2 B finish Succeeded", "0.4 A execute", "0.4 A finish Succeeded",
		 "0.5 B execute", "0.5 B finish Succeeded"}}),
	[](const ::testing::TestParamInfo<FCompositeCase>& Info) { return Info.param.Name; });

TEST_F(FAITest, NestedCompositesReturnTheirResultToTheirParent)
{
	UBTComposite_Selector* Root = FBTBuilder::SetRoot<UBTComposite_Selector>(Tree);
	UBTComposite_Sequence* Attack = FBTBuilder::AddChild<UBTComposite_Sequence>(Root);
	AddTask(Attack, TEXT("Aim"), EBTNodeResult::Succeeded);
	// The failure ends the sequence, and the selector takes it as a reason to try its next child:
	// Idle starts at 0.3, in the same tick that passes the result up.
	AddTask(Attack, TEXT("Strike"), EBTNodeResult::Failed);
	// Never finishes, so the fourth tick adds no line.
	AddTask(Root, TEXT("Idle"), EBTNodeResult::InProgress, -1);
	RunTree();
	Tick(4);
	EXPECT_EQ(GameLines(), (FLines{"0.1 Aim execute", "0.1 Aim finish Succeeded", "0.2 Strike execute", "0.2 Strike finish Failed", "0.3 Idle execute"}));
}

// ---- Decorators --------------------------------------------------------------------------------------------------

struct FAbortCase
{
	const char* Name;
	EBTFlowAbortMode::Type Mode;
	// The key's value before the first tick. The test later writes the opposite, so false checks
	// entering the Die branch and true checks leaving it.
	bool bDeadAtStart;
	FLines Expected;
};

class FDecoratorAbortTest : public FAITest, public ::testing::WithParamInterface<FAbortCase>
{
};

// Dying cuts into a chase (lower priority) and recovering cuts into dying (self); the change is heard at once
// and acted on at the tree's next tick.
TEST_P(FDecoratorAbortTest, AKeyChangeCutsIntoTheBranchesItsModeCovers)
{
	const FAbortCase& Case = GetParam();
	UBTComposite_Selector* Root = FBTBuilder::SetRoot<UBTComposite_Selector>(Tree);
	AddTask(Root, TEXT("Die"), EBTNodeResult::Succeeded, -1);
	FBTBuilder::AddBlackboardDecorator(Root, TEXT("IsDead"), EBasicKeyOperation::Set, Case.Mode);
	AddTask(Root, TEXT("Chase"), EBTNodeResult::Succeeded, -1);
	AAIController* AI = RunTree();
	// Written before the first tick, so the first search already chooses between Die and Chase by
	// it.
	AI->GetBlackboardComponent()->SetValueAsBool(TEXT("IsDead"), Case.bDeadAtStart);
	Tick(2);
	Headless::Testing::LogStep("flip");
	// Comes after the tick at 0.2, so a reaction shows at 0.3.
	AI->GetBlackboardComponent()->SetValueAsBool(TEXT("IsDead"), !Case.bDeadAtStart);
	Tick(2);
	EXPECT_EQ(GameLines(), Case.Expected);
}

// LowerPriority lets Die cut into Chase, Self lets Die give way once the key is cleared, Both does
// the two and None neither. Each mode is tried in both directions, so the rows without an abort
// matter as much as the others.
INSTANTIATE_TEST_SUITE_P(Decorators, FDecoratorAbortTest, ::testing::Values(
	FAbortCase{"LowerPriorityEntersWhenSet", EBTFlowAbortMode::LowerPriority, false, {"0.1 Chase execute", "Step flip", "0.3 Chase abort", "0.3 Die execute"}},
	FAbortCase{"BothEntersWhenSet", EBTFlowAbortMode::Both, false, {"0.1 Chase execute", "Step flip", "0.3 Chase abort", "0.3 Die execute"}},
	FAbortCase{"SelfDoesNotEnter", EBTFlowAbortMode::Self, false, {"0.1 Chase execute", "Step flip"}},
	FAbortCase{"NoneDoesNotEnter", EBTFlowAbortMode::None, false, {"0.1 Chase execute", "Step flip"}},
	FAbortCase{"SelfLeavesWhenCleared", EBTFlowAbortMode::Self, true, {"0.1 Die execute", "Step flip", "0.3 Die abort", "0.3 Chase execute"}},
	FAbortCase{"BothLeavesWhenCleared", EBTFlowAbortMode::Both, true, {"0.1 Die execute", "Step flip", "0.3 Die abort", "0.3 Chase execute"}},
	FAbortCase{"LowerPriorityDoesNotLeave", EBTFlowAbortMode::LowerPriority, true, {"0.1 Die execute", "Step flip"}},
	FAbortCase{"NoneDoesNotLeave", EBTFlowAbortMode::None, true, {"0.1 Die execute", "Step flip"}}),
	[](const ::testing::TestParamInfo<FAbortCase>& Info) { return Info.param.Name; });

TEST_F(FAITest, AHigherPriorityAbortWinsOverALowerOneAskedInTheSameFrame)
{
	UBTComposite_Selector* Root = FBTBuilder::SetRoot<UBTComposite_Selector>(Tree);
	AddTask(Root, TEXT("Die"), EBTNodeResult::Succeeded, -1);
	FBTBuilder::AddBlackboardDecorator(Root, TEXT("IsDead"), EBasicKeyOperation::Set, EBTFlowAbortMode::LowerPriority);
	AddTask(Root, TEXT("Flinch"), EBTNodeResult::Succeeded, -1);
	FBTBuilder::AddBlackboardDecorator(Root, TEXT("GotHit"), EBasicKeyOperation::Set, EBTFlowAbortMode::LowerPriority);
	AddTask(Root, TEXT("Chase"), EBTNodeResult::Succeeded, -1);
	AAIController* AI = RunTree();
	Tick(1);
	// The lower of the two branches asks first. No tick lies between the writes, so both requests
	// are open at 0.2; Die must win, and Flinch must not even start.
	AI->GetBlackboardComponent()->SetValueAsBool(TEXT("GotHit"), true);
	AI->GetBlackboardComponent()->SetValueAsBool(TEXT("IsDead"), true);
	Tick(1);
	EXPECT_EQ(GameLines(), (FLines{"0.1 Chase execute", "0.2 Chase abort", "0.2 Die execute"}));
}

// ---- Services ----------------------------------------------------------------------------------------------------

// Draws of 8192 and 24575 give 0.45 and 0.55 seconds from [0.4, 0.6].
TEST_F(FAITest, AServiceDrawsOnActivationAndTicksOnceItsTimeRunsOutWithTheTimeGathered)
{
	UBTComposite_Selector* Root = FBTBuilder::SetRoot<UBTComposite_Selector>(Tree);
	UAITestService_Log* Service = FBTBuilder::AddService<UAITestService_Log>(Root);
	Service->NodeName = TEXT("Scan");
	AddTask(Root, TEXT("Idle"), EBTNodeResult::Succeeded, -1);
	// The first draw is used on activation: 0.45 s from 0.1 runs out at 0.6, after five frames,
	// with 0.50 gathered. The second gives 0.55, which runs out after six more frames at 1.2 with
	// 0.60. The third finds the script empty and is expected to give the low end, 0.40.
	Headless::FRandomScript::Push({8192, 24575});
	RunTree();
	Tick(12);
	EXPECT_EQ(GameLines(), (FLines{"0.1 Scan relevant 0.45", "0.1 Idle execute", "0.6 Scan tick 0.50 next 0.55", "1.2 Scan tick 0.60 next 0.40"}));
	// Both draws must have been taken: one at activation and one at the first tick.
	EXPECT_EQ(Headless::FRandomScript::NumQueued(), 0);
}

TEST_F(FAITest, AServiceTicksOnSearchStartWhenAsked)
{
	UBTComposite_Selector* Root = FBTBuilder::SetRoot<UBTComposite_Selector>(Tree);
	UAITestService_Log* Service = FBTBuilder::AddService<UAITestService_Log>(Root);
	Service->NodeName = TEXT("Scan");
	// An interval of 0.5 s without deviation, ticking on search start.
	FBTBuilder::SetTiming(Service, 0.5f, 0.f, true);
	AddTask(Root, TEXT("Idle"), EBTNodeResult::Succeeded, -1);
	RunTree();
	Tick(1);
	// The extra tick comes right after the activation and before the task starts, with no time
	// gathered yet.
	EXPECT_EQ(GameLines(), (FLines{"0.1 Scan relevant 0.50", "0.1 Scan tick 0.00 next 0.50", "0.1 Idle execute"}));
}

struct FReactivationCase
{
	const char* Name;
	bool bRestartTimer;
	FLines Expected;
};

class FServiceReactivationTest : public FAITest, public ::testing::WithParamInterface<FReactivationCase>
{
};

// The branch runs 0.3 s, so the service leaves with time to spare and comes back when the tree starts over
// (the latent finish is searched on in the same tick, the finished root starts over at the next):
// it keeps that time, unless it restarts its timer on each activation.
TEST_P(FServiceReactivationTest, AReactivatedServiceKeepsItsRemainingTimeUnlessItRestarts)
{
	const FReactivationCase& Case = GetParam();
	UBTComposite_Sequence* Root = FBTBuilder::SetRoot<UBTComposite_Sequence>(Tree);
	UAITestService_Log* Service = FBTBuilder::AddService<UAITestService_Log>(Root);
	Service->NodeName = TEXT("Scan");
	// With no deviation the countdown starts at exactly 1.00; the last argument is the setting
	// under test.
	FBTBuilder::SetTiming(Service, 1.f, 0.f, false, Case.bRestartTimer);
	// Executed at 0.1, it finishes on its third tick at 0.4. By then 0.3 of the 1.00 s has gone,
	// so a timer that is kept comes back with 0.70 at 0.5, and the frame in between does not
	// count.
	AddTask(Root, TEXT("Walk"), EBTNodeResult::Succeeded, 3);
	RunTree();
	Tick(6);
	EXPECT_EQ(GameLines(), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Services, FServiceReactivationTest, ::testing::Values(
	FReactivationCase{"KeepsItsTime", false,
		{"0.1 Scan relevant 1.00", "0.1 Walk execute", "0.4 Walk finish Succeeded", "0.4 Scan ceases", "0.5 Scan relevant 0.70", "0.5 Walk execute"}},
	FReactivationCase{"RestartsItsTimer", true,
		{"0.1 Scan relevant 1.00", "0.1 Walk execute", "0.4 Walk finish Succeeded", "0.4 Scan ceases", "0.5 Scan relevant 1.00", "0.5 Walk execute"}}),
	[](const ::testing::TestParamInfo<FReactivationCase>& Info) { return Info.param.Name; });

struct FServiceCountCase
{
	const char* Name;
	int32 NumServices;
	// Branches before the services' that are never entered, each with its decorator: they make the tree larger.
	int32 NumSkippedBranches;
};

class FServiceCountTest : public FAITest, public ::testing::WithParamInterface<FServiceCountCase>
{
};

// However many services the running branch has, and however large the tree, every service ticks in tree order
// on its own countdown: at 0.1 s frames, 0.2 s apart from the search at 0.1.
TEST_P(FServiceCountTest, EveryServiceOfTheRunningBranchTicksInTreeOrder)
{
	const FServiceCountCase& Case = GetParam();
	UBTComposite_Selector* Root = FBTBuilder::SetRoot<UBTComposite_Selector>(Tree);
	// IsDead is never set, so the search passes over these branches. That costs no tick: even
	// after 16 of them Idle executes at 0.1.
	for (int32 Index = 0; Index < Case.NumSkippedBranches; ++Index)
	{
		AddTask(Root, *FString::Printf(TEXT("Skipped%d"), Index), EBTNodeResult::Succeeded);
		FBTBuilder::AddBlackboardDecorator(Root, TEXT("IsDead"), EBasicKeyOperation::Set, EBTFlowAbortMode::None);
	}
	UBTComposite_Sequence* Busy = FBTBuilder::AddChild<UBTComposite_Sequence>(Root);
	for (int32 Index = 0; Index < Case.NumServices; ++Index)
	{
		UAITestService_Log* Service = FBTBuilder::AddService<UAITestService_Log>(Busy);
		Service->NodeName = FString::Printf(TEXT("S%d"), Index + 1);
		// No deviation, so all services share the same times and only their order can differ.
		FBTBuilder::SetTiming(Service, 0.2f, 0.f);
	}
	AddTask(Busy, TEXT("Idle"), EBTNodeResult::Succeeded, -1);
	RunTree();
	Tick(5);
	FLines Expected;
	// Adds one line per service, S1 first, which is the order in which they were added to the
	// branch.
	const auto EachService = [&Expected, &Case](const std::string& Time, const std::string& What)
	{
		for (int32 Index = 1; Index <= Case.NumServices; ++Index)
		{
			Expected.push_back(Time + " S" + std::to_string(Index) + " " + What);
		}
	};
	// All services become relevant before the branch's task executes.
	EachService("0.1", "relevant 0.20");
	Expected.push_back("0.1 Idle execute");
	EachService("0.3", "tick 0.20 next 0.20");
	EachService("0.5", "tick 0.20 next 0.20");
	EXPECT_EQ(GameLines(), Expected);
}

INSTANTIATE_TEST_SUITE_P(Services, FServiceCountTest, ::testing::Values(
	FServiceCountCase{"TwoInASmallTree", 2, 0},
	FServiceCountCase{"FiveInASmallTree", 5, 0},
	FServiceCountCase{"FiveInALargeTree", 5, 16}),
	[](const ::testing::TestParamInfo<FServiceCountCase>& Info) { return Info.param.Name; });

// ---- Tasks -------------------------------------------------------------------------------------------------------

struct FWaitCase
{
	const char* Name;
	int32 Draw;
	FLines Expected;
};

class FWaitTaskTest : public FAITest, public ::testing::WithParamInterface<FWaitCase>
{
};

// A wait of 1 s give or take 0.5: draws of 8192 and 24575 wait 0.75 and 1.25 s.
TEST_P(FWaitTaskTest, WaitsItsTimeGiveOrTakeTheDrawnDeviation)
{
	UBTComposite_Sequence* Root = FBTBuilder::SetRoot<UBTComposite_Sequence>(Tree);
	UBTTask_Wait* Wait = FBTBuilder::AddChild<UBTTask_Wait>(Root);
	Wait->WaitTime = 1.f;
	Wait->RandomDeviation = 0.5f;
	// Marks the end of the wait, as the wait itself logs nothing; it never finishes, so it logs
	// only once.
	AddTask(Root, TEXT("After"), EBTNodeResult::InProgress, -1);
	// Pushed before the tree runs, because the wait takes its draw when it executes.
	Headless::FRandomScript::Push({GetParam().Draw});
	RunTree();
	Tick(16);
	EXPECT_EQ(GameLines(), GetParam().Expected);
}

// The wait starts at 0.1. With 0.75 s it is over at 0.85, which the tick at 0.9 sees; with 1.25 s
// at 1.35, seen at 1.4. After starts in that same tick.
INSTANTIATE_TEST_SUITE_P(Tasks, FWaitTaskTest, ::testing::Values(FWaitCase{"Shorter", 8192, {"0.9 After execute"}},
																 FWaitCase{"Longer", 24575, {"1.4 After execute"}}),
						 [](const ::testing::TestParamInfo<FWaitCase>& Info) { return Info.param.Name; });

// The content's attack: finishes inside its event, later, or aborts with its own ending.
class FBlueprintTaskTest : public FAITest
{
protected:
	// The overrides hold a pointer to this fixture, so the class may run only while the test
	// lives.
	UClass* MakeAttackClass(bool bFinishAtOnce, bool bHandleAbort)
	{
		Headless::TContentClass<UBTTask_BlueprintBase> Attack(TEXT("BP_Attack"));
		Attack.Override(TEXT("ReceiveExecuteAI"), [this, bFinishAtOnce](UBTTask_BlueprintBase* Self, AAIController*, APawn*)
			{
				// Stored before the task may finish, so a test can reach the instance in either
				// case.
				Running = Self;
				if (bFinishAtOnce)
				{
					Self->FinishExecute(true);
				}
			});
		if (bHandleAbort)
		{
			// Only notes the instance and does not finish the abort, which stays open until the
			// test calls FinishAbort.
			Attack.Override(TEXT("ReceiveAbortAI"), [this](UBTTask_BlueprintBase* Self, AAIController*, APawn*) { Running = Self; });
		}
		return Attack;
	}

	// The two marker tasks tell the outcomes apart: Recover runs only if the attack succeeded, as
	// it follows in the sequence, and Die runs only if the attack was cut off.
	AAIController* RunAttackTree(UClass* AttackClass)
	{
		UBTComposite_Selector* Root = FBTBuilder::SetRoot<UBTComposite_Selector>(Tree);
		AddTask(Root, TEXT("Die"), EBTNodeResult::Succeeded, -1);
		FBTBuilder::AddBlackboardDecorator(Root, TEXT("IsDead"), EBasicKeyOperation::Set, EBTFlowAbortMode::LowerPriority);
		UBTComposite_Sequence* Fight = FBTBuilder::AddChild<UBTComposite_Sequence>(Root);
		FBTBuilder::AddChild<UBTTask_BlueprintBase>(Fight, AttackClass);
		AddTask(Fight, TEXT("Recover"), EBTNodeResult::Succeeded, -1);
		return RunTree();
	}

	// The attack's events and the steps, without the pawn's and controller's own events.
	static FLines BlueprintAndGameLines()
	{
		FLines Lines;
		for (const std::string& Line : Headless::Testing::LogLines({Headless::EEventKind::BlueprintEvent, Headless::EEventKind::Game}))
		{
			// Searching backwards from position 0 can match only at the start, so this asks
			// whether the line begins with "BP ". Lines that do not are kept, and of those that do
			// only the ones naming BP_Attack.
			if (Line.rfind("BP ", 0) != 0 || Line.find("BP_Attack") != std::string::npos)
			{
				Lines.push_back(Line);
			}
		}
		return Lines;
	}

	// The instance whose event ran last, null before the first. With several AIs the next one's
	// event overwrites it.
	UBTTask_BlueprintBase* Running = nullptr;
};

TEST_F(FBlueprintTaskTest, FinishingInsideTheEventEndsTheTaskAtOnce)
{
	RunAttackTree(MakeAttackClass(true, false));
	Tick(2);
	// The attack runs at 0.1 though its line carries no time; Recover follows at 0.2, as a task
	// that ends at once costs a tick.
	EXPECT_EQ(BlueprintAndGameLines(), (FLines{"BP BP_Attack_C_1.ReceiveExecuteAI(AIController_0, Character_0)", "0.2 Recover execute"}));
}

TEST_F(FBlueprintTaskTest, ALatentFinishEndsTheTaskAndTheSequenceGoesOn)
{
	RunAttackTree(MakeAttackClass(false, false));
	Tick(3);
	ASSERT_NE(Running, nullptr);
	Headless::Testing::LogStep("finish");
	// Called between frames, after the tick at 0.3, so the sequence goes on at 0.4.
	Running->FinishExecute(true);
	Tick(1);
	EXPECT_EQ(BlueprintAndGameLines(), (FLines{"BP BP_Attack_C_1.ReceiveExecuteAI(AIController_0, Character_0)", "Step finish", "0.4 Recover execute"}));
}

TEST_F(FBlueprintTaskTest, AnAbortWaitsForFinishAbortBeforeTheNewBranchRuns)
{
	AAIController* AI = RunAttackTree(MakeAttackClass(false, true));
	Tick(1);
	AI->GetBlackboardComponent()->SetValueAsBool(TEXT("IsDead"), true);
	// The abort is asked for at 0.2 and stays open through 0.3. No Die line may appear before the
	// step, although its branch has already been chosen.
	Tick(2);
	Headless::Testing::LogStep("finish abort");
	Running->FinishAbort();
	Tick(1);
	EXPECT_EQ(BlueprintAndGameLines(), (FLines{"BP BP_Attack_C_1.ReceiveExecuteAI(AIController_0, Character_0)", "BP BP_Attack_C_1.ReceiveAbortAI(AIController_0, Character_0)",
						 "Step finish abort", "0.4 Die execute"}));
}

TEST_F(FBlueprintTaskTest, WithoutAnAbortEventTheTaskIsAbortedAtOnce)
{
	AAIController* AI = RunAttackTree(MakeAttackClass(false, false));
	Tick(1);
	AI->GetBlackboardComponent()->SetValueAsBool(TEXT("IsDead"), true);
	Tick(1);
	// Compared with the test above, Die starts at 0.2, in the very tick that aborts the attack.
	EXPECT_EQ(BlueprintAndGameLines(), (FLines{"BP BP_Attack_C_1.ReceiveExecuteAI(AIController_0, Character_0)", "0.2 Die execute"}));
}

TEST_F(FBlueprintTaskTest, ATaskWithoutScriptFails)
{
	// Without a ReceiveExecuteAI event there is nothing that could finish the task. It counts as
	// failed, so the sequence ends and Recover never runs.
	RunAttackTree(Headless::TContentClass<UBTTask_BlueprintBase>(TEXT("BP_Empty")));
	Tick(2);
	EXPECT_EQ(GameLines(), (FLines{}));
	EXPECT_EQ(Running, nullptr);
}

// Every AI has its own instance of a Blueprint task, so finishing one leaves the other running.
TEST_F(FBlueprintTaskTest, EachAIRunsItsOwnInstance)
{
	RunAttackTree(MakeAttackClass(false, false));
	UBTTask_BlueprintBase* First = nullptr;
	Tick(1);
	// Kept here because the second AI's event overwrites Running in the next tick.
	First = Running;
	// A second AI on the same tree; RunAttackTree would build a new root.
	RunTree();
	Tick(1);
	ASSERT_NE(First, Running);
	First->FinishExecute(true);
	Tick(1);
	// One line only: the first AI goes on to Recover while the second one's attack is still
	// running.
	EXPECT_EQ(GameLines(), (FLines{"0.3 Recover execute"}));
}
