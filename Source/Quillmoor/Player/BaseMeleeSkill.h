// A skill that hits what an area actor overlaps: the area reports its overlaps back to the skill that spawned it.
#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "Player/BaseSkill.h"
#include "Templates/SubclassOf.h"
#include "BaseMeleeSkill.generated.h"

class AActor;
class ABaseSkillCollisionArea;
class UPrimitiveComponent;

UCLASS(Blueprintable, BlueprintType, EditInlineNew)
class QUILLMOOR_API UBaseMeleeSkill : public UBaseSkill
{
	GENERATED_BODY()

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<ABaseSkillCollisionArea> CollisionActorClass;

	// Only set while the spawned area exists.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<ABaseSkillCollisionArea> CollisionActor = nullptr;

public:
	UFUNCTION()
	virtual void OnCollisionBegin(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
								  int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	virtual void OnCollisionEnd(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
								int32 OtherBodyIndex);

	UFUNCTION(BlueprintImplementableEvent)
	void OnCollisionBegin_BP(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
							 bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION(BlueprintImplementableEvent)
	void OnCollisionEnd_BP(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
						   int32 OtherBodyIndex);
};
