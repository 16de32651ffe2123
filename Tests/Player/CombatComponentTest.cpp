// The combat component and the weapon base: equipping, the buttons, the blocking questions and StopActions.
#include "PlayerTestTypes.h"

#include "Components/SkeletalMeshComponent.h"
#include "HeadlessTest.h"
#include "Player/CombatComponent.h"
#include "Player/MainCharacter.h"
#include "PlayerFixture.h"

using namespace Headless::Testing;

namespace
{
	const std::string PurpleMessage = "Message [Purple 5s] CombatComponent : ";
	// What the component and its weapons do, without the content's own engine events.
	const std::initializer_list<Headless::EEventKind> GameAndDelegates = {Headless::EEventKind::Delegate, Headless::EEventKind::Game};

	// Gives each test a player whose default weapon carries three skills, with play not yet begun.
	// A test calls BeginPlay itself, after any change to the weapon's defaults or the component's
	// settings, and only then is there a weapon to look at.
	class FCombatComponentTest : public FPlayerFixture
	{
	protected:
		void SetUp() override
		{
			// Must be set before the base SetUp runs. Play has to wait until the delegates below
			// are recorded, or the broadcast for the default weapon would be missed.
			bBeginPlayInSetUp = false;
			FPlayerFixture::SetUp();
			WeaponClass.Defaults([](APlayerTestWeapon* Self)
			{
				// The three skills differ in what they block while performing: index 0 nothing,
				// index 1 other skills, index 2 movement. Tests rely on this order.
				Self->AddSkill();
				Self->AddSkill(true, false);
				Self->AddSkill(false, true);
			});
			Player = SpawnPlayer(WeaponClass);
			Combat = Player->GetCombatComponent();
			Record(Combat->OnWeaponChanged, "OnWeaponChanged");
			Record(Combat->onAttackPerformed, "onAttackPerformed");
			Record(Combat->onSkillPerformed, "onSkillPerformed");
		}

		// Reads the component's Weapon property by reflection on every call, so it follows each
		// re-equip. The cast yields null when nothing is equipped.
		APlayerTestWeapon* EquippedWeapon() const
		{
			return Cast<APlayerTestWeapon>(*Headless::FindPropertyValue<ABaseWeapon*>(Combat, TEXT("Weapon")));
		}

		// Needs an equipped weapon and an index within its skill list; neither is checked here.
		UPlayerTestSkill* Skill(int32 Index) const
		{
			return Cast<UPlayerTestSkill>((*Headless::FindPropertyValue<TArray<UBaseSkill*>>(EquippedWeapon(), TEXT("Skills")))[Index]);
		}

		Headless::TContentClass<APlayerTestWeapon> WeaponClass{TEXT("BP_Mace")};
		AMainCharacter* Player = nullptr;
		UCombatComponent* Combat = nullptr;
	};
}

// The delegate line precedes the weapon's BeginPlay line, and that line already names character,
// combat component and socket. Equipping is therefore complete before the weapon begins play, and
// weapon code may use its owners there.
TEST_F(FCombatComponentTest, TheDefaultWeaponIsHeldAtTheHandAndKnowsItsOwnersBeforeItsBeginPlay)
{
	BeginPlay();

	EXPECT_EVENT_LOG_OF(GameAndDelegates, {
		"Delegate OnWeaponChanged(BP_Mace_C_0)",
		"BP_Mace_C_0 BeginPlay: character BP_Player_C_0, combat CombatComponent, held by BP_Player_C_0 at hand_l",
		"PlayerTestSkill_0 Init BP_Mace_C_0",
		"PlayerTestSkill_1 Init BP_Mace_C_0",
		"PlayerTestSkill_2 Init BP_Mace_C_0",
	});
	EXPECT_EQ(EquippedWeapon()->GetActorLocation(), Player->GetMesh()->GetSocketLocation(TEXT("hand_l")));
	EXPECT_EQ(Combat->IsSkillButtonPressed, TArray<bool>({false, false, false}));
}

