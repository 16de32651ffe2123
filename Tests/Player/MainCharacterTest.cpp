// The player character: its bindings, world-axis movement and tutorial, the cursor direction, the cursor plane of
// the controller, the hit reaction and death.
#include "PlayerTestTypes.h"
#include "PlayerFixture.h"

#include "Animation/AnimMontage.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SpringArmComponent.h"
#include "Headless/InputSimulation.h"
#include "HealthTestTypes.h"
#include "Player/MainCharacterAnimInstance.h"
#include "Player/MainPlayerController.h"
#include "Player/StatsComponent.h"

using namespace Headless::Testing;

namespace
{
	// Each test calls StartWithPlayer or spawns a player itself, drives it with keys, frames or
	// direct calls, and then compares its state or the event log. Controller and Weapon stay null
	// in a test that only calls SpawnPlayer, so Skill() is usable only after StartWithPlayer.
	class FMainCharacterTest : public FPlayerFixture
	{
	protected:
		void SetUp() override
		{
			FPlayerFixture::SetUp();
			// The order of these calls fixes the skill indices that the tests rely on: 0 blocks
			// nothing, 1 blocks other skills, 2 blocks movement. Adding a skill also changes the
			// three tick lines that WithSkillTicks expects per frame.
			WeaponClass.Defaults([](APlayerTestWeapon* Self)
			{
				Self->AddSkill();
				Self->AddSkill(true, false);
				Self->AddSkill(false, true);
			});
		}

		// The player possessed by the game's controller, in a world that has begun play.
		void StartWithPlayer(const FVector& Location = FVector(0.f, 0.f, 100.f))
		{
			// May be called again within one test, as the loops do after destroying the previous
			// player; all three pointers are then replaced. The log is cleared last, so nothing
			// from spawning or possession reaches a test's expected lines.
			Player = SpawnPlayer(WeaponClass, Location);
			Controller = PossessByPlayer(Player);
			// The weapon is read by property name, since the test needs its own weapon type with
			// the recorded skills. Renaming the property breaks this lookup at run time, not at
			// compile time.
			Weapon = Cast<APlayerTestWeapon>(*Headless::FindPropertyValue<ABaseWeapon*>(Player->GetCombatComponent(), TEXT("Weapon")));
			ClearLog();
		}

		UPlayerTestSkill* Skill(int32 Index) const
		{
			// The index must be 0 to 2, the range filled by SetUp.
			return Cast<UPlayerTestSkill>((*Headless::FindPropertyValue<TArray<UBaseSkill*>>(Weapon, TEXT("Skills")))[Index]);
		}

		Headless::TContentClass<APlayerTestWeapon> WeaponClass{TEXT("BP_Mace")};
		AMainCharacter* Player = nullptr;
		AMainPlayerController* Controller = nullptr;
		APlayerTestWeapon* Weapon = nullptr;
	};

	// The frames' own lines, each followed by the three skills' ticks that the weapon runs every frame.
	FLines WithSkillTicks(std::initializer_list<FLines> Frames)
	{
		// An empty frame still yields its three tick lines, so {{"x"}, {}} gives 1 + 3 + 0 + 3 = 7
		// lines. The delta is part of the text, so a different frame length would fail each
		// comparison built here.
		FLines Lines;
		for (const FLines& Frame : Frames)
		{
			Lines.insert(Lines.end(), Frame.begin(), Frame.end());
			for (const char* Skill : {"PlayerTestSkill_0", "PlayerTestSkill_1", "PlayerTestSkill_2"})
			{
				Lines.push_back("BP " + std::string(Skill) + ".Tick_BP(0.016666668)");
			}
		}
		return Lines;
	}

	std::vector<std::string> DescribeBindings(const UInputComponent* Input)
	{
		// Axes come first, then the actions in the order they were bound. An action line also
		// names the object its delegate is bound to, so a binding to the wrong component shows up
		// as a difference.
		std::vector<std::string> Lines;
		for (const FInputAxisBinding& Binding : Input->AxisBindings)
		{
			Lines.push_back("axis " + std::string(*Binding.AxisName.ToString()));
		}
		for (int32 Index = 0; Index < Input->GetNumActionBindings(); ++Index)
		{
			const FInputActionBinding& Binding = Input->GetActionBinding(Index);
			Lines.push_back(std::string(*Binding.GetActionName().ToString()) + (Binding.KeyEvent == IE_Pressed ? " pressed" : " released")
				+ " -> " + Headless::DescribeObject(Binding.ActionDelegate.GetUObject()));
		}
		return Lines;
	}
}

