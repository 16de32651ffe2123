// The pawn that building mode is played through: a top-down camera that flies between the character's view and
// the build view and forwards the building inputs to the builder. Its root, camera and timeline component come
// from the content.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "UObject/ObjectPtr.h"
#include "CameraBuilding_CPP.generated.h"

class ABuilder;
class AGameMode_Waves_CPP;
class APlayerController;
class UCameraComponent;
class UCurveFloat;
class UCustomTimelineComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FRotateBuild);

UCLASS()
class QUILLMOOR_API ACameraBuilding_CPP : public APawn
{
	GENERATED_BODY()

public:
	ACameraBuilding_CPP();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AGameMode_Waves_CPP> gameMode;

	// The flight's easing, handed to the timeline at BeginPlay; without one the flight runs linearly.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<UCurveFloat> floatCurve;

	// The content's timeline component, found at BeginPlay.
	UCustomTimelineComponent* timeline = nullptr;

	// Ground movement per input call and unit of axis value.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float cameraSpeed = 0.f;

	// The build view: its translation is the offset from the character's camera, its rotation the view's; its
	// translation Z and rotation Y are also the zoomed-out end of the zoom.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FTransform InBuildStartTransform;

	// The zoomed-in end of the zoom (translation Z and rotation Y).
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FTransform closestTransformToGround;

	// The ends of the flight, at alpha 0 and 1.
	UPROPERTY(BlueprintReadWrite)
	FTransform startPos;

	UPROPERTY(BlueprintReadWrite)
	FTransform endPos;

	// Zoom position: 0 at InBuildStartTransform, 1 at closestTransformToGround.
	UPROPERTY(BlueprintReadOnly)
	float t = 0.f;

	// Change of t per unit of zoom axis value.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float zoomSpeed = 0.1f;

	// Quarter-turn requests for the builder's preview.
	UPROPERTY(BlueprintCallable)
	FRotateBuild OnRotateRight;

	UPROPERTY(BlueprintCallable)
	FRotateBuild OnRotateLeft;

	// The builder calls it right after it has opened or closed building mode.
	UFUNCTION(BlueprintCallable)
	void ChangeMode();

	// The flight out has ended: the character is played again.
	UFUNCTION()
	void FinishedBackwardAction();

	// Places the pawn between startPos (0) and endPos (1).
	UFUNCTION(BlueprintCallable)
	void MoveCameraToLocation(float InputPin);

	UFUNCTION(BlueprintCallable)
	void MoveForwardBackward(float axisValue);

	UFUNCTION(BlueprintCallable)
	void MoveRightLeft(float axisValue);

	// Runs every frame while possessed, also with 0: it holds the height and tilt of the zoom.
	UFUNCTION(BlueprintCallable)
	void ZoomInOut(float mouse);

	// A raid closes building mode.
	UFUNCTION()
	void RaidStart();

	UFUNCTION()
	void UpdateTimeline();

	void ConfirmAction();
	void Rotate(bool right);
	void ChangeWallPlacementMode();

	virtual void Tick(float DeltaTime) override;

protected:
	virtual void BeginPlay() override;
	// Bound afresh on every possession; the build and cancel actions only when the builder is there by then.
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

private:
	// Each reports what is missing on screen and returns null.
	ABuilder* CheckBuilder() const;
	UCameraComponent* CheckFollowCamera() const;
	APlayerController* CheckPlayerController() const;
	// The builder, or null without a game mode or builder, silently.
	ABuilder* FindBuilder() const;
};
