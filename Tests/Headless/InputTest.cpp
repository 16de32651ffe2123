/*
 * Follows simulated input from the project's key mappings to the handlers of pawn, controller and
 * actors, and tests the cursor's ray. Tests queue key events first and then run frames, since
 * queued events are handled when a frame ticks. Handlers write to the event log, where "Step
 * Frame" lines separate the frames, so the log shows what ran, in which frame and in what order.
 * The fixture supplies the world, a player controller and the possessed pawn Hero.
 */
#include "CorePrinters.h"
#include "Engine/HitResult.h"
#include "GameFramework/InputSettings.h"
#include "Headless/InputSimulation.h"
#include "InputTestFixture.h"
#include "Kismet/GameplayStatics.h"
#include <functional>

using Headless::EEventKind;
using Headless::Testing::FLines;
using Headless::Testing::LogStep;

namespace
{
	std::vector<std::string> Describe(const TArray<FInputActionKeyMapping>& Mappings)
	{
		std::vector<std::string> Lines;
		for (const FInputActionKeyMapping& Mapping : Mappings)
		{
			Lines.push_back(std::string(*Mapping.Key.ToString()));
		}
		return Lines;
	}

	// Adds the scale to the key name, since keys on one axis can differ in nothing but direction:
	// "W 1" and "S -1".
	std::vector<std::string> Describe(const TArray<FInputAxisKeyMapping>& Mappings)
	{
		std::vector<std::string> Lines;
		for (const FInputAxisKeyMapping& Mapping : Mappings)
		{
			Lines.push_back(std::string(*Mapping.Key.ToString()) + " " + Headless::DescribeFloat(Mapping.Scale, true));
		}
		return Lines;
	}
}

// ---- Mappings ------------------------------------------------------------------------------------------------

TEST(InputSettingsTest, MappingsComeFromTheProjectInputConfigInFileOrder)
{
	// The expected keys are those of the project's input config, so a change to that config has to
	// be matched here.
	const UInputSettings* Settings = UInputSettings::GetInputSettings();
	struct FActionCase
	{
		const char* Action;
		std::vector<std::string> Keys;
	};
	const FActionCase ActionCases[] = {
		{"Attack", {"LeftMouseButton"}},
		{"OpenInventory", {"I", "Tab"}},
		{"Rotate Left", {"Q"}},
		{"Interaction", {"E"}},
		{"NoSuchAction", {}},
	};
	for (const FActionCase& Case : ActionCases)
	{
		SCOPED_TRACE(Case.Action);
		TArray<FInputActionKeyMapping> Mappings;
		Settings->GetActionMappingByName(FName(Case.Action), Mappings);
		EXPECT_EQ(Describe(Mappings), Case.Keys);
	}

	TArray<FInputAxisKeyMapping> AxisMappings;
	Settings->GetAxisMappingByName(TEXT("Move Forward / Backward"), AxisMappings);
	EXPECT_EQ(Describe(AxisMappings), (std::vector<std::string>{"W 1", "S -1"}));
	// Fills the same array again, so the lookup has to replace the two earlier mappings; only the
	// wheel may be left.
	Settings->GetAxisMappingByName(TEXT("Zoom Camera"), AxisMappings);
	EXPECT_EQ(Describe(AxisMappings), (std::vector<std::string>{"MouseWheelAxis 1"}));
}

TEST(InputKeysTest, MouseButtonsAreDigitalKeysAndTheWheelIsAnAxis)
{
	EXPECT_TRUE(EKeys::LeftMouseButton.IsMouseButton());
	EXPECT_FALSE(EKeys::LeftMouseButton.IsAnalog());
	EXPECT_FALSE(EKeys::W.IsMouseButton());
	EXPECT_TRUE(EKeys::MouseWheelAxis.IsAxis1D());
	// A key made from its name equals the built-in constant, so keys read from text can be
	// compared with EKeys.
	EXPECT_EQ(FKey(TEXT("SpaceBar")), EKeys::SpaceBar);
}

// ---- Actions and axes ----------------------------------------------------------------------------------------

using FInputTest = FPlayerWorldTest;

