// The melee weapon's range area and target choice: who is counted in reach, the nearest enemy in the cone around
// the cursor direction as the one outlined target, leaving and destruction, and the turn of an attack.
#include "MeleeFixture.h"

#include "Kismet/GameplayStatics.h"
#include "Math/UnrealMathUtility.h"

using namespace Headless::Testing;

namespace
{
	// "a,b,c": appended rather than (empty ? "" : ",") + ..., which GCC 12 misreads as an overlapping copy.
	void AppendListed(std::string& List, const std::string& Item)
	{
		if (!List.empty())
		{
			List += ",";
		}
		List += Item;
	}

	class FRangeAreaTest : public FMeleeFixture
	{
	protected:
		void StartWithRangeArea()
		{
			StartWithMace(MakeMaceClass({MakeAttackClass(TEXT("BP_Swing"), {true})}, MakeRangeAreaClass()));
			Player->CursorDirection = FVector(1.f, 0.f, 0.f);
		}

		AActor* SpawnTarget(const TCHAR* Name, std::optional<ETeam> Team, const FVector& Location)
		{
			return Spawn<AActor>(MakeTargetClass(Name, Team), Location);
		}

		// On the character's level, at a bearing from +X.
		static FVector AtBearing(float Degrees, float Distance)
		{
			const float Radians = FMath::DegreesToRadians(Degrees);
			return FVector(FMath::Cos(Radians) * Distance, FMath::Sin(Radians) * Distance, 0.f);
		}

		void SetThreshold(float Threshold)
		{
			Headless::SetPropertyValue<float>(Mace, TEXT("MinimumEnemyInAttackDirectionDotProductResult"), Threshold);
		}

		// "target <name>; outlined <names>; in range <names>", the outlines read from the actors' stencils.
		std::string DescribeSelection(std::initializer_list<AActor*> Watched) const
		{
			std::string Outlined;
			for (AActor* Actor : Watched)
			{
				if (StencilOf(Actor) == OutlineStencilValue)
				{
					AppendListed(Outlined, Describe(Actor));
				}
			}
			std::string InRange;
			for (AActor* Actor : InRangeEnemies())
			{
				AppendListed(InRange, Describe(Actor));
			}
			return "target " + Describe(Target()) + "; outlined " + Outlined + "; in range " + InRange;
		}

		void LogSelection(const std::string& When, std::initializer_list<AActor*> Watched)
		{
			LogStep(When + ": " + DescribeSelection(Watched));
		}
	};
}

TEST_F(FRangeAreaTest, OnlyEnemiesAreCountedInReachAndTheNearestInTheConeIsTheOneOutlined)
{
	// Already in reach when the weapon is equipped: the area's first overlaps count it.
	AActor* Near = SpawnTarget(TEXT("BP_Enemy"), ETeam::ENEMY, FVector(300.f, 0.f, 0.f));
	StartWithRangeArea();
	AActor* Ally = SpawnTarget(TEXT("BP_Ally"), ETeam::ALLY, FVector(200.f, 0.f, 0.f));
	AActor* Neutral = SpawnTarget(TEXT("BP_Neutral"), ETeam::NONE, FVector(150.f, 0.f, 0.f));
	AActor* Prop = SpawnTarget(TEXT("BP_Prop"), std::nullopt, FVector(100.f, 0.f, 0.f));
	AActor* Far = SpawnTarget(TEXT("BP_Brute"), ETeam::ENEMY, FVector(500.f, 0.f, 0.f));
	const auto Watched = {Near, Ally, Neutral, Prop, Far};
	LogSelection("before a frame", Watched);
	Tick();
	LogSelection("frame", Watched);

	// The outline of whoever leaves is switched off at once; the choice waits for the next frame.
	Near->SetActorLocation(FVector(5000.f, 0.f, 0.f));
	LogSelection("nearest left", Watched);
	Tick();
	LogSelection("frame", Watched);
	// An outline the area never set is left alone when its actor leaves.
	BodyOf(Ally)->SetCustomDepthStencilValue(OutlineStencilValue);
	Ally->SetActorLocation(FVector(-5000.f, 0.f, 0.f));
	Far->Destroy();
	LogSelection("ally left, last enemy destroyed", Watched);
	Tick();
	LogSelection("frame", Watched);

	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Game}, {
		"Step before a frame: target None; outlined ; in range BP_Enemy_C_0,BP_Brute_C_0",
		"Step frame: target BP_Enemy_C_0; outlined BP_Enemy_C_0; in range BP_Enemy_C_0,BP_Brute_C_0",
		"Step nearest left: target BP_Enemy_C_0; outlined ; in range BP_Brute_C_0",
		"Step frame: target BP_Brute_C_0; outlined BP_Brute_C_0; in range BP_Brute_C_0",
		"Step ally left, last enemy destroyed: target BP_Brute_C_0; outlined BP_Ally_C_0; in range ",
		"Step frame: target None; outlined BP_Ally_C_0; in range ",
	});
	EXPECT_EQ(StencilOf(Far), 0);
}

TEST_F(FRangeAreaTest, ARangeAreaClassThatIsNoRangeAreaSpawnsNoneAndTheMaceStillAttacksWithoutATarget)
{
	Headless::TContentClass<AActor> NotAnArea(TEXT("BP_NotAnArea"));
	StartWithMace(MakeMaceClass({MakeAttackClass(TEXT("BP_Swing"))}, NotAnArea));
	Player->CursorDirection = FVector(1.f, 0.f, 0.f);
	AActor* Enemy = SpawnTarget(TEXT("BP_Enemy"), ETeam::ENEMY, AtBearing(0.f, 300.f));

	Tick();
	Combat->AttackPressed();

	EXPECT_EQ(Field<AMeleeWeaponRangeArea>(TEXT("RangeArea")), nullptr);
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(World, NotAnArea.Get()), nullptr);
	EXPECT_EQ(DescribeSelection({Enemy}), "target None; outlined ; in range ");
	EXPECT_NE(CurAttack(), nullptr);
}