TEST_F(FMainCharacterTest, BindsTheAxesThenTheActionsInOrderAndBuildingModeOnlyWithABuilder)
{
	StartWithPlayer();
	const std::vector<std::string> Common = {
		"axis Move Forward / Backward",
		"axis Move Right / Left",
		"Attack pressed -> CombatComponent",
		"Attack released -> CombatComponent",
		"Skill0 pressed -> CombatComponent",
		"Skill0 released -> CombatComponent",
		"Skill1 pressed -> CombatComponent",
		"Skill1 released -> CombatComponent",
		"Skill2 pressed -> CombatComponent",
		"Skill2 released -> CombatComponent",
		"OpenInventory pressed -> InventoryComponent",
	};
	EXPECT_THAT(DescribeBindings(Player->InputComponent), NameLinesAre(Common));
	// The inventory is the last of the nine actions, index 8, only as long as no builder has added
	// its own; this has to run before the second possession.
	const FInputActionBinding& Inventory = Player->InputComponent->GetActionBinding(Player->InputComponent->GetNumActionBindings() - 1);
	EXPECT_TRUE(Inventory.bConsumeInput);
	EXPECT_FALSE(Inventory.bExecuteWhenPaused);

	// A builder placed later is found at the next possession.
	APlayerTestBuilder* Builder = Spawn<APlayerTestBuilder>();
	// Possessing again must rebuild the bindings instead of adding to them: the expected list is
	// the common one, once, plus a single line.
	PossessByPlayer(Player);
	std::vector<std::string> WithBuilder = Common;
	WithBuilder.push_back("BuildingMode pressed -> PlayerTestBuilder_0");
	EXPECT_THAT(DescribeBindings(Player->InputComponent), NameLinesAre(WithBuilder));
	// The builder's own BeginPlay found the character.
	EXPECT_EQ(Builder->player, Player);
}

TEST_F(FMainCharacterTest, ABuilderInTheLevelLearnsThePlayerAndItsKeyReachesItAsAVirtualCall)
{
	// The builder is spawned before the possession, the reverse of the previous test, so that its
	// key is already bound when B is tapped.
	APlayerTestBuilder* Builder = Spawn<APlayerTestBuilder>();
	StartWithPlayer();

	TapKey(EKeys::B);
	// The action fires in the first frame. The second must add nothing but skill ticks, which is
	// why the expected list ends with an empty frame.
	Tick(2);

	EXPECT_EQ(Builder->player, Player);
	EXPECT_EQ(LogLines(), WithSkillTicks({{"PlayerTestBuilder_0 FlipFlopBuildingMode"}, {}}));
}

TEST_F(FMainCharacterTest, TheActionKeysReachTheCombatComponentWithTheirSkillIndex)
{
	StartWithPlayer();
	Record(Player->GetCombatComponent()->onSkillPerformed, "onSkillPerformed");
	Record(Player->GetCombatComponent()->onAttackPerformed, "onAttackPerformed");

	// The number keys map to the index one below them: Three gives 2 and One gives 0. Taking them
	// out of order shows that the index comes from the key and not from a running count.
	for (const FKey& Key : {EKeys::LeftMouseButton, EKeys::Three, EKeys::One})
	{
		TapKey(Key);
		// One frame sees the press and the next the release, so three keys make the six frames
		// listed below.
		Tick(2);
	}

	// The delegate fires before the weapon hears of the press, and a skill press stops the running
	// attack before the skill is cast.
	EXPECT_EQ(LogLines(), WithSkillTicks({
		{"Delegate onAttackPerformed()", "BP_Mace_C_0 AttackPressed"},
		{"BP_Mace_C_0 AttackReleased"},
		{"Delegate onSkillPerformed(2)", "BP_Mace_C_0 SkillPressed 2", "BP_Mace_C_0 StopAttack", "BP PlayerTestSkill_2.Cast_BP()", "PlayerTestSkill_2 cast"},
		{"BP_Mace_C_0 SkillReleased 2", "PlayerTestSkill_2 released"},
		{"Delegate onSkillPerformed(0)", "BP_Mace_C_0 SkillPressed 0", "BP_Mace_C_0 StopAttack", "BP PlayerTestSkill_0.Cast_BP()", "PlayerTestSkill_0 cast"},
		{"BP_Mace_C_0 SkillReleased 0", "PlayerTestSkill_0 released"},
	}));
}