TEST_F(FInputTest, ActionsFireOncePerEdgeWithPayloadsAndTheHeldKeysAxesEveryFrame)
{
	PressKey(EKeys::LeftMouseButton);
	PressKey(EKeys::W);
	MarkedFrames(1, 2);
	ReleaseKey(EKeys::LeftMouseButton);
	PressKey(EKeys::D);
	// W is still held, so in frame 3 the axis adds up to 1 - 1 = 0. Hero leaves out zero values
	// unless bRecordIdleAxes is set, which is why that frame has no Forward line.
	PressKey(EKeys::S);
	MarkedFrames(3);
	ReleaseKey(EKeys::W);
	ReleaseKey(EKeys::S);
	ReleaseKey(EKeys::D);
	// Two is tapped before One, so the expected "Skill 1", "Skill 0" follows the arrival of the
	// keys and not the order of the payloads.
	TapKey(EKeys::Two);
	TapKey(EKeys::One);
	MarkedFrames(4, 2);

	// Actions in the order their keys arrived, then axes; W and S cancel out.
	EXPECT_EVENT_LOG_OF({EEventKind::Game},
						{"Step Frame 1", "Hero Attack pressed", "Hero Forward 1", "Step Frame 2", "Hero Forward 1", "Step Frame 3",
						 "Hero Attack released", "Hero Right 1", "Step Frame 4", "Hero Skill 1", "Hero Skill 0", "Step Frame 5"});
}

TEST_F(FInputTest, ABoundAxisIsCalledWithZeroEveryIdleFrame)
{
	// Axis handlers run each frame even with no key down; this makes the pawn record those zero
	// calls too.
	Hero->bRecordIdleAxes = true;
	MarkedFrames(1, 2);

	EXPECT_EVENT_LOG_OF({EEventKind::Game}, {"Step Frame 1", "Hero Forward 0", "Hero Right 0", "Step Frame 2", "Hero Forward 0", "Hero Right 0"});
}

TEST_F(FInputTest, ATapIsDownForOneFrameAndJustPressedOnlyOnThePressFrame)
{
	// Press and release are queued together, yet the key counts as down for a full frame and the
	// release shows in the next one. A tap shorter than a frame is therefore not lost.
	TapKey(EKeys::E);
	Tick(1);
	EXPECT_TRUE(PlayerController->IsInputKeyDown(EKeys::E));
	EXPECT_TRUE(PlayerController->WasInputKeyJustPressed(EKeys::E));
	EXPECT_FALSE(PlayerController->WasInputKeyJustReleased(EKeys::E));
	Tick(1);
	EXPECT_FALSE(PlayerController->IsInputKeyDown(EKeys::E));
	EXPECT_FALSE(PlayerController->WasInputKeyJustPressed(EKeys::E));
	EXPECT_TRUE(PlayerController->WasInputKeyJustReleased(EKeys::E));
}

TEST_F(FInputTest, WasInputKeyJustPressedHoldsForThePressFrameAndAnyKeyCountsEveryButtonButNoAxis)
{
	// The controller records which of these keys were just pressed in each frame.
	Player()->WatchedKeys = {EKeys::LeftMouseButton, EKeys::RightMouseButton, EKeys::AnyKey};
	PressKey(EKeys::LeftMouseButton);
	MarkedFrames(1, 2);
	MoveAxisKey(EKeys::MouseWheelAxis, 1.f);
	MarkedFrames(3);
	// The left button is still held from frame 1. AnyKey is reported again all the same, because
	// it follows new presses and not whether some key is down.
	PressKey(EKeys::RightMouseButton);
	MarkedFrames(4);
	// Q itself is not watched, so AnyKey is the only line this press gives.
	PressKey(EKeys::Q);
	MarkedFrames(5);

	EXPECT_EVENT_LOG_OF({EEventKind::Game},
						{"Step Frame 1", "Hero Attack pressed", "InputTestPlayerController_0 just pressed LeftMouseButton", "InputTestPlayerController_0 just pressed AnyKey", "Step Frame 2",
						 "Step Frame 3", "Step Frame 4", "InputTestPlayerController_0 just pressed RightMouseButton",
						 "InputTestPlayerController_0 just pressed AnyKey", "Step Frame 5", "InputTestPlayerController_0 just pressed AnyKey"});
}

TEST_F(FInputTest, TheMouseWheelGivesItsAxisAValueForOneFrame)
{
	// Bound without a handler, so that GetInputAxisValue has an entry to read the value from.
	Player()->InputComponent->BindAxis(TEXT("Zoom Camera"));
	MoveAxisKey(EKeys::MouseWheelAxis, -2.f);
	Tick(1);
	EXPECT_EQ(PlayerController->GetInputAxisValue(TEXT("Zoom Camera")), -2.f);
	EXPECT_EQ(PlayerController->GetInputAnalogKeyState(EKeys::MouseWheelAxis), -2.f);
	// The wheel reports movement and has no held state, so its value falls back to zero with no
	// release event.
	Tick(1);
	EXPECT_EQ(PlayerController->GetInputAxisValue(TEXT("Zoom Camera")), 0.f);
}

