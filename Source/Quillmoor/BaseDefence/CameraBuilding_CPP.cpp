/*
 * Flies the building camera in and out and turns player input into calls on the builder.
 * ChangeMode sets the two ends of the flight and starts the timeline, whose updates come back
 * through UpdateTimeline to MoveCameraToLocation. The flight in switches possession at its start,
 * the flight out only at its end, in FinishedBackwardAction. The game mode is the shared source of
 * the builder, the character and the camera pawn, so nearly everything here tests it first.
 */
#include "BaseDefence/CameraBuilding_CPP.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/BuildingTypes.h"
#include "BaseDefence/CustomTimelineComponent.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "Camera/CameraComponent.h"
#include "Components/InputComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Player/MainCharacter.h"

namespace
{
	// Key -1 adds a new message each time instead of replacing an earlier one, so several failures
	// can be read together for five seconds.
	void ShowCameraError(const TCHAR* Text)
	{
		if (GEngine)
		{
			GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Red, Text);
		}
	}
}

ACameraBuilding_CPP::ACameraBuilding_CPP()
{
	PrimaryActorTick.bCanEverTick = true;
}

// ---- Start-up ---------------------------------------------------------------------------------------------------

void ACameraBuilding_CPP::BeginPlay()
{
	Super::BeginPlay();

	// A level without a game mode keeps whatever the content set.
	if (AGameModeBase* FoundMode = UGameplayStatics::GetGameMode(this))
	{
		// A game mode of another class makes the cast null, and that replaces the content's value;
		// the checks below then find no game mode.
		gameMode = Cast<AGameMode_Waves_CPP>(FoundMode);
	}
	if (UActorComponent* Found = GetComponentByClass(UCustomTimelineComponent::StaticClass()))
	{
		timeline = Cast<UCustomTimelineComponent>(Found);
	}
	if (timeline)
	{
		timeline->BindCurve(floatCurve);
		// The end of the backward flight is what returns the player to the character, so this
		// binding is needed whenever a timeline exists.
		timeline->OnFinishedBackward.AddDynamic(this, &ACameraBuilding_CPP::FinishedBackwardAction);
		timeline->OnUpdate.AddDynamic(this, &ACameraBuilding_CPP::UpdateTimeline);
	}
	const UWorld* World = GetWorld();
	// GetSubsystem accepts a null game instance and returns null, so a missing world merely leaves
	// the raid unbound.
	if (URaids_Subsystem* Raids = UGameInstance::GetSubsystem<URaids_Subsystem>(World ? World->GetGameInstance() : nullptr))
	{
		Raids->OnStartRaid.AddDynamic(this, &ACameraBuilding_CPP::RaidStart);
	}
}

void ACameraBuilding_CPP::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void ACameraBuilding_CPP::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	// The builder present now is the one bound, for as long as this possession lasts.
	if (ABuilder* Builder = FindBuilder())
	{
		PlayerInputComponent->BindAction(TEXT("BuildingMode"), IE_Pressed, Builder, &ABuilder::FlipFlopBuildingMode);
		PlayerInputComponent->BindAction(TEXT("CancelBuilding"), IE_Pressed, Builder, &ABuilder::CancelBuilding);
	}
	PlayerInputComponent->BindAxis(TEXT("Move Forward / Backward"), this, &ACameraBuilding_CPP::MoveForwardBackward);
	PlayerInputComponent->BindAxis(TEXT("Move Right / Left"), this, &ACameraBuilding_CPP::MoveRightLeft);
	PlayerInputComponent->BindAxis(TEXT("Zoom Camera"), this, &ACameraBuilding_CPP::ZoomInOut);
	PlayerInputComponent->BindAction(TEXT("ActionBuild"), IE_Pressed, this, &ACameraBuilding_CPP::ConfirmAction);

	using FRotateInputDelegate = TDelegate<void(bool)>;
	// The last argument is stored with the binding and passed to Rotate on each press, which lets
	// one handler serve both directions.
	PlayerInputComponent->BindAction<FRotateInputDelegate>(TEXT("Rotate Left"), IE_Pressed, this, &ACameraBuilding_CPP::Rotate, false);
	PlayerInputComponent->BindAction<FRotateInputDelegate>(TEXT("Rotate Right"), IE_Pressed, this, &ACameraBuilding_CPP::Rotate, true);
	PlayerInputComponent->BindAction(TEXT("ChangeWallPlacementMode"), IE_Pressed, this, &ACameraBuilding_CPP::ChangeWallPlacementMode);
}

// ---- The pointers the flight relies on --------------------------------------------------------------------------

ABuilder* ACameraBuilding_CPP::FindBuilder() const
{
	ABuilder* Builder = IsValid(gameMode) ? gameMode->builder.Get() : nullptr;
	return IsValid(Builder) ? Builder : nullptr;
}

