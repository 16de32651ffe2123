#include "SampleCombat.h"

#include "SampleLevel.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequenceBase.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Headless/ContentClass.h"
#include "Headless/InputSimulation.h"
#include "Kismet/GameplayStatics.h"
#include "Player/BaseMeleeAttack.h"
#include "Player/BaseSkillCollisionArea.h"
#include "Player/CombatComponent.h"
#include "Player/Gatherable_CPP.h"
#include "Player/HealthComponent.h"
#include "Player/InteractComponent.h"
#include "Player/InventoryComponent.h"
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
	const TCHAR* SlamMontageName = TEXT("AM_MaceSlam");
	// Where the dummy stood before the combo, to show how far the swings pushed it.
	FVector DummyStart = FVector::ZeroVector;

	using namespace Headless;

	// A box around the owner's origin, reaching Forward ahead of it and Back behind it.
	FBox ReachBox(float Back, float Forward, float HalfWidth)
	{
		return FBox(FVector(-Back, -HalfWidth, -100.0), FVector(Forward, HalfWidth, 100.0));
	}

	// One swing of the combo: effect from 0.15 to 0.3 seconds, over after 0.4, a hit volume in front.
	template<typename TAttack>
	UClass* MakeAttackClass(const TCHAR* Name, const TCHAR* MontageName, float DamageRatio, float PushForce)
	{
		TContentClass<TAttack> Attack(Name);
		Attack.Defaults([MontageName, DamageRatio, PushForce](TAttack* Self)
		{
			SetPropertyValue<bool>(Self, TEXT("UsedAnimationToUpdate"), false);
			SetPropertyValue<float>(Self, TEXT("TimeToApplyEffect"), 0.15f);
			SetPropertyValue<bool>(Self, TEXT("HaveStopEffect"), true);
			SetPropertyValue<float>(Self, TEXT("TimeToStopEffect"), 0.3f);
			SetPropertyValue<float>(Self, TEXT("TimeToFinishAttack"), 0.4f);
			SetPropertyValue<float>(Self, TEXT("DamageRatio"), DamageRatio);
			SetPropertyValue<float>(Self, TEXT("PushForce"), PushForce);
			SetPropertyValue<UAnimMontage*>(Self, TEXT("AttackMontage"), QuillmoorSample::MakeMontage(Self, MontageName, 0.4f));
			SetMeshBounds(Cast<UStaticMeshComponent>(Self->GetDefaultSubobjectByName(TEXT("Collision Mesh"))), ReachBox(50.f, 300.f, 150.f));
		});
		return Attack;
	}

	UClass* MakeRangeAreaClass()
	{
		TContentClass<AMeleeWeaponRangeArea> Area(TEXT("BP_MaceRange"));
		Area.Defaults([](AMeleeWeaponRangeArea* Self)
		{
			SetMeshBounds(Cast<UStaticMeshComponent>(Self->GetDefaultSubobjectByName(TEXT("Collision Mesh"))), ReachBox(500.f, 500.f, 500.f));
		});
		return Area;
	}

	UClass* MakeSlamAreaClass()
	{
		TContentClass<ABaseSkillCollisionArea> Area(TEXT("BP_SlamArea"));
		Area.Defaults([](ABaseSkillCollisionArea* Self)
		{
			SetMeshBounds(Cast<UStaticMeshComponent>(Self->GetDefaultSubobjectByName(TEXT("MeshCollider"))), ReachBox(300.f, 300.f, 300.f));
		});
		return Area;
	}

	USoundBase* MakeSound(UObject* Outer, const TCHAR* Name)
	{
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
		ABaseWeapon** Weapon = FindPropertyValue<ABaseWeapon*>(Player->GetCombatComponent(), TEXT("Weapon"));
		return Weapon ? *Weapon : nullptr;
	}

	AActor* WeaponTarget(AMainCharacter* Player)
	{
		ABaseWeapon* Weapon = HeldWeapon(Player);
		AActor** Target = Weapon ? FindPropertyValue<AActor*>(Weapon, TEXT("Target")) : nullptr;
		return Target ? *Target : nullptr;
	}

	FString DescribeDummy(AActor* Dummy)
	{
		if (!IsValid(Dummy))
		{
			return TEXT("gone");
		}
		const UHealthComponent* Health = QuillmoorSample::GetHealth(Dummy);
		return FString::Printf(TEXT("at %s with %.2f health"), *Dummy->GetActorLocation().ToString(), Health->GetHealth());
	}
}

namespace QuillmoorSample
{
	UAnimMontage* MakeMontage(UObject* Outer, const TCHAR* Name, float Length)
	{
		UAnimMontage* Montage = NewObject<UAnimMontage>(Outer, Name);
		SetPlayLength(Montage, Length);
		return Montage;
	}

