// The invisible volume a melee skill spawns: it forwards every overlap of its collider to the skill that owns it.
#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "GameFramework/Actor.h"
#include "BaseSkillCollisionArea.generated.h"

class UBaseMeleeSkill;
class UPrimitiveComponent;
class UStaticMeshComponent;

UCLASS()
class QUILLMOOR_API ABaseSkillCollisionArea : public AActor
{
	GENERATED_BODY()

public:
	ABaseSkillCollisionArea();

	virtual void Tick(float DeltaTime) override;

	// Binds the collider's overlaps: call before the spawn finishes, so the overlaps found then are reported.
	virtual void Init(UBaseMeleeSkill* _skill);

protected:
	virtual void BeginPlay() override;

	UFUNCTION()
	virtual void OnCollisionBegin(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
								  int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	virtual void OnCollisionEnd(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
								int32 OtherBodyIndex);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UBaseMeleeSkill> SkillOwner = nullptr;

private:
	// The area's volume; its mesh comes from the content.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UStaticMeshComponent> MeshCollider = nullptr;
};
