// Skills: the cast and its order, cooldowns counted by the weapon's ticks, and the blocking flags.
#include "SkillTestTypes.h"

#include "GameFramework/CharacterMovementComponent.h"
#include "Kismet/GameplayStatics.h"
#include "PlayerFixture.h"
#include "Player/BaseSkill.h"
#include "Sound/SoundWave.h"

using namespace Headless::Testing;

namespace
{
	// The content's staff: skills of its own classes, set in its class defaults.
	class FSkillTest : public FPlayerFixture
	{
	protected:
		void SetUp() override
		{
			// Half a second is exact in binary, so a cooldown of 2 counts down through 1.5, 1 and
			// 0.5 to 0 without rounding, and the ratios can be compared exactly.
			DeltaSeconds = 0.5f;
			FPlayerFixture::SetUp();
		}

		// A name alone gives a skill without a cooldown that blocks nothing. The tests fill the
		// members by position, so their order matters.
		struct FSkillSetup
		{
			const TCHAR* Name;
			float Cooldown = 0.f;
			bool bBlocksSkills = false;
			bool bBlocksMovement = false;
		};

		// The player possessed, holding a staff with these skills; the content's casts show the skill's state.
		void StartWithSkills(std::initializer_list<FSkillSetup> Setups)
		{
			TArray<UClass*> SkillClasses;
			for (const FSkillSetup& Setup : Setups)
			{
				Headless::TContentClass<UBaseSkill> SkillClass(Setup.Name);
				// The setup is captured by value, so the lambda does not depend on the loop's
				// reference.
				SkillClass.Defaults([Setup](UBaseSkill* Self)
				{
					Headless::SetPropertyValue<float>(Self, TEXT("Cooldown"), Setup.Cooldown);
					Self->IsBlockingSkill = Setup.bBlocksSkills;
					Self->IsBlockingMovement = Setup.bBlocksMovement;
				});
				// Logs the skill's state at the moment the content is told, which shows whether
				// performing and the cooldown were set before that call.
				SkillClass.Override(TEXT("Cast_BP"), [](UBaseSkill* Self)
				{
					LogStep(std::string(*Self->GetName()) + " cast: performing " + (Self->IsPerforming ? "yes" : "no") + ", ratio "
						+ Headless::DescribeFloat(Self->GetCooldownRatio(), true));
				});
				SkillClasses.Add(SkillClass);
			}
			// The skills go into the weapon's class defaults, so this must come before
			// SpawnPlayer: the spawned staff gets its skills from there.
			WeaponClass.Defaults([SkillClasses](ASkillTestWeapon* Self)
			{
				for (UClass* SkillClass : SkillClasses)
				{
					Self->AddSkill(SkillClass);
				}
			});
			Player = SpawnPlayer(WeaponClass);
			PossessByPlayer(Player);
			Combat = Player->GetCombatComponent();
			Weapon = Cast<ASkillTestWeapon>(*Headless::FindPropertyValue<ABaseWeapon*>(Combat, TEXT("Weapon")));
			// Drops what spawning and possessing logged, so that a test's expected log starts with
			// its own first action.
			ClearLog();
		}

		// Slots follow the order of the setups given to StartWithSkills, which must have run
		// first; the index has to be in range.
		UBaseSkill* Skill(int32 Index) const
		{
			return (*Headless::FindPropertyValue<TArray<UBaseSkill*>>(Weapon, TEXT("Skills")))[Index];
		}

		static float CurrentCooldown(UBaseSkill* Skill) { return *Headless::FindPropertyValue<float>(Skill, TEXT("CurrentCooldown")); }

		Headless::TContentClass<ASkillTestWeapon> WeaponClass{TEXT("BP_Staff")};
		AMainCharacter* Player = nullptr;
		UCombatComponent* Combat = nullptr;
		ASkillTestWeapon* Weapon = nullptr;
	};
}

