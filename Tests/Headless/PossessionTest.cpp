/*
 * Checks how a player controller and a pawn join and part: which events run, in what order, and
 * what state is left on both sides. The tests act on Hero and PlayerController from the fixture,
 * then compare the event log with an exact list and read the links back from the objects. Key taps
 * followed by ticks show whether input still reaches the pawn. One fixture holds back the start of
 * play, so that possession and BeginPlay can be compared in a single log.
 */
#include "CorePrinters.h"
#include "GameFramework/GameModeBase.h"
#include "Headless/InputSimulation.h"
#include "Headless/WorldSetup.h"
#include "InputTestFixture.h"
#include "Kismet/GameplayStatics.h"

using Headless::EEventKind;
using Headless::Testing::FLines;

using FPossessionTest = FPlayerWorldTest;

// A placed actor and a game mode come before the player in the world's list.
class FPossessionBeginPlayTest : public FPlayerWorldTest
{
protected:
	void SetUp() override
	{
		GameModeClass = AGameModeBase::StaticClass();
		PlayerControllerClass = AInputTestPlayerController::StaticClass();
		bBeginPlayInSetUp = false;
		// Names FWorldTest's SetUp directly, so any SetUp of FPlayerWorldTest is passed over. The
		// fields above have to be set by now, and play does not start until the test calls
		// BeginPlay.
		Headless::Testing::FWorldTest::SetUp();
	}
};

TEST_F(FPossessionBeginPlayTest, ThePlayersPawnIsPossessedBeforePlayAndBeginsPlayRightAfterItsController)
{
	SpawnNamed<AInputTestActor>(TEXT("Scenery"));
	BeginPlay();

	const FLines GameAndBlueprintLines = Headless::Testing::LogLines({EEventKind::Game, EEventKind::BlueprintEvent});
	// Possession fills the first four lines, ahead of the first ReceiveBeginPlay, so a pawn's
	// begin-play code can already rely on its controller and its input bindings.
	EXPECT_EQ(GameAndBlueprintLines,
						(FLines{"BP Hero.ReceivePossessed(InputTestPlayerController_0)", "Hero PossessedBy InputTestPlayerController_0",
						 "Hero SetupPlayerInputComponent InputComponent_0", "BP InputTestPlayerController_0.ReceivePossess(Hero)",
						 "BP Scenery.ReceiveBeginPlay()", "BP GameModeBase_0.ReceiveBeginPlay()",
						 "BP InputTestPlayerController_0.ReceiveBeginPlay()", "BP Hero.ReceiveBeginPlay()"}));
	EXPECT_EQ(PlayerController->GetPawn(), Hero);
	EXPECT_EQ(Hero->GetController(), PlayerController);
	EXPECT_EQ(Hero->GetOwner(), PlayerController);
	EXPECT_TRUE(Hero->IsPlayerControlled());
}

TEST_F(FPossessionTest, EveryPossessionEvenOfTheSamePawnMakesAFreshInputComponentAndSetsItUp)
{
	UInputComponent* First = Hero->InputComponent;
	// Possessing the pawn already held is not skipped: Hero is released first, which ends its old
	// component, and then set up anew, hence InputComponent_1 after InputComponent_0.
	PlayerController->Possess(Hero);

	EXPECT_EVENT_LOG_OF({EEventKind::Game},
						{"Hero UnPossessed", "Hero PossessedBy InputTestPlayerController_0", "Hero SetupPlayerInputComponent InputComponent_1"});
	EXPECT_FALSE(IsValid(First));
	ASSERT_NE(Hero->InputComponent, nullptr);
	// These are the counts of a single setup. Bindings added on top of the old ones would give 8
	// actions and 4 axes.
	EXPECT_EQ(Hero->InputComponent->GetNumActionBindings(), 4);
	EXPECT_EQ(Hero->InputComponent->GetActionBinding(1).GetActionName(), FName(TEXT("Attack")));
	EXPECT_EQ(Hero->InputComponent->GetActionBinding(1).KeyEvent, IE_Released);
	EXPECT_TRUE(Hero->InputComponent->GetActionBinding(0).bConsumeInput);
	EXPECT_FALSE(Hero->InputComponent->GetActionBinding(0).bExecuteWhenPaused);
	EXPECT_EQ(Hero->InputComponent->AxisBindings.Num(), 2);
}

TEST_F(FPossessionTest, PossessingUnpossessesTheControllersOldPawnAndThePawnsOldController)
{
	AInputTestPawn* Sidekick = SpawnNamed<AInputTestPawn>(TEXT("Sidekick"));
	PlayerController->Possess(Sidekick);
	EXPECT_EQ(Hero->GetController(), nullptr);
	EXPECT_EQ(Hero->InputComponent, nullptr);
	EXPECT_EQ(Hero->GetOwner(), nullptr);

	// The login itself takes Sidekick from the first controller, with no UnPossess call here.
	// Sidekick gets a new component again, so the numbers run from Hero's 0 to 1 and then 2.
	APlayerController* Second = Headless::LoginPlayer(World, nullptr, Sidekick);
	EXPECT_EQ(PlayerController->GetPawn(), nullptr);
	EXPECT_EQ(Second->GetPawn(), Sidekick);
	EXPECT_EQ(Sidekick->GetController(), Second);

	EXPECT_EVENT_LOG_OF({EEventKind::Game},
						{"Hero UnPossessed", "Sidekick PossessedBy InputTestPlayerController_0", "Sidekick SetupPlayerInputComponent InputComponent_1",
						 "Sidekick UnPossessed", "Sidekick PossessedBy PlayerController_0", "Sidekick SetupPlayerInputComponent InputComponent_2"});
}

