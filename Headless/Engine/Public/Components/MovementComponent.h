#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "MovementComponent.generated.h"

class USceneComponent;

// Moves one scene component of its owner (the root unless set) with a velocity. The world integrates every
// active movement component in its movement pass, after the actors have ticked.
UCLASS(Abstract)
class UMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMovementComponent();

	UPROPERTY(BlueprintReadWrite, Category = "Velocity")
	FVector Velocity = FVector::ZeroVector;

	UPROPERTY(BlueprintReadOnly, Category = "MovementComponent")
	USceneComponent* UpdatedComponent = nullptr;

	// The root becomes the updated component at registration when none was set.
	UPROPERTY(EditDefaultsOnly, Category = "MovementComponent")
	bool bAutoRegisterUpdatedComponent = true;

	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual float GetMaxSpeed() const { return 0.f; }
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual void StopMovementImmediately();

protected:
	friend class UWorld;

	// Once a frame from the world's movement pass, for an active component whose tick is enabled.
	virtual void PerformMovement(float /*DeltaTime*/) {}

	void OnRegister() override;
	void OnUnregister() override;
};
