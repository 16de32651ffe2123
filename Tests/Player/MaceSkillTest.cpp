// The mace's skills: the area strike at the cast (its flat hit and push, the area gone at once, the gathering it
// interrupts) and the sprint's bonus with its restore from the statistics.
#include "InteractionFixture.h"
#include "SkillTestTypes.h"

#include "Engine/StaticMesh.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Interfaces/DamageInterface.h"
#include "Interfaces/Pushable.h"
#include "Player/BaseSkillCollisionArea.h"
#include "Player/CombatComponent.h"
#include "Player/Mace_Skill_1.h"
#include "Player/Mace_Skill_2.h"
#include "Player/StatsComponent.h"

using namespace Headless::Testing;

namespace
{
	// Names in the expected steps come from the same function that the log uses, so both spell an
	// object alike.
	std::string NameOf(const UObject* Object)
	{
		return Headless::DescribeObject(Object);
	}

	// The log line for the strike hearing that its area began to overlap Other. The skill's name
	// is fixed to number 0, so it fits only the first strike object made in a test; the player
	// needs its capsule's name in place of the bodies' default.
	std::string Begin(const std::string& Other, const char* OtherComp = "Body")
	{
		return "BP BP_MaceStrike_C_0.OnCollisionBegin_BP(MeshCollider, " + Other + ", " + OtherComp + ", -1, false, {...})";
	}

	// The counterpart of Begin for the end of the overlap, which carries no sweep values.
	std::string End(const std::string& Other, const char* OtherComp = "Body")
	{
		return "BP BP_MaceStrike_C_0.OnCollisionEnd_BP(MeshCollider, " + Other + ", " + OtherComp + ", -1)";
	}

	class FMaceSkillTest : public FInteractionFixture
	{
	protected:
		void SetUp() override
		{
			FInteractionFixture::SetUp();
			MaceClass.Defaults([this](ASkillTestWeapon* Self)
			{
				// The order sets the indices: the strike is skill 0 and the sprint skill 1.
				// StartWithMace casts by these indices and the tests press skills by them.
				Self->AddSkill(StrikeClass);
				Self->AddSkill(SprintClass);
			});
			// The area reaches 250 ahead of its spawner and 100 to each side.
			AreaClass.Defaults([](ABaseSkillCollisionArea* Self)
			{
				UStaticMesh* Mesh = NewObject<UStaticMesh>(Self, TEXT("SM_StrikeArea"));
				// The box also reaches 50 behind its origin, so the player who spawns the area
				// stands inside it and is overlapped like everything else.
				Mesh->SetBoundingBox(FBox(FVector(-50.f, -100.f, -100.f), FVector(250.f, 100.f, 100.f)));
				(*Headless::FindPropertyValue<UStaticMeshComponent*>(Self, TEXT("MeshCollider")))->SetStaticMesh(Mesh);
			});
			// The three bodies differ in what they answer to: the dummy takes damage and a push,
			// the crate below only a push, and the stone neither. Together they show that the
			// strike asks for each interface separately.
			DummyClass.Implements(UDamageable::StaticClass())
				.Implements(UPushable::StaticClass())
				.Override(TEXT("ApplyDamage"), [](ASkillTestBody* Self, const TScriptInterface<IDamager>& Damager, float Damage)
				{
					LogStep(NameOf(Self) + " damaged " + Headless::DescribeFloat(Damage, true) + " by " + NameOf(Damager.GetObject()));
				})
				.Override(TEXT("Push"), [](ASkillTestBody* Self, AActor* Pusher, float Force)
				{
					LogStep(NameOf(Self) + " pushed " + Headless::DescribeFloat(Force, true) + " by " + NameOf(Pusher));
				});
			CrateClass.Implements(UPushable::StaticClass()).Override(TEXT("Push"), [](ASkillTestBody* Self, AActor* Pusher, float Force)
			{
				LogStep(NameOf(Self) + " pushed " + Headless::DescribeFloat(Force, true) + " by " + NameOf(Pusher));
			});
		}

		// The possessed player with its montages, a speed of 600 from its statistics, holding the content's mace.
		void StartWithMace()
		{
			StartInteracting(10);
			// This is the speed the sprint returns to when it stops, whatever the walk speed was
			// at the cast.
			Player->StatsComponent->SetMaxSpeedCustom(600.f);
			Player->GetCombatComponent()->CreateAndEquipWeapon(MaceClass.Get());
			// The weapon and its skills are read by property name through reflection, so renaming
			// either property breaks the fixture at run time and not when it is compiled.
			Weapon = Cast<ASkillTestWeapon>(*Headless::FindPropertyValue<ABaseWeapon*>(Player->GetCombatComponent(), TEXT("Weapon")));
			TArray<UBaseSkill*>& Skills = *Headless::FindPropertyValue<TArray<UBaseSkill*>>(Weapon, TEXT("Skills"));
			Strike = Cast<UMace_Skill_1>(Skills[0]);
			Sprint = Cast<UMace_Skill_2>(Skills[1]);
			ClearLog();
		}

