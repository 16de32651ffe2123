/*
 * Links a pawn to its controller and carries movement input to whatever moves it. After
 * initialization the pawn may spawn a controller for itself, which then possesses it; the
 * controller calls PossessedBy and UnPossessed to set and clear the link. Movement input goes to
 * the movement component if there is one and otherwise gathers in the pawn. On destruction the
 * link is undone before the rest of the actor's teardown.
 */
#include "GameFramework/Pawn.h"

#include "AIController.h"
#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "Headless/WorldSetup.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"

DEFINE_LOG_CATEGORY(LogPawn);

APawn::APawn()
{
	PrimaryActorTick.bCanEverTick = true;
	AIControllerClass = AAIController::StaticClass();
}

void APawn::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// A pawn created while this scope is active is marked for the first player, which makes the
	// test below return before an AI controller is spawned.
	if (Headless::FPlayerPawnPlacementScope::IsActive())
	{
		AutoPossessPlayer = EAutoReceiveInput::Player0;
	}
	UWorld* World = GetWorld();
	if (!IsValid(this) || !World || AutoPossessPlayer != EAutoReceiveInput::Disabled)
	{
		return;
	}
	// The level's actors are those that exist before play begins.
	const bool bPlacedInWorld = !World->HasBegunPlay();
	// With Spawned, a pawn created after play began gets a controller and one from before does
	// not; PlacedInWorld is the reverse.
	if (AutoPossessAI == EAutoPossessAI::PlacedInWorldOrSpawned || (AutoPossessAI == EAutoPossessAI::PlacedInWorld && bPlacedInWorld) ||
		(AutoPossessAI == EAutoPossessAI::Spawned && !bPlacedInWorld))
	{
		SpawnDefaultController();
	}
}

void APawn::SpawnDefaultController()
{
	UWorld* World = GetWorld();
	// A pawn that already has a controller keeps it, so calling this again does not spawn a second
	// one.
	if (Controller || !AIControllerClass || !World)
	{
		return;
	}
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = GetInstigator();
	// The controller appears at the pawn's own location, so an overlap there must not prevent the
	// spawn.
	SpawnInfo.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	// Transient objects are not saved.
	SpawnInfo.ObjectFlags |= RF_Transient;
	AController* NewController = World->SpawnActor<AController>(AIControllerClass, GetActorLocation(), GetActorRotation(), SpawnInfo);
	if (NewController)
	{
		// Possess calls back into PossessedBy, which is where Controller gets set.
		NewController->Possess(this);
	}
}

FVector APawn::GetPawnViewLocation() const
{
	// The offset runs along the world's Z axis, whatever the pawn's tilt: at height 100 with an
	// eye height of 64 the view is at 164.
	return GetActorLocation() + FVector(0.f, 0.f, BaseEyeHeight);
}

FRotator APawn::GetViewRotation() const
{
	// Without a controller this is the pawn's own facing, whereas GetControlRotation then gives
	// zero.
	return Controller ? Controller->GetControlRotation() : GetActorRotation();
}

void APawn::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	OutLocation = GetPawnViewLocation();
	OutRotation = GetViewRotation();
}

bool APawn::IsPlayerControlled() const
{
	return Controller && Controller->IsLocalPlayerController();
}