	UClass* MakeMaceClass()
	{
		TArray<TSubclassOf<ABaseMeleeAttack>> Attacks;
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
				GetHealth(Self)->cStats = Cast<UStatsComponent>(Self->GetDefaultSubobjectByName(TEXT("StatsComponent")));
			});
		return Dummy;
	}

	void BindMaceMontageEvents(AMainCharacter* Player)
	{
		UAnimInstance* Anim = Player->GetMesh()->GetAnimInstance();
		if (!Anim)
		{
			return;
		}
		FScriptDelegate OnMontageEnded;
		OnMontageEnded.BindUFunction(Player, TEXT("OnMaceMontageEnded"));
		Anim->OnMontageEnded.Add(OnMontageEnded);
	}

	// The content's end of the slam: the montage is over, so is the skill.
	void OnMaceMontageEnded(AMainCharacter* Player, UAnimMontage* Montage)
	{
		ABaseWeapon* Weapon = HeldWeapon(Player);
		if (Weapon && Montage && Montage->GetName() == SlamMontageName)
		{
			Weapon->StopCurrentSkill();
		}
	}

	void ScriptTrainingFrame(UWorld* World, APlayerController* Controller, AMainCharacter* Player, AActor* Rock,
		const TFunctionRef<bool(double)>& At)
	{
		AActor* Dummy = UGameplayStatics::GetActorOfClass(World, AQuintain_Dummy::StaticClass());
		if (At(11.0) && Dummy)
		{
			DummyStart = Dummy->GetActorLocation();
			LogScript(TEXT("Script: aim the mouse at the training dummy"));
			const float FeetZ = Player->GetActorLocation().Z - Player->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight();
			AimMouseAt(Controller, FVector(Dummy->GetActorLocation().X, Dummy->GetActorLocation().Y, FeetZ));
		}
		if (At(11.2))
		{
			const AActor* Target = WeaponTarget(Player);
			const AQuintain_Dummy* TargetDummy = Cast<AQuintain_Dummy>(Target);
			LogScript(FString::Printf(TEXT("Script: the mace's target is %s (outline stencil %d); hold attack for the combo"),
				Target ? *Target->GetName() : TEXT("nobody"), TargetDummy ? TargetDummy->GetMesh()->CustomDepthStencilValue : 0));
			PressKey(Controller, EKeys::LeftMouseButton);
		}
		if (At(12.2))
		{
			LogScript(TEXT("Script: release attack during the third swing"));
			ReleaseKey(Controller, EKeys::LeftMouseButton);
		}
		if (At(12.9))
		{
			LogScript(FString::Printf(TEXT("Script: the combo's pushes moved the dummy from %s; it stands %s; press skill 0 (the slam)"),
				*DummyStart.ToString(), *DescribeDummy(Dummy)));
			PressKey(Controller, EKeys::One);
		}
		if (At(13.0))
		{
			ReleaseKey(Controller, EKeys::One);
		}
		if (At(13.9))
		{
			LogScript(FString::Printf(TEXT("Script: the dummy is %s; press skill 1 (the sprint) at walk speed %.0f"), *DescribeDummy(Dummy),
				Player->GetCharacterMovement()->MaxWalkSpeed));
			PressKey(Controller, EKeys::Two);
		}
		if (At(14.0))
		{
			LogScript(FString::Printf(TEXT("Script: walk speed %.0f while sprinting"), Player->GetCharacterMovement()->MaxWalkSpeed));
			ReleaseKey(Controller, EKeys::Two);
		}
		if (At(15.8))
		{
			LogScript(FString::Printf(TEXT("Script: walk speed %.0f after the sprint"), Player->GetCharacterMovement()->MaxWalkSpeed));
		}
		if (At(16.0))
		{
			LogScript(TEXT("Script: spend 6 Acacia to make room, press E at the rock"));
			Player->InventoryComponent->RemoveResources({{EResources::Res_Acacia, 6}});
			Player->InteractComponent->SetInteract(Rock);
			Player->InteractComponent->Interact();
		}
		if (At(16.5))
		{
			const AGatherable_CPP* Gatherable = Cast<AGatherable_CPP>(Rock);
			LogScript(FString::Printf(TEXT("Script: %s; press attack"), Gatherable && Gatherable->IsGathering() ? TEXT("gathering the rock") : TEXT("not gathering")));
			PressKey(Controller, EKeys::LeftMouseButton);
		}
		if (At(16.6))
		{
			const AGatherable_CPP* Gatherable = Cast<AGatherable_CPP>(Rock);
			LogScript(FString::Printf(TEXT("Script: release attack; the rock is %s"), Gatherable && Gatherable->IsGathering() ? TEXT("still being gathered") : TEXT("no longer gathered")));
			ReleaseKey(Controller, EKeys::LeftMouseButton);
		}
	}
}
