// The melee weapon's combo: attacks played in list order while the button is held, the combo window, a class that
// fails to spawn, the notify-driven phases, gathering interrupted by an attack, and a weapon nobody holds.
#include "MeleeFixture.h"

#include "GameFramework/CharacterMovementComponent.h"
#include "InputCoreTypes.h"
#include "Player/BaseSkill.h"
#include "Player/Gatherable_CPP.h"
#include "Player/InteractComponent.h"

using namespace Headless::Testing;

namespace
{
	// Prefix of the on-screen message; the tests append the list index of the class that did not
	// spawn.
	const std::string SpawnFailure = "Message [Purple 5s] BaseMeleeWeapon : Failed to spawn attack : ";
	// Filter for logs that mix script events with the tests' own step lines. On-screen messages
	// and other kinds of entry stay out of the comparison.
	const std::initializer_list<Headless::EEventKind> EventsAndSteps = {Headless::EEventKind::BlueprintEvent, Headless::EEventKind::Game};

	// Lines of an attack coming to life, in order: its start event runs before its begin play.
	FLines Started(const std::string& Attack)
	{
		return {"BP " + Attack + ".Start_BP()", "BP " + Attack + ".ReceiveBeginPlay()"};
	}

	// Lines of an attack going away. The end event comes first because the actor is destroyed
	// right after it.
	FLines Ended(const std::string& Attack)
	{
		return {"BP " + Attack + ".End_BP()", "BP " + Attack + ".ReceiveEndPlay(Destroyed)", "BP " + Attack + ".ReceiveDestroyed()"};
	}

	// Flattens the pieces into one list, keeping their order, so helper results and literal lines
	// can be mixed in one expected log.
	FLines Join(std::initializer_list<FLines> Pieces)
	{
		FLines Lines;
		for (const FLines& Piece : Pieces)
		{
			Lines.insert(Lines.end(), Piece.begin(), Piece.end());
		}
		return Lines;
	}

	class FMeleeWeaponTest : public FMeleeFixture
	{
	protected:
		// Each frame ends with a line of the combo's state: attacking or idle, the window, the next attack.
		void TickLogged(int32 Frames)
		{
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				Tick();
				// The flags are read after the tick, so each line shows the state the frame left
				// behind. The property is found by name and dereferenced at once, so the name must
				// match the weapon's field.
				const bool bWindow = *Headless::FindPropertyValue<bool>(Mace, TEXT("CanCombo"));
				LogStep("frame " + std::to_string(++FrameCount) + (Combat->IsAttacking() ? " attacking" : " idle") + (bWindow ? " window" : "") +
					" next " + std::to_string(NextAttackID()));
			}
		}

		// Runs frames without a state line but keeps the numbering going: one logged frame and 19
		// skipped ones make the next logged frame 21. Events fired meanwhile still reach the log.
		void SkipFrames(int32 Frames)
		{
			Tick(Frames);
			FrameCount += Frames;
		}

		// Number of the last frame run. It carries on across calls within a test, so a test that
		// loops over cases resets it.
		int32 FrameCount = 0;
	};
}

TEST_F(FMeleeWeaponTest, HoldingTheButtonPlaysTheListInOrderThenLoopsAndTheWindowEndsTheComboWithoutIt)
{
	StartWithMace(MakeMaceClass({MakeAttackClass(TEXT("BP_Swing")), MakeAttackClass(TEXT("BP_Smash")), MakeAttackClass(TEXT("BP_Spin"))}));

	// Each attack applies on its first frame and finishes on its second; the next starts on the frame after.
	PressKey(EKeys::LeftMouseButton);
	// Frames 1 to 7 hold three whole attacks of two frames each and the first frame of the fourth.
	// The next index is already advanced while an attack runs, wrapping over three entries: 1, 2,
	// 0, then 1 again.
	TickLogged(7);
	// Released while the fourth attack runs: its window opens with the button up and lasts 0.2 s.
	ReleaseKey(EKeys::LeftMouseButton);
	// The fourth attack finishes on frame 8 and opens the window with its full 0.2 s. Frame 9
	// leaves 0.075 s and frame 10 uses it up, which also puts the next index back from 1 to 0.
	TickLogged(4);
	PressKey(EKeys::LeftMouseButton);
	TickLogged(1);

	EXPECT_EVENT_LOG((Join({
		Started("BP_Swing_C_0"), {"BP BP_Swing_C_0.ApplyEffect_BP()", "Step frame 1 attacking next 1"},
		Ended("BP_Swing_C_0"), {"Step frame 2 attacking window next 1"},
		Started("BP_Smash_C_0"), {"BP BP_Smash_C_0.ApplyEffect_BP()", "Step frame 3 attacking next 2"},
		Ended("BP_Smash_C_0"), {"Step frame 4 attacking window next 2"},
		Started("BP_Spin_C_0"), {"BP BP_Spin_C_0.ApplyEffect_BP()", "Step frame 5 attacking next 0"},
		Ended("BP_Spin_C_0"), {"Step frame 6 attacking window next 0"},
		Started("BP_Swing_C_1"), {"BP BP_Swing_C_1.ApplyEffect_BP()", "Step frame 7 attacking next 1"},
		Ended("BP_Swing_C_1"), {"Step frame 8 attacking window next 1"},
		{"Step frame 9 attacking window next 1", "Step frame 10 idle next 0", "Step frame 11 idle next 0"},
		// The next press starts the list from its first attack.
		Started("BP_Swing_C_2"), {"BP BP_Swing_C_2.ApplyEffect_BP()", "Step frame 12 attacking next 1"},
	})));
}