TEST_F(FSkillTest, ACastStartsTheCooldownAndPerformsThenPlaysItsSoundEndsTheAttackAndTellsTheContent)
{
	StartWithSkills({{TEXT("BP_Quake"), 2.f}});
	USoundWave* Whoosh = NewObject<USoundWave>(Weapon, TEXT("SW_Whoosh"));
	Skill(0)->Sound = Whoosh;

	Combat->SkillPressed(0);
	Combat->SkillReleased(0);

	// The whole log is compared, so the release is shown to add no event. Ratio 1 means the full
	// cooldown was already running when the content's cast was called.
	EXPECT_EVENT_LOG({
		"Sound SW_Whoosh 2D",
		"Step BP_Staff_C_0 StopAttack",
		"BP BP_Quake_C_0.Cast_BP()",
		"Step BP_Quake_C_0 cast: performing yes, ratio 1",
	});
	// Releasing the key does not end the skill: it goes on performing and stays the weapon's
	// current one.
	EXPECT_TRUE(Skill(0)->IsPerforming);
	EXPECT_EQ(Weapon->GetCurrentSkill(), Skill(0));
}

TEST_F(FSkillTest, ASkillFindsItsWorldThroughTheWeaponThatMadeItAndItsClassDefaultHasNone)
{
	StartWithSkills({{TEXT("BP_Quake"), 2.f}});

	EXPECT_EQ(Skill(0)->GetWorld(), World);
	// The class default object belongs to no weapon, so it has no world to find and must return
	// null rather than fail.
	EXPECT_EQ(Skill(0)->GetClass()->GetDefaultObject()->GetWorld(), nullptr);
	// This lookup starts from the world of the object passed in, so it works only because the
	// skill can find its own.
	EXPECT_EQ(UGameplayStatics::GetPlayerCharacter(Skill(0), 0), Player);
}

TEST_F(FSkillTest, AfterACastPressesAreRefusedUntilTheFourthHalfSecondTickOfATwoSecondCooldown)
{
	StartWithSkills({{TEXT("BP_Quake"), 2.f}});
	Combat->SkillPressed(0);
	// Stops the skill so that only the cooldown is left to refuse the presses below. The weapon
	// still ticks a stopped skill, as the Tick_BP lines show.
	Weapon->StopCurrentSkill();
	ClearLog();

	for (int32 Frame = 1; Frame <= 4; ++Frame)
	{
		Tick();
		LogStep("frame " + std::to_string(Frame) + ": ratio " + Headless::DescribeFloat(Skill(0)->GetCooldownRatio(), true));
		// Pressed after each tick: with 1.5, 1 and 0.5 seconds left nothing is logged, and at 0
		// the press casts again.
		Combat->SkillPressed(0);
	}

	EXPECT_EVENT_LOG({
		"BP BP_Quake_C_0.Tick_BP(0.5)",
		"Step frame 1: ratio 0.75",
		"BP BP_Quake_C_0.Tick_BP(0.5)",
		"Step frame 2: ratio 0.5",
		"BP BP_Quake_C_0.Tick_BP(0.5)",
		"Step frame 3: ratio 0.25",
		"BP BP_Quake_C_0.Tick_BP(0.5)",
		"Step frame 4: ratio 0",
		"Step BP_Staff_C_0 StopAttack",
		"BP BP_Quake_C_0.Cast_BP()",
		"Step BP_Quake_C_0 cast: performing yes, ratio 1",
	});
	// The accepted press set the full 2 seconds again.
	EXPECT_EQ(CurrentCooldown(Skill(0)), 2.f);
}