ABuilder* ACameraBuilding_CPP::CheckBuilder() const
{
	// The game mode is tested before the builder because the builder is reached through it; the
	// message names the first link that is broken.
	if (!IsValid(gameMode))
	{
		ShowCameraError(TEXT("gameMode invalid"));
		return nullptr;
	}
	if (!IsValid(gameMode->builder))
	{
		ShowCameraError(TEXT("builder invalid"));
		return nullptr;
	}
	return gameMode->builder;
}

UCameraComponent* ACameraBuilding_CPP::CheckFollowCamera() const
{
	const AMainCharacter* Character = IsValid(gameMode) ? gameMode->playerCharacter.Get() : nullptr;
	if (!IsValid(Character))
	{
		ShowCameraError(TEXT("playerCharacter invalid"));
		return nullptr;
	}
	UCameraComponent* FollowCamera = Character->GetFollowCamera();
	if (!IsValid(FollowCamera))
	{
		ShowCameraError(TEXT("FollowCamera invalid"));
		return nullptr;
	}
	return FollowCamera;
}

APlayerController* ACameraBuilding_CPP::CheckPlayerController() const
{
	const UWorld* World = IsValid(gameMode) ? gameMode->GetWorld() : nullptr;
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	if (!PlayerController)
	{
		ShowCameraError(TEXT("PlayerController invalid"));
	}
	return PlayerController;
}

// ---- The flight -------------------------------------------------------------------------------------------------

void ACameraBuilding_CPP::ChangeMode()
{
	// Everything a direction needs is tested before anything changes, so a missing piece leaves the pawn,
	// the possession and the timeline as they were.
	const ABuilder* Builder = CheckBuilder();
	if (!Builder)
	{
		return;
	}
	const UCameraComponent* FollowCamera = CheckFollowCamera();
	if (!FollowCamera)
	{
		return;
	}

	// The builder has already changed its mode when it calls, so any mode but None means that
	// building mode has just opened.
	if (Builder->buildingMode != EBuildingMode::None)
	{
		if (!IsValid(gameMode->cameraBuilding))
		{
			ShowCameraError(TEXT("cameraBuilding invalid"));
			return;
		}
		APlayerController* PlayerController = CheckPlayerController();
		if (!PlayerController)
		{
			return;
		}
		if (timeline)
		{
			// PlayForward only sets the direction and the playing flag. The time moves in a later
			// component tick, so both ends set below are ready before the first update.
			timeline->PlayForward();
		}
		PlayerController->Possess(gameMode->cameraBuilding);
		// With the character's camera at (100, 200, 300) and an offset of (0, 0, 1500), the flight
		// ends at (100, 200, 1800).
		startPos = FollowCamera->GetComponentTransform();
		// Only the translation and rotation: the build view keeps the scale endPos had.
		endPos.SetTranslation(startPos.GetTranslation() + InBuildStartTransform.GetTranslation());
		endPos.SetRotation(InBuildStartTransform.GetRotation());
		return;
	}

	if (timeline)
	{
		// Going back runs the same path from alpha 1 down to 0, so startPos is still the
		// character's view and endPos the place the pawn is leaving.
		timeline->PlayReverse();
	}
	startPos = FollowCamera->GetComponentTransform();
	// The player may have moved or zoomed since opening, so the far end is taken from the pawn
	// itself and not from the build view.
	endPos = GetActorTransform();
	// The next opening starts zoomed out.
	t = 0.f;
	// Possession comes back when the flight out ends; with no timeline to fly there is nothing to wait for.
	if (!timeline)
	{
		FinishedBackwardAction();
	}
}

// Reached from the timeline's backward end, or directly from ChangeMode when there is no timeline.
void ACameraBuilding_CPP::FinishedBackwardAction()
{
	if (!IsValid(gameMode))
	{
		ShowCameraError(TEXT("gameMode invalid"));
		return;
	}
	if (!IsValid(gameMode->playerCharacter))
	{
		ShowCameraError(TEXT("playerCharacter invalid"));
		return;
	}
	if (APlayerController* PlayerController = CheckPlayerController())
	{
		PlayerController->Possess(gameMode->playerCharacter);
	}
}

void ACameraBuilding_CPP::UpdateTimeline()
{
	if (timeline)
	{
		MoveCameraToLocation(timeline->Evaluate());
	}
}

void ACameraBuilding_CPP::MoveCameraToLocation(float InputPin)
{
	// From Z 300 to Z 1800, an input of 0.25 gives 300 + 1500 * 0.25 = 675. The input is not
	// clamped, so a curve that leaves the range 0 to 1 carries the pawn past an end.
	const FVector StartLocation = startPos.GetTranslation();
	const FVector Location = StartLocation + (endPos.GetTranslation() - StartLocation) * InputPin;
	const FQuat Rotation = FQuat::Slerp(startPos.GetRotation(), endPos.GetRotation(), InputPin);
	SetActorLocationAndRotation(Location, Rotation, false, nullptr, ETeleportType::None);
}