// Three setups that bound the combo. With one attack the next index wraps to 0 at once, so the
// same class is spawned again on frame 3. An empty list and a weapon with its attack flag off both
// stay idle however long the button is held.
TEST_F(FMeleeWeaponTest, AnEmptyListNeverAttacksAOneAttackListRepeatsItAndAWeaponThatCannotAttackIgnoresTheButton)
{
	struct FCase
	{
		const char* What;
		int32 Attacks;
		bool bCanAttack;
		FLines Log;
	};
	const FCase Cases[] = {
		{"empty list", 0, true, {"Step frame 1 idle next 0", "Step frame 2 idle next 0", "Step frame 3 idle next 0"}},
		{"one attack", 1, true, Join({
			Started("BP_Jab_C_0"), {"BP BP_Jab_C_0.ApplyEffect_BP()", "Step frame 1 attacking next 0"},
			Ended("BP_Jab_C_0"), {"Step frame 2 attacking window next 0"},
			Started("BP_Jab_C_1"), {"BP BP_Jab_C_1.ApplyEffect_BP()", "Step frame 3 attacking next 0"}})},
		{"cannot attack", 1, false, {"Step frame 1 idle next 0", "Step frame 2 idle next 0", "Step frame 3 idle next 0"}},
	};
	for (const FCase& Case : Cases)
	{
		TArray<UClass*> Attacks;
		if (Case.Attacks > 0)
		{
			Attacks.Add(MakeAttackClass(TEXT("BP_Jab")));
		}
		StartWithMace(MakeMaceClass(Attacks, nullptr, TEXT("BP_Fist")));
		*Headless::FindPropertyValue<bool>(Mace, TEXT("CanAttack")) = Case.bCanAttack;
		// The expected lines of every case count from frame 1.
		FrameCount = 0;

		PressKey(EKeys::LeftMouseButton);
		TickLogged(3);
		ReleaseKey(EKeys::LeftMouseButton);

		// Compared before the clean-up below, whose frames would add lines of their own.
		EXPECT_EQ(LogLines(EventsAndSteps), Case.Log) << Case.What;
		// Lets the jab of the middle case finish on frame 4 and its window run out on frame 6
		// before the player goes. These lines do not reach the next case, because equipping the
		// next mace clears the log.
		TickLogged(4);
		Player->Destroy();
	}
}

TEST_F(FMeleeWeaponTest, AnAttackThatFinishesBeforeItsEffectNeverApplies)
{
	// The effect is due after 0.5 s, on the fourth frame, but the finish comes after 0.25 s, on
	// the second. The expected log therefore holds no effect line.
	StartWithMace(MakeMaceClass({MakeAttackClass(TEXT("BP_Feint"), {false, 0.5f, 0.25f})}));

	// The press alone starts the attack; letting go before the first tick does not cancel it.
	Combat->AttackPressed();
	Combat->AttackReleased();
	TickLogged(2);

	EXPECT_EVENT_LOG((Join({Started("BP_Feint_C_0"), {"Step frame 1 attacking next 0"}, Ended("BP_Feint_C_0"), {"Step frame 2 attacking window next 0"}})));
}

