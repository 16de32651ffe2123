// The build camera: building mode played through it, from the flight in and out along the curve to the moves,
// the zoom, the inputs it forwards to the builder and the raid that closes building mode.
#include "CameraFixture.h"
#include "FlowReflection.h"

#include "BaseDefence/Raids_Subsystem.h"
#include "Components/InputComponent.h"
#include "Engine/GameInstance.h"
#include "Headless/WorldSetup.h"
#include "InputCoreTypes.h"
#include <functional>
#include <map>
#include <string>

using namespace Headless;
using namespace Headless::Testing;

namespace
{
	using FCameraTest = FCameraFixture;
}

TEST_F(FCameraTest, BeginPlayFindsTheGameModeTheTimelineAndTheRaidsAndBindsThem)
{
	struct FCase
	{
		// GameModeClass is the mode the world runs with, bPreset says whether the camera's pointer
		// is filled beforehand, and bFindsWavesMode whether BeginPlay should replace it with the
		// world's own mode.
		const char* Name;
		UClass* GameModeClass;
		bool bPreset;
		bool bFindsWavesMode;
	};
	const FCase Cases[] = {
		{"the waves game mode", AGameMode_Waves_CPP::StaticClass(), true, true},
		{"another game mode", AGameModeBase::StaticClass(), true, false},
		{"no game mode: the content's pointer stays", nullptr, true, false},
		{"no game mode and none set", nullptr, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The framework sets the fixture up once per test, so each case tears the world down and
		// builds a new one. Bindings and possession of the previous case cannot leak into it.
		TearDown();
		SetUp();
		GameModeClass = Case.GameModeClass;
		// The camera is spawned before play begins, so its pointer can still be preset and its own
		// BeginPlay runs with the world's.
		Camera = Spawn<ACameraBuilding_CPP>(MakeCameraClass(), CameraStart);
		// A game mode that the content points at, of a level that never plays.
		UWorld* Elsewhere = Headless::CreateWorld(nullptr, TEXT("Elsewhere"));
		AGameMode_Waves_CPP* Preset = Case.bPreset ? Elsewhere->SpawnActor<AGameMode_Waves_CPP>(AGameMode_Waves_CPP::StaticClass()) : nullptr;
		// The preset mode lives in another world, so it can't be confused with the mode that
		// BeginPlay finds in this one.
		Camera->gameMode = Preset;
		BeginPlay();

		// Three outcomes: a waves mode replaces the preset, another mode clears it to null because
		// the cast fails, and no mode at all leaves the preset as it was.
		AGameMode_Waves_CPP* Expected = Case.bFindsWavesMode ? Cast<AGameMode_Waves_CPP>(GameMode) : (Case.GameModeClass ? nullptr : Preset);
		EXPECT_EQ(Camera->gameMode, Expected);
		ASSERT_NE(Camera->timeline, nullptr);
		EXPECT_EQ(FlowTest::ReflectedObject(Camera->timeline, TEXT("curve")), Camera->floatCurve);
		EXPECT_TRUE(Camera->timeline->OnUpdate.Contains(Camera, TEXT("UpdateTimeline")));
		EXPECT_TRUE(Camera->timeline->OnFinishedBackward.Contains(Camera, TEXT("FinishedBackwardAction")));
		// Arriving at the build view has no handler. Just the backward end is bound, because that
		// is where the character is handed back.
		EXPECT_FALSE(Camera->timeline->OnFinishedForward.IsBound());
		EXPECT_TRUE(GameInstance->GetSubsystem<URaids_Subsystem>()->OnStartRaid.Contains(Camera, TEXT("RaidStart")));
		EXPECT_TRUE(Camera->IsActorTickEnabled());
		// The second world was created by hand, so it is destroyed by hand, after the last
		// comparison with the preset mode.
		Headless::DestroyWorld(Elsewhere);
	}
}

TEST_F(FCameraTest, BuildingModeByKeysFliesInOverOneSecondAndOutBeforeTheCharacterIsPlayedAgain)
{
	StartCameraLevel();
	LogStep(DescribeCamera());

	TapKey(EKeys::B);
	// Four frames of 0.25 s cover the one second of the flight, the fourth being the one that ends
	// it. At 0.25 the curve gives 0.15625, so Z is 250 + 1000 * 0.15625 = 406.25 and the pitch -30
	// - 30 * 0.15625 = -34.687.
	TickDescribed(4);
	const FVector FollowLocation = Player->GetFollowCamera()->GetComponentLocation();
	EXPECT_EQ(Camera->GetActorLocation(), FollowLocation + FVector(0.0, 0.0, 1000.0));
	// The second press comes while the camera is played, so it goes through the camera's own
	// binding to the builder and not through the character's.
	TapKey(EKeys::B);
	// The flight out starts from the tilt the zoom left, not from -60. At 0.75 the curve gives
	// 0.84375, so the pitch is -30 - 32.344 * 0.84375 = -57.290.
	TickDescribed(4);

	EXPECT_CAMERA_LOG({
		"Step playing BP_Player_C_0, camera at (0.000, 0.000, 2000.000) P 0.000 Y 0.000 R 0.000, t 0, time 0",
		// The press opens building mode and the camera is played in the same frame (taken from the AI controller
		// that the engine gives a placed pawn); the press does not reach it.
		"Builder FlipFlopBuildingMode",
		"BP PlayerController_0.ReceiveUnPossess(BP_Player_C_0)",
		"BP AIController_0.ReceiveUnPossess(BP_CameraBuilding_C_0)",
		"BP BP_CameraBuilding_C_0.ReceivePossessed(PlayerController_0)",
		"BP PlayerController_0.ReceivePossess(BP_CameraBuilding_C_0)",
		// From the character's camera, pitched down 30, to 1000 above it, pitched down 60.
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 406.250) P -34.687 Y 0.000 R -0.000, t 0, time 0.25 playing",
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 750.000) P -45.000 Y 0.000 R -0.000, t 0, time 0.5 playing",
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1093.750) P -55.312 Y 0.000 R -0.000, t 0, time 0.75 playing",
		// The ending tick makes no update: the zoom gives the height, and the tilt of the last update's rotation.
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1250.000) P -62.344 Y 0.000 R -0.000, t 0, time 1",
		"Builder FlipFlopBuildingMode",
		// Back from where the camera stands to the character's camera.
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1093.750) P -57.290 Y 0.000 R -0.000, t 0, time 0.75 playing",
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 750.000) P -46.172 Y 0.000 R -0.000, t 0, time 0.5 playing",
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 406.250) P -35.054 Y 0.000 R -0.000, t 0, time 0.25 playing",
		// The character is played on the frame the time reaches 0, not before.
		"BP PlayerController_0.ReceiveUnPossess(BP_CameraBuilding_C_0)",
		"BP BP_Player_C_0.ReceivePossessed(PlayerController_0)",
		"BP PlayerController_0.ReceivePossess(BP_Player_C_0)",
		"Step playing BP_Player_C_0, camera at (2740.192, 0.000, 1250.000) P -72.473 Y 0.000 R -0.000, t 0, time 0",
	});
	// The builder has left building mode, though the camera was still played for the whole flight
	// out.
	EXPECT_EQ(Builder->buildingMode, EBuildingMode::None);
}