		// Writes to the live skill and not to the class defaults, so it must come after
		// StartWithMace. Area is a plain UClass, which lets a test pass null or a class of the
		// wrong kind.
		void SetUpStrike(float Damage, float PushForce, UClass* Area, UAnimMontage* Montage = nullptr)
		{
			Headless::SetPropertyValue<float>(Strike, TEXT("Damage"), Damage);
			Headless::SetPropertyValue<float>(Strike, TEXT("PushForce"), PushForce);
			Headless::SetPropertyValue<TSubclassOf<ABaseSkillCollisionArea>>(Strike, TEXT("CollisionActorClass"), TSubclassOf<ABaseSkillCollisionArea>(Area));
			Headless::SetPropertyValue<UAnimMontage*>(Strike, TEXT("SkillMontage"), Montage);
		}

		// Also works on the live skill. The default cooldown of 0 lets a test cast again at once.
		void SetUpSprint(float Bonus, float Duration, float Cooldown = 0.f)
		{
			Headless::SetPropertyValue<float>(Sprint, TEXT("MoveSpeedBonus"), Bonus);
			Headless::SetPropertyValue<float>(Sprint, TEXT("Duration"), Duration);
			Headless::SetPropertyValue<float>(Sprint, TEXT("Cooldown"), Cooldown);
		}

		float WalkSpeed() const { return Player->GetCharacterMovement()->MaxWalkSpeed; }

		// Writes speed and state as one step, so the expected log shows in which frame the sprint
		// ended as well as the speed it left.
		void LogSpeed(const std::string& When)
		{
			LogStep(When + ": " + Headless::DescribeFloat(WalkSpeed(), true) + (Sprint->IsPerforming ? " sprinting" : ""));
		}

		// The log names each object after its class here, followed by _C_ and a number counted per
		// class; the expected lines depend on these names.
		Headless::TContentClass<UMace_Skill_1> StrikeClass{TEXT("BP_MaceStrike")};
		Headless::TContentClass<UMace_Skill_2> SprintClass{TEXT("BP_MaceSprint")};
		Headless::TContentClass<ASkillTestWeapon> MaceClass{TEXT("BP_Mace")};
		Headless::TContentClass<ABaseSkillCollisionArea> AreaClass{TEXT("BP_StrikeArea")};
		Headless::TContentClass<ASkillTestBody> DummyClass{TEXT("BP_Dummy")};
		Headless::TContentClass<ASkillTestBody> CrateClass{TEXT("BP_Crate")};
		Headless::TContentClass<ASkillTestBody> StoneClass{TEXT("BP_Stone")};
		ASkillTestWeapon* Weapon = nullptr;
		UMace_Skill_1* Strike = nullptr;
		UMace_Skill_2* Sprint = nullptr;
	};
}