TEST_F(FCombatComponentTest, ReequippingBroadcastsThenDestroysTheOldWeaponThenBeginsTheNewOne)
{
	BeginPlay();
	APlayerTestWeapon* OldWeapon = EquippedWeapon();
	ClearLog();

	Combat->CreateAndEquipWeapon(APlayerTestOtherWeapon::StaticClass());

	EXPECT_EVENT_LOG_OF(GameAndDelegates, {
		"Delegate OnWeaponChanged(PlayerTestOtherWeapon_0)",
		"BP_Mace_C_0 EndPlay",
		"PlayerTestOtherWeapon_0 BeginPlay: character BP_Player_C_0, combat CombatComponent, held by BP_Player_C_0 at hand_l",
	});
	// The pointer can still be tested because a destroyed actor stays in memory until garbage
	// collection; IsValid reports it as gone at once.
	EXPECT_FALSE(IsValid(OldWeapon));
	EXPECT_EQ(EquippedWeapon()->GetClass(), APlayerTestOtherWeapon::StaticClass());
}

TEST_F(FCombatComponentTest, AClassThatMakesNoWeaponLeavesTheEquippedOneAndSaysSo)
{
	BeginPlay();
	APlayerTestWeapon* Equipped = EquippedWeapon();
	struct FCase
	{
		UClass* Class;
		FLines Log;
	};
	// The three rows fail at different points. Null and AActor are turned down without a spawn
	// warning, while the abstract class gets as far as SpawnActor, which logs its own warning
	// before the component's message.
	const FCase Cases[] = {
		{nullptr, {PurpleMessage + "Failed to create weapon"}},
		{AActor::StaticClass(), {PurpleMessage + "Failed to create weapon"}},
		// The abstract base passes the class test, but the spawn gives nothing.
		{ABaseWeapon::StaticClass(), {"LogSpawn Warning: SpawnActor failed because class BaseWeapon is abstract", PurpleMessage + "Failed to create weapon"}},
	};
	for (const FCase& Case : Cases)
	{
		ClearLog();
		Combat->CreateAndEquipWeapon(Case.Class);
		EXPECT_EQ(LogLines(), WithoutMessagesInShipping(Case.Log)) << Headless::DescribeClass(Case.Class);
		// Compares the instance and not just the class, so a weapon destroyed and made anew would
		// fail the test.
		EXPECT_EQ(EquippedWeapon(), Equipped);
	}
}

// Flags follow the buttons, not the outcome: skill 1 refuses its cast and its flag is still set
// until release. The broadcast comes before the weapon's own line each time. Casting skill 0 first
// stops the attack, although the attack button is still held.
TEST_F(FCombatComponentTest, ButtonsSetTheirFlagAndBroadcastBeforeTheWeaponDecides)
{
	BeginPlay();
	Skill(1)->bRefusesCast = true;
	ClearLog();

	Combat->AttackPressed();
	EXPECT_TRUE(Combat->IsAttackButtonPressed);
	Combat->SkillPressed(1);
	Combat->SkillPressed(0);
	EXPECT_EQ(Combat->IsSkillButtonPressed, TArray<bool>({true, true, false}));
	Combat->SkillReleased(1);
	Combat->AttackReleased();

	EXPECT_EVENT_LOG({
		"Delegate onAttackPerformed()",
		"BP_Mace_C_0 AttackPressed",
		"Delegate onSkillPerformed(1)",
		"BP_Mace_C_0 SkillPressed 1",
		"PlayerTestSkill_1 refused",
		"Delegate onSkillPerformed(0)",
		"BP_Mace_C_0 SkillPressed 0",
		"BP_Mace_C_0 StopAttack",
		"BP PlayerTestSkill_0.Cast_BP()",
		"PlayerTestSkill_0 cast",
		"BP_Mace_C_0 SkillReleased 1",
		"PlayerTestSkill_1 released",
		"BP_Mace_C_0 AttackReleased",
	});
	EXPECT_FALSE(Combat->IsAttackButtonPressed);
	EXPECT_EQ(Combat->IsSkillButtonPressed, TArray<bool>({true, false, false}));
	// Skill 0 was cast and its button never released, so it is still the current skill; releasing
	// skill 1 did not disturb it.
	EXPECT_EQ(EquippedWeapon()->GetCurrentSkill(), Skill(0));
}

// With three buttons the valid indices are 0 to 2. The cases cover one below, the first past the
// end and one far beyond; none of them broadcasts, reaches the weapon or changes a flag.
TEST_F(FCombatComponentTest, SkillIndicesOutsideTheButtonsAreIgnored)
{
	BeginPlay();
	ClearLog();

	for (int32 Index : {-1, 3, 100})
	{
		Combat->SkillPressed(Index);
		Combat->SkillReleased(Index);
	}

	EXPECT_EVENT_LOG({});
	EXPECT_EQ(Combat->IsSkillButtonPressed, TArray<bool>({false, false, false}));
}

