/*
 * Builds the mace and the training dummy as content classes and ends the slam skill when its
 * montage is over. The mace is made from the bottom up: attacks, range area and skills are made
 * first, because its defaults capture them. Many settings go in by property name, so those strings
 * must match the names in the C++ classes. At play, BindMaceMontageEvents subscribes the player to
 * the ends of montages, and OnMaceMontageEnded picks out the slam's by name.
 */
#include "SampleCombat.h"

#include "SampleLevel.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequenceBase.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Headless/ContentClass.h"
#include "Player/BaseMeleeAttack.h"
#include "Player/BaseSkillCollisionArea.h"
#include "Player/CombatComponent.h"
#include "Player/HealthComponent.h"
#include "Player/Mace_Attack_1.h"
#include "Player/Mace_Attack_2.h"
#include "Player/Mace_Attack_3.h"
#include "Player/Mace_Skill_1.h"
#include "Player/Mace_Skill_2.h"
#include "Player/MainCharacter.h"
#include "Player/MeleeWeaponRangeArea.h"
#include "Player/MeleeWeapon_Mace.h"
#include "Player/Quintain_Dummy.h"
#include "Player/StatsComponent.h"
#include "Sound/SoundWave.h"
#include "UObject/ScriptDelegates.h"

namespace
{
	constexpr float DummyHealth = 50.f;
	constexpr float DummyArmor = 10.f;
	// Used both to name the montage and to recognise it when it ends, so the two cannot drift
	// apart.
	const TCHAR* SlamMontageName = TEXT("AM_MaceSlam");

	using namespace Headless;

	// A box around the owner's origin, reaching Forward ahead of it and Back behind it.
	FBox ReachBox(float Back, float Forward, float HalfWidth)
	{
		// The height is fixed at 100 up and down. ReachBox(50, 300, 150) spans X from -50 to 300
		// and Y from -150 to 150.
		return FBox(FVector(-Back, -HalfWidth, -100.0), FVector(Forward, HalfWidth, 100.0));
	}

	// One swing of the combo: effect from 0.15 to 0.3 seconds, over after 0.4, a hit volume in front.
	template<typename TAttack>
	UClass* MakeAttackClass(const TCHAR* Name, const TCHAR* MontageName, float DamageRatio, float PushForce)
	{
		TContentClass<TAttack> Attack(Name);
		Attack.Defaults([MontageName, DamageRatio, PushForce](TAttack* Self)
		{
			// With animation updates off, the times below drive the swing and must rise in order:
			// 0.15, 0.3, 0.4. The montage is given the same 0.4 seconds as the finish, so change
			// both together.
			SetPropertyValue<bool>(Self, TEXT("UsedAnimationToUpdate"), false);
			SetPropertyValue<float>(Self, TEXT("TimeToApplyEffect"), 0.15f);
			SetPropertyValue<bool>(Self, TEXT("HaveStopEffect"), true);
			SetPropertyValue<float>(Self, TEXT("TimeToStopEffect"), 0.3f);
			SetPropertyValue<float>(Self, TEXT("TimeToFinishAttack"), 0.4f);
			SetPropertyValue<float>(Self, TEXT("DamageRatio"), DamageRatio);
			SetPropertyValue<float>(Self, TEXT("PushForce"), PushForce);
			SetPropertyValue<UAnimMontage*>(Self, TEXT("AttackMontage"), QuillmoorSample::MakeMontage(Self, MontageName, 0.4f));
			// The collision mesh is the attack's own component, looked up by its exact name; the
			// cast gives null if the name does not match.
			SetMeshBounds(Cast<UStaticMeshComponent>(Self->GetDefaultSubobjectByName(TEXT("Collision Mesh"))), ReachBox(50.f, 300.f, 150.f));
		});
		return Attack;
	}