TEST_F(FMeleeWeaponTest, AClassThatFailsToSpawnIsReportedOnEveryTickWhileHeldAndLeavesTheComboAsItWas)
{
	// The empty entry sits at index 1, between two good ones. The combo neither skips it nor falls
	// back to the first attack.
	StartWithMace(MakeMaceClass({MakeAttackClass(TEXT("BP_Swing")), nullptr, MakeAttackClass(TEXT("BP_Spin"))}));

	PressKey(EKeys::LeftMouseButton);
	// Frame 3 is the first to try index 1, and frame 4 tries again. Both leave the next index at 1
	// and the window open.
	TickLogged(4);
	ReleaseKey(EKeys::LeftMouseButton);
	// Frames 3 and 4 took nothing from the window although together they last longer than 0.2 s.
	// Its time runs only once the button is up: frame 5 leaves 0.075 s and frame 6 closes it.
	TickLogged(2);

	EXPECT_EVENT_LOG((Join({
		Started("BP_Swing_C_0"), {"BP BP_Swing_C_0.ApplyEffect_BP()", "Step frame 1 attacking next 1"},
		Ended("BP_Swing_C_0"), {"Step frame 2 attacking window next 1"},
		{SpawnFailure + "1", "Step frame 3 attacking window next 1"},
		{SpawnFailure + "1", "Step frame 4 attacking window next 1"},
		{"Step frame 5 attacking window next 1", "Step frame 6 idle next 0"},
	})));
	EXPECT_EQ(CurAttack(), nullptr);
}

TEST_F(FMeleeWeaponTest, AnAttackDrivenByItsAnimationWaitsForTheNotifiesAndIgnoresTheCountdowns)
{
	// Both keep short countdowns that would finish them on their second frame if they were obeyed.
	// Only the second has a stop effect.
	StartWithMace(MakeMaceClass({
		MakeAttackClass(TEXT("BP_Swing"), {true}),
		MakeAttackClass(TEXT("BP_Smash"), {true, 0.125f, 0.25f, true}),
	}));
	Combat->AttackPressed();
	TickLogged(1);
	// After 20 frames, 2.5 s in all, the swing has neither applied nor finished. Any event in the
	// skipped frames would show up in the expected log.
	SkipFrames(19);

	// Without a stop effect, the stop notify does nothing; the apply notify applies each time it comes.
	Mace->AttackStopEffectFromNotify();
	Mace->AttackApplyEffectFromNotify();
	Mace->AttackApplyEffectFromNotify();
	// Ends the swing inside the call, so its closing lines come before any line of frame 21.
	Mace->AttackFinishFromNotify();
	// The button is still held: the window chains the next attack, whose stop notify is heard.
	TickLogged(1);
	Mace->AttackStopEffectFromNotify();
	Mace->AttackFinishFromNotify();
	// Released before the tick, or the open window would chain the first attack again. The window
	// then lasts as it does after a countdown: open on frame 22, gone on frame 23.
	Combat->AttackReleased();
	TickLogged(2);
	// Nothing runs: the notifies have nobody to talk to.
	Mace->AttackApplyEffectFromNotify();
	Mace->AttackFinishFromNotify();

	EXPECT_EVENT_LOG((Join({
		Started("BP_Swing_C_0"), {"Step frame 1 attacking next 1"},
		{"BP BP_Swing_C_0.ApplyEffect_BP()", "BP BP_Swing_C_0.ApplyEffect_BP()"},
		Ended("BP_Swing_C_0"),
		Started("BP_Smash_C_0"), {"Step frame 21 attacking next 0", "BP BP_Smash_C_0.StopEffect_BP()"},
		Ended("BP_Smash_C_0"), {"Step frame 22 attacking window next 0", "Step frame 23 idle next 0"},
	})));
}

TEST_F(FMeleeWeaponTest, TheSwayNotifiesPushTheCharacterAlongItsFacingAsAVelocityChange)
{
	StartWithMace(MakeMaceClass({MakeAttackClass(TEXT("BP_Swing"), {true}, [](ABaseMeleeAttack* Self)
	{
		Self->SwayForwardForce = 300.f;
		Self->SwayBackwardForce = 100.f;
	})}));
	// Turned to face +Y, so a push along the world's X axis would not pass for one along the
	// facing.
	Player->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	Combat->AttackPressed();
	UCharacterMovementComponent* Movement = Player->GetCharacterMovement();

	Mace->AttackSwayForwardFromNotify();
	// The push shows in the velocity once the movement component has ticked. Starting from rest
	// there is nothing to brake, so the full 300 remains.
	Tick();
	EXPECT_TRUE(Movement->Velocity.Equals(FVector(0.f, 300.f, 0.f), 1e-3f)) << *Movement->Velocity.ToString();
	// Braked by 2048 units/s² over the frame, then pushed back.
	Mace->AttackSwayBackwardFromNotify();
	Tick();
	// 2048 units/s² over 0.125 s takes 256 off the 300, leaving 44; the backward push of 100 then
	// gives -56. Pushing before braking would give another result.
	EXPECT_TRUE(Movement->Velocity.Equals(FVector(0.f, 300.f - 256.f - 100.f, 0.f), 1e-3f)) << *Movement->Velocity.ToString();
}

