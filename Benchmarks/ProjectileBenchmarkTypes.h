// A raid's enemies and arrows for the projectile and tower benchmarks: a pawn with a capsule, a health component of
// the enemy team that never runs out, and a tick that walks it round a small circle; 300 of them on a lattice; and
// the content's arrow flying straight ahead.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "Interfaces/DamageInterface.h"
#include "Containers/Array.h"
#include "ProjectileBenchmarkTypes.generated.h"

class UCapsuleComponent;
class UWorld;
class UHealthComponent;
class UStatsComponent;

UCLASS()
class ABenchmarkRaidEnemy : public APawn, public IDamageable
{
	GENERATED_BODY()

public:
	ABenchmarkRaidEnemy();

	virtual void Tick(float DeltaSeconds) override;

	virtual AActor* GetDamageableActor_Implementation() override { return this; }
	virtual ETeam GetDamageableTeam_Implementation() override;
	virtual void ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage) override;

	UPROPERTY()
	TObjectPtr<UCapsuleComponent> Capsule;

	UPROPERTY()
	TObjectPtr<UStatsComponent> Stats;

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;

	FVector Centre = FVector::ZeroVector;
	float Angle = 0.f;
};

namespace RaidBenchmarkScene
{
	constexpr int32 NumEnemies = 300;
	constexpr float ArrowSpeed = 2000.f;

	// A box collider that overlaps everything, or one that takes no part in collision, a life span of 3 s and a
	// straight flight.
	UClass* MakeArrowClass(bool bCollides);

	// The centre of an enemy's circle on a 20 by 15 lattice 150 apart.
	FVector EnemySpot(int32 Index);

	// The lattice's enemies, each circling its own spot; none when bPlace is false.
	void PlaceEnemies(UWorld* World, TArray<ABenchmarkRaidEnemy*>& OutEnemies, bool bPlace);
}
