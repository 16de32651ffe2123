// A world at quarter-second steps with the content's arrow and enemies: arrows shot as a tower shoots them
// (deferred, given their team and damage, then finished), and targets whose hits are recorded.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/Projectile_Arrow.h"
#include "Components/BoxComponent.h"
#include "HeadlessTest.h"
#include "Player/HealthComponent.h"
#include "Player/StatsComponent.h"
#include "ProjectileTestTypes.h"

namespace Headless::Testing
{
	class FProjectileFixture : public FWorldTest
	{
	protected:
		void SetUp() override
		{
			// Exact binary steps: a life span counted down in them reaches 0 exactly.
			DeltaSeconds = 0.25f;
			FWorldTest::SetUp();
		}

		// The content's arrow: a small "Collider" box that overlaps everything, and its life span.
		static UClass* MakeArrowClass(const TCHAR* Name, float LifeSpan)
		{
			TContentClass<AProjectile_Arrow> ArrowClass(Name);
			ArrowClass.Component<UBoxComponent>(TEXT("Collider"), [](UBoxComponent* Box)
			{
				Box->InitBoxExtent(FVector(20.f, 5.f, 5.f));
				Box->SetCollisionProfileName(TEXT("OverlapAllDynamic"), false);
			});
			SetLifeSpan(ArrowClass, LifeSpan);
			return ArrowClass;
		}

		template<typename T>
		static void SetLifeSpan(TContentClass<T>& Class, float LifeSpan)
		{
			Class.Defaults([LifeSpan](T* Self) { SetPropertyValue<float>(Self, TEXT("LifeSpan"), LifeSpan); });
		}

		AProjectile* Shoot(UClass* Class, ETeam Team, float Damage, const FVector& Location = FVector::ZeroVector)
		{
			const FTransform SpawnTransform(Location);
			AProjectile* Projectile = World->SpawnActorDeferred<AProjectile>(Class, SpawnTransform);
			Projectile->Init(Team, Damage);
			Projectile->FinishSpawning(SpawnTransform);
			return Projectile;
		}

		// An enemy as the content builds one: statistics with 100 health and a health component of the team.
		AProjectileTestTarget* SpawnEnemy(ETeam Team, const FVector& Location)
		{
			if (!EnemyClass)
			{
				TContentClass<AProjectileTestTarget> Class(TEXT("BP_Enemy"));
				Class.Component<UStatsComponent>(TEXT("StatsComponent"), [](UStatsComponent* Stats) { Stats->SetMaxHealth(100.f); });
				Class.Component<UHealthComponent>(TEXT("HealthComponent"));
				Class.Defaults([](AProjectileTestTarget* Self)
				{
					HealthOf(Self)->cStats = Self->FindComponentByClass<UStatsComponent>();
				});
				EnemyClass = Class;
			}
			AProjectileTestTarget* Enemy = Spawn<AProjectileTestTarget>(EnemyClass, Location);
			HealthOf(Enemy)->SetTeam(Team);
			Record(HealthOf(Enemy)->OnDamageDelegate, "OnDamage");
			return Enemy;
		}

		static UHealthComponent* HealthOf(const AActor* Actor)
		{
			return Actor->FindComponentByClass<UHealthComponent>();
		}

		static std::string Describe(const AActor* Arrow, const AActor* Target)
		{
			std::string Text = IsValid(Arrow) ? "arrow flying" : "arrow gone";
			if (const UHealthComponent* Health = HealthOf(Target))
			{
				Text += ", health " + std::to_string(Health->GetHealth());
			}
			return Text;
		}

		UClass* EnemyClass = nullptr;
	};
}
