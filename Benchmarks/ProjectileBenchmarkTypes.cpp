/*
 * Gives the projectile and tower frames moving enemies that outlast the hits, and an arrow class
 * put together at run time. PlaceEnemies hands each spawned enemy a centre and a starting angle,
 * and the enemy's tick derives its position from those two. Damage and team queries pass through
 * to the health component.
 */
#include "ProjectileBenchmarkTypes.h"

#include "BaseDefence/Projectile_Arrow.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "Headless/ContentClass.h"
#include "Player/HealthComponent.h"
#include "Player/StatsComponent.h"

ABenchmarkRaidEnemy::ABenchmarkRaidEnemy()
{
	PrimaryActorTick.bCanEverTick = true;
	Capsule = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Capsule"));
	Capsule->InitCapsuleSize(34.f, 88.f);
	Capsule->SetCollisionProfileName(TEXT("Pawn"), false);
	SetRootComponent(Capsule);
	Stats = CreateDefaultSubobject<UStatsComponent>(TEXT("StatsComponent"));
	Stats->SetMaxHealth(1.e9f);
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	Health->SetTeam(ETeam::ENEMY);
	Health->cStats = Stats;
}

void ABenchmarkRaidEnemy::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// One radian a second at radius 60: about 1 unit a frame at 60 fps, a full circle in some 6.3
	// s.
	Angle += DeltaSeconds;
	SetActorLocation(Centre + FVector(FMath::Cos(Angle), FMath::Sin(Angle), 0.f) * 60.f);
}

ETeam ABenchmarkRaidEnemy::GetDamageableTeam_Implementation()
{
	return Health->GetTeam();
}

void ABenchmarkRaidEnemy::ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage)
{
	Health->ApplyDamage(_damager, _damage);
}

namespace RaidBenchmarkScene
{
	UClass* MakeArrowClass(bool bCollides)
	{
		Headless::TContentClass<AProjectile_Arrow> ArrowClass(bCollides ? TEXT("BP_BenchArrow") : TEXT("BP_BenchGhostArrow"));
		ArrowClass.Component<UBoxComponent>(TEXT("Collider"), [bCollides](UBoxComponent* Box)
		{
			Box->InitBoxExtent(FVector(20.f, 5.f, 5.f));
			Box->SetCollisionProfileName(bCollides ? TEXT("OverlapAllDynamic") : TEXT("NoCollision"), false);
		});
		ArrowClass.Defaults([](AProjectile_Arrow* Self) { Headless::SetPropertyValue<float>(Self, TEXT("LifeSpan"), 3.f); });
		ArrowClass.Override(TEXT("ReceiveTick"), [](AProjectile_Arrow* Self, float DeltaSeconds)
		{
			// Unswept, so overlaps are tested only where each step ends: 33.3 units a frame at 60
			// fps, less than the box's 40 length, so successive boxes leave no gap.
			Self->SetActorLocation(Self->GetActorLocation() + Self->GetActorForwardVector() * (ArrowSpeed * DeltaSeconds));
		});
		return ArrowClass;
	}

	FVector EnemySpot(int32 Index)
	{
		// Integer division picks the row: index 0 gives (-1425, -1050), 299 gives (1425, 1050),
		// centred on the origin.
		return FVector(float(Index % 20) * 150.f - 1425.f, float(Index / 20) * 150.f - 1050.f, 0.f);
	}

	void PlaceEnemies(UWorld* World, TArray<ABenchmarkRaidEnemy*>& OutEnemies, bool bPlace)
	{
		for (int32 Index = 0; Index < NumEnemies && bPlace; ++Index)
		{
			const FVector Centre = EnemySpot(Index);
			ABenchmarkRaidEnemy* Enemy = World->SpawnActor<ABenchmarkRaidEnemy>(ABenchmarkRaidEnemy::StaticClass(), Centre, FRotator::ZeroRotator);
			// Needed before the first tick, or the enemy would circle the origin.
			Enemy->Centre = Centre;
			Enemy->Angle = float(Index);
			OutEnemies.Add(Enemy);
		}
	}
}