TEST_F(FPossessionTest, AnUnpossessedPawnLosesItsInputComponentAndHearsNoMoreKeys)
{
	PlayerController->UnPossess();
	// With input on, the same tap and two ticks log an Attack press and release, so a log without
	// them shows that the key no longer reaches Hero.
	TapKey(EKeys::LeftMouseButton);
	Tick(2);

	EXPECT_EVENT_LOG_OF({EEventKind::Game}, {"Hero UnPossessed"});
	EXPECT_EQ(Hero->InputComponent, nullptr);
	EXPECT_EQ(PlayerController->GetPawn(), nullptr);
	EXPECT_FALSE(Hero->IsPlayerControlled());
}

TEST_F(FPossessionTest, EnableAndDisableInputOnAPawnOnlySetItsFlagAndOnlyForItsOwnController)
{
	APlayerController* Stranger = Headless::LoginPlayer(World);
	struct FStep
	{
		const char* Name;
		bool bEnable;
		APlayerController* Caller;
		bool bExpectedEnabled;
	};
	// The order matters, since Hero's flag carries over from step to step. Each stranger's call
	// comes when the flag is the opposite of what it asks for, so a call wrongly obeyed would
	// show. Null is accepted as if it were Hero's own controller.
	const FStep Steps[] = {
		{"its controller disables", false, PlayerController, false},
		{"a stranger cannot enable", true, Stranger, false},
		{"null enables", true, nullptr, true},
		{"a stranger cannot disable", false, Stranger, true},
		{"null disables", false, nullptr, false},
		{"its controller enables", true, PlayerController, true},
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		// Drops the lines of the login and of earlier steps, so that Expected needs to list this
		// step alone.
		ClearLog();
		if (Step.bEnable)
		{
			Hero->EnableInput(Step.Caller);
		}
		else
		{
			Hero->DisableInput(Step.Caller);
		}
		TapKey(EKeys::LeftMouseButton);
		Tick(2);
		EXPECT_EQ(Hero->InputEnabled(), Step.bExpectedEnabled);
		// The component stays either way: only the controller's stack skips it.
		EXPECT_NE(Hero->InputComponent, nullptr);
		FLines Expected;
		// The refusal is logged during the call, before the tap, so it comes first. When a
		// stranger disables, the list is the error, then Attack pressed and released; when a
		// stranger enables, it is the error alone. Builds with NO_LOGGING have no error line to
		// expect.
		if (Step.Caller == Stranger && !NO_LOGGING)
		{
			Expected.push_back(Step.bEnable ? "LogPawn Error: EnableInput can only be called on a Pawn for its Controller"
											: "LogPawn Error: DisableInput can only be called on a Pawn for its Controller");
		}
		if (Step.bExpectedEnabled)
		{
			Expected.insert(Expected.end(), {"Hero Attack pressed", "Hero Attack released"});
		}
		EXPECT_EQ(Headless::Testing::LogLines({EEventKind::Game, EEventKind::Log}), Expected);
	}
}

TEST_F(FPossessionTest, PlayerLookupsFollowTheLoginOrderAndThePossessedPawn)
{
	AInputTestCharacter* Walker = SpawnNamed<AInputTestCharacter>(TEXT("Walker"));
	APlayerController* Second = Headless::LoginPlayer(World);

	EXPECT_EQ(World->GetFirstPlayerController(), PlayerController);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 0), PlayerController);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 1), Second);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 2), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerControllerID(Second), 1);
	EXPECT_EQ(UGameplayStatics::GetPlayerPawn(World, 0), Hero);
	// Hero is a pawn, not a character.
	EXPECT_EQ(UGameplayStatics::GetPlayerCharacter(World, 0), nullptr);

	PlayerController->Possess(Walker);
	EXPECT_EQ(UGameplayStatics::GetPlayerCharacter(World, 0), Walker);
	EXPECT_EQ(PlayerController->GetCharacter(), Walker);

	PlayerController->Possess(Hero);
	EXPECT_EQ(UGameplayStatics::GetPlayerCharacter(World, 0), nullptr);
	EXPECT_EQ(PlayerController->GetCharacter(), nullptr);

	// Player indices are places in the list, not lasting ids: with the first controller gone,
	// Second moves from index 1 to 0.
	PlayerController->Destroy();
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 0), Second);
	EXPECT_EQ(Hero->GetController(), nullptr);
}

TEST_F(FPossessionTest, APlayersPawnDestroyedWhilePossessedLeavesThePlayerWithoutAPawn)
{
	Hero->Destroy();

	EXPECT_TRUE(IsValid(PlayerController));
	EXPECT_EQ(PlayerController->GetPawn(), nullptr);
	// The tap after the pawn's end must find no binding of Hero left to call, and the controller
	// must cope with having no pawn.
	TapKey(EKeys::LeftMouseButton);
	Tick(2);
	EXPECT_EVENT_LOG_OF({EEventKind::Game}, {"Hero UnPossessed"});
}

TEST_F(FPossessionTest, TheControllerKeepsTheInputModeLastSet)
{
	EXPECT_EQ(Headless::GetInputModeName(PlayerController), FString(TEXT("Game Only")));
	PlayerController->SetInputMode(FInputModeGameAndUI().SetHideCursorDuringCapture(false));
	EXPECT_EQ(Headless::GetInputModeName(PlayerController), FString(TEXT("Game and UI")));
	PlayerController->SetInputMode(FInputModeUIOnly());
	EXPECT_EQ(Headless::GetInputModeName(PlayerController), FString(TEXT("UI Only")));
}