TEST_F(FMeleeWeaponTest, TheNotifiesAreIgnoredByAnAttackOnItsCountdowns)
{
	// All three times lie well beyond the single frame that runs, so no countdown can fire and be
	// mistaken for a notify.
	StartWithMace(MakeMaceClass({MakeAttackClass(TEXT("BP_Swing"), {false, 1.f, 2.f, true, 1.5f})}));
	Combat->AttackPressed();
	Tick();
	ClearLog();

	Mace->AttackApplyEffectFromNotify();
	Mace->AttackStopEffectFromNotify();
	Mace->AttackSwayForwardFromNotify();
	Mace->AttackFinishFromNotify();

	EXPECT_EVENT_LOG({});
	// The finish notify did not end the attack either.
	EXPECT_NE(CurAttack(), nullptr);
	EXPECT_EQ(Player->GetCharacterMovement()->Velocity, FVector::ZeroVector);
}

TEST_F(FMeleeWeaponTest, AnAttackInterruptsTheGatheringOfTheLatestGatherableOnly)
{
	StartWithMace(MakeMaceClass({MakeAttackClass(TEXT("BP_Swing"))}));
	Headless::TContentClass<AGatherable_CPP> TreeClass(TEXT("BP_Tree"));
	AGatherable_CPP* Tree = Spawn<AGatherable_CPP>(TreeClass, FVector(2000.f, 0.f, 0.f));
	AActor* Other = Spawn<AActor>(AActor::StaticClass(), FVector(0.f, 2000.f, 0.f));
	struct FCase
	{
		AActor* Latest;
		FLines Log;
	};
	// Only a gatherable as the latest actor brings the axe event, and it comes before the attack
	// starts. A plain actor or none at all lets the attack start with nothing ahead of it.
	const FCase Cases[] = {
		// Cancelled even though no gathering is in progress.
		{Tree, Join({{"BP BP_Player_C_0.BP_HideAxe()"}, Started("BP_Swing_C_0")})},
		{Other, Started("BP_Swing_C_1")},
		{nullptr, Started("BP_Swing_C_2")},
	};
	for (const FCase& Case : Cases)
	{
		Player->InteractComponent->latestActor = Case.Latest;
		ClearLog();
		// Called on the weapon directly; the attack starts within the call, so no tick is needed
		// before comparing.
		Mace->AttackPressed();
		EXPECT_EQ(LogLines(), WithoutMessagesInShipping(Case.Log)) << Describe(Case.Latest);
		// Ends the attack so the next case can start a fresh one, whose name carries the next
		// number. The closing lines are wiped by the clear at the top of the loop.
		Mace->StopAttack();
	}
	EXPECT_FALSE(Tree->IsGathering());
}

TEST_F(FMeleeWeaponTest, ReequippingEndsTheRunningAttackAndRemovesTheRangeArea)
{
	// Driven by its animation and given no notify, the attack cannot end by itself, so its end in
	// the log comes from the re-equip.
	StartWithMace(MakeMaceClass({MakeAttackClass(TEXT("BP_Swing"), {true})}, MakeRangeAreaClass()));
	AMeleeWeaponRangeArea* Area = Field<AMeleeWeaponRangeArea>(TEXT("RangeArea"));
	ASSERT_NE(Area, nullptr);
	EXPECT_EQ(Area->GetWeapon(), Mace);
	EXPECT_EQ(Area->GetAttachParentActor(), Player);
	// The cursor points along +X at the enemy, which stands 300 units away and so inside the
	// area's 1000. The tick below then makes it the target.
	Player->CursorDirection = FVector(1.f, 0.f, 0.f);
	AActor* Enemy = Spawn<AActor>(MakeTargetClass(TEXT("BP_Enemy"), ETeam::ENEMY), FVector(300.f, 0.f, 0.f));
	Tick();
	// The outline must be on here, or finding it off at the end would prove nothing.
	ASSERT_EQ(StencilOf(Enemy), OutlineStencilValue);
	Combat->AttackPressed();
	ClearLog();

	// The old mace takes its attack and its area with it between its own end play and its
	// destruction, and only then does the new weapon begin play.
	Combat->CreateAndEquipWeapon(MakeMaceClass({}, nullptr, TEXT("BP_Hammer")).Get());

	EXPECT_EVENT_LOG_OF({Headless::EEventKind::BlueprintEvent}, (Join({
		{"BP BP_Mace_C_0.ReceiveEndPlay(Destroyed)"},
		Ended("BP_Swing_C_0"),
		{"BP BP_MaceRange_C_0.ReceiveEndPlay(Destroyed)", "BP BP_MaceRange_C_0.ReceiveDestroyed()", "BP BP_Mace_C_0.ReceiveDestroyed()"},
		{"BP BP_Hammer_C_0.ReceiveBeginPlay()"},
	})));
	EXPECT_FALSE(IsValid(Area));
	// The area's end overlaps reach the weapon while it ends play: the target's outline goes with it.
	EXPECT_EQ(StencilOf(Enemy), 0);
	EXPECT_EQ(NextAttackID(), 0);
}