TEST_F(FMainCharacterTest, MovementFollowsTheWorldAxesWhateverTheCameraAndController)
{
	struct FCase
	{
		FKey Key;
		FVector Direction;
	};
	const FCase Cases[] = {
		{EKeys::W, FVector(1.f, 0.f, 0.f)},
		{EKeys::S, FVector(-1.f, 0.f, 0.f)},
		{EKeys::D, FVector(0.f, 1.f, 0.f)},
		{EKeys::A, FVector(0.f, -1.f, 0.f)},
	};
	StartWithPlayer();
	Player->GetCharacterMovement()->MaxWalkSpeed = 600.f;
	// With a yaw of 135 degrees, movement relative to the controller or camera would send W along
	// (-0.71, 0.71) instead of (1, 0), so all four cases would fail.
	Controller->SetControlRotation(FRotator(0.f, 135.f, 0.f));
	Player->GetCameraBoom()->SetWorldRotation(FRotator(-40.f, 135.f, 0.f));
	for (const FCase& Case : Cases)
	{
		const FVector Start = Player->GetActorLocation();
		PressKey(Case.Key);
		// A single frame has to reach full speed: the checks expect 600 units per second and a
		// step of 600 * DeltaSeconds, about 10 units at 1/60 s.
		Tick();
		ReleaseKey(Case.Key);
		EXPECT_TRUE(Player->GetCharacterMovement()->Velocity.Equals(Case.Direction * 600.f, 1e-3f)) << *Case.Key.ToString();
		EXPECT_TRUE((Player->GetActorLocation() - Start).Equals(Case.Direction * 600.f * DeltaSeconds, 1e-3f)) << *Case.Key.ToString();
		// Lets the character brake to a stop, so that the next direction starts without leftover
		// velocity.
		Tick(60);
	}
}

TEST_F(FMainCharacterTest, AnAttackOrAMovementBlockingSkillHoldsThePlayerAndTheTutorialStill)
{
	struct FCase
	{
		const char* What;
		bool bAttacking;
		int32 PerformingSkill;
		bool bMoves;
	};
	// Skill 1 blocks other skills, skill 2 blocks movement.
	const FCase Cases[] = {
		{"attacking", true, INDEX_NONE, false},
		{"movement-blocking skill", false, 2, false},
		{"skill-blocking skill", false, 1, true},
	};
	for (const FCase& Case : Cases)
	{
		// Each case needs a fresh player, because both the position and the tutorial count are
		// expected to start at zero.
		StartWithPlayer();
		Player->GetCharacterMovement()->MaxWalkSpeed = 600.f;
		Weapon->SetAttacking(Case.bAttacking);
		if (Case.PerformingSkill != INDEX_NONE)
		{
			Skill(Case.PerformingSkill)->IsPerforming = true;
		}
		PressKey(EKeys::W);
		Tick(2);
		ReleaseKey(EKeys::W);
		// The player starts at X = 0 and W moves it along +X, so any positive X means that it
		// moved.
		EXPECT_EQ(Player->GetActorLocation().X > 0.f, Case.bMoves) << Case.What;
		// W is held for two frames, yet a moving player counts 1, since an axis counts only once.
		EXPECT_EQ(Player->countMoveTuto, Case.bMoves ? 1 : 0) << Case.What;
		Player->Destroy();
	}
}

TEST_F(FMainCharacterTest, TheTutorialCountsEachAxisOnceAndValidatesOnTheSecond)
{
	StartWithPlayer();
	struct FStep
	{
		bool bForward;
		float Value;
		int32 Count;
	};
	// A zero value never counts, and repeating an axis or reversing its sign adds nothing. The
	// count jumps from 1 to 3 on the second axis: it is 2 while the validation event runs, as the
	// log shows, and 3 once the call returns, so later input cannot validate again.
	const FStep Steps[] = {
		{true, 0.f, 0},
		{true, 1.f, 1},
		{true, -1.f, 1},
		{true, 0.5f, 1},
		{false, 0.f, 1},
		{false, -1.f, 3},
		{false, 1.f, 3},
		{true, 1.f, 3},
	};
	for (const FStep& Step : Steps)
	{
				// The handlers are called directly, with no frame in between, which keeps skill
				// ticks out of the log checked below.
				Step.bForward ? Player->MoveForward(Step.Value) : Player->MoveRight(Step.Value);
		EXPECT_EQ(Player->countMoveTuto, Step.Count);
	}

	EXPECT_EVENT_LOG({"BP BP_Player_C_0.BP_TutorialIsValidate()", "Step tutorial validated at count 2"});
}

