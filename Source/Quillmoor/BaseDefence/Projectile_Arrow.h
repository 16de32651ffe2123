// The towers' arrow: its content class gives it a "Collider" box, and the first damageable actor of another team
// that the box begins to overlap is damaged once and ends the arrow. Anything else it flies through.
#pragma once

#include "CoreMinimal.h"
#include "BaseDefence/Projectile.h"
#include "Engine/HitResult.h"
#include "Projectile_Arrow.generated.h"

class UPrimitiveComponent;

UCLASS()
class QUILLMOOR_API AProjectile_Arrow : public AProjectile
{
	GENERATED_BODY()

public:
	UFUNCTION()
	virtual void BeginPlay() override;

	virtual void LifeSpanEnded() override;

	UFUNCTION()
	virtual void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
								bool bFromSweep, const FHitResult& SweepResult);
};