// ---- Moving and zooming -----------------------------------------------------------------------------------------

// Per call, not per second: the engine calls axis handlers once a frame.
void ACameraBuilding_CPP::MoveForwardBackward(float axisValue)
{
	if (USceneComponent* Root = GetRootComponent())
	{
		// The step is along the world's X axis, whatever way the camera faces: speed 20 and axis
		// -1 move it by -20. Without a sweep, geometry does not stop it.
		Root->SetWorldLocation(Root->GetComponentLocation() + FVector(cameraSpeed * axisValue, 0.f, 0.f), false, nullptr, ETeleportType::None);
	}
}

void ACameraBuilding_CPP::MoveRightLeft(float axisValue)
{
	if (USceneComponent* Root = GetRootComponent())
	{
		Root->SetWorldLocation(Root->GetComponentLocation() + FVector(0.f, cameraSpeed * axisValue, 0.f), false, nullptr, ETeleportType::None);
	}
}

void ACameraBuilding_CPP::ZoomInOut(float mouse)
{
	// Every frame, so a missing character stays quiet here; the flight reports it.
	const AMainCharacter* Character = IsValid(gameMode) ? gameMode->playerCharacter.Get() : nullptr;
	const UCameraComponent* FollowCamera = IsValid(Character) ? Character->GetFollowCamera() : nullptr;
	if (!IsValid(FollowCamera))
	{
		return;
	}
	// At zoomSpeed 0.1 and an axis value of 1, ten calls go from one end to the other; the clamp
	// keeps further input from building up beyond it.
	t = FMath::Clamp(t + mouse * zoomSpeed, 0.f, 1.f);

	const double FarZ = InBuildStartTransform.GetTranslation().Z;
	const double NearZ = closestTransformToGround.GetTranslation().Z;
	FVector Location = GetActorLocation();
	// Height is measured from the character's camera: with FarZ 1500, NearZ 500 and t 0.5 the pawn
	// sits 1000 above it. X and Y keep their values, so zooming does not undo ground movement.
	Location.Z = FollowCamera->GetComponentLocation().Z + (FarZ + (NearZ - FarZ) * t);

	// Only Y is blended and the quaternion goes on unnormalised, as the tilt has always been made.
	const double FarY = InBuildStartTransform.GetRotation().Y;
	const double NearY = closestTransformToGround.GetRotation().Y;
	FQuat Rotation = GetActorQuat();
	Rotation.Y = FarY + (NearY - FarY) * t;
	SetActorLocationAndRotation(Location, Rotation, false, nullptr, ETeleportType::None);
}

// ---- Forwarded to the builder -----------------------------------------------------------------------------------

void ACameraBuilding_CPP::RaidStart()
{
	ABuilder* Builder = CheckBuilder();
	// A raid that begins outside building mode must not start a flight, hence the mode test.
	if (Builder && Builder->buildingMode != EBuildingMode::None)
	{
		// Closing calls ChangeMode, which starts the flight back.
		Builder->CloseBuildingMode();
	}
}

void ACameraBuilding_CPP::ConfirmAction()
{
	ABuilder* Builder = FindBuilder();
	if (!Builder)
	{
		return;
	}
	switch (Builder->buildingMode)
	{
	case EBuildingMode::Build:
	{
		// The first press of a wall chain only sets where the chain starts.
		const bool bStartingWallChain =
			Builder->startTile.PosOnGrid.X < 0.0 && Builder->currentBuildingIndex == static_cast<int32>(EBuildingType::Build_Wall);
		// A negative X in startTile means that no start is set. With walls selected and X at -1,
		// the press skips placing; with X at 4 it places the preview first. The test is made
		// before SetStartTile runs, so it judges the state the player pressed in.
		if (!bStartingWallChain)
		{
			Builder->PlacePreviewedBuildings();
		}
		Builder->SetStartTile();
		break;
	}
	case EBuildingMode::Destroy:
		Builder->DestroyBuilding();
		break;
	case EBuildingMode::Upgrade:
		Builder->UpgradeBuilding();
		break;
	// With building mode closed the press does nothing.
	default:
		break;
	}
}

// Only announces the request; the turning is left to whoever is bound to the delegates, and with
// no listener nothing happens.
void ACameraBuilding_CPP::Rotate(bool right)
{
	if (right)
	{
		OnRotateRight.Broadcast();
	}
	else
	{
		OnRotateLeft.Broadcast();
	}
}

void ACameraBuilding_CPP::ChangeWallPlacementMode()
{
	ABuilder* Builder = FindBuilder();
	if (Builder && Builder->buildingMode != EBuildingMode::None)
	{
		Builder->ChangeWallPlacementMode();
	}
}
