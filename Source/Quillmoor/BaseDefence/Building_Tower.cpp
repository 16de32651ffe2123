/*
 * Fires the tower's projectiles, passes damage and team questions to the health component, and
 * picks its meshes by level. BeginPlay looks up the spawn arrow and stores where its transform
 * lives; until that has succeeded, Shoot returns without spawning. UpdateMeshInfos works apart
 * from this, reading rows by position from the builder's table.
 */
#include "BaseDefence/Building_Tower.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/Projectile.h"
#include "Components/ArrowComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/DataTable.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Player/HealthComponent.h"

void ABuilding_Tower::BeginPlay()
{
	Super::BeginPlay();
	// The lookup goes by object name, so the component must be called exactly this. Both early
	// returns leave shootSpawnTransform null.
	UObject* SpawnPoint = GetDefaultSubobjectByName(TEXT("ShootSpawnPoint"));
	if (!SpawnPoint)
	{
		if (GEngine)
		{
			GEngine->AddOnScreenDebugMessage(-1, 2.f, FColor::Red, TEXT("SubObject : no \"ShootSpawnPoint\""));
		}
		return;
	}
	const UArrowComponent* SpawnArrow = Cast<UArrowComponent>(SpawnPoint);
	if (!SpawnArrow)
	{
		if (GEngine)
		{
			GEngine->AddOnScreenDebugMessage(-1, 2.f, FColor::Red, TEXT("The object is not an Arrow Component"));
		}
		return;
	}
	// GetComponentTransform returns a reference to the component's own transform, so the stored
	// address shows the arrow's current placement at every shot. It is valid only while that
	// component exists.
	shootSpawnTransform = &SpawnArrow->GetComponentTransform();
}

void ABuilding_Tower::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void ABuilding_Tower::Shoot()
{
	UWorld* World = GetWorld();
	if (!projectile || !shootSpawnTransform || !World)
	{
		return;
	}
	const FTransform SpawnTransform = *shootSpawnTransform;
	AProjectile* Projectile = World->SpawnActorDeferred<AProjectile>(projectile, SpawnTransform);
	if (!Projectile)
	{
		return;
	}
	// Team and damage are the projectile's before its BeginPlay and its first overlaps.
	Projectile->Init(HealthComponent->GetTeam(), DamageAmount);
	Projectile->FinishSpawning(SpawnTransform);
}

AActor* ABuilding_Tower::GetDamageableActor_Implementation()
{
	return this;
}

ETeam ABuilding_Tower::GetDamageableTeam_Implementation()
{
	return HealthComponent->GetTeam();
}

void ABuilding_Tower::ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage)
{
	// The health component applies its own team, death and invincibility tests and the armour.
	HealthComponent->ApplyDamage(_damager, _damage);
}

void ABuilding_Tower::UpdateMeshInfos()
{
	const UDataTable* MeshesTable = m_builder ? m_builder->GetMeshesTableOf(m_Type) : nullptr;
	if (!MeshesTable)
	{
		return;
	}
	// Each level holds meshesResLength rows: the body first, the weapon base next.
	const TArray<FName> RowNames = MeshesTable->GetRowNames();
	// With meshesResLength 2, level 3 gives (3 - 1) * 2 = 4: row 4 for the body, row 5 for the
	// weapon base. Level 0 gives -2, which FindMeshesRow answers with null, so the mesh stays as
	// it is.
	const int32 FirstIndex = (int32(level) - 1) * int32(meshesResLength);
	if (const FWallsMeshesData* Body = FindMeshesRow(MeshesTable, RowNames, FirstIndex); Body && smeshBuilding)
	{
		ApplyMeshesRow(smeshBuilding, *Body);
	}
	if (const FWallsMeshesData* WeaponBase = FindMeshesRow(MeshesTable, RowNames, FirstIndex + 1); WeaponBase && smeshBaseWeapon)
	{
		ApplyMeshesRow(smeshBaseWeapon, *WeaponBase);
	}
}

const FWallsMeshesData* ABuilding_Tower::FindMeshesRow(const UDataTable* MeshesTable, const TArray<FName>& RowNames, int32 RowIndex)
{
	if (!RowNames.IsValidIndex(RowIndex))
	{
		return nullptr;
	}
	return MeshesTable->FindRow<FWallsMeshesData>(RowNames[RowIndex], TEXT("Row not found"), true);
}
