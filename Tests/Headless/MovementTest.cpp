/*
 * Steps characters through a headless world in quarter-second frames and compares velocity,
 * position, yaw, control rotation or the order of moves with fixed expected values. The fixture
 * places one walker; a typical test queues input or an impulse, ticks, then reads the result,
 * because the movement component takes up the input during the tick. The table-driven tests
 * rebuild the fixture before every case, so no speed, facing or pending input carries over from
 * one case to the next.
 */
#include "AIController.h"
#include "CorePrinters.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Headless/WorldSetup.h"
#include "HeadlessTest.h"
#include "InputTestTypes.h"
#include "Kismet/GameplayStatics.h"
#include <functional>
#include <limits>

namespace
{
	// The clamp of a diagonal input goes through a square root.
	bool NearlyEqual(const FVector& Actual, const FVector& Expected)
	{
		return Actual.Equals(Expected, 1.e-6);
	}
}

// A character in a world without a player, at a step whose products are exact.
class FMovementTest : public Headless::Testing::FWorldTest
{
protected:
	// Runs again for every case of the table-driven tests, so Walker and Movement then point to
	// new objects and copies taken earlier are stale.
	void SetUp() override
	{
		DeltaSeconds = 0.25f;
		Headless::Testing::FWorldTest::SetUp();
		Walker = Spawn<AInputTestCharacter>();
		Movement = Walker->GetCharacterMovement();
	}

	AInputTestCharacter* Walker = nullptr;
	UCharacterMovementComponent* Movement = nullptr;
};

// The tables below rest on these defaults: their distances follow from the speed of 600 and their
// braking from 2048.
TEST_F(FMovementTest, TheCharacterMovementIsThePawnsMovementComponentWithTheEngineDefaults)
{
	EXPECT_EQ(Walker->GetMovementComponent(), Movement);
	EXPECT_EQ(Movement->UpdatedComponent, Walker->GetRootComponent());
	EXPECT_EQ(Movement->GetPawnOwner(), Walker);
	EXPECT_EQ(Movement->MaxWalkSpeed, 600.f);
	EXPECT_EQ(Movement->GetMaxSpeed(), 600.f);
	EXPECT_EQ(Movement->BrakingDecelerationWalking, 2048.f);
	EXPECT_EQ(Movement->RotationRate, FRotator(0.f, 360.f, 0.f));
	EXPECT_TRUE(Movement->IsMovingOnGround());
}