TEST_F(FRangeAreaTest, TheTargetLiesInTheConeAroundTheCursorDirection)
{
	StartWithRangeArea();
	struct FCase
	{
		const char* What;
		FVector Location;
		float Threshold;
		bool bChosen;
	};
	const FCase Cases[] = {
		{"30 degrees off", AtBearing(30.f, 400.f), 0.8f, true},
		{"40 degrees off", AtBearing(40.f, 400.f), 0.8f, false},
		{"right behind", AtBearing(180.f, 300.f), 0.8f, false},
		{"at the same bearing, far above", FVector(400.f, 0.f, 600.f), 0.8f, false},
		// No direction at all: a dot product of 0.
		{"at the character's location", FVector::ZeroVector, 0.8f, false},
		{"at the character's location, any bearing accepted", FVector::ZeroVector, 0.f, true},
	};
	for (const FCase& Case : Cases)
	{
		SetThreshold(Case.Threshold);
		AActor* Enemy = SpawnTarget(TEXT("BP_Enemy"), ETeam::ENEMY, Case.Location);
		Tick();
		EXPECT_EQ(Target(), Case.bChosen ? Enemy : nullptr) << Case.What;
		EXPECT_EQ(StencilOf(Enemy), Case.bChosen ? OutlineStencilValue : 0) << Case.What;
		Enemy->Destroy();
	}
}

TEST_F(FRangeAreaTest, AtEqualDistancesTheEnemyThatEnteredFirstIsChosen)
{
	StartWithRangeArea();
	AActor* Left = SpawnTarget(TEXT("BP_Enemy"), ETeam::ENEMY, AtBearing(-20.f, 400.f));
	AActor* Right = SpawnTarget(TEXT("BP_Enemy"), ETeam::ENEMY, AtBearing(20.f, 400.f));

	Tick();

	EXPECT_EQ(Target(), Left);
	EXPECT_EQ(StencilOf(Right), 0);
}

TEST_F(FRangeAreaTest, AnEntryThatChangedSidesOrWasDestroyedMeanwhileIsNeverChosenButStaysListed)
{
	StartWithRangeArea();
	AActor* Turncoat = SpawnTarget(TEXT("BP_Enemy"), ETeam::ENEMY, FVector(300.f, 0.f, 0.f));
	AActor* Brute = SpawnTarget(TEXT("BP_Brute"), ETeam::ENEMY, FVector(500.f, 0.f, 0.f));
	const auto Watched = {Turncoat, Brute};
	Tick();
	LogSelection("both enemies", Watched);

	Turncoat->FindComponentByClass<UHealthComponent>()->SetTeam(ETeam::ALLY);
	Tick();
	LogSelection("nearest turned ally", Watched);
	// No longer an enemy, its leaving goes unheard: the destroyed actor stays in the list.
	Turncoat->Destroy();
	Tick();
	LogSelection("then destroyed", Watched);

	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Game}, {
		"Step both enemies: target BP_Enemy_C_0; outlined BP_Enemy_C_0; in range BP_Enemy_C_0,BP_Brute_C_0",
		"Step nearest turned ally: target BP_Brute_C_0; outlined BP_Brute_C_0; in range BP_Enemy_C_0,BP_Brute_C_0",
		"Step then destroyed: target BP_Brute_C_0; outlined BP_Brute_C_0; in range BP_Enemy_C_0,BP_Brute_C_0",
	});
}

TEST_F(FRangeAreaTest, AnAttackTurnsTheCharacterToItsTargetElseAlongTheCursorAndKeepsItsYawWithoutABearing)
{
	StartWithRangeArea();
	struct FCase
	{
		const char* What;
		FVector Cursor;
		std::optional<FVector> Enemy;
		float Yaw;
	};
	const FCase Cases[] = {
		{"the cursor, nobody in reach", FVector(0.f, 1.f, 0.f), std::nullopt, 90.f},
		{"the target, off the cursor", FVector(1.f, 0.f, 0.f), FVector(300.f, 100.f, 0.f), FMath::RadiansToDegrees(FMath::Atan2(100.f, 300.f))},
		{"no cursor direction", FVector::ZeroVector, std::nullopt, 45.f},
		{"a target straight above", FVector(1.f, 0.f, 0.f), FVector(0.f, 0.f, 150.f), 45.f},
	};
	// Any bearing is accepted, so that a target straight above can be chosen.
	SetThreshold(-1.f);
	for (const FCase& Case : Cases)
	{
		Player->CursorDirection = Case.Cursor;
		AActor* Enemy = Case.Enemy ? SpawnTarget(TEXT("BP_Enemy"), ETeam::ENEMY, *Case.Enemy) : nullptr;
		Tick();
		ASSERT_EQ(Target(), Enemy) << Case.What;
		Player->SetActorRotation(FRotator(0.f, 45.f, 0.f));

		Combat->AttackPressed();

		EXPECT_NEAR(Player->GetActorRotation().Yaw, Case.Yaw, 1e-3) << Case.What;
		EXPECT_EQ(Player->GetActorRotation().Pitch, 0.f) << Case.What;
		Combat->StopActions();
		if (Enemy)
		{
			Enemy->Destroy();
		}
	}
}
