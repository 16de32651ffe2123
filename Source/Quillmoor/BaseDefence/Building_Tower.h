// A tower: a building that fires one projectile of its class from its "ShootSpawnPoint" each time the content
// calls Shoot, with its team and damage. When and at what it shoots, and how the projectile flies, are the
// content's. It shows two meshes per level: the tower body and its weapon base.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/Building_CPP.h"
#include "Interfaces/DamageInterface.h"
#include "Templates/SubclassOf.h"
#include "Building_Tower.generated.h"

class AProjectile;
class USkeletalMeshComponent;
class UStaticMeshComponent;

UCLASS()
class QUILLMOOR_API ABuilding_Tower : public ABuilding_CPP, public IDamageable
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AProjectile> projectile;

	// Handed to every projectile the tower fires.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DamageAmount = 10.f;

	// The world transform of the "ShootSpawnPoint" arrow, found at BeginPlay; it follows that component.
	const FTransform* shootSpawnTransform = nullptr;

private:
	// The weapon base, from the content's class: it takes the second meshes row of each level.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<USkeletalMeshComponent> smeshBaseWeapon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UStaticMeshComponent> smeshWeapon;

public:
	// One projectile from the spawn point, given the tower's team and damage before it begins play.
	UFUNCTION(BlueprintCallable)
	void Shoot();

	virtual AActor* GetDamageableActor_Implementation() override;
	virtual ETeam GetDamageableTeam_Implementation() override;
	virtual void ApplyDamage_Implementation(const TScriptInterface<IDamager>& _damager, float _damage) override;

	virtual void Tick(float DeltaTime) override;

	// The body from the level's first row of the table for the tower's type, the weapon base from the next.
	virtual void UpdateMeshInfos() override;

protected:
	virtual void BeginPlay() override;

private:
	// The meshes row at this position of the table, or null outside its rows.
	static const FWallsMeshesData* FindMeshesRow(const UDataTable* MeshesTable, const TArray<FName>& RowNames, int32 RowIndex);
};
