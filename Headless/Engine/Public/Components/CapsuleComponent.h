#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "CapsuleComponent.generated.h"

// The character's root. Collision arrives with the collision slice; for now it only holds its size.
UCLASS()
class UCapsuleComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	void InitCapsuleSize(float InRadius, float InHalfHeight)
	{
		CapsuleRadius = InRadius;
		CapsuleHalfHeight = InHalfHeight;
	}
	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }

private:
	UPROPERTY(EditAnywhere)
	float CapsuleHalfHeight = 44.f;

	UPROPERTY(EditAnywhere)
	float CapsuleRadius = 22.f;
};