TEST_F(FMainCharacterTest, WithoutAControllerMovementCountsNothing)
{
	// Spawned but not possessed, so the handlers get full values and still must leave the count at
	// zero.
	Player = SpawnPlayer();

	Player->MoveForward(1.f);
	Player->MoveRight(1.f);

	EXPECT_EQ(Player->countMoveTuto, 0);
}

TEST_F(FMainCharacterTest, TheCursorDirectionIsFlatAndUnitZeroStraightBelowAndKeptOffThePlane)
{
	StartWithPlayer(FVector(100.f, 100.f, 100.f));
	// The player traces the cursor on this channel, so it has to be set before the first frame
	// that reads the cursor.
	Headless::SetPropertyValue<TEnumAsByte<ETraceTypeQuery>>(Player, TEXT("MouseCursorHitChannel"), TEnumAsByte<ETraceTypeQuery>(MouseCursorTraceType()));
	Tick();
	const float FeetZ = 100.f - Player->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight();
	struct FAim
	{
		const char* What;
		FVector Target;
		FVector Direction;
	};
	// The direction runs from the player at (100, 100) to the cursor with the height dropped:
	// (400, 500) gives (300, 400), length 500, hence (0.6, 0.8). Straight below there is no length
	// to normalise and the result is zero. The row order matters: the last target lies 8900 units
	// away, past the plane's 4000, and expects the direction left by the row before it.
	const FAim Aims[] = {
		{"ahead and right", FVector(400.f, 500.f, FeetZ), FVector(0.6f, 0.8f, 0.f)},
		{"high above a point, seen from the camera", FVector(100.f, 400.f, 500.f), FVector(0.f, 1.f, 0.f)},
		{"straight below", FVector(100.f, 100.f, FeetZ), FVector::ZeroVector},
		{"behind", FVector(-200.f, 100.f, FeetZ), FVector(-1.f, 0.f, 0.f)},
		{"beyond the cursor plane", FVector(100.f, 9000.f, FeetZ), FVector(-1.f, 0.f, 0.f)},
	};
	for (const FAim& Aim : Aims)
	{
		AimMouseAt(Aim.Target);
		Tick();
		EXPECT_TRUE(Player->CursorDirection.Equals(Aim.Direction, 1e-5f)) << Aim.What << ": " << *Player->CursorDirection.ToString();
	}
	// With no mouse ray at all the last direction is kept as well, instead of falling back to
	// zero.
	Headless::ClearMouseRay(PlayerController);
	Tick();
	EXPECT_TRUE(Player->CursorDirection.Equals(FVector(-1.f, 0.f, 0.f), 1e-5f)) << "no cursor";
}

TEST_F(FMainCharacterTest, TheCursorPlaneSitsAtTheCapsulesBottomAndStaysWhileAnotherPawnIsPossessed)
{
	StartWithPlayer(FVector(10.f, 20.f, 100.f));
	UBoxComponent* Plane = Controller->FindComponentByClass<UBoxComponent>();
	const float HalfHeight = Player->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight();
	// The extent is a half size, so the plane reaches 4000 units from the player to each side and
	// has no thickness.
	EXPECT_EQ(Plane->GetScaledBoxExtent(), FVector(4000.f, 4000.f, 0.f));

	Tick();
	EXPECT_EQ(Plane->GetComponentLocation(), FVector(10.f, 20.f, 100.f - HalfHeight));

	// A taller capsule and a thick plane: the plane's top meets the capsule's bottom.
	Player->SetActorScale3D(FVector(1.f, 1.f, 2.f));
	Plane->SetBoxExtent(FVector(4000.f, 4000.f, 5.f));
	Tick();
	// The half height was read unscaled, so the Z scale of 2 is applied here. With a half height
	// of 88 the centre would lie at 100 - 176 - 5 = -81, which puts the top of the plane at -76,
	// the capsule's bottom.
	EXPECT_EQ(Plane->GetComponentLocation(), FVector(10.f, 20.f, 100.f - 2.f * HalfHeight - 5.f));

	const FVector Placed = Plane->GetComponentLocation();
	APawn* BuildCamera = Spawn<APawn>(APawn::StaticClass(), FVector(0.f, 0.f, 1500.f));
	Controller->Possess(BuildCamera);
	// The player moves only after the controller has taken the other pawn; a plane still following
	// the player, or following the new pawn, would leave its place.
	Player->SetActorLocation(FVector(900.f, 900.f, 300.f));
	Tick();
	EXPECT_EQ(Plane->GetComponentLocation(), Placed);
}