TEST_F(FSkillTest, ASkillWithoutACooldownIsReadyAtOnceAndReadsAsReady)
{
	StartWithSkills({{TEXT("BP_Jab"), 0.f}, {TEXT("BP_Backstep"), -1.f}});

	// No tick runs between the presses. The second one repeats a skill that is still performing,
	// and the third casts another over it; neither is refused, since these skills do not block.
	for (int32 Index : {0, 0, 1})
	{
		Combat->SkillPressed(Index);
	}

	// A cooldown of 0 or -1 must read as ratio 0, not as the result of dividing by it.
	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Game}, {
		"Step BP_Staff_C_0 StopAttack",
		"Step BP_Jab_C_0 cast: performing yes, ratio 0",
		"Step BP_Staff_C_0 StopAttack",
		"Step BP_Jab_C_0 cast: performing yes, ratio 0",
		"Step BP_Staff_C_0 StopAttack",
		"Step BP_Backstep_C_0 cast: performing yes, ratio 0",
	});
}

TEST_F(FSkillTest, ASkillBlockingSkillsHoldsEveryCastAndAttackUntilItStops)
{
	StartWithSkills({{TEXT("BP_Whirl"), 0.f, true}, {TEXT("BP_Jab")}});

	Combat->SkillPressed(0);
	LogStep(std::string("whirling: attacking ") + (Combat->IsAttacking() ? "yes" : "no"));
	// Both presses are refused, the blocking skill's own included, so no line stands between
	// "whirling" and "stopped" in the log.
	Combat->SkillPressed(0);
	Combat->SkillPressed(1);
	Weapon->StopCurrentSkill();
	LogStep(std::string("stopped: attacking ") + (Combat->IsAttacking() ? "yes" : "no"));
	Combat->SkillPressed(1);
	// The second skill is still performing but does not block, so the first can be cast over it.
	Combat->SkillPressed(0);

	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Game}, {
		"Step BP_Staff_C_0 StopAttack",
		"Step BP_Whirl_C_0 cast: performing yes, ratio 0",
		"Step whirling: attacking yes",
		"Step stopped: attacking no",
		"Step BP_Staff_C_0 StopAttack",
		"Step BP_Jab_C_0 cast: performing yes, ratio 0",
		"Step BP_Staff_C_0 StopAttack",
		"Step BP_Whirl_C_0 cast: performing yes, ratio 0",
	});
	EXPECT_EQ(Weapon->GetCurrentSkill(), Skill(0));
}

TEST_F(FSkillTest, ASkillBlockingMovementHoldsThePlayerOnlyWhilePerforming)
{
	StartWithSkills({{TEXT("BP_Root"), 0.f, false, true}});
	Player->GetCharacterMovement()->MaxWalkSpeed = 600.f;
	PressKey(EKeys::W);

	Combat->SkillPressed(0);
	Tick();
	const FVector Held = Player->GetActorLocation();
	// Read before the skill is stopped, because stopping clears the block.
	const bool bBlockedWhilePerforming = Combat->IsBlockingMovement();
	Weapon->StopCurrentSkill();
	Tick();

	EXPECT_TRUE(bBlockedWhilePerforming);
	EXPECT_EQ(Held, FVector::ZeroVector);
	EXPECT_FALSE(Combat->IsBlockingMovement());
	// The key is still held, so one tick at full speed covers 600 * 0.5 = 300 along X.
	EXPECT_EQ(Player->GetActorLocation(), FVector(300.f, 0.f, 0.f));
}

TEST_F(FSkillTest, ASkillNoWeaponInitialisedStillCastsAndStops)
{
	StartWithSkills({});
	Headless::TContentClass<UBaseSkill> LooseClass(TEXT("BP_Loose"));
	// Created with the player as its outer and never given to the staff, so there is no weapon
	// whose attack could be ended: the log holds no StopAttack line.
	UBaseSkill* Loose = NewObject<UBaseSkill>(Player, LooseClass);
	Loose->Sound = NewObject<USoundWave>(Player, TEXT("SW_Chime"));

	EXPECT_TRUE(Loose->SkillPressed());
	Loose->Perform();
	Loose->Stop();

	EXPECT_EVENT_LOG({"Sound SW_Chime 2D", "BP BP_Loose_C_0.Cast_BP()", "BP BP_Loose_C_0.Perform_BP()", "BP BP_Loose_C_0.Stop_BP()"});
	EXPECT_FALSE(Loose->IsPerforming);
}