TEST_F(FMaceSkillTest, TheStrikeHitsAndPushesWhatItsAreaOverlapsOnceWithItsOwnDamageAndTheAreaIsGoneAtOnce)
{
	StartWithMace();
	SetUpStrike(25.f, 300.f, AreaClass);
	// Far from the strike's own 25, so a hit that used the player's attack damage would show in
	// the log.
	Player->StatsComponent->SetAttackDamage(99.f);
	// Turned to face +Y: the area lies ahead of the player, so a body at +X is beside it.
	Player->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	// With the player facing +Y this body is 150 ahead. The crate is 200 ahead and 50 to the side,
	// the stone 100 ahead and 50 to the other side, all within the 250 by 100 reach.
	Spawn<ASkillTestBody>(DummyClass, FVector(0.f, 150.f, 0.f));
	Spawn<ASkillTestBody>(CrateClass, FVector(50.f, 200.f, 0.f));
	Spawn<ASkillTestBody>(StoneClass, FVector(-50.f, 100.f, 0.f));
	// At 150 to the side this one is outside the area's 100. It would be hit if the area ignored
	// the player's rotation.
	ASkillTestBody* Beside = Spawn<ASkillTestBody>(DummyClass, FVector(150.f, 0.f, 0.f));
	ClearLog();

	Player->GetCombatComponent()->SkillPressed(0);
	// Moved to where the area was. An area that outlived the cast would overlap it now, and a line
	// for BP_Dummy_C_1 would appear in the log.
	Beside->SetActorLocation(FVector(0.f, 100.f, 0.f));
	Tick();

	// The player stands in its own area: its health ignores a hit from its own team.
	EXPECT_EVENT_LOG({
		"Step BP_Mace_C_0 StopAttack",
		"BP BP_MaceStrike_C_0.Cast_BP()",
		"BP BP_MaceStrike_C_0.Perform_BP()",
		"BP BP_StrikeArea_C_0.ReceiveBeginPlay()",
		Begin("BP_Player_C_0", "CollisionCylinder"),
		"Step BP_Dummy_C_0 damaged 25 by BP_Player_C_0",
		"Step BP_Dummy_C_0 pushed 300 by BP_Player_C_0",
		Begin("BP_Dummy_C_0"),
		"Step BP_Crate_C_0 pushed 300 by BP_Player_C_0",
		Begin("BP_Crate_C_0"),
		Begin("BP_Stone_C_0"),
		"BP BP_StrikeArea_C_0.ReceiveEndPlay(Destroyed)",
		"BP BP_StrikeArea_C_0.ReceiveDestroyed()",
		End("BP_Player_C_0", "CollisionCylinder"),
		End("BP_Dummy_C_0"),
		End("BP_Crate_C_0"),
		End("BP_Stone_C_0"),
		"BP BP_MaceStrike_C_0.Tick_BP(0.25)",
		"BP BP_MaceSprint_C_0.Tick_BP(0.25)",
	});
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(World, ABaseSkillCollisionArea::StaticClass()), nullptr);
	// The skill must drop its pointer along with the actor, or it would go on referring to a
	// destroyed area.
	EXPECT_EQ(*Headless::FindPropertyValue<ABaseSkillCollisionArea*>(Strike, TEXT("CollisionActor")), nullptr);
	// The end of the area is not the end of the skill: the strike stays current until it is
	// stopped.
	EXPECT_EQ(Weapon->GetCurrentSkill(), Strike);
}

TEST_F(FMaceSkillTest, WithoutAnAreaClassTheStrikeStillPerformsButHitsNothing)
{
	StartWithMace();
	Spawn<ASkillTestBody>(DummyClass, FVector(100.f, 0.f, 0.f));
	// AActor is a valid class but no collision area, so it has to count as none, just like null.
	for (UClass* Area : {static_cast<UClass*>(nullptr), AActor::StaticClass()})
	{
		SetUpStrike(25.f, 300.f, Area);
		ClearLog();

		Player->GetCombatComponent()->SkillPressed(0);
		// Ends the strike so that the second round also starts without a current skill and gives
		// the same four lines.
		Weapon->StopCurrentSkill();

		EXPECT_EVENT_LOG({
			"Step BP_Mace_C_0 StopAttack",
			"BP BP_MaceStrike_C_0.Cast_BP()",
			"BP BP_MaceStrike_C_0.Perform_BP()",
			"BP BP_MaceStrike_C_0.Stop_BP()",
		}) << Headless::DescribeClass(Area);
	}
}

TEST_F(FMaceSkillTest, TheAreaIsAHiddenOverlapVolumeOfItsContentMesh)
{
	// Spawned directly, without a mace or a cast, to look at what the actor sets up by itself.
	ABaseSkillCollisionArea* Area = Spawn<ABaseSkillCollisionArea>(AreaClass);
	UStaticMeshComponent* Collider = *Headless::FindPropertyValue<UStaticMeshComponent*>(Area, TEXT("MeshCollider"));

	EXPECT_EQ(Area->GetRootComponent(), Collider);
	EXPECT_EQ(Collider->GetName(), TEXT("MeshCollider"));
	EXPECT_EQ(Collider->GetCollisionProfileName(), FName(TEXT("OverlapAll")));
	// The strike learns of its targets through these events; without them the area would touch
	// bodies and report none.
	EXPECT_TRUE(Collider->GetGenerateOverlapEvents());
	EXPECT_TRUE(Area->IsHidden());
	EXPECT_TRUE(Area->PrimaryActorTick.bCanEverTick);
}

