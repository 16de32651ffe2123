// The player's death screen countdown and respawn.
#include "HealthTestTypes.h"
#include "PlayerFixture.h"

#include "Blueprint/UserWidget.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Player/HUD_Widget.h"
#include "Player/PlayerDiedWidget.h"
#include "Player/StatsComponent.h"

using namespace Headless::Testing;

namespace
{
	class FPlayerHealthComponentTest : public FPlayerFixture
	{
	protected:
		// Half-second frames keep the countdown exact. The spawn place and rotation are what a
		// respawn returns to, and the character's own walk speed field is what it restores.
		void SetUp() override
		{
			FPlayerFixture::SetUp();
			DeltaSeconds = 0.5f;
			Player = SpawnPlayer(nullptr, FVector(100.f, 0.f, 90.f), FRotator(0.f, 30.f, 0.f));
			Player->MaxWalkSpeed = 450.f;
			Health = Player->GetHealthComponent();
			Attacker = Spawn<AHealthTestAttacker>();
		}

		// Hands the death screen and the HUD to the fields they are read from. It has to run
		// before the kill, since the death itself shows the screen.
		void ShowScreens()
		{
			Headless::TContentClass<UPlayerDiedWidget> DeathScreen(TEXT("BP_DeathScreen"));
			Headless::TContentClass<UHUD_Widget> Hud(TEXT("BP_Hud"));
			Health->m_PlayerDiedWidgetInstance = CreateWidget<UPlayerDiedWidget>(World, DeathScreen.Get());
			Player->HUD_widget = CreateWidget<UHUD_Widget>(World, Hud.Get());
		}

		// Goes through the damage interface with far more than the 100 health, so a single hit
		// kills.
		void Kill()
		{
			IDamageable::Execute_ApplyDamage(Player, TScriptInterface<IDamager>(Attacker), 1000.f);
		}

		AMainCharacter* Player = nullptr;
		UPlayerHealthComponent* Health = nullptr;
		AHealthTestAttacker* Attacker = nullptr;
	};
}

TEST_F(FPlayerHealthComponentTest, TheCountdownShowsEveryFrameThenThePlayerComesBackWhereItBegan)
{
	ShowScreens();
	Health->m_RespawnTimerMax = 1.5f;
	// Place, rotation and walk speed are all moved away from their starting values, so each check
	// at the end needs the respawn to have put them back.
	Player->SetActorLocationAndRotation(FVector(700.f, -300.f, 90.f), FRotator(0.f, -90.f, 0.f));
	Player->GetCharacterMovement()->MaxWalkSpeed = 0.f;
	ClearLog();

	Kill();
	EXPECT_TRUE(Health->m_PlayerDiedWidgetInstance->IsInViewport());
	for (int32 Frame = 1; Frame <= 3; ++Frame)
	{
		// Written before the tick, so what a frame does follows its own step line. The 1.5 s count
		// down as 1, 0.5 and 0, and the respawn happens on the same frame that shows 0.
		LogStep("frame " + std::to_string(Frame));
		Tick();
	}

	const std::initializer_list<Headless::EEventKind> EventsAndSteps = {Headless::EEventKind::BlueprintEvent, Headless::EEventKind::Game};
	EXPECT_EVENT_LOG_OF(EventsAndSteps, {
		"BP BP_DeathScreen_C_0.Construct()",
		"BP BP_DeathScreen_C_0.ResetRespawnTimerView_BP(1.5)",
		"Step frame 1",
		"BP BP_DeathScreen_C_0.UpdateRespawnTimerView_BP(1)",
		"Step frame 2",
		"BP BP_DeathScreen_C_0.UpdateRespawnTimerView_BP(0.5)",
		"Step frame 3",
		"BP BP_DeathScreen_C_0.UpdateRespawnTimerView_BP(0)",
		"BP BP_Hud_C_0.ResetLifeBar_BP()",
		"BP BP_DeathScreen_C_0.Destruct()",
	});
	EXPECT_FALSE(Health->m_PlayerDiedWidgetInstance->IsInViewport());
	EXPECT_FALSE(Health->GetIsDead());
	EXPECT_EQ(Health->GetHealth(), 100.f);
	EXPECT_EQ(Player->GetActorLocation(), FVector(100.f, 0.f, 90.f));
	EXPECT_TRUE(Player->GetActorRotation().Equals(FRotator(0.f, 30.f, 0.f), 1e-3f));
	EXPECT_EQ(Player->GetCharacterMovement()->MaxWalkSpeed, 450.f);
}

TEST_F(FPlayerHealthComponentTest, ThePlayerRespawnsOnTheFrameTheDelayHasRunOut)
{
	struct FCase
	{
		float Delay;
		int32 DeadFrames;
	};
	// A zero delay still shows one frame of countdown, below zero.
	const FCase Cases[] = {{5.f, 10}, {0.f, 1}, {0.75f, 2}};
	for (const FCase& Case : Cases)
	{
		Health->m_RespawnTimerMax = Case.Delay;
		// The same player dies in each case, which works because every respawn brings it back
		// alive.
		Kill();
		int32 Frames = 0;
		// The cap turns a respawn that never comes into a failed comparison instead of an endless
		// loop.
		while (Health->GetIsDead() && Frames < 100)
		{
			Tick();
			++Frames;
		}
		EXPECT_EQ(Frames, Case.DeadFrames) << "delay " << Case.Delay;
	}
}

TEST_F(FPlayerHealthComponentTest, WithoutScreensDeathAndRespawnStillRun)
{
	// Exactly one frame long, so the single tick below brings the respawn.
	Health->m_RespawnTimerMax = 0.5f;
	ClearLog();

	Kill();
	Tick();

	EXPECT_EVENT_LOG_OF({Headless::EEventKind::BlueprintEvent}, {});
	EXPECT_FALSE(Health->GetIsDead());
	EXPECT_EQ(Health->GetHealth(), 100.f);
}

TEST_F(FPlayerHealthComponentTest, TheWalkSpeedComesBackFromTheCharactersFieldEvenAtZero)
{
	// Zero is taken as it stands and not replaced by a default speed.
	Player->MaxWalkSpeed = 0.f;
	Health->m_RespawnTimerMax = 0.f;

	Kill();
	Tick();

	EXPECT_EQ(Player->GetCharacterMovement()->MaxWalkSpeed, 0.f);
}