TEST_F(FMainCharacterTest, AHitPlaysTheHitMontageUnlessAnAttackOrABlockingSkillRuns)
{
	struct FCase
	{
		const char* What;
		bool bAttacking;
		int32 PerformingSkill;
		bool bPlays;
	};
	// Blocking works the other way round than for movement: skill 2, which holds the player still,
	// lets the montage play, while skill 1 suppresses it.
	const FCase Cases[] = {
		{"idle", false, INDEX_NONE, true},
		{"movement-blocking skill", false, 2, true},
		{"attacking", true, INDEX_NONE, false},
		{"skill-blocking skill", false, 1, false},
	};
	StartWithPlayer();
	UAnimMontage* HitMontage = MakeHitMontage(Player);
	AHealthTestAttacker* Attacker = Spawn<AHealthTestAttacker>();
	for (const FCase& Case : Cases)
	{
		// Without this the montage of an earlier case could still be current and make a suppressed
		// reaction look played.
		Player->StopAnimMontage();
		Weapon->SetAttacking(Case.bAttacking);
		for (int32 Index = 0; Index < 3; ++Index)
		{
			// Writes all three flags, so the skill of the previous case is switched off too.
			Skill(Index)->IsPerforming = Index == Case.PerformingSkill;
		}
		const float HealthBefore = Player->GetHealthComponent()->GetHealth();
		IDamageable::Execute_ApplyDamage(Player, TScriptInterface<IDamager>(Attacker), 10.f);
		EXPECT_EQ(Player->GetCurrentMontage() == HitMontage, Case.bPlays) << Case.What;
		// Only the reaction is suppressed; the 10 points are lost in every case.
		EXPECT_EQ(Player->GetHealthComponent()->GetHealth(), HealthBefore - 10.f) << Case.What;
	}
}

TEST_F(FMainCharacterTest, DeathStopsEveryActionAndTheMontageAndTakesTheInput)
{
	StartWithPlayer();
	UAnimMontage* HitMontage = MakeHitMontage(Player);
	AHealthTestAttacker* Attacker = Spawn<AHealthTestAttacker>();
	// Skill 0 blocks nothing, so the hit that follows can still start the montage. Death then
	// finds both a running skill and a playing montage to end.
	Player->GetCombatComponent()->SkillPressed(0);
	IDamageable::Execute_ApplyDamage(Player, TScriptInterface<IDamager>(Attacker), 10.f);
	ASSERT_EQ(Player->GetCurrentMontage(), HitMontage);
	ClearLog();

	IDamageable::Execute_ApplyDamage(Player, TScriptInterface<IDamager>(Attacker), 1000.f);

	// Death releases the attack and all three skills, even those never pressed, then stops the
	// attack; only skill 0, the one running, logs a Stop.
	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Game}, {
		"BP_Mace_C_0 AttackReleased",
		"BP_Mace_C_0 SkillReleased 0",
		"PlayerTestSkill_0 released",
		"BP_Mace_C_0 SkillReleased 1",
		"PlayerTestSkill_1 released",
		"BP_Mace_C_0 SkillReleased 2",
		"PlayerTestSkill_2 released",
		"BP_Mace_C_0 StopAttack",
		"PlayerTestSkill_0 Stop",
	});
	EXPECT_EQ(Player->GetCurrentMontage(), nullptr);
	EXPECT_FALSE(Player->InputEnabled());
	PressKey(EKeys::W);
	Tick(5);
	EXPECT_EQ(Player->GetActorLocation().X, 0.f);
}

TEST_F(FMainCharacterTest, RespawnGivesTheInputBackAlsoToACharacterThatDiedUnpossessed)
{
	for (bool bPossessed : {true, false})
	{
		StartWithPlayer();
		// A zero respawn time lets the next frame revive the player, so the input can be checked
		// as off right after the hit and on again after one Tick.
		Player->GetHealthComponent()->m_RespawnTimerMax = 0.f;
		if (!bPossessed)
		{
			// Done before the fatal hit, so neither death nor respawn can go through a controller
			// to switch the input.
			Controller->UnPossess();
		}
		AHealthTestAttacker* Attacker = Spawn<AHealthTestAttacker>();
		IDamageable::Execute_ApplyDamage(Player, TScriptInterface<IDamager>(Attacker), 1000.f);
		EXPECT_FALSE(Player->InputEnabled()) << bPossessed;
		Tick();
		EXPECT_TRUE(Player->InputEnabled()) << bPossessed;
		Player->Destroy();
	}
}

