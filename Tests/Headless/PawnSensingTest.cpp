/*
 * Checks when an AI's sensing component reports a pawn as seen or heard. The fixture makes the
 * player during set-up, SpawnSensingAI adds the AI and records its two delegates, and ticking the
 * world runs the sensing updates. TimedDelegateLines then turns the logged delegate calls into
 * timed lines to compare. Where the player starts has to be settled before set-up; later moves go
 * between ticks.
 */
#include "AIFixture.h"

#include "GameFramework/PlayerController.h"
#include "Headless/Random.h"
#include "Perception/PawnSensingComponent.h"

using Headless::Testing::FLines;

// An AI at the origin looking along +X senses every 0.45 s; its first update is staggered to 0.2 s by the first
// SRand draw. The player stands where the case says.
class FPawnSensingTest : public FAITest
{
protected:
	void SetUp() override
	{
		PlayerControllerClass = APlayerController::StaticClass();
		FAITest::SetUp();
	}

	APawn* MakePlayerPawn() override
	{
		// The player is spawned ahead of the AI, which is why the expected lines call it
		// Character_0.
		Player = Spawn<ACharacter>(ACharacter::StaticClass(), PlayerLocation);
		return Player;
	}

	UPawnSensingComponent* SpawnSensingAI()
	{
		ACharacter* Pawn = Spawn<ACharacter>();
		// The class must be set before SpawnDefaultController, which creates the controller from
		// it; the sensing component belongs to that controller.
		Pawn->AIControllerClass = AAITestSensingController::StaticClass();
		Pawn->SpawnDefaultController();
		UPawnSensingComponent* Sensing = Cast<AAITestSensingController>(Pawn->GetController())->PawnSensing;
		Headless::Testing::Record(Sensing->OnSeePawn, "OnSeePawn");
		Headless::Testing::Record(Sensing->OnHearNoise, "OnHearNoise");
		return Sensing;
	}

	// "<time> <line>" for the delegate lines.
	static FLines TimedDelegateLines()
	{
		FLines Lines;
		for (const Headless::FEventLogEntry& Entry : Headless::FEventLog::Get().Entries())
		{
			if (Entry.Kind == Headless::EEventKind::Delegate)
			{
				Lines.push_back(std::string(*FString::Printf(TEXT("%.1f "), Entry.Time)) + Entry.Text);
			}
		}
		return Lines;
	}

	FVector PlayerLocation = FVector(1000.0, 0.0, 0.0);
	ACharacter* Player = nullptr;
};

TEST_F(FPawnSensingTest, APlayerInSightIsSeenAtEverySensingUpdate)
{
	SpawnSensingAI();
	Tick(12);
	// Updates show at the tick that reaches them: 0.2 + 0.45 = 0.65 appears at 0.7, and 0.7 + 0.45
	// = 1.15 at 1.2.
	EXPECT_EQ(TimedDelegateLines(), (FLines{"0.2 Delegate OnSeePawn(Character_0)", "0.7 Delegate OnSeePawn(Character_0)", "1.2 Delegate OnSeePawn(Character_0)"}));
}

struct FSightCase
{
	const char* Name;
	FVector PlayerLocation;
	// A zero vector means that the case has no wall.
	FVector WallLocation;
	bool bSeen;
};

class FSightTest : public FPawnSensingTest, public ::testing::WithParamInterface<FSightCase>
{
protected:
	void SetUp() override
	{
		// Must precede the base set-up, which spawns the player at this location.
		PlayerLocation = GetParam().PlayerLocation;
		FPawnSensingTest::SetUp();
	}
};

TEST_P(FSightTest, SightNeedsTheRadiusTheConeAndAClearLine)
{
	if (!GetParam().WallLocation.IsZero())
	{
		Spawn<AAITestWall>(AAITestWall::StaticClass(), GetParam().WallLocation)->SetExtent(FVector(20.0, 300.0, 300.0));
	}
	SpawnSensingAI();
	Tick(2);
	EXPECT_EQ(TimedDelegateLines(), GetParam().bSeen ? FLines{"0.2 Delegate OnSeePawn(Character_0)"} : FLines{});
}

// The seen players stand 1000 and about 955 units away, near enough that no draw decides.
// InsideTheCone lies about 43 degrees off the +X axis.
INSTANTIATE_TEST_SUITE_P(Sight, FSightTest, ::testing::Values(
	FSightCase{"InFront", FVector(1000.0, 0.0, 0.0), FVector::ZeroVector, true},
	FSightCase{"InsideTheCone", FVector(700.0, 650.0, 0.0), FVector::ZeroVector, true},
	FSightCase{"Behind", FVector(-1000.0, 0.0, 0.0), FVector::ZeroVector, false},
	FSightCase{"BeyondTheSightRadius", FVector(5100.0, 0.0, 0.0), FVector::ZeroVector, false},
	FSightCase{"BehindAWall", FVector(1000.0, 0.0, 0.0), FVector(500.0, 0.0, 0.0), false}),
	[](const ::testing::TestParamInfo<FSightCase>& Info) { return Info.param.Name; });

// Beyond 40% of the sight radius a draw decides: at 3000 units a draw above 2/3 of the range skips the update.
TEST_F(FPawnSensingTest, AFarPlayerMayBeSkippedByTheDraw)
{
	Player->SetActorLocation(FVector(3000.0, 0.0, 0.0));
	SpawnSensingAI();
	// The first draw skips the update at 0.2 and the second lets the one at 0.7 report the player.
	Headless::FRandomScript::Push({32767, 0});
	Tick(7);
	EXPECT_EQ(TimedDelegateLines(), (FLines{"0.7 Delegate OnSeePawn(Character_0)"}));
}

TEST_F(FPawnSensingTest, OnlyPlayersAreSensedUnlessToldOtherwise)
{
	// Without its controller the character no longer counts as a player, though it still stands in
	// plain sight.
	PlayerController->UnPossess();
	UPawnSensingComponent* Sensing = SpawnSensingAI();
	Tick(2);
	EXPECT_EQ(TimedDelegateLines(), FLines{});
	Sensing->bOnlySensePlayers = false;
	Tick(5);
	EXPECT_EQ(TimedDelegateLines(), FLines{"0.7 Delegate OnSeePawn(Character_0)"});
}

TEST_F(FPawnSensingTest, ANoiseIsHeardOnlyWhenItsMakerIsUnseen)
{
	UPawnSensingComponent* Sensing = SpawnSensingAI();
	Sensing->ReportNoise(Player, Player->GetActorLocation(), 1.f);
	Tick(2);
	// Moved behind the AI between two updates, so the second noise comes from an unseen maker; the
	// first was made in sight and gave only OnSeePawn.
	Player->SetActorLocation(FVector(-1000.0, 0.0, 0.0));
	Sensing->ReportNoise(Player, Player->GetActorLocation(), 1.f);
	Tick(5);
	EXPECT_EQ(TimedDelegateLines(),
			  (FLines{"0.2 Delegate OnSeePawn(Character_0)", "0.7 Delegate OnHearNoise(Character_0, X=-1000.000 Y=0.000 Z=0.000, 1)"}));
}