TEST_F(FCameraTest, ReversingMidFlightContinuesFromItsTimeWithTargetsMadeAfresh)
{
	StartCameraLevel();
	// The builder is called directly instead of by key, so the reversal falls exactly between two
	// frames.
	Builder->FlipFlopBuildingMode();
	TickDescribed(2);
	LogStep("Close at 0.5");
	Builder->FlipFlopBuildingMode();
	// The targets are logged right after the call and before a tick, so they are known to be made
	// by the call itself. The far end is now the camera's place at 750 and no longer the full
	// 1250.
	LogStep("from " + Describe(Camera->startPos.GetTranslation()) + " to " + Describe(Camera->endPos.GetTranslation()));
	// The timeline goes on from 0.5 down to 0.25, and the curve's 0.15625 now applies to 500
	// units: 250 + 78.125 = 328.125.
	TickDescribed(1);
	LogStep("Open again at 0.25, the character moved 100 along Y");
	// Moving the character makes it visible that the next opening reads its camera again: both new
	// targets have Y 100.
	Player->SetActorLocation(Player->GetActorLocation() + FVector(0.0, 100.0, 0.0));
	Builder->FlipFlopBuildingMode();
	LogStep("from " + Describe(Camera->startPos.GetTranslation()) + " to " + Describe(Camera->endPos.GetTranslation()));
	// The time carries on from 0.25 to 0.5, where the curve gives one half, so the camera is at
	// 750 in the first frame, wherever it stood before.
	TickDescribed(3);

	EXPECT_CAMERA_LOG({
		"Builder FlipFlopBuildingMode",
		"BP PlayerController_0.ReceiveUnPossess(BP_Player_C_0)",
		"BP AIController_0.ReceiveUnPossess(BP_CameraBuilding_C_0)",
		"BP BP_CameraBuilding_C_0.ReceivePossessed(PlayerController_0)",
		"BP PlayerController_0.ReceivePossess(BP_CameraBuilding_C_0)",
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 406.250) P -34.687 Y 0.000 R -0.000, t 0, time 0.25 playing",
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 750.000) P -45.000 Y 0.000 R -0.000, t 0, time 0.5 playing",
		"Step Close at 0.5",
		"Builder FlipFlopBuildingMode",
		"Step from (2740.192, 0.000, 250.000) to (2740.192, 0.000, 750.000)",
		// Half-way back in time, 0.15625 of the way on the new targets.
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 328.125) P -32.344 Y 0.000 R -0.000, t 0, time 0.25 playing",
		"Step Open again at 0.25, the character moved 100 along Y",
		"Builder FlipFlopBuildingMode",
		// Played again at once, though it was never let go.
		"BP PlayerController_0.ReceiveUnPossess(BP_CameraBuilding_C_0)",
		"BP BP_CameraBuilding_C_0.ReceivePossessed(PlayerController_0)",
		"Step from (2740.192, 100.000, 250.000) to (2740.192, 100.000, 1250.000)",
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 100.000, 750.000) P -45.000 Y 0.000 R -0.000, t 0, time 0.5 playing",
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 100.000, 1093.750) P -55.312 Y 0.000 R -0.000, t 0, time 0.75 playing",
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 100.000, 1250.000) P -62.344 Y 0.000 R -0.000, t 0, time 1",
	});
}

