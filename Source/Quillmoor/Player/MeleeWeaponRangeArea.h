// The trigger volume a melee weapon keeps around its character: whatever enters or leaves it is reported to the
// weapon, which keeps the enemies in reach and picks its target among them.
#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "GameFramework/Actor.h"
#include "MeleeWeaponRangeArea.generated.h"

class ABaseMeleeWeapon;
class UPrimitiveComponent;
class UStaticMeshComponent;

UCLASS()
class QUILLMOOR_API AMeleeWeaponRangeArea : public AActor
{
	GENERATED_BODY()

public:
	AMeleeWeaponRangeArea();

	// Called by the weapon before it finishes the spawn, so that the overlaps found at the spawn reach it.
	void Init(ABaseMeleeWeapon* _weapon);
	ABaseMeleeWeapon* GetWeapon() const;

protected:
	// Its mesh and size come from the content.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UStaticMeshComponent> CollisionMesh = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<ABaseMeleeWeapon> Weapon = nullptr;

	UFUNCTION()
	virtual void OnTriggerBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
								int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	virtual void OnTriggerEnd(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
							  int32 OtherBodyIndex);
};