	UClass* MakeRangeAreaClass()
	{
		TContentClass<AMeleeWeaponRangeArea> Area(TEXT("BP_MaceRange"));
		Area.Defaults([](AMeleeWeaponRangeArea* Self)
		{
			// A square of 1000 by 1000 centred on the owner, though only 200 tall, as ReachBox
			// fixes the height.
			SetMeshBounds(Cast<UStaticMeshComponent>(Self->GetDefaultSubobjectByName(TEXT("Collision Mesh"))), ReachBox(500.f, 500.f, 500.f));
		});
		return Area;
	}

	UClass* MakeSlamAreaClass()
	{
		TContentClass<ABaseSkillCollisionArea> Area(TEXT("BP_SlamArea"));
		Area.Defaults([](ABaseSkillCollisionArea* Self)
		{
			// Reaches 300 behind as well as ahead, so the slam covers all sides, unlike the swings
			// with their 50 behind. The component's name here is "MeshCollider", not "Collision
			// Mesh".
			SetMeshBounds(Cast<UStaticMeshComponent>(Self->GetDefaultSubobjectByName(TEXT("MeshCollider"))), ReachBox(300.f, 300.f, 300.f));
		});
		return Area;
	}

	USoundBase* MakeSound(UObject* Outer, const TCHAR* Name)
	{
		// A named sound wave with no audio put into it.
		return NewObject<USoundWave>(Outer, Name);
	}

	// The slam: a flat 25 around the player, blocking the player while its montage plays.
	UClass* MakeSlamClass()
	{
		UClass* AreaClass = MakeSlamAreaClass();
		TContentClass<UMace_Skill_1> Slam(TEXT("BP_MaceSlam"));
		Slam.Defaults([AreaClass](UMace_Skill_1* Self)
		{
			Self->IsBlockingSkill = true;
			Self->IsBlockingMovement = true;
			Self->Sound = MakeSound(Self, TEXT("SW_Slam"));
			SetPropertyValue<float>(Self, TEXT("Cooldown"), 3.f);
			SetPropertyValue<float>(Self, TEXT("Damage"), 25.f);
			SetPropertyValue<float>(Self, TEXT("PushForce"), 300.f);
			// OnMaceMontageEnded looks for this very name; under another one the end of the
			// montage would not stop the skill. The length of 0.8 seconds therefore sets how long
			// the slam lasts.
			SetPropertyValue<UAnimMontage*>(Self, TEXT("SkillMontage"), QuillmoorSample::MakeMontage(Self, SlamMontageName, 0.8f));
			SetPropertyValue<TSubclassOf<ABaseSkillCollisionArea>>(Self, TEXT("CollisionActorClass"), TSubclassOf<ABaseSkillCollisionArea>(AreaClass));
		});
		return Slam;
	}

	// The sprint: 300 more walk speed for a second and a half.
	UClass* MakeSprintClass()
	{
		TContentClass<UMace_Skill_2> Sprint(TEXT("BP_MaceSprint"));
		Sprint.Defaults([](UMace_Skill_2* Self)
		{
			Self->Sound = MakeSound(Self, TEXT("SW_Sprint"));
			SetPropertyValue<float>(Self, TEXT("Cooldown"), 4.f);
			SetPropertyValue<float>(Self, TEXT("MoveSpeedBonus"), 300.f);
			SetPropertyValue<float>(Self, TEXT("Duration"), 1.5f);
		});
		return Sprint;
	}

	ABaseWeapon* HeldWeapon(AMainCharacter* Player)
	{
		// The lookup returns a pointer to the field, not the weapon, so it is tested before it is
		// read. The result may still be null, and callers must check it.
		ABaseWeapon** Weapon = FindPropertyValue<ABaseWeapon*>(Player->GetCombatComponent(), TEXT("Weapon"));
		return Weapon ? *Weapon : nullptr;
	}
}

namespace QuillmoorSample
{
	UAnimMontage* MakeMontage(UObject* Outer, const TCHAR* Name, float Length)
	{
		// The name matters beyond logging, since the slam is told apart by it. The montage gets a
		// play length but no animation tracks here.
		UAnimMontage* Montage = NewObject<UAnimMontage>(Outer, Name);
		SetPlayLength(Montage, Length);
		return Montage;
	}