TEST_F(FCameraTest, ReenteringBuildFromDestroyOrUpgradePlaysTheCameraAgainAndEndsTheTimelineUnmoved)
{
	// Both other modes are entered by name and then left again for building mode, without closing
	// in between.
	for (const TCHAR* OpenOther : {TEXT("OpenDestroyMode"), TEXT("OpenUpgradeMode")})
	{
		SCOPED_TRACE(*FString(OpenOther));
		TearDown();
		SetUp();
		StartCameraLevel();
		Builder->FlipFlopBuildingMode();
		// The flight in has to be finished first: the case is about playing a timeline that
		// already stands at its end.
		Tick(4);
		ClearLog();
		LogStep(DescribeCamera());
		Call(OpenOther);
		Call(TEXT("OpenBuildingMode"));
		// Logged before a tick, this shows the timeline marked as playing at time 1 with the
		// camera still where it was.
		LogStep(DescribeCamera());
		TickDescribed(1);

		// The timeline, already at 1, ends on the next tick without an update: only the zoom's tilt changes.
		EXPECT_CAMERA_LOG({
			"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1250.000) P -62.344 Y 0.000 R -0.000, t 0, time 1",
			"BP PlayerController_0.ReceiveUnPossess(BP_CameraBuilding_C_0)",
			"BP BP_CameraBuilding_C_0.ReceivePossessed(PlayerController_0)",
			"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1250.000) P -62.344 Y 0.000 R -0.000, t 0, time 1 playing",
			"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1250.000) P -58.828 Y 0.000 R -0.000, t 0, time 1",
		});
		// The end target was made again from the character's camera. It equals the old one because
		// the character has not moved.
		EXPECT_EQ(Camera->endPos.GetTranslation(), Player->GetFollowCamera()->GetComponentLocation() + FVector(0.0, 0.0, 1000.0));
	}
}

TEST_F(FCameraTest, TheWheelZoomsBetweenTheTwoHeightsAndTiltsWithTClampedToZeroAndOne)
{
	StartCameraLevel();
	Builder->FlipFlopBuildingMode();
	Tick(4);
	// The heights are measured from the character's camera: 1000 above it at t 0, 300 above it at
	// t 1.
	const double FollowZ = Player->GetFollowCamera()->GetComponentLocation().Z;
	const FVector Start = Camera->GetActorLocation();

	std::string Steps = "t";
	FQuat BeforeLast = FQuat::Identity;
	// Each wheel unit adds 0.1. Ten steps reach 1 and the eleventh has to stay there. The digits
	// in the expected text are those of repeated float addition, so adding in another way would
	// change them.
	for (int32 Step = 0; Step < 11; ++Step)
	{
		// Saved before each step, so after the loop it holds the rotation that the last step
		// started from.
		BeforeLast = Camera->GetActorQuat();
		MoveAxisKey(EKeys::MouseWheelAxis, 1.f);
		Tick();
		Steps += ' ';
		Steps += DescribeFloat(Camera->t, true);
	}
	EXPECT_EQ(Steps, "t 0.1 0.2 0.3 0.4 0.5 0.6 0.70000005 0.8000001 0.9000001 1 1");
	EXPECT_EQ(Camera->GetActorLocation(), FVector(Start.X, Start.Y, FollowZ + 300.0));
	// The quaternion that the step found, with only its Y replaced by the zoomed-in end's: unnormalised.
	FQuat Zoomed = BeforeLast;
	// Only Y is taken from the close end, while X, Z and W stay as they were. The result is turned
	// into a rotator without normalising, so the pitch goes on changing from frame to frame even
	// while t stands still.
	Zoomed.Y = Camera->closestTransformToGround.GetRotation().Y;
	const FRotator Expected = Zoomed.Rotator();
	// The stored rotator is compared, first as rounded text and then within a small tolerance,
	// because the conversion from a quaternion need not be exact to the last bit.
	const FRotator Stored = Camera->GetRootComponent()->GetRelativeRotation();
	EXPECT_EQ(Describe(Stored), Describe(Expected));
	EXPECT_TRUE(Stored.Equals(Expected, 1e-4f)) << Describe(Stored);

	// Below 0 it stops at 0, back at the build view's height.
	MoveAxisKey(EKeys::MouseWheelAxis, -4.f);
	Tick();
	EXPECT_FLOAT_EQ(Camera->t, 0.6f);
	MoveAxisKey(EKeys::MouseWheelAxis, -7.f);
	Tick();
	EXPECT_EQ(Camera->t, 0.f);
	EXPECT_EQ(Camera->GetActorLocation().Z, FollowZ + 1000.0);
}

