#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "NavAreas/NavArea.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "NavModifierComponent.generated.h"

// Gives the navigation under its owner's bounds an area (by default none: the owner is an obstacle). The
// navigation follows at once when the component registers, its owner moves, its area changes or it goes away.
UCLASS(ClassGroup = (Navigation), meta = (BlueprintSpawnableComponent))
class UNavModifierComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UNavModifierComponent();

	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	void SetAreaClass(TSubclassOf<UNavArea> NewAreaClass);
	TSubclassOf<UNavArea> GetAreaClass() const { return AreaClass; }

	// The owner's bounds: its colliding primitives, else all of its primitives, else FailsafeExtent around it.
	FBox GetNavigationBounds() const;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Navigation")
	TSubclassOf<UNavArea> AreaClass;

	// Half size of the box used when the owner has no primitive.
	UPROPERTY(EditAnywhere, Category = "Navigation")
	FVector FailsafeExtent = FVector(100.f, 100.f, 100.f);

	void OnRegister() override;
	void OnUnregister() override;

private:
	void OnOwnerTransformUpdated(USceneComponent* UpdatedComponent, EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);
	void NotifyNavigation();

	TWeakObjectPtr<USceneComponent> ObservedRoot;
	FDelegateHandle TransformUpdatedHandle;
};