// ---- The input stack -----------------------------------------------------------------------------------------

TEST_F(FInputTest, ActorsThatEnabledInputSitOnTopAndConsumeTheirKeysUnlessTheyLetThemThrough)
{
	struct FCase
	{
		const char* Name;
		bool bConsume;
		FLines Expected;
	};
	const FCase Cases[] = {
		{"consuming", true, {"Lever Attack pressed", "InputTestPlayerController_0 OpenInventory", "Lever Interaction"}},
		{"letting through", false, {"Lever Attack pressed", "Hero Attack pressed", "InputTestPlayerController_0 OpenInventory", "Lever Interaction"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Rebuilds the fixture by hand, so each case starts with a fresh world and an empty stack.
		// Ending on SetUp leaves a complete fixture for the final TearDown.
		TearDown();
		SetUp();
		AInputTestActor* Lever = SpawnNamed<AInputTestActor>(TEXT("Lever"));
		Lever->EnableInputAndBind(PlayerController, Case.bConsume);
		// Enabling a second time must not put the component on the stack twice, or Lever's lines
		// would double in the case that lets keys through.
		Lever->EnableInput(PlayerController);
		PressKey(EKeys::LeftMouseButton);
		PressKey(EKeys::I);
		PressKey(EKeys::E);
		Tick(1);
		EXPECT_EVENT_LOG_OF({EEventKind::Game}, {Case.Expected});
	}
}

TEST_F(FInputTest, DisableInputTakesAnActorsComponentOffTheStack)
{
	AInputTestActor* Lever = SpawnNamed<AInputTestActor>(TEXT("Lever"));
	Lever->EnableInputAndBind(PlayerController, true);
	// Null names no particular controller, and the component still has to leave the stack. Hero
	// then receives the key that Lever would have consumed.
	Lever->DisableInput(nullptr);
	TapKey(EKeys::LeftMouseButton);
	Tick(1);

	EXPECT_EVENT_LOG_OF({EEventKind::Game}, {"Hero Attack pressed"});
}

TEST_F(FInputTest, WhilePausedOnlyBindingsThatExecuteWhenPausedRunAndTheControllerStillTicks)
{
	struct FCase
	{
		const char* Name;
		bool bBindWhenPaused;
		FLines Expected;
	};
	// OpenInventory and the "just pressed" line appear in both cases: the controller's binding
	// runs while paused, and the controller itself goes on ticking. Only the pawn's lines depend
	// on the flag.
	const FCase Cases[] = {
		{"pawn bindings stop", false, {"InputTestPlayerController_0 OpenInventory", "InputTestPlayerController_0 just pressed LeftMouseButton"}},
		{"pawn bindings that run when paused", true,
		 {"Hero Attack pressed", "InputTestPlayerController_0 OpenInventory", "Hero Forward 1", "InputTestPlayerController_0 just pressed LeftMouseButton"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		Hero->bBindWhenPaused = Case.bBindWhenPaused;
		// SetUp has already given Hero its bindings. Possessing it again sets them up anew with
		// the flag just changed.
		PlayerController->Possess(Hero);
		Player()->WatchedKeys = {EKeys::LeftMouseButton};
		UGameplayStatics::SetGamePaused(World, true);
		// Comes after possessing and pausing, so that only lines caused by the key presses are
		// compared.
		ClearLog();
		PressKey(EKeys::LeftMouseButton);
		PressKey(EKeys::I);
		PressKey(EKeys::W);
		Tick(1);
		EXPECT_EVENT_LOG_OF({EEventKind::Game}, {Case.Expected});
	}
}

TEST_F(FInputTest, APossessionChangeInsideAHandlerDoesNotDeliverTheSameEventToTheNewPawn)
{
	AInputTestPawn* Sidekick = SpawnNamed<AInputTestPawn>(TEXT("Sidekick"));
	// Hero passes control to this pawn from inside its Attack handler, while the press is still
	// being handled. Sidekick must not record that same press.
	Hero->PawnToHandOverTo = Sidekick;
	PressKey(EKeys::LeftMouseButton);
	MarkedFrames(1);
	ReleaseKey(EKeys::LeftMouseButton);
	MarkedFrames(2);
	// A fresh press shows that Sidekick takes part in input normally after the change. Its release
	// would come a frame later, so no line for it is expected.
	TapKey(EKeys::LeftMouseButton);
	MarkedFrames(3);

	// The release of the handed-over press reaches the new pawn: its own component sees the key go up.
	EXPECT_EVENT_LOG_OF({EEventKind::Game},
						{"Step Frame 1", "Hero Attack pressed", "Hero UnPossessed", "Sidekick PossessedBy InputTestPlayerController_0",
						 "Sidekick SetupPlayerInputComponent InputComponent_1", "Step Frame 2", "Sidekick Attack released", "Step Frame 3",
						 "Sidekick Attack pressed"});
}

TEST_F(FInputTest, HandlersCollectedForAFrameRunEvenWhenAnEarlierOneClearsTheirBindings)
{
	Hero->bClearBindingsOnAttack = true;
	PressKey(EKeys::LeftMouseButton);
	// W stays down through both frames. The missing Forward line in frame 2 is thus due to the
	// cleared binding and not to a released key.
	PressKey(EKeys::W);
	TapKey(EKeys::One);
	MarkedFrames(1, 2);

	// The skill and the axis were collected before the attack cleared the bindings; from the next frame on there
	// is nothing left to run.
	EXPECT_EVENT_LOG_OF({EEventKind::Game}, {"Step Frame 1", "Hero Attack pressed", "Hero Skill 0", "Hero Forward 1", "Step Frame 2"});
}

// ---- The cursor ----------------------------------------------------------------------------------------------

TEST_F(FInputTest, CursorHitTestsTraceTheMouseRayOnTheTraceTypesChannel)
{
	AInputTestGround* Ground = SpawnNamed<AInputTestGround>(TEXT("Ground"));
	const FVector OnTheGround(100.f, 200.f, 0.f);
	const FVector PastItsEdge(5000.f, 0.f, 0.f);
	struct FCase
	{
		const char* Name;
		// A pointer, so that null can stand for having no mouse ray at all.
		const FVector* AimPoint;
		float TraceDistance;
		bool bExpectedHit;
	};
	// The first and third cases aim at the same point and differ only in distance: 100000 reaches
	// the ground, 5000 ends before it.
	const FCase Cases[] = {
		{"aimed at the ground", &OnTheGround, 100000.f, true},
		{"aimed past its edge", &PastItsEdge, 100000.f, false},
		{"too short a trace distance", &OnTheGround, 5000.f, false},
		{"no ray", nullptr, 100000.f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		if (Case.AimPoint)
		{
			AimMouseAt(*Case.AimPoint);
		}
		else
		{
			// All cases share one controller, so the ray of the case before has to be removed
			// explicitly.
			Headless::ClearMouseRay(PlayerController);
		}
		PlayerController->HitResultTraceDistance = Case.TraceDistance;
		FHitResult Hit;
		// Set to true beforehand, so that a miss has to reset it. A result left untouched would
		// fail the check below.
		Hit.bBlockingHit = true;
		EXPECT_EQ(PlayerController->GetHitResultUnderCursorByChannel(UEngineTypes::ConvertToTraceType(ECC_Visibility), false, Hit),
				  Case.bExpectedHit);
		EXPECT_EQ(Hit.bBlockingHit, Case.bExpectedHit);
		EXPECT_EQ(Hit.GetActor(), Case.bExpectedHit ? Ground : nullptr);
		FHitResult ByChannel;
		// The same trace asked for by collision channel instead of trace type; both have to agree.
		EXPECT_EQ(PlayerController->GetHitResultUnderCursor(ECC_Visibility, false, ByChannel), Case.bExpectedHit);
		if (Case.bExpectedHit)
		{
			EXPECT_NEAR(Hit.Location.X, 100.0, 1.e-3);
			EXPECT_NEAR(Hit.Location.Y, 200.0, 1.e-3);
			// The hit lies on the ground's upper surface at 50, not at the aimed height of 0. X
			// and Y equal the aim point because the ray comes straight down.
			EXPECT_NEAR(Hit.Location.Z, 50.0, 1.e-3);
		}
	}
	FVector Origin;
	FVector Direction;
	Headless::SetMouseRay(PlayerController, FVector(0.f, 0.f, 300.f), FVector(0.f, 0.f, -2.f));
	ASSERT_TRUE(PlayerController->DeprojectMousePositionToWorld(Origin, Direction));
	EXPECT_EQ(Origin, FVector(0.f, 0.f, 300.f));
	// The ray was set with a direction of length 2 and comes back with length 1, while its origin
	// is unchanged.
	EXPECT_EQ(Direction, FVector(0.f, 0.f, -1.f));
}