TEST_F(FMainCharacterTest, TheAnimInstanceHoldsTheCharacterAndItsComponentsAndForgetsAnotherOwner)
{
	Player = SpawnPlayer();
	// Setting the class creates and initialises the instance at once, which is why its fields can
	// be read without a frame.
	Player->GetMesh()->SetAnimInstanceClass(UMainCharacterAnimInstance::StaticClass());
	UAnimInstance* Anim = Player->GetMesh()->GetAnimInstance();
	ASSERT_NE(Anim, nullptr);
	EXPECT_EQ(*Headless::FindPropertyValue<AMainCharacter*>(Anim, TEXT("Character")), Player);
	EXPECT_EQ(*Headless::FindPropertyValue<UCharacterMovementComponent*>(Anim, TEXT("MovementComponent")), Player->GetCharacterMovement());
	EXPECT_EQ(*Headless::FindPropertyValue<UCombatComponent*>(Anim, TEXT("CombatComponent")), Player->GetCombatComponent());

	// On another character the animation forgets the player but keeps the components it read.
	ACharacter* Other = Spawn<ACharacter>();
	Other->GetMesh()->SetAnimInstanceClass(UMainCharacterAnimInstance::StaticClass());
	UAnimInstance* OtherAnim = Other->GetMesh()->GetAnimInstance();
	// Both fields are filled by hand, as if read from a player earlier. Initialising again on an
	// owner of another type must clear the first and leave the second.
	Headless::SetPropertyValue<AMainCharacter*>(OtherAnim, TEXT("Character"), Player);
	Headless::SetPropertyValue<UCombatComponent*>(OtherAnim, TEXT("CombatComponent"), Player->GetCombatComponent());
	OtherAnim->InitializeAnimation();
	EXPECT_EQ(*Headless::FindPropertyValue<AMainCharacter*>(OtherAnim, TEXT("Character")), nullptr);
	EXPECT_EQ(*Headless::FindPropertyValue<UCombatComponent*>(OtherAnim, TEXT("CombatComponent")), Player->GetCombatComponent());
}

TEST_F(FMainCharacterTest, AWalkSpeedBoostThatFallsToZeroOrBelowGoesBackToTheStatisticsSpeed)
{
	struct FCase
	{
		float Delta;
		float Speed;
	};
	// From 600, a change of 150 gives 750 and -599 gives 1, which is still positive and stays.
	// -600 gives exactly 0 and -900 gives -300; both fall back to the 320 of the statistics.
	const FCase Cases[] = {{150.f, 750.f}, {-600.f, 320.f}, {-900.f, 320.f}, {-599.f, 1.f}};
	Player = SpawnPlayer();
	Player->StatsComponent->SetMaxSpeedCustom(320.f);
	for (const FCase& Case : Cases)
	{
		// Changes add to the current speed, so each case has to start from 600 again.
		Player->GetCharacterMovement()->MaxWalkSpeed = 600.f;
		Player->AddMaxWalkSpeed(Case.Delta);
		EXPECT_EQ(Player->GetCharacterMovement()->MaxWalkSpeed, Case.Speed) << "delta " << Case.Delta;
	}
}

TEST_F(FMainCharacterTest, ThePlayersHitsReachTheTargetUnchangedAndAnEmptyTargetIsIgnored)
{
	Player = SpawnPlayer();
	AMainCharacter* Other = SpawnPlayer();
	Other->GetHealthComponent()->SetTeam(ETeam::ENEMY);
	Record(Other->GetHealthComponent()->OnDamageDelegate, "OnDamage");

	IDamager::Execute_ApplyDamageTo(Player, TScriptInterface<IDamageable>(Other), 12.5f);
	// An empty interface must neither crash nor log anything, so the single line expected below
	// belongs to the first call.
	IDamager::Execute_ApplyDamageTo(Player, TScriptInterface<IDamageable>(), 12.5f);

	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Delegate}, {"Delegate OnDamage(BP_Player_C_0, 12.5)"});
	EXPECT_EQ(IDamager::Execute_GetDamagerActor(Player), Player);
	EXPECT_EQ(IDamageable::Execute_GetDamageableTeam(Other), ETeam::ENEMY);
}
