// The player holding the content's mace: its attack classes, its range area and the actors it fights, all built
// as content. Steps of 1/8 s add up exactly, so a countdown's last frame is known.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Interfaces/DamageInterface.h"
#include "Interfaces/Outlinable.h"
#include "Interfaces/Pushable.h"
#include "PlayerFixture.h"
#include "Player/BaseMeleeAttack.h"
#include "Player/HealthComponent.h"
#include "Player/Mace_Attack_1.h"
#include "Player/MeleeWeaponRangeArea.h"
#include "Player/MeleeWeapon_Mace.h"
#include <optional>

namespace Headless::Testing
{
	// Countdown timings that fall on whole frames: the effect on the first frame, the finish on the second.
	struct FAttackTimings
	{
		bool bUsesAnimation = false;
		float TimeToApplyEffect = 0.125f;
		float TimeToFinishAttack = 0.25f;
		bool bHaveStopEffect = false;
		float TimeToStopEffect = 0.f;
	};

	class FMeleeFixture : public FPlayerFixture
	{
	protected:
		void SetUp() override
		{
			DeltaSeconds = 0.125f;
			FPlayerFixture::SetUp();
		}

		// An attack of the mace whose hit volume is a box in front of the character, clear of its capsule.
		TContentClass<ABaseMeleeAttack> MakeAttackClass(const TCHAR* Name, const FAttackTimings& Timings = {}, std::function<void(ABaseMeleeAttack*)> Extra = {})
		{
			TContentClass<ABaseMeleeAttack> AttackClass(Name, AMace_Attack_1::StaticClass());
			AttackClass.Defaults([Timings, Extra](ABaseMeleeAttack* Self)
			{
				Self->UsedAnimationToUpdate = Timings.bUsesAnimation;
				Self->TimeToApplyEffect = Timings.TimeToApplyEffect;
				Self->TimeToFinishAttack = Timings.TimeToFinishAttack;
				Self->HaveStopEffect = Timings.bHaveStopEffect;
				Self->TimeToStopEffect = Timings.TimeToStopEffect;
				UPrimitiveComponent* HitVolume = CollisionMeshOf(Self);
				SetMeshBounds(HitVolume, FBox(FVector(0.f, -50.f, -50.f), FVector(100.f, 50.f, 50.f)));
				HitVolume->SetRelativeLocation(FVector(60.f, 0.f, 0.f));
				if (Extra)
				{
					Extra(Self);
				}
			});
			return AttackClass;
		}

		// A trigger volume 1000 units around the character.
		TContentClass<AMeleeWeaponRangeArea> MakeRangeAreaClass()
		{
			TContentClass<AMeleeWeaponRangeArea> AreaClass(TEXT("BP_MaceRange"));
			AreaClass.Defaults([](AMeleeWeaponRangeArea* Self)
			{
				SetMeshBounds(CollisionMeshOf(Self), FBox(FVector(-1000.f), FVector(1000.f)));
			});
			return AreaClass;
		}

		TContentClass<AMeleeWeapon_Mace> MakeMaceClass(const TArray<UClass*>& Attacks, UClass* AreaClass = nullptr, const TCHAR* Name = TEXT("BP_Mace"))
		{
			TContentClass<AMeleeWeapon_Mace> MaceClass(Name);
			MaceClass.Defaults([Attacks, AreaClass](AMeleeWeapon_Mace* Self)
			{
				TArray<TSubclassOf<ABaseMeleeAttack>> List;
				for (UClass* Attack : Attacks)
				{
					List.Add(TSubclassOf<ABaseMeleeAttack>(Attack));
				}
				SetPropertyValue(Self, TEXT("AttackList"), List);
				SetPropertyValue(Self, TEXT("RangeAreaClass"), TSubclassOf<AMeleeWeaponRangeArea>(AreaClass));
			});
			return MaceClass;
		}

		// The player with the mace, at the origin facing +X, possessed so the attack key reaches it.
		void StartWithMace(UClass* MaceClass)
		{
			Player = SpawnPlayer(MaceClass);
			PossessByPlayer(Player);
			Combat = Player->GetCombatComponent();
			Mace = Cast<AMeleeWeapon_Mace>(*FindPropertyValue<ABaseWeapon*>(Combat, TEXT("Weapon")));
			ClearLog();
		}

		// A target of the content: a sphere body, a health component of the team unless none, and script
		// implementations of the damage, push and outline interfaces that log what they receive.
		TContentClass<AActor> MakeTargetClass(const TCHAR* Name, std::optional<ETeam> Team)
		{
			TContentClass<AActor> TargetClass(Name);
			TargetClass.Component<USphereComponent>(TEXT("Body"), [](USphereComponent* Body) { Body->SetSphereRadius(20.f); });
			if (Team)
			{
				const ETeam TeamValue = *Team;
				TargetClass.Component<UHealthComponent>(TEXT("Health"), [TeamValue](UHealthComponent* Health) { Health->SetTeam(TeamValue); });
			}
			TargetClass.Implements(UDamageable::StaticClass())
				.Implements(UPushable::StaticClass())
				.Implements(UOutlinable::StaticClass())
				.Override(TEXT("ApplyDamage"), [](AActor* Self, const TScriptInterface<IDamager>& Damager, float Damage)
				{
					LogStep(Describe(Self) + " takes " + DescribeFloat(Damage, true) + " from " + Describe(Damager.GetObject()));
				})
				.Override(TEXT("Push"), [](AActor* Self, AActor* Pusher, float Force)
				{
					LogStep(Describe(Self) + " pushed " + DescribeFloat(Force, true) + " by " + Describe(Pusher));
				})
				.Override(TEXT("SetOutlineActive"), [](AActor* Self, bool bEnable)
				{
					BodyOf(Self)->SetCustomDepthStencilValue(bEnable ? OutlineStencilValue : 0);
				});
			return TargetClass;
		}

		template<typename T = ABaseMeleeAttack>
		T* Field(const TCHAR* Name) const
		{
			return *FindPropertyValue<T*>(Mace, Name);
		}
		ABaseMeleeAttack* CurAttack() const { return Field<ABaseMeleeAttack>(TEXT("CurAttack")); }
		AActor* Target() const { return Field<AActor>(TEXT("Target")); }
		int32 NextAttackID() const { return *FindPropertyValue<int32>(Mace, TEXT("NextAttackID")); }
		const TArray<AActor*>& InRangeEnemies() const { return *FindPropertyValue<TArray<AActor*>>(Mace, TEXT("InRangeEnemies")); }

		static UPrimitiveComponent* CollisionMeshOf(AActor* Actor)
		{
			return *FindPropertyValue<UStaticMeshComponent*>(Actor, TEXT("CollisionMesh"));
		}
		static UPrimitiveComponent* BodyOf(AActor* Actor) { return CastChecked<UPrimitiveComponent>(Actor->GetRootComponent()); }
		static int32 StencilOf(AActor* Actor) { return BodyOf(Actor)->CustomDepthStencilValue; }
		static std::string Describe(const UObject* Object) { return DescribeObject(Object); }

		AMainCharacter* Player = nullptr;
		UCombatComponent* Combat = nullptr;
		AMeleeWeapon_Mace* Mace = nullptr;
	};
}