FRotator APawn::GetControlRotation() const
{
	return Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

void APawn::PossessedBy(AController* NewController)
{
	SetOwner(NewController);
	AController* const OldController = Controller;
	Controller = NewController;
	// The event follows the assignment, so its handler already sees the new controller. Being
	// possessed again by the same controller raises no event.
	if (OldController != NewController)
	{
		ReceivePossessed(Controller);
	}
}

void APawn::UnPossessed()
{
	// Remembered because the event below needs it after the field is cleared.
	AController* const OldController = Controller;
	SetOwner(nullptr);
	Controller = nullptr;
	DestroyPlayerInputComponent();
	if (OldController)
	{
		ReceiveUnpossessed(OldController);
	}
	// Drops input that was not used yet, so it cannot move the pawn under its next controller.
	ConsumeMovementInputVector();
}

void APawn::Restart()
{
	ConsumeMovementInputVector();
}

void APawn::PawnClientRestart()
{
	Restart();
	APlayerController* PlayerController = Cast<APlayerController>(Controller);
	// An existing input component has its bindings already, so a further restart only clears the
	// movement input.
	if (!PlayerController || InputComponent)
	{
		return;
	}
	InputComponent = CreatePlayerInputComponent();
	if (!InputComponent)
	{
		return;
	}
	SetupPlayerInputComponent(InputComponent);
	InputComponent->RegisterComponent();
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	return NewObject<UInputComponent>(this);
}

void APawn::DestroyPlayerInputComponent()
{
	if (!InputComponent)
	{
		return;
	}
	// Clearing the pointer afterwards lets the next PawnClientRestart create and bind a new
	// component.
	InputComponent->DestroyComponent();
	InputComponent = nullptr;
}

void APawn::FaceRotation(FRotator NewControlRotation, float /*DeltaTime*/)
{
	if (!bUseControllerRotationPitch && !bUseControllerRotationYaw && !bUseControllerRotationRoll)
	{
		return;
	}
	const FRotator CurrentRotation = GetActorRotation();
	// Axes whose flag is off keep the pawn's current value.
	FRotator NewRotation = CurrentRotation;
	if (bUseControllerRotationPitch)
	{
		NewRotation.Pitch = NewControlRotation.Pitch;
	}
	if (bUseControllerRotationYaw)
	{
		NewRotation.Yaw = NewControlRotation.Yaw;
	}
	if (bUseControllerRotationRoll)
	{
		NewRotation.Roll = NewControlRotation.Roll;
	}
	// A change within a thousandth of a degree is not applied, which avoids moving the transform
	// for nothing.
	if (!NewRotation.Equals(CurrentRotation, 1.e-3f))
	{
		SetActorRotation(NewRotation);
	}
}

void APawn::EnableInput(APlayerController* PlayerController)
{
	// Null is accepted whoever controls the pawn; a player controller must be the one that holds
	// it.
	if (PlayerController != Controller && PlayerController != nullptr)
	{
		UE_LOG(LogPawn, Error, TEXT("EnableInput can only be called on a Pawn for its Controller"));
		return;
	}
	bInputEnabled = true;
}

void APawn::DisableInput(APlayerController* PlayerController)
{
	if (PlayerController != Controller && PlayerController != nullptr)
	{
		UE_LOG(LogPawn, Error, TEXT("DisableInput can only be called on a Pawn for its Controller"));
		return;
	}
	bInputEnabled = false;
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
	if (UPawnMovementComponent* MovementComponent = GetMovementComponent())
	{
		// The scale sets the strength: direction (1, 0, 0) with 0.5 adds (0.5, 0, 0).
		MovementComponent->AddInputVector(WorldDirection * ScaleValue, bForce);
		return;
	}
	Internal_AddMovementInput(WorldDirection * ScaleValue, bForce);
}

// Makes the same choice as AddMovementInput, so input is taken from the place where it was put.
FVector APawn::ConsumeMovementInputVector()
{
	if (UPawnMovementComponent* MovementComponent = GetMovementComponent())
	{
		return MovementComponent->ConsumeInputVector();
	}
	return Internal_ConsumeMovementInputVector();
}

bool APawn::IsMoveInputIgnored() const
{
	return Controller && Controller->IsMoveInputIgnored();
}

void APawn::AddControllerYawInput(float Val)
{
	// Yaw input changes the controller's rotation, not the pawn's, so without a controller it is
	// lost.
	if (Val == 0.f || !Controller || Controller->IsLookInputIgnored())
	{
		return;
	}
	FRotator Rotation = Controller->GetControlRotation();
	Rotation.Yaw += Val;
	Controller->SetControlRotation(Rotation);
}

void APawn::Internal_AddMovementInput(FVector WorldAccel, bool bForce)
{
	// Forced input counts even while the controller ignores movement.
	if (bForce || !IsMoveInputIgnored())
	{
		ControlInputVector += WorldAccel;
	}
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
	// Searches the components on each call; a subclass that stores its movement component can
	// override this, as ACharacter does.
	return FindComponentByClass<UPawnMovementComponent>();
}

FVector APawn::GetVelocity() const
{
	const UPawnMovementComponent* MovementComponent = GetMovementComponent();
	return MovementComponent ? MovementComponent->Velocity : FVector::ZeroVector;
}

void APawn::Destroyed()
{
	DetachFromControllerPendingDestroy();
	Super::Destroyed();
}

void APawn::DetachFromControllerPendingDestroy()
{
	// A controller that holds a different pawn must not be taken down with this one.
	if (!Controller || Controller->GetPawn() != this)
	{
		return;
	}
	// AController's version releases the pawn and destroys itself, which leaves Controller null by
	// the time of the next test.
	Controller->PawnPendingDestroy(this);
	// Still set only if the controller did not let go, so the link is cut from this side.
	if (Controller)
	{
		Controller->UnPossess();
		Controller = nullptr;
	}
}