TEST_F(FMaceSkillTest, AStrikeCastWhileGatheringCancelsTheGatheringBeforeItsMontage)
{
	StartWithMace();
	AGatherable_CPP* Rock = SpawnNode(ETool::Pickaxe, {{EResources::Res_Acacia, 1}}, FVector(100.f, 0.f, 0.f));
	// Starts the gathering and its pickaxe montage, which the strike then has to interrupt.
	InteractWith(Rock);
	// No area here, so the log holds only the montages and the skill's own events. The gathering
	// montage must end, marked as interrupted, before AM_Strike starts; in the other order,
	// cancelling the gathering could cut off the strike's montage.
	SetUpStrike(25.f, 300.f, nullptr, MakeMontage(TEXT("AM_Strike"), 1.f));
	ClearLog();

	Player->GetCombatComponent()->SkillPressed(0);

	EXPECT_EVENT_LOG({
		"Step BP_Mace_C_0 StopAttack",
		"BP BP_MaceStrike_C_0.Cast_BP()",
		"Delegate MontageEnded(AM_GatherPickaxe, true)",
		"BP BP_Player_C_0.BP_HideAxe()",
		"Delegate MontageStarted(AM_Strike)",
		"BP BP_MaceStrike_C_0.Perform_BP()",
	});
	EXPECT_FALSE(Rock->IsGathering());
}

TEST_F(FMaceSkillTest, TheStrikesStopForgetsItOnlyWhileItIsTheCurrentSkill)
{
	StartWithMace();
	SetUpStrike(25.f, 300.f, nullptr);
	// The sprint lasts a second and no frame is ticked, so it is still running at the checks
	// below.
	SetUpSprint(300.f, 1.f);
	UCombatComponent* Combat = Player->GetCombatComponent();

	Combat->SkillPressed(0);
	Strike->Stop();
	// Kept now because the next press makes the strike the current skill again.
	const UBaseSkill* AfterOwnStop = Weapon->GetCurrentSkill();
	Combat->SkillPressed(0);
	Combat->SkillPressed(1);
	// The sprint has taken over as the current skill. A late stop of the strike must leave it in
	// place, or the weapon would lose track of the skill that is running.
	Strike->Stop();

	EXPECT_EQ(AfterOwnStop, nullptr);
	EXPECT_EQ(Weapon->GetCurrentSkill(), Sprint);
	EXPECT_TRUE(Sprint->IsPerforming);
	EXPECT_FALSE(Strike->IsPerforming);
}

TEST_F(FMaceSkillTest, TheSprintAddsItsBonusForItsDurationAndATickThenFallsBackToTheStatisticsSpeed)
{
	struct FCase
	{
		const char* What;
		float SpeedBefore;
		float Bonus;
		// A sum above zero is used as it is: 600 + 300 = 900. Otherwise the statistics' speed
		// takes its place: 800 - 900 = -100 and 600 - 600 = 0 both give 600, so a sprint never
		// leaves the player standing still.
		float SpeedWhileSprinting;
	};
	// The statistics say 600 throughout.
	const FCase Cases[] = {
		{"a bonus", 600.f, 300.f, 900.f},
		{"a slowdown past a standstill", 800.f, -900.f, 600.f},
		{"a slowdown to a standstill", 600.f, -600.f, 600.f},
	};
	StartWithMace();
	for (const FCase& Case : Cases)
	{
		SetUpSprint(Case.Bonus, 1.f);
		// Set past the statistics, so that a speed of 800 before the cast can be told from the 600
		// it falls back to.
		Player->GetCharacterMovement()->MaxWalkSpeed = Case.SpeedBefore;
		ClearLog();

		Player->GetCombatComponent()->SkillPressed(1);
		LogSpeed("cast");
		// A frame is 0.25 s. Four of them make up the duration of 1 s, and the sprint still runs
		// in the fourth; the fifth goes beyond it and stops it.
		for (int32 Frame = 1; Frame <= 5; ++Frame)
		{
			Tick();
			LogSpeed("frame " + std::to_string(Frame));
		}

		const std::string During = Headless::DescribeFloat(Case.SpeedWhileSprinting, true) + " sprinting";
		EXPECT_EVENT_LOG_OF({Headless::EEventKind::Game}, {
			"Step BP_Mace_C_0 StopAttack",
			"Step cast: " + During,
			"Step frame 1: " + During,
			"Step frame 2: " + During,
			"Step frame 3: " + During,
			"Step frame 4: " + During,
			"Step frame 5: 600",
		}) << Case.What;
	}
}