TEST_F(FMeleeWeaponTest, AWeaponNobodyHoldsKeepsNoRangeAreaAndNeverAttacks)
{
	AMeleeWeapon_Mace* Loose = Spawn<AMeleeWeapon_Mace>(MakeMaceClass({MakeAttackClass(TEXT("BP_Swing"))}, MakeRangeAreaClass()));
	ClearLog();

	Loose->AttackPressed();
	Tick(3);
	// With no attack running, neither a finish notify nor a stop has any effect.
	Loose->AttackFinishFromNotify();
	Loose->StopAttack();

	EXPECT_EVENT_LOG({});
	// Read from the loose weapon itself, since the fixture's accessors look at the player's mace,
	// which this test does not have.
	EXPECT_EQ(*Headless::FindPropertyValue<AMeleeWeaponRangeArea*>(Loose, TEXT("RangeArea")), nullptr);
	EXPECT_EQ(*Headless::FindPropertyValue<ABaseMeleeAttack*>(Loose, TEXT("CurAttack")), nullptr);
}

TEST_F(FMeleeWeaponTest, CastingASkillMidComboEndsTheRunningAttackAndTheNextPressStartsTheListAgain)
{
	Headless::TContentClass<UBaseSkill> SkillClass(TEXT("BP_Slam"));
	Headless::TContentClass<AMeleeWeapon_Mace> MaceClass =
		MakeMaceClass({MakeAttackClass(TEXT("BP_Swing")), MakeAttackClass(TEXT("BP_Smash"), {false, 0.125f, 0.5f})});
	UClass* Skill = SkillClass;
	// Adds to the defaults already set for the attack list and does not replace them. The skill is
	// created with the weapon as its outer and lands in slot 0, the index pressed below.
	MaceClass.Defaults([Skill](AMeleeWeapon_Mace* Self)
	{
		Headless::SetPropertyValue<TArray<UBaseSkill*>>(Self, TEXT("Skills"), {NewObject<UBaseSkill>(Self, Skill)});
	});
	StartWithMace(MaceClass);

	// The second attack is running when the skill comes.
	PressKey(EKeys::LeftMouseButton);
	TickLogged(3);
	ReleaseKey(EKeys::LeftMouseButton);
	Combat->SkillPressed(0);
	// Logged straight after the press to show that the attack is already gone before any tick.
	LogStep(std::string("after the cast: ") + (IsValid(CurAttack()) ? "an attack runs" : "no attack") + ", next " + std::to_string(NextAttackID()));
	Combat->SkillReleased(0);
	// Frame 4 is idle with no window: an attack cut short by a skill does not open one, unlike an
	// attack that finishes.
	TickLogged(1);
	// This press starts the swing ahead of the weapon's tick, so its lines precede the skill's
	// tick. A chained attack, such as the smash on frame 3, starts inside the weapon's tick and
	// follows it.
	Combat->AttackPressed();
	Combat->AttackReleased();
	TickLogged(1);

	// The weapon ticks its skill before its combo.
	const std::string SkillTick = "BP BP_Slam_C_0.Tick_BP(0.125)";
	EXPECT_EVENT_LOG_OF(EventsAndSteps, (Join({
		Started("BP_Swing_C_0"), {SkillTick, "BP BP_Swing_C_0.ApplyEffect_BP()", "Step frame 1 attacking next 1", SkillTick},
		Ended("BP_Swing_C_0"), {"Step frame 2 attacking window next 1", SkillTick},
		Started("BP_Smash_C_0"), {"BP BP_Smash_C_0.ApplyEffect_BP()", "Step frame 3 attacking next 0"},
		Ended("BP_Smash_C_0"), {"BP BP_Slam_C_0.Cast_BP()", "Step after the cast: no attack, next 0"},
		{SkillTick, "Step frame 4 idle next 0"},
		Started("BP_Swing_C_1"), {SkillTick, "BP BP_Swing_C_1.ApplyEffect_BP()", "Step frame 5 attacking next 1"},
	})));
}