TEST_F(FCombatComponentTest, WithoutAWeaponButtonsOnlyMoveTheirFlags)
{
	BeginPlay();
	APlayerTestWeapon* Dropped = EquippedWeapon();
	// Unlike CreateAndEquipWeapon, setting null neither destroys nor detaches the previous weapon:
	// it stays valid and attached to the player.
	Combat->SetWeapon(nullptr);
	EXPECT_TRUE(IsValid(Dropped));
	EXPECT_EQ(Dropped->GetAttachParentActor(), Player);

	Combat->AttackPressed();
	Combat->SkillPressed(2);
	EXPECT_TRUE(Combat->IsAttackButtonPressed);
	EXPECT_EQ(Combat->IsSkillButtonPressed, TArray<bool>({false, false, true}));
	Combat->SkillReleased(2);
	Combat->StopActions();

	// The log was not cleared, so the first line comes from BeginPlay. Pressing buttons without a
	// weapon adds no onAttackPerformed or onSkillPerformed line.
	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Delegate}, {"Delegate OnWeaponChanged(BP_Mace_C_0)", "Delegate OnWeaponChanged(None)"});
	EXPECT_FALSE(Combat->IsAttacking());
	EXPECT_FALSE(Combat->IsBlockingMovement());
}

// Only skill 2 was pressed, yet all three skills get a release, in index order and after the
// attack's. The current skill is stopped last, so it sees its release before its Stop, and the
// weapon then has no current skill.
TEST_F(FCombatComponentTest, StopActionsReleasesEveryButtonInOrderThenStopsTheAttackAndTheCurrentSkill)
{
	BeginPlay();
	Combat->AttackPressed();
	Combat->SkillPressed(2);
	ClearLog();

	Combat->StopActions();

	EXPECT_EVENT_LOG({
		"BP_Mace_C_0 AttackReleased",
		"BP_Mace_C_0 SkillReleased 0",
		"PlayerTestSkill_0 released",
		"BP_Mace_C_0 SkillReleased 1",
		"PlayerTestSkill_1 released",
		"BP_Mace_C_0 SkillReleased 2",
		"PlayerTestSkill_2 released",
		"BP_Mace_C_0 StopAttack",
		"BP PlayerTestSkill_2.Stop_BP()",
		"PlayerTestSkill_2 Stop",
	});
	EXPECT_FALSE(Combat->IsAttackButtonPressed);
	EXPECT_EQ(Combat->IsSkillButtonPressed, TArray<bool>({false, false, false}));
	EXPECT_EQ(EquippedWeapon()->GetCurrentSkill(), nullptr);
}

TEST_F(FCombatComponentTest, AttacksAndPerformingSkillsAnswerTheBlockingQuestions)
{
	BeginPlay();
	struct FCase
	{
		const char* What;
		bool bAttacking;
		int32 PerformingSkill;
		bool bIsAttacking;
		bool bBlocksMovement;
	};
	// Skill 0 blocks nothing, skill 1 blocks skills, skill 2 blocks movement.
	const FCase Cases[] = {
		{"idle", false, INDEX_NONE, false, false},
		{"combo", true, INDEX_NONE, true, true},
		{"plain skill", false, 0, false, false},
		{"skill-blocking skill", false, 1, true, false},
		{"movement-blocking skill", false, 2, false, true},
	};
	for (const FCase& Case : Cases)
	{
		EquippedWeapon()->SetAttacking(Case.bAttacking);
		for (int32 Index = 0; Index < 3; ++Index)
		{
			// Every skill's flag is rewritten for each row, so nothing carries over from the row
			// before. INDEX_NONE is -1 and matches no index, which leaves all three idle.
			Skill(Index)->IsPerforming = Index == Case.PerformingSkill;
		}
		// IsAttacking also answers true for a skill that blocks skills, and IsBlockingMovement for
		// a combo. Skill 1 thus gives true and false, skill 2 false and true.
		EXPECT_EQ(Combat->IsAttacking(), Case.bIsAttacking) << Case.What;
		EXPECT_EQ(Combat->IsBlockingMovement(), Case.bBlocksMovement) << Case.What;
	}
}

