/*
 * Pairs a controller with one pawn at a time and keeps the pointers on both sides in step. Possess
 * and UnPossess wrap OnPossess and OnUnPossess: they compare the pawn before and after the inner
 * call to decide whether to send notifications. The controller is listed in its world from
 * initialization until destruction. View points come from the pawn while there is one.
 */
#include "GameFramework/Controller.h"

#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"

DEFINE_LOG_CATEGORY(LogController);

AController::AController()
{
	PrimaryActorTick.bCanEverTick = true;
	SetHidden(true);
}

void AController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (UWorld* World = GetWorld(); World && IsValid(this))
	{
		World->AddController(this);
	}
}

void AController::Destroyed()
{
	UnPossess();
	if (UWorld* World = GetWorld())
	{
		World->RemoveController(this);
	}
	Super::Destroyed();
}

void AController::Possess(APawn* InPawn)
{
	APawn* CurrentPawn = GetPawn();
	// A pawn assigned without being possessed still hears about the possession.
	const bool bNotificationRequired = CurrentPawn && CurrentPawn->GetController() == nullptr;
	OnPossess(InPawn);
	APawn* NewPawn = GetPawn();
	// Replacing pawn A by pawn B broadcasts twice: (A, null) from the UnPossess inside OnPossess,
	// then (A, B) here.
	if (NewPawn != CurrentPawn || bNotificationRequired)
	{
		ReceivePossess(NewPawn);
		OnPossessedPawnChanged.Broadcast(bNotificationRequired ? nullptr : CurrentPawn, NewPawn);
	}
}

void AController::OnPossess(APawn* InPawn)
{
	const bool bNewPawn = GetPawn() != InPawn;
	if (bNewPawn && GetPawn())
	{
		UnPossess();
	}
	if (!InPawn)
	{
		return;
	}
	// The pawn's previous controller must let go first, or it would keep pointing at this pawn. If
	// that controller is this one, the pawn is released and taken again.
	if (InPawn->GetController())
	{
		InPawn->GetController()->UnPossess();
	}
	// The pawn learns of its controller before SetPawn runs, so during PossessedBy this controller
	// does not return the pawn yet.
	InPawn->PossessedBy(this);
	SetPawn(InPawn);
	// Starts the control rotation at the pawn's own facing, so taking over does not swing the
	// view.
	SetControlRotation(InPawn->GetActorRotation());
	InPawn->Restart();
}

void AController::UnPossess()
{
	APawn* CurrentPawn = GetPawn();
	if (!CurrentPawn)
	{
		return;
	}
	OnUnPossess();
	APawn* NewPawn = GetPawn();
	if (NewPawn != CurrentPawn)
	{
		ReceiveUnPossess(CurrentPawn);
		OnPossessedPawnChanged.Broadcast(CurrentPawn, NewPawn);
	}
}

void AController::OnUnPossess()
{
	if (Pawn)
	{
		Pawn->UnPossessed();
		SetPawn(nullptr);
	}
}

void AController::SetPawn(APawn* InPawn)
{
	Pawn = InPawn;
	// Null for a pawn that is not a character. Setting both fields together keeps them in
	// agreement.
	Character = Cast<ACharacter>(InPawn);
}

void AController::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	if (Pawn)
	{
		Pawn->GetActorEyesViewPoint(OutLocation, OutRotation);
		return;
	}
	Super::GetActorEyesViewPoint(OutLocation, OutRotation);
}

bool AController::LineOfSightTo(const AActor* Other, FVector ViewPoint, bool /*bAlternateChecks*/) const
{
	UWorld* World = GetWorld();
	if (!Other || !World)
	{
		return false;
	}
	// A zero view point means "from my own eyes". If the eyes are at the origin too, the answer is
	// false.
	if (ViewPoint.IsZero())
	{
		FRotator ViewRotation;
		GetActorEyesViewPoint(ViewPoint, ViewRotation);
		if (ViewPoint.IsZero())
		{
			return false;
		}
	}
	// The own pawn and the target are both ignored, so a hit can only be something else in the
	// way.
	FCollisionQueryParams Params(FName(TEXT("LineOfSight")), true, Pawn);
	Params.AddIgnoredActor(Other);
	FHitResult Hit;
	const FVector OtherLocation = Other->GetActorLocation();
	if (!World->LineTraceSingleByChannel(Hit, ViewPoint, OtherLocation, ECC_Visibility, Params))
	{
		return true;
	}
	// The centre is blocked, so the top is tried: a target at height 100 with half height 88 is
	// traced at 188.
	float OtherRadius = 0.f;
	float OtherHalfHeight = 0.f;
	Other->GetSimpleCollisionCylinder(OtherRadius, OtherHalfHeight);
	return !World->LineTraceSingleByChannel(Hit, ViewPoint, OtherLocation + FVector(0.f, 0.f, OtherHalfHeight), ECC_Visibility, Params);
}

void AController::SetIgnoreMoveInput(bool bNewMoveInput)
{
	// Counts requests, so two calls with true need two with false. Surplus false calls stop at 0.
	IgnoreMoveInput = FMath::Max(IgnoreMoveInput + (bNewMoveInput ? +1 : -1), 0);
}

void AController::SetIgnoreLookInput(bool bNewLookInput)
{
	IgnoreLookInput = FMath::Max(IgnoreLookInput + (bNewLookInput ? +1 : -1), 0);
}

void AController::ResetIgnoreInputFlags()
{
	IgnoreMoveInput = 0;
	IgnoreLookInput = 0;
}

// A controller without a player leaves with its pawn, as the engine's AI controllers do.
void AController::PawnPendingDestroy(APawn* InPawn)
{
	if (InPawn != Pawn)
	{
		return;
	}
	// Releasing also clears the pawn's Controller, which the pawn checks after this call.
	UnPossess();
	Destroy();
}