TEST_F(FMaceSkillTest, ARecastWhileSprintingAddsTheBonusAgainAndRestartsTheDurationAndOneStopRestoresTheSpeed)
{
	StartWithMace();
	// The cooldown is shorter than the duration, which is what makes a second cast possible during
	// the sprint.
	SetUpSprint(300.f, 1.f, 0.5f);
	UCombatComponent* Combat = Player->GetCombatComponent();
	Combat->SkillPressed(1);
	// Two frames are 0.5 s: the cooldown is over and half of the sprint is left.
	Tick(2);
	ClearLog();

	// The bonus goes on top of the current speed, 900 + 300 = 1200.
	Combat->SkillPressed(1);
	LogSpeed("recast");
	// Speed the rest of the game gives meanwhile is lost at the stop as well.
	Player->AddMaxWalkSpeed(50.f);
	// Without a restart the sprint would end in the third of these frames. It runs through the
	// fourth, and the fifth sets the speed to 600 from the statistics, so one stop undoes both
	// bonuses and the 50 added above.
	for (int32 Frame = 1; Frame <= 5; ++Frame)
	{
		Tick();
		LogSpeed("frame " + std::to_string(Frame));
	}

	EXPECT_EVENT_LOG_OF({Headless::EEventKind::Game}, {
		"Step BP_Mace_C_0 StopAttack",
		"Step recast: 1200 sprinting",
		"Step frame 1: 1250 sprinting",
		"Step frame 2: 1250 sprinting",
		"Step frame 3: 1250 sprinting",
		"Step frame 4: 1250 sprinting",
		"Step frame 5: 600",
	});
}

TEST_F(FMaceSkillTest, WhatTheMaceSkillsCannotReachTheySkip)
{
	StartWithMace();
	// A mace nobody holds, its skills initialised without a character.
	ASkillTestWeapon* Loose = Spawn<ASkillTestWeapon>(MaceClass);
	TArray<UBaseSkill*>& LooseSkills = *Headless::FindPropertyValue<TArray<UBaseSkill*>>(Loose, TEXT("Skills"));
	// The loose strike gets a real area class and a montage, so that the missing character is the
	// only reason for neither to appear in the log.
	Headless::SetPropertyValue<TSubclassOf<ABaseSkillCollisionArea>>(LooseSkills[0], TEXT("CollisionActorClass"), TSubclassOf<ABaseSkillCollisionArea>(AreaClass));
	Headless::SetPropertyValue<UAnimMontage*>(LooseSkills[0], TEXT("SkillMontage"), MakeMontage(TEXT("AM_Strike"), 1.f));
	// Skills that no weapon ever initialised.
	UMace_Skill_1* Unowned = NewObject<UMace_Skill_1>(Player, StrikeClass);
	UMace_Skill_2* UnownedSprint = NewObject<UMace_Skill_2>(Player, SprintClass);
	// The player's own sprint, with its statistics gone.
	SetUpSprint(300.f, 0.f);
	// The cast can still add its bonus to the movement component, but the stop has no statistics
	// left to read the speed from.
	Player->StatsComponent = nullptr;
	ClearLog();

	Loose->SkillPressed(0);
	Loose->SkillPressed(1);
	Unowned->SkillPressed();
	Unowned->Stop();
	UnownedSprint->SkillPressed();
	UnownedSprint->Stop();
	Player->GetCombatComponent()->SkillPressed(1);
	// The player's sprint has a duration of 0, so this single frame is enough to bring it to its
	// stop.
	Tick();

	EXPECT_EVENT_LOG({
		"Step BP_Mace_C_1 StopAttack",
		"BP BP_MaceStrike_C_1.Cast_BP()",
		"BP BP_MaceStrike_C_1.Perform_BP()",
		"Step BP_Mace_C_1 StopAttack",
		"BP BP_MaceSprint_C_1.Cast_BP()",
		"BP BP_MaceStrike_C_2.Cast_BP()",
		"BP BP_MaceStrike_C_2.Perform_BP()",
		"BP BP_MaceStrike_C_2.Stop_BP()",
		"BP BP_MaceSprint_C_2.Cast_BP()",
		"BP BP_MaceSprint_C_2.Stop_BP()",
		"Step BP_Mace_C_0 StopAttack",
		"BP BP_MaceSprint_C_0.Cast_BP()",
		"BP BP_MaceStrike_C_0.Tick_BP(0.25)",
		"BP BP_MaceSprint_C_0.Tick_BP(0.25)",
		"BP BP_MaceSprint_C_0.Stop_BP()",
		"BP BP_MaceStrike_C_1.Tick_BP(0.25)",
		"BP BP_MaceSprint_C_1.Tick_BP(0.25)",
		"BP BP_MaceSprint_C_1.Stop_BP()",
	});
	EXPECT_EQ(Loose->GetCurrentSkill(), LooseSkills[1]);
	// The cast made it 600 + 300 = 900, and the stop, finding no statistics, leaves the speed as
	// it was.
	EXPECT_EQ(WalkSpeed(), 900.f);
}
