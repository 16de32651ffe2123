/*
 * Gives one combo hit its life: a hit volume that stays off until ApplyEffect and turns overlaps
 * into damage and a push. Start has to come first, since it stores the weapon through which the
 * other steps find the character, binds the overlap handlers and loads the countdowns. The
 * countdowns are run down by the weapon, not here. Each phase and each overlap ends in a Blueprint
 * event, which runs even when there is no character.
 */
#include "Player/BaseMeleeAttack.h"

#include "Animation/AnimMontage.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Interfaces/DamageInterface.h"
#include "Interfaces/Pushable.h"
#include "Player/BaseWeapon.h"
#include "Player/MainCharacter.h"
#include "Player/StatsComponent.h"

ABaseMeleeAttack::ABaseMeleeAttack()
{
	PrimaryActorTick.bCanEverTick = true;

	DefaultSceneComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Default Scene"));
	DefaultSceneComponent->SetupAttachment(RootComponent);

	// The attack hits nothing until its effect is applied.
	CollisionMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Collision Mesh"));
	CollisionMesh->SetupAttachment(DefaultSceneComponent);
	CollisionMesh->SetGenerateOverlapEvents(true);
	CollisionMesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

AMainCharacter* ABaseMeleeAttack::GetWeaponCharacter() const
{
	return Weapon ? Weapon->GetCharacter() : nullptr;
}

void ABaseMeleeAttack::Start(ABaseWeapon* _weapon)
{
	// Stored before anything else, because GetWeaponCharacter reads it further down.
	Weapon = _weapon;
	CollisionMesh->OnComponentBeginOverlap.AddDynamic(this, &ABaseMeleeAttack::OnTriggerBegin);
	CollisionMesh->OnComponentEndOverlap.AddDynamic(this, &ABaseMeleeAttack::OnTriggerEnd);

	// All three run from the start of the attack, not from one another: with 0.4 to apply, 0.6 to
	// stop and 1.0 to finish, the volume is on for about 0.2 seconds.
	TimerToFinishAttack = TimeToFinishAttack;
	TimerToApplyEffect = TimeToApplyEffect;
	TimerToStopEffect = TimeToStopEffect;

	// Spawned at the character: keeping the world transform starts it where the character stands.
	if (AMainCharacter* Character = GetWeaponCharacter())
	{
		AttachToActor(Character, FAttachmentTransformRules::KeepWorldTransform);
		if (AttackMontage)
		{
			Character->PlayAnimMontage(AttackMontage, 1.f);
		}
	}
	Start_BP();
}

void ABaseMeleeAttack::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	// Attached by now: this centres the whole tree on the character.
	DefaultSceneComponent->SetRelativeLocation(FVector::ZeroVector);
}

void ABaseMeleeAttack::ApplyEffect()
{
	// Switching the profile updates the overlaps, so whoever already stands inside is hit now.
	CollisionMesh->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	CollisionMesh->SetCollisionProfileName(TEXT("OverlapAll"));
	ApplyEffect_BP();
}

void ABaseMeleeAttack::StopEffect()
{
	// Losing its collision ends the volume's current overlaps, so OnTriggerEnd can run during this
	// call.
	CollisionMesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	CollisionMesh->SetCollisionProfileName(TEXT("NoCollision"));
	StopEffect_BP();
}

void ABaseMeleeAttack::End()
{
	AMainCharacter* Character = GetWeaponCharacter();
	if (AttackMontage && Character)
	{
		// An attack that is cut short must not leave its montage playing on the character.
		Character->StopAnimMontage(AttackMontage);
	}
	End_BP();
}

void ABaseMeleeAttack::OnTriggerBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
									  int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	// No team test here: the receiving health component discards friendly hits.
	AMainCharacter* Character = GetWeaponCharacter();
	if (Character)
	{
		// Asking the class also finds interfaces added in Blueprint, which a C++ cast would miss.
		if (OtherActor->GetClass()->ImplementsInterface(UDamageable::StaticClass()) && Character->StatsComponent)
		{
			// A ratio of 1.5 and an attack damage of 20 give a hit of 30.
			const float Damage = DamageRatio * Character->StatsComponent->GetAttackDamage();
			// The character deals the hit, not this short-lived actor, so the damage is credited
			// to the character.
			IDamager::Execute_ApplyDamageTo(Character, TScriptInterface<IDamageable>(OtherActor), Damage);
		}
		// Tested apart from damage: something can be pushable without being damageable.
		if (OtherActor->GetClass()->ImplementsInterface(UPushable::StaticClass()))
		{
			IPushable::Execute_Push(OtherActor, Character, PushForce);
		}
	}
	OnTriggerBegin_BP(OverlappedComp, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, SweepResult);
}

void ABaseMeleeAttack::OnTriggerEnd(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
									int32 OtherBodyIndex)
{
	OnTriggerEnd_BP(OverlappedComp, OtherActor, OtherComp, OtherBodyIndex);
}
