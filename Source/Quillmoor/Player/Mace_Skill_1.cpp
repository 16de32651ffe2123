#include "Player/Mace_Skill_1.h"

#include "Animation/AnimMontage.h"
#include "Engine/World.h"
#include "Interfaces/DamageInterface.h"
#include "Interfaces/Pushable.h"
#include "Player/BaseSkillCollisionArea.h"
#include "Player/BaseWeapon.h"
#include "Player/InteractComponent.h"
#include "Player/MainCharacter.h"

void UMace_Skill_1::Cast()
{
	Super::Cast();
	if (Weapon)
	{
		Weapon->SetCurrentSkill(this);
	}
	AMainCharacter* Character = GetCharacter();
	if (SkillMontage && Character)
	{
		// A strike interrupts gathering.
		if (Character->InteractComponent)
		{
			Character->InteractComponent->CancelLatestGathering();
		}
		Character->PlayAnimMontage(SkillMontage, 1.f);
	}
	// The strike lands at the cast; the montage only shows it.
	Perform();
}

void UMace_Skill_1::Perform()
{
	Perform_BP();

	AMainCharacter* Character = GetCharacter();
	UWorld* World = Weapon ? Weapon->GetWorld() : nullptr;
	UClass* AreaClass = CollisionActorClass.Get();
	// Without a striker, a world or an area class there is nothing to hit with.
	if (!Character || !World || !AreaClass || !AreaClass->IsChildOf(ABaseSkillCollisionArea::StaticClass()))
	{
		CollisionActor = nullptr;
		return;
	}

	const FTransform SpawnTransform(Character->GetActorRotation(), Character->GetActorLocation(), FVector::OneVector);
	CollisionActor = World->SpawnActorDeferred<ABaseSkillCollisionArea>(AreaClass, SpawnTransform);
	if (!CollisionActor)
	{
		return;
	}
	CollisionActor->Init(this);
	// Finishing the spawn reports everything the area overlaps; destroying it at once ends those overlaps.
	CollisionActor->FinishSpawning(SpawnTransform);
	CollisionActor->Destroy();
	CollisionActor = nullptr;
}

void UMace_Skill_1::Stop()
{
	Super::Stop();
	// Another skill may have become current since; only this one's own place is cleared.
	if (Weapon && Weapon->GetCurrentSkill() == this)
	{
		Weapon->SetCurrentSkill(nullptr);
	}
}

void UMace_Skill_1::OnCollisionBegin(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
									 int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	AMainCharacter* Character = GetCharacter();
	if (Character && OtherActor->GetClass()->ImplementsInterface(UDamageable::StaticClass()))
	{
		IDamager::Execute_ApplyDamageTo(Character, TScriptInterface<IDamageable>(OtherActor), Damage);
	}
	if (Character && OtherActor->GetClass()->ImplementsInterface(UPushable::StaticClass()))
	{
		IPushable::Execute_Push(OtherActor, Character, PushForce);
	}
	OnCollisionBegin_BP(OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, SweepResult);
}

void UMace_Skill_1::OnCollisionEnd(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
								   int32 OtherBodyIndex)
{
	OnCollisionEnd_BP(OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex);
}