TEST_F(FMovementTest, EachFrameIntegratesTheInputTimesTheWalkSpeedPlusImpulsesAndBrakesWithoutInput)
{
	// Before queues the frame's input or impulse; the expected values are those after that frame's
	// tick.
	struct FFrame
	{
		std::function<void(AInputTestCharacter*, UCharacterMovementComponent*)> Before;
		FVector ExpectedVelocity;
		FVector ExpectedLocation;
	};
	struct FCase
	{
		const char* Name;
		std::vector<FFrame> Frames;
	};
	auto Input = [](FVector Direction, float Scale = 1.f)
	{ return [Direction, Scale](AInputTestCharacter* Pawn, UCharacterMovementComponent*) { Pawn->AddMovementInput(Direction, Scale); }; };
	auto Nothing = [](AInputTestCharacter*, UCharacterMovementComponent*) {};
	// In the first case 600 * 0.25 moves the walker 150. Braking then takes 2048 * 0.25 = 512 off
	// the speed, leaving 88, which moves it 22 more to 172. The third frame would take off more
	// than is left, so the speed stops at zero instead of reversing. The input (3, 4, 0) has
	// length 5 and is clamped to (0.6, 0.8, 0), giving 360 and 480.
	const FCase Cases[] = {
		{"full input for a frame, then braking at 2048 per second squared",
		 {{Input(FVector(1, 0, 0)), FVector(600, 0, 0), FVector(150, 0, 0)},
		  {Nothing, FVector(88, 0, 0), FVector(172, 0, 0)},
		  {Nothing, FVector::ZeroVector, FVector(172, 0, 0)}}},
		{"input longer than one is clamped to it",
		 {{Input(FVector(3, 4, 0)), FVector(360, 480, 0), FVector(90, 120, 0)}}},
		{"input shorter than one walks slower, and inputs of a frame add up",
		 {{[](AInputTestCharacter* Pawn, UCharacterMovementComponent*)
		   {
			   // The two quarters add up to 0.5, so the speed is 300 and the frame's step 75.
			   Pawn->AddMovementInput(FVector(0, 1, 0), 0.25f);
			   Pawn->AddMovementInput(FVector(0, 1, 0), 0.25f);
		   },
		   FVector(0, 300, 0), FVector(0, 75, 0)}}},
		{"a velocity change adds to the velocity once",
		 {{[](AInputTestCharacter*, UCharacterMovementComponent* Move) { Move->AddImpulse(FVector(0, 0, 400), true); }, FVector(0, 0, 400),
		   FVector(0, 0, 100)},
		  {Nothing, FVector::ZeroVector, FVector(0, 0, 100)}}},
		{"an impulse is divided by the mass, on top of the input",
		 {{[](AInputTestCharacter* Pawn, UCharacterMovementComponent* Move)
		   {
			   // Input gives 600 and the impulse 200, as 20000 is divided by a mass of 100. The
			   // next frame's input brings the speed back to 600, so the walker goes from 200 to
			   // 350.
			   Pawn->AddMovementInput(FVector(1, 0, 0));
			   Move->AddImpulse(FVector(20000, 0, 0));
		   },
		   FVector(800, 0, 0), FVector(200, 0, 0)},
		  {Input(FVector(1, 0, 0)), FVector(600, 0, 0), FVector(350, 0, 0)}}},
		{"stopping immediately drops the velocity",
		 {{Input(FVector(1, 0, 0)), FVector(600, 0, 0), FVector(150, 0, 0)},
		  {[](AInputTestCharacter*, UCharacterMovementComponent* Move) { Move->StopMovementImmediately(); }, FVector::ZeroVector,
		   FVector(150, 0, 0)}}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The test framework sets the fixture up once per test, not per case, so each case
		// replaces the world by hand. The framework's own TearDown then ends the last one.
		TearDown();
		SetUp();
		for (size_t Index = 0; Index < Case.Frames.size(); ++Index)
		{
			SCOPED_TRACE("frame " + std::to_string(Index + 1));
			const FFrame& Frame = Case.Frames[Index];
			Frame.Before(Walker, Movement);
			Tick(1);
			EXPECT_PRED2(NearlyEqual, Movement->Velocity, Frame.ExpectedVelocity);
			EXPECT_EQ(Walker->GetVelocity(), Movement->Velocity);
			EXPECT_PRED2(NearlyEqual, Walker->GetActorLocation(), Frame.ExpectedLocation);
			// Input left pending here would be added to the next frame's.
			EXPECT_EQ(Walker->GetPendingMovementInputVector(), FVector::ZeroVector);
		}
	}
}

TEST_F(FMovementTest, OrientingToMovementTurnsTheYawTowardsTheVelocityAtTheRotationRate)
{
	struct FCase
	{
		const char* Name;
		float YawRate;
		FVector Direction;
		std::vector<double> ExpectedYaws;
	};
	// A rate of 180 per second turns 45 degrees in a quarter second. The third frame of the first
	// two cases shows that the yaw stops at its target and does not overshoot.
	const FCase Cases[] = {
		{"45 degrees a frame towards 90", 180.f, FVector(0, 1, 0), {45, 90, 90}},
		{"the short way round towards -90", 180.f, FVector(0, -1, 0), {-45, -90, -90}},
		{"a negative rate turns at once", -1.f, FVector(-1, 0, 0), {180, 180}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		Movement->bOrientRotationToMovement = true;
		Movement->RotationRate = FRotator(0.f, Case.YawRate, 0.f);
		for (double ExpectedYaw : Case.ExpectedYaws)
		{
			Walker->AddMovementInput(Case.Direction);
			Tick(1);
			// The difference is normalized because 180 and -180 are the same facing; compared
			// directly they would be 360 apart.
			EXPECT_NEAR(FRotator::NormalizeAxis(Walker->GetActorRotation().Yaw - ExpectedYaw), 0.0, 1.e-3);
		}
	}
}

// A turn that a frame's input, speed or rotation rate changes part way, and yaws on either side of 180: each frame's
// yaw is the step from the last frame's towards the velocity, whatever the frames before it found.
TEST_F(FMovementTest, ATurnFollowsTheFramesInputSpeedAndRateWhenTheyChangeMidTurn)
{
	struct FFrame
	{
		// Degrees per second; a negative rate turns at once.
		float YawRate;
		// Degrees the input faces; no input when NaN.
		double InputYaw;
		double ExpectedYaw;
	};
	struct FCase
	{
		const char* Name;
		std::vector<FFrame> Frames;
	};
	const double NoInput = std::numeric_limits<double>::quiet_NaN();
	// A frame turns by a quarter of its rate. At 90 the stopping walker gains 22.5; its second
	// frame still has speed 88 and reaches 45, the third brakes to zero and holds it. At 40 the
	// step is 10, so 170 reaches -170 through 180 in two frames, not the long way round. In the
	// third case 180 adds 45, 360 adds 90 to reach 135, and the last 45 are less than a full step,
	// so the yaw settles on 180.
	const FCase Cases[] = {
		// Braking keeps the direction while the speed lasts; standing still turns nothing; new input turns on.
		{"a walker that stops mid-turn", {{90.f, 90, 22.5}, {90.f, NoInput, 45}, {90.f, NoInput, 45}, {90.f, NoInput, 45}, {90.f, 90, 67.5}}},
		{"a yaw wrapping past 180", {{-1.f, 170, 170}, {40.f, -170, 180}, {40.f, -170, -170}, {40.f, -170, -170}, {40.f, 170, 180}}},
		{"a rate change mid-turn and once settled", {{180.f, 180, 45}, {360.f, 180, 135}, {360.f, 180, 180}, {90.f, 180, 180}, {90.f, 90, 157.5}, {-1.f, 90, 90}}},
		// A zero rate leaves the walker where it faces, which must not pass for facing its velocity once a rate is given.
		{"a zero rate, then a rate", {{0.f, 90, 0}, {0.f, 90, 0}, {180.f, 90, 45}}},
		{"a new direction the other way while still turning", {{90.f, 90, 22.5}, {90.f, -90, 0}, {90.f, -90, -22.5}}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		Movement->bOrientRotationToMovement = true;
		for (const FFrame& Frame : Case.Frames)
		{
			Movement->RotationRate = FRotator(0.f, Frame.YawRate, 0.f);
			// NaN equals nothing, itself included, so only IsNaN can find the frames without
			// input.
			if (!FMath::IsNaN(Frame.InputYaw))
			{
				// The vector has length one, so the walker moves at full speed in the direction of
				// that yaw.
				Walker->AddMovementInput(FRotator(0.0, Frame.InputYaw, 0.0).Vector());
			}
			Tick(1);
			EXPECT_NEAR(FRotator::NormalizeAxis(Walker->GetActorRotation().Yaw - Frame.ExpectedYaw), 0.0, 1.e-3);
		}
	}
}

// An AI controller's control rotation is its pawn's facing as the frame's tick pass finds it: the pawn it has now,
// not one it had before; without a pawn it keeps the last.
TEST_F(FMovementTest, AnAIControllersControlRotationFollowsThePawnItHasNow)
{
	AInputTestCharacter* Other = Spawn<AInputTestCharacter>();
	AAIController* Controller = Spawn<AAIController>();
	Controller->Possess(Walker);
	Walker->SetActorRotation(FRotator(0.0, 30.0, 0.0));
	Tick(1);
	EXPECT_EQ(Controller->GetControlRotation(), Walker->GetActorRotation());

	Controller->Possess(Other);
	Other->SetActorRotation(FRotator(0.0, -120.0, 0.0));
	// The old pawn turns as well, to a different yaw: a controller still following it would show
	// 60, not -120.
	Walker->SetActorRotation(FRotator(0.0, 60.0, 0.0));
	Tick(1);
	EXPECT_EQ(Controller->GetControlRotation(), Other->GetActorRotation());

	const FRotator Kept = Controller->GetControlRotation();
	Controller->UnPossess();
	// Turning the released pawn tells a kept rotation of -120 from one that still follows it to
	// 10.
	Other->SetActorRotation(FRotator(0.0, 10.0, 0.0));
	Tick(1);
	EXPECT_EQ(Controller->GetControlRotation(), Kept);
}

TEST_F(FMovementTest, WithoutOrientingOrWhilePausedNothingTurnsAndPausedNothingMoves)
{
	// Orienting to movement is left at its default here, so walking along Y must not change the
	// yaw.
	Walker->AddMovementInput(FVector(0, 1, 0));
	Tick(1);
	EXPECT_EQ(Walker->GetActorRotation(), FRotator::ZeroRotator);

	UGameplayStatics::SetGamePaused(World, true);
	// Taken after the first frame's walk, so it is the place where the pause caught the walker.
	const FVector Before = Walker->GetActorLocation();
	Walker->AddMovementInput(FVector(0, 1, 0));
	Tick(2);
	EXPECT_EQ(Walker->GetActorLocation(), Before);
}

TEST_F(FMovementTest, IgnoredMoveInputIsDroppedUnlessForced)
{
	// Ignoring move input is a setting of the controller, so the walker needs a player before it
	// can apply.
	APlayerController* Player = Headless::LoginPlayer(World, nullptr, Walker);
	Player->SetIgnoreMoveInput(true);
	Walker->AddMovementInput(FVector(1, 0, 0));
	EXPECT_EQ(Walker->GetPendingMovementInputVector(), FVector::ZeroVector);
	Walker->AddMovementInput(FVector(1, 0, 0), 1.f, true);
	EXPECT_EQ(Walker->GetPendingMovementInputVector(), FVector(1, 0, 0));
	Player->SetIgnoreMoveInput(false);
	Walker->AddMovementInput(FVector(0, 1, 0));
	// Nothing ticks in this test, so input piles up: the forced (1, 0, 0) plus this one. The
	// ignored input was dropped, not held back, or X would be 2. The sum is longer than one, as
	// the clamp comes only when the movement uses it.
	EXPECT_EQ(Walker->GetPendingMovementInputVector(), FVector(1, 1, 0));
}

// The movement pass walks the movers as they were when it began: one destroyed by an earlier mover's move does not
// move, one destroyed after it moved takes nobody's turn, and one made during the pass moves from the next frame.
TEST_F(FMovementTest, MoversDestroyedOrMadeDuringTheMovementPassKeepTheOthersTurns)
{
	// What A's first move does to the set of movers while the pass is still running.
	enum class EDuringFirstMove : uint8
	{
		DestroyTheNext,
		DestroyItself,
		SpawnOne,
	};
	struct FCase
	{
		const char* Name;
		EDuringFirstMove Action;
		Headless::Testing::FLines Expected;
	};
	const FCase Cases[] = {
		{"a later mover destroyed by an earlier one's move does not move",
		 EDuringFirstMove::DestroyTheNext,
		 {"Step frame 1", "Step A moved", "Step C moved", "Step frame 2", "Step A moved", "Step C moved"}},
		{"a mover destroyed after its move leaves the next ones their turn",
		 EDuringFirstMove::DestroyItself,
		 {"Step frame 1", "Step A moved", "Step B moved", "Step C moved", "Step frame 2", "Step B moved", "Step C moved"}},
		{"a mover spawned during the pass moves from the next frame, after the others",
		 EDuringFirstMove::SpawnOne,
		 {"Step frame 1", "Step A moved", "Step B moved", "Step C moved", "Step frame 2", "Step A moved", "Step B moved", "Step C moved",
		  "Step D moved"}},
	};
	// Logs a line whenever the character's root component moves. The text is captured by value
	// because the delegate outlives this call.
	const auto RecordMoves = [](AInputTestCharacter* Character, const char* Label)
	{
		const std::string Text = std::string(Label) + " moved";
		Character->GetRootComponent()->TransformUpdated.AddLambda([Text](USceneComponent*, EUpdateTransformFlags, ETeleportType)
																  { Headless::Testing::LogStep(Text); });
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		// Spawned in the order A, B, C, which is the order of their turns. They stand 1000 apart
		// in Y and walk along X, so they do not get in each other's way.
		AInputTestCharacter* Walkers[] = {Walker, Spawn<AInputTestCharacter>(AInputTestCharacter::StaticClass(), FVector(0, 1000, 0)),
										   Spawn<AInputTestCharacter>(AInputTestCharacter::StaticClass(), FVector(0, 2000, 0))};
		RecordMoves(Walkers[0], "A");
		RecordMoves(Walkers[1], "B");
		RecordMoves(Walkers[2], "C");
		AInputTestCharacter* Spawned = nullptr;
		bool bActed = false;
		// Captures this iteration's locals by reference, so A must not move after they have gone
		// out of scope.
		Walkers[0]->GetRootComponent()->TransformUpdated.AddLambda(
			[&](USceneComponent*, EUpdateTransformFlags, ETeleportType)
			{
				if (bActed)
				{
					return;
				}
				// Set before the action, so neither a move it causes nor A's move in frame 2 can
				// repeat it.
				bActed = true;
				switch (Case.Action)
				{
				case EDuringFirstMove::DestroyTheNext:
					Walkers[1]->Destroy();
					break;
				case EDuringFirstMove::DestroyItself:
					Walkers[0]->Destroy();
					break;
				case EDuringFirstMove::SpawnOne:
					Spawned = Spawn<AInputTestCharacter>(AInputTestCharacter::StaticClass(), FVector(0, 3000, 0));
					// Attached after the spawn, so placing D is not logged as a move.
					RecordMoves(Spawned, "D");
					break;
				}
			});
		// Drops what the set-up logged, so the list starts at frame 1.
		ClearLog();
		for (int32 Frame = 1; Frame <= 2; ++Frame)
		{
			Headless::Testing::LogStep("frame " + std::to_string(Frame));
			// The list is built anew each frame: Spawned is null in frame 1 and joins in frame 2
			// if A's move made it. IsValid passes over both the null and the destroyed walkers.
			for (AInputTestCharacter* Character : {Walkers[0], Walkers[1], Walkers[2], Spawned})
			{
				if (IsValid(Character))
				{
					Character->AddMovementInput(FVector(1, 0, 0));
				}
			}
			Tick(1);
		}
		EXPECT_EVENT_LOG_OF({Headless::EEventKind::Game}, (Case.Expected));
	}
}