// Skill 1 is cast before the log is cleared and blocks from then on, even against a second cast of
// itself. Once StopCurrentSkill has ended it, the same press of skill 0 that was refused goes
// through, and PerformCurrentSkill acts on skill 0.
TEST_F(FCombatComponentTest, ABlockingSkillRefusesEveryCastUntilItStops)
{
	BeginPlay();
	Combat->SkillPressed(1);
	ClearLog();

	Combat->SkillPressed(1);
	Combat->SkillPressed(0);
	EquippedWeapon()->StopCurrentSkill();
	Combat->SkillPressed(0);
	EquippedWeapon()->PerformCurrentSkill();

	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Game}, {
		"BP_Mace_C_0 SkillPressed 1",
		"PlayerTestSkill_1 refused",
		"BP_Mace_C_0 SkillPressed 0",
		"PlayerTestSkill_0 refused",
		"PlayerTestSkill_1 Stop",
		"BP_Mace_C_0 SkillPressed 0",
		"BP_Mace_C_0 StopAttack",
		"PlayerTestSkill_0 cast",
		"PlayerTestSkill_0 Perform",
	});
}

TEST_F(FCombatComponentTest, TheWeaponSkipsMissingSkillsAndForgetsAStoppedOne)
{
	WeaponClass.Defaults([](APlayerTestWeapon* Self) { Self->AddEmptySkillSlot(); });
	// Five buttons make indices 3 and 4 valid for the component, so both presses reach the weapon,
	// which finds no skill to cast at either. With no current skill, the stop, the perform and the
	// tick that follow record nothing.
	Combat->SkillCount = 5;
	BeginPlay();
	ClearLog();

	Combat->SkillPressed(3);
	Combat->SkillPressed(4);
	EquippedWeapon()->StopCurrentSkill();
	EquippedWeapon()->PerformCurrentSkill();
	Tick();

	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Game}, {"BP_Mace_C_0 SkillPressed 3", "BP_Mace_C_0 SkillPressed 4"});
}

namespace
{
	class FCombatWithoutCharacterTest : public FWorldTest
	{
	protected:
		void SetUp() override
		{
			bBeginPlayInSetUp = false;
			FWorldTest::SetUp();
		}
	};
}

TEST_F(FCombatWithoutCharacterTest, AnOwnerThatIsNoCharacterGetsNoWeaponAndAnUnattachedOne)
{
	Headless::TContentClass<APlayerTestCombatOwner> OwnerClass(TEXT("BP_Turret"));
	OwnerClass.Defaults([](APlayerTestCombatOwner* Self)
	{
		// A valid default class is set so that the missing weapon is due to the owner and not to
		// an empty setting.
		Headless::SetPropertyValue<TSubclassOf<ABaseWeapon>>(Self->CombatComponent, TEXT("DefaultWeaponClass"), APlayerTestWeapon::StaticClass());
	});
	APlayerTestCombatOwner* Owner = Spawn<APlayerTestCombatOwner>(OwnerClass);
	UCombatComponent* Combat = Owner->CombatComponent;
	Record(Combat->OnWeaponChanged, "OnWeaponChanged");

	BeginPlay();
	APlayerTestWeapon* Loose = Spawn<APlayerTestWeapon>();
	// Play has already begun, so the weapon's BeginPlay ran at its spawn and reported None
	// throughout. SetWeapon then gives it the combat component but neither a character nor an
	// attachment, and attack presses still reach it.
	Combat->SetWeapon(Loose);
	Combat->AttackPressed();

	const std::initializer_list<Headless::EEventKind> Shown = {Headless::EEventKind::Message, Headless::EEventKind::Delegate, Headless::EEventKind::Game};
	EXPECT_EVENT_LOG_OF(Shown, {
		PurpleMessage + "Failed to get AMainCharacter reference !",
		PurpleMessage + "Failed to create weapon",
		"PlayerTestWeapon_0 BeginPlay: character None, combat None, held by None at None",
		"Delegate OnWeaponChanged(PlayerTestWeapon_0)",
		"PlayerTestWeapon_0 AttackPressed",
	});
	EXPECT_EQ(Loose->GetAttachParentActor(), nullptr);
	EXPECT_EQ(Loose->GetCombat(), Combat);
	EXPECT_EQ(Loose->GetCharacter(), nullptr);
}
