#include "ProjectileBenchmarkTypes.h"

#include "Components/CapsuleComponent.h"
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