TEST_F(FCameraTest, TheGroundMovesArePerFrameAndScaledBySpeedNotByFrameTime)
{
	StartCameraLevel();
	Builder->FlipFlopBuildingMode();
	Tick(4);
	const FVector Start = Camera->GetActorLocation();

	struct FCase
	{
		float Speed;
		FKey Key;
		float Delta;
		FVector Moved;
	};
	// W is run at 10 with frames of 0.25 s and 1/64 s and moves 10 both times; a move scaled by
	// frame time would give 2.5 and 0.15625. W and S go along X, D and A along Y.
	const FCase Cases[] = {
		{0.f, EKeys::W, 0.25f, FVector::ZeroVector},
		{0.f, EKeys::D, 0.25f, FVector::ZeroVector},
		{10.f, EKeys::W, 0.25f, FVector(10.0, 0.0, 0.0)},
		{10.f, EKeys::W, 1.f / 64.f, FVector(10.0, 0.0, 0.0)},
		{10.f, EKeys::S, 1.f / 64.f, FVector(-10.0, 0.0, 0.0)},
		{25.f, EKeys::D, 0.25f, FVector(0.0, 25.0, 0.0)},
		{25.f, EKeys::A, 1.f, FVector(0.0, -25.0, 0.0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(std::string(*Case.Key.ToString()) + " at speed " + DescribeFloat(Case.Speed, true) + ", frame " + DescribeFloat(Case.Delta, true));
		Camera->cameraSpeed = Case.Speed;
		// The length of the next tick changes here, while the speed is set on the camera itself,
		// so the two can vary independently.
		DeltaSeconds = Case.Delta;
		// The camera is not put back between cases, so each one measures the distance from where
		// the previous one ended.
		const FVector Before = Camera->GetActorLocation();
		TapKey(Case.Key);
		Tick();
		EXPECT_EQ(Camera->GetActorLocation() - Before, Case.Moved);
	}
	// The zoom holds the height meanwhile.
	EXPECT_EQ(Camera->GetActorLocation().Z, Start.Z);
}

namespace
{
	// The camera played directly, the builder in a mode of the test's choosing.
	class FCameraInputTest : public FCameraFixture
	{
	protected:
		// Possessing the camera directly skips the builder's opening, so there is no flight and
		// the mode stays free to be set by hand. The log is cleared last, to drop the lines of the
		// level's start and of the possession.
		void SetUp() override
		{
			FCameraFixture::SetUp();
			StartCameraLevel();
			PlayerController->Possess(Camera);
			ClearLog();
		}

		// The names come in binding order and repeats are kept, so an action bound twice would
		// appear twice.
		static FLines ActionNames(const UInputComponent* Input)
		{
			FLines Names;
			for (int32 Index = 0; Index < Input->GetNumActionBindings(); ++Index)
			{
				Names.push_back(std::string(*Input->GetActionBinding(Index).GetActionName().ToString()));
			}
			return Names;
		}
	};
}

TEST_F(FCameraInputTest, ActionBuildPlacesInBuildModeExceptAWallChainsFirstPressAndPicksInTheOtherModes)
{
	struct FCase
	{
		const char* Name;
		EBuildingMode Mode;
		EBuildingType Selected;
		// A negative X stands for no start tile. Only a wall in build mode looks at it: a tower
		// with -1 still places on its first press.
		double StartTileX;
		int32 Presses;
		FLines Expected;
	};
	// In the wall chain the first press logs just SetStartTile. The second finds a start tile, so
	// it places and then sets the next start, which is how the chain goes on. Destroy and upgrade
	// ignore both the selection and the start tile.
	const FCase Cases[] = {
		{"a tower", EBuildingMode::Build, EBuildingType::Build_Tower, 0.0, 1, {"Builder PlacePreviewedBuildings", "Builder SetStartTile"}},
		{"a tower without a start tile", EBuildingMode::Build, EBuildingType::Build_Tower, -1.0, 1, {"Builder PlacePreviewedBuildings", "Builder SetStartTile"}},
		{"a wall chain: the first press only starts it", EBuildingMode::Build, EBuildingType::Build_Wall, -1.0, 2,
		 {"Builder SetStartTile", "Step press again", "Builder PlacePreviewedBuildings", "Builder SetStartTile"}},
		{"a wall with its start tile", EBuildingMode::Build, EBuildingType::Build_Wall, 0.0, 1, {"Builder PlacePreviewedBuildings", "Builder SetStartTile"}},
		{"destroy", EBuildingMode::Destroy, EBuildingType::Build_Wall, -1.0, 1, {"Builder DestroyBuilding"}},
		{"upgrade", EBuildingMode::Upgrade, EBuildingType::Build_Tower, 0.0, 1, {"Builder UpgradeBuilding"}},
		{"closed", EBuildingMode::None, EBuildingType::Build_Tower, 0.0, 1, {}},
		{"invalid", EBuildingMode::Invalid, EBuildingType::Build_Wall, -1.0, 1, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The state is written straight into the builder, so every case starts the same way
		// whatever the presses of the case before it changed.
		Builder->buildingMode = Case.Mode;
		// The selection is stored as an index, and the building type's numeric value is what is
		// written there.
		Builder->currentBuildingIndex = static_cast<int32>(Case.Selected);
		Builder->startTile.PosOnGrid = FVector2D(Case.StartTileX, 4.0);
		// The target differs from the start tile in both coordinates, so a start taken from the
		// target is a different tile from the preset one.
		Builder->tileTarget.PosOnGrid = FVector2D(2.0, 3.0);
		ClearLog();
		for (int32 Press = 0; Press < Case.Presses; ++Press)
		{
			if (Press > 0)
			{
				LogStep("press again");
			}
			TapKey(EKeys::LeftMouseButton);
			Tick();
		}
		EXPECT_EQ(CameraLog(), Case.Expected);
	}
}

TEST_F(FCameraInputTest, RotationsBroadcastOnlyTheirOwnRequestToTheBuilderAndWallModeWaitsForBuildingMode)
{
	// The recorders sit on the camera's delegates beside the builder's own handlers, so the log
	// shows each broadcast while the two checks below show that the builder is listening.
	Record(Camera->OnRotateRight, "OnRotateRight");
	Record(Camera->OnRotateLeft, "OnRotateLeft");
	EXPECT_TRUE(Camera->OnRotateRight.Contains(Builder, TEXT("OnRotateRight")));
	EXPECT_TRUE(Camera->OnRotateLeft.Contains(Builder, TEXT("OnRotateLeft")));

	for (const EBuildingMode Mode : {EBuildingMode::None, EBuildingMode::Build, EBuildingMode::Destroy, EBuildingMode::Upgrade, EBuildingMode::Invalid})
	{
		// The mode is set again each round, so it does not matter what the cancel at the end of
		// the previous round left behind.
		Builder->buildingMode = Mode;
		LogStep("mode " + DescribeValue(Mode));
		// Each key gets a frame of its own, so the order of the log is the order of the keys. In
		// mode None the third key logs nothing, while the rotations and the cancel still go
		// through.
		TapKey(EKeys::E);
		Tick();
		TapKey(EKeys::Q);
		Tick();
		TapKey(EKeys::LeftControl);
		Tick();
		TapKey(EKeys::RightMouseButton);
		Tick();
	}

	EXPECT_CAMERA_LOG({
		"Step mode None",
		"Delegate OnRotateRight()",
		"Delegate OnRotateLeft()",
		"Builder CancelBuilding",
		"Step mode Build",
		"Delegate OnRotateRight()",
		"Delegate OnRotateLeft()",
		"Builder ChangeWallPlacementMode",
		"Builder CancelBuilding",
		"Step mode Destroy",
		"Delegate OnRotateRight()",
		"Delegate OnRotateLeft()",
		"Builder ChangeWallPlacementMode",
		"Builder CancelBuilding",
		"Step mode Upgrade",
		"Delegate OnRotateRight()",
		"Delegate OnRotateLeft()",
		"Builder ChangeWallPlacementMode",
		"Builder CancelBuilding",
		"Step mode Invalid",
		"Delegate OnRotateRight()",
		"Delegate OnRotateLeft()",
		"Builder ChangeWallPlacementMode",
		"Builder CancelBuilding",
	});
}

TEST_F(FCameraInputTest, WithoutABuilderAtPossessionTheBuilderActionsStayUnboundUntilTheNextPossession)
{
	// With a builder there are six actions. BuildingMode and CancelBuilding are bound to the
	// builder itself, and they are the two missing from the second list.
	EXPECT_THAT(ActionNames(Camera->InputComponent),
		NameLinesAre({"BuildingMode", "CancelBuilding", "ActionBuild", "Rotate Left", "Rotate Right", "ChangeWallPlacementMode"}));
	EXPECT_EQ(Camera->InputComponent->AxisBindings.Num(), 3);

	WavesMode->builder = nullptr;
	// Possessing the pawn that is already played lets it go and takes it again, which makes its
	// input bindings anew, this time without a builder to bind to.
	PlayerController->Possess(Camera);
	EXPECT_THAT(ActionNames(Camera->InputComponent), NameLinesAre({"ActionBuild", "Rotate Left", "Rotate Right", "ChangeWallPlacementMode"}));
	// The mode is set to Build so that silence from the left button and the control key comes from
	// the missing builder and not from a closed mode.
	Builder->buildingMode = EBuildingMode::Build;
	for (const FKey& Key : {EKeys::B, EKeys::RightMouseButton, EKeys::LeftMouseButton, EKeys::LeftControl})
	{
		TapKey(Key);
		Tick();
	}
	// A builder that arrives later is bound by the next possession only.
	WavesMode->builder = Builder;
	// The builder is back, but the bindings still date from the possession without it, so this
	// press logs nothing. The same key after the next possession gives the one CancelBuilding
	// line.
	TapKey(EKeys::RightMouseButton);
	Tick();
	PlayerController->Possess(Camera);
	TapKey(EKeys::RightMouseButton);
	Tick();

	EXPECT_CAMERA_LOG({
		"BP PlayerController_0.ReceiveUnPossess(BP_CameraBuilding_C_0)",
		"BP BP_CameraBuilding_C_0.ReceivePossessed(PlayerController_0)",
		"BP PlayerController_0.ReceiveUnPossess(BP_CameraBuilding_C_0)",
		"BP BP_CameraBuilding_C_0.ReceivePossessed(PlayerController_0)",
		"Builder CancelBuilding",
	});
}

TEST_F(FCameraTest, ARaidStartClosesAnOpenBuildingModeAndFliesBackAndReportsAMissingGameModeOrBuilder)
{
	struct FCase
	{
		const char* Name;
		bool bOpen;
		// Removes one object after the level is running. It is left empty in the cases where
		// nothing is missing.
		std::function<void()> Break;
		FLines Expected;
	};
	// Without a game mode the picture stays frozen, since the zoom needs it too. Without a builder
	// the zoom still runs, so the tilt goes on from -62.344 to -58.828.
	const FCase Cases[] = {
		{"open", true, {}, {
			"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1250.000) P -62.344 Y 0.000 R -0.000, t 0, time 1 playing",
			"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1093.750) P -57.290 Y 0.000 R -0.000, t 0, time 0.75 playing",
		}},
		{"closed", false, {}, {
			"Step playing BP_Player_C_0, camera at (0.000, 0.000, 2000.000) P 0.000 Y 0.000 R 0.000, t 0, time 0",
			"Step playing BP_Player_C_0, camera at (0.000, 0.000, 2000.000) P 0.000 Y 0.000 R 0.000, t 0, time 0",
		}},
		{"without a game mode", true, [this] { Camera->gameMode = nullptr; }, {
			"Message [Red 5s] gameMode invalid",
			"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1250.000) P -62.344 Y 0.000 R -0.000, t 0, time 1",
			"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1250.000) P -62.344 Y 0.000 R -0.000, t 0, time 1",
		}},
		{"without a builder", true, [this] { WavesMode->builder = nullptr; }, {
			"Message [Red 5s] builder invalid",
			"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1250.000) P -62.344 Y 0.000 R -0.000, t 0, time 1",
			"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1250.000) P -58.828 Y 0.000 R -0.000, t 0, time 1",
		}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		StartCameraLevel();
		if (Case.bOpen)
		{
			// The flight in is finished here, so a raid that closes building mode starts the
			// flight out from time 1.
			Builder->FlipFlopBuildingMode();
			Tick(4);
		}
		// Calling an empty std::function throws, so the cases without a break are skipped.
		if (Case.Break)
		{
			Case.Break();
		}
		ClearLog();

		GameInstance->GetSubsystem<URaids_Subsystem>()->OnStartRaid.Broadcast();
		// The state is logged once before a tick, to show that the broadcast itself closes the
		// mode and starts the timeline, and once after it, to show the first step back.
		LogStep(DescribeCamera());
		TickDescribed(1);

		EXPECT_EQ(CameraLog(), WithoutMessagesInShipping(Case.Expected));
		// When the game mode or the builder is missing, the raid can't reach the builder, so an
		// open mode stays Build. The closed case is None from the start.
		EXPECT_EQ(Builder->buildingMode, Case.bOpen && Case.Break ? EBuildingMode::Build : EBuildingMode::None);
	}
}

TEST_F(FCameraTest, WithoutACurveTheFlightRunsLinearly)
{
	// The first flag gives the camera its timeline and the second its curve, so this one flies
	// without a curve.
	StartCameraLevel(MakeCameraClass(true, false));
	Builder->FlipFlopBuildingMode();
	ClearLog();
	// Progress now equals the time: at 0.25 the height is 250 + 250 = 500 and the pitch -30 - 7.5
	// = -37.5, where the curve would give 406.25 and -34.687.
	TickDescribed(3);

	EXPECT_CAMERA_LOG({
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 500.000) P -37.500 Y 0.000 R -0.000, t 0, time 0.25 playing",
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 750.000) P -45.000 Y 0.000 R -0.000, t 0, time 0.5 playing",
		"Step playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1000.000) P -52.500 Y 0.000 R -0.000, t 0, time 0.75 playing",
	});
}

TEST_F(FCameraTest, WithoutATimelineTheCameraDoesNotFlyAndClosingGivesTheCharacterBackAtOnce)
{
	StartCameraLevel(MakeCameraClass(false));
	Builder->FlipFlopBuildingMode();
	TickDescribed(1);
	// No tick follows before the description, so the character is handed back inside this call.
	// With a timeline that waits for its backward end.
	Builder->FlipFlopBuildingMode();
	LogStep(DescribeCamera());

	EXPECT_CAMERA_LOG({
		"Builder FlipFlopBuildingMode",
		"BP PlayerController_0.ReceiveUnPossess(BP_Player_C_0)",
		"BP AIController_0.ReceiveUnPossess(BP_CameraBuilding_C_0)",
		"BP BP_CameraBuilding_C_0.ReceivePossessed(PlayerController_0)",
		"BP PlayerController_0.ReceivePossess(BP_CameraBuilding_C_0)",
		// Only the zoom moves it, where it was placed: the build view's height over the character's camera, and the
		// build view's Y in an identity quaternion, which reads straight down.
		"Step playing BP_CameraBuilding_C_0, camera at (0.000, 0.000, 1250.000) P -90.000 Y 0.000 R -0.000, t 0, time none",
		"Builder FlipFlopBuildingMode",
		"BP PlayerController_0.ReceiveUnPossess(BP_CameraBuilding_C_0)",
		"BP BP_Player_C_0.ReceivePossessed(PlayerController_0)",
		"BP PlayerController_0.ReceivePossess(BP_Player_C_0)",
		"Step playing BP_Player_C_0, camera at (0.000, 0.000, 1250.000) P -90.000 Y 0.000 R -0.000, t 0, time none",
	});
}

TEST_F(FCameraTest, AMissingPieceOfTheFlightIsReportedAndTheStepSkippedWithoutAnyChange)
{
	// The moment at which the object goes missing: before the opening call, before the closing
	// call, or in the last frame of the flight out, after both calls went well.
	enum class EPhase
	{
		Opening,
		Closing,
		FlyingOut
	};
	struct FCase
	{
		const char* Missing;
		EPhase Phase;
		bool bReported;
		// What DescribeCamera reports after one more frame.
		const char* After;
	};
	// Each entry removes one link of the chain that the flight follows. The controller lets its
	// pawn go before it is destroyed, which is why those cases describe nobody as playing.
	const std::map<std::string, std::function<void()>> Breaks = {
		{"gameMode", [this] { Camera->gameMode = nullptr; }},
		{"builder", [this] { WavesMode->builder = nullptr; }},
		{"playerCharacter", [this] { WavesMode->playerCharacter = nullptr; }},
		{"FollowCamera", [this] { SetObjectProperty(Player, TEXT("FollowCamera"), nullptr); }},
		{"cameraBuilding", [this] { WavesMode->cameraBuilding = nullptr; }},
		{"cameraBuilding destroyed", [this] { Camera->Destroy(); }},
		{"PlayerController", [this] { PlayerController->UnPossess(); World->DestroyActor(PlayerController); }},
	};
	const char* Unopened = "playing BP_Player_C_0, camera at (0.000, 0.000, 2000.000) P 0.000 Y 0.000 R 0.000, t 0, time 0";
	const char* Built = "playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1250.000) P -62.344 Y 0.000 R -0.000, t 0, time 1";
	// Stopped where the last update left it: neither the zoom nor the hand-back ran.
	const char* FlownOut = "playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 406.250) P -35.054 Y 0.000 R -0.000, t 0, time 0";
	const FCase Cases[] = {
		{"gameMode", EPhase::Opening, true, Unopened},
		{"builder", EPhase::Opening, true, Unopened},
		{"playerCharacter", EPhase::Opening, true, Unopened},
		{"FollowCamera", EPhase::Opening, true, Unopened},
		{"cameraBuilding", EPhase::Opening, true, Unopened},
		{"cameraBuilding destroyed", EPhase::Opening, true, Unopened},
		{"PlayerController", EPhase::Opening, true, "playing nobody, camera at (0.000, 0.000, 2000.000) P 0.000 Y 0.000 R 0.000, t 0, time 0"},
		// The camera stays played and the timeline at 1; the zoom goes on where it can.
		{"gameMode", EPhase::Closing, true, Built},
		{"builder", EPhase::Closing, true, "playing BP_CameraBuilding_C_0, camera at (2740.192, 0.000, 1250.000) P -58.828 Y 0.000 R -0.000, t 0, time 1"},
		{"playerCharacter", EPhase::Closing, true, Built},
		{"FollowCamera", EPhase::Closing, true, Built},
		// Missing only at the end of the flight out.
		{"gameMode", EPhase::FlyingOut, true, FlownOut},
		{"playerCharacter", EPhase::FlyingOut, true, FlownOut},
		{"PlayerController", EPhase::FlyingOut, true, "playing nobody, camera at (2740.192, 0.000, 406.250) P -35.054 Y 0.000 R -0.000, t 0, time 0"},
		// The hand-back does not need the character's camera; the zoom skips quietly without it.
		{"FollowCamera", EPhase::FlyingOut, false, "playing BP_Player_C_0, camera at (2740.192, 0.000, 406.250) P -35.054 Y 0.000 R -0.000, t 0, time 0"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Missing) + " in phase " + std::to_string(static_cast<int>(Case.Phase)));
		TearDown();
		SetUp();
		StartCameraLevel();
		if (Case.Phase != EPhase::Opening)
		{
			// Closing and flying out both need a finished opening, so it runs here while
			// everything is still in place.
			Builder->FlipFlopBuildingMode();
			Tick(4);
		}
		if (Case.Phase == EPhase::FlyingOut)
		{
			Builder->FlipFlopBuildingMode();
			// Three of the four frames back leave the time at 0.25. The single tick after the
			// break is then the one that reaches 0 and tries to hand the character back.
			Tick(3);
		}
		// The object is removed after the preparation and before the step under test. The lookup
		// throws for a name without an entry, so a misspelt case can't pass unnoticed.
		Breaks.at(Case.Missing)();
		ClearLog();

		FLines Expected;
		// In the first two phases the call itself is the step under test. In the flight out it was
		// made earlier, and a further call would open building mode again.
		if (Case.Phase != EPhase::FlyingOut)
		{
			Builder->FlipFlopBuildingMode();
			Expected.push_back("Builder FlipFlopBuildingMode");
		}
		if (Case.bReported)
		{
			const std::string Missing = Case.Missing;
			// The message names the part before the first space, so "cameraBuilding destroyed"
			// expects "cameraBuilding invalid". Without a space, find gives npos and the whole
			// name is used.
			Expected.push_back("Message [Red 5s] " + Missing.substr(0, Missing.find(' ')) + " invalid");
		}
		// A case without a report is one where the hand-back goes through, so the three possession
		// lines are expected in place of a message.
		if (!Case.bReported)
		{
			Expected.insert(Expected.end(), {"BP PlayerController_0.ReceiveUnPossess(BP_CameraBuilding_C_0)",
				"BP BP_Player_C_0.ReceivePossessed(PlayerController_0)", "BP PlayerController_0.ReceivePossess(BP_Player_C_0)"});
		}
		Expected.push_back("Step " + std::string(Case.After));
		TickDescribed(1);

		EXPECT_EQ(CameraLog(), WithoutMessagesInShipping(Expected));
	}
}