	UClass* MakeMaceClass()
	{
		TArray<TSubclassOf<ABaseMeleeAttack>> Attacks;
		// The list keeps the order of these calls. The damage ratio climbs from 1 through 1.2 to
		// 1.5, and the last swing pushes with 400 instead of 150.
		Attacks.Add(MakeAttackClass<AMace_Attack_1>(TEXT("BP_MaceAttack1"), TEXT("AM_MaceSwing1"), 1.f, 150.f));
		Attacks.Add(MakeAttackClass<AMace_Attack_2>(TEXT("BP_MaceAttack2"), TEXT("AM_MaceSwing2"), 1.2f, 150.f));
		Attacks.Add(MakeAttackClass<AMace_Attack_3>(TEXT("BP_MaceAttack3"), TEXT("AM_MaceSwing3"), 1.5f, 400.f));
		UClass* RangeAreaClass = MakeRangeAreaClass();
		UClass* SlamClass = MakeSlamClass();
		UClass* SprintClass = MakeSprintClass();
		TContentClass<AMeleeWeapon_Mace> Mace(TEXT("BP_Mace"));
		Mace.Defaults([Attacks, RangeAreaClass, SlamClass, SprintClass](AMeleeWeapon_Mace* Self)
		{
			SetPropertyValue<TArray<TSubclassOf<ABaseMeleeAttack>>>(Self, TEXT("AttackList"), Attacks);
			SetPropertyValue<TSubclassOf<AMeleeWeaponRangeArea>>(Self, TEXT("RangeAreaClass"), TSubclassOf<AMeleeWeaponRangeArea>(RangeAreaClass));
			TArray<UBaseSkill*> Skills;
			// Attacks are handed over as classes, but skills as objects with the mace's defaults
			// as their outer. The slam takes index 0 and the sprint index 1.
			Skills.Add(NewObject<UBaseSkill>(Self, SlamClass));
			Skills.Add(NewObject<UBaseSkill>(Self, SprintClass));
			SetPropertyValue<TArray<UBaseSkill*>>(Self, TEXT("Skills"), Skills);
		});
		return Mace;
	}

	UClass* MakeDummyClass()
	{
		TContentClass<AQuintain_Dummy> Dummy(TEXT("BP_QuintainDummy"));
		Dummy.Component<UStatsComponent>(TEXT("StatsComponent"), [](UStatsComponent* Stats)
			{
				Stats->SetMaxHealth(DummyHealth);
				Stats->SetArmorAmount(DummyArmor);
			})
			.Defaults([](AQuintain_Dummy* Self)
			{
				// Points the health component at the stats added above; the name must equal the
				// one given to Component.
				GetHealth(Self)->cStats = Cast<UStatsComponent>(Self->GetDefaultSubobjectByName(TEXT("StatsComponent")));
			});
		return Dummy;
	}

	void BindMaceMontageEvents(AMainCharacter* Player)
	{
		// Needs the mesh to have its anim instance already; without one nothing is bound. The
		// binding lives on that instance, so a replacement would have to be bound again.
		UAnimInstance* Anim = Player->GetMesh()->GetAnimInstance();
		if (!Anim)
		{
			return;
		}
		FScriptDelegate OnMontageEnded;
		// Bound by name, so the player's class must have a reflected function called exactly this.
		OnMontageEnded.BindUFunction(Player, TEXT("OnMaceMontageEnded"));
		Anim->OnMontageEnded.Add(OnMontageEnded);
	}

	// The content's end of the slam: the montage is over, so is the skill.
	void OnMaceMontageEnded(AMainCharacter* Player, UAnimMontage* Montage)
	{
		ABaseWeapon* Weapon = HeldWeapon(Player);
		// The swings' montages end through the same event and must not stop a skill, hence the
		// comparison by name. How the montage ended is not considered.
		if (Weapon && Montage && Montage->GetName() == SlamMontageName)
		{
			Weapon->StopCurrentSkill();
		}
	}
}
