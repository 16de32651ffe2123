/*
 * Holds view settings as plain data on a scene component; the one method here only stores a new
 * field of view.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "CameraComponent.generated.h"

// A viewpoint. Nothing renders headless; the settings are kept for the game to read.
UCLASS(ClassGroup = "Camera", meta = (BlueprintSpawnableComponent))
class UCameraComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	float FieldOfView = 90.f;

	// 16 / 9 rounded to six decimals, the widescreen ratio.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	float AspectRatio = 1.777778f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	bool bConstrainAspectRatio = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	bool bUsePawnControlRotation = false;

	// Stores the value as given, without clamping it to a range.
	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }
};
