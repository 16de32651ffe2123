/*
 * Gathers the input components that hear a frame's keys, hands them to the player input object,
 * and takes and releases the controlled pawn. TickPlayerInput starts a pass over the pawn's
 * component, the controller's own and the pushed ones, listed in that order; the player input
 * walks the list from its end, so pushed components come first and the pawn last. Key queries read
 * the state that pass left, and answer false or zero until InitInputSystem has made the object.
 * Cursor queries work from a stored mouse ray.
 */
#include "GameFramework/PlayerController.h"

#include "CollisionQueryParams.h"
#include "Components/InputComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"
#include "Headless/ScratchArray.h"
#include "Kismet/GameplayStatics.h"

APlayerController::APlayerController()
{
	// The controller's own tick runs while paused, as its input does.
	PrimaryActorTick.bTickEvenWhenPaused = true;
}

void APlayerController::InitInputSystem()
{
	if (!PlayerInput)
	{
		PlayerInput = NewObject<UPlayerInput>(this, FName(TEXT("PlayerInput")));
	}
	SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
	// A repeated call keeps the existing component, and with it the bindings already made on it.
	if (InputComponent)
	{
		return;
	}
	InputComponent = NewObject<UInputComponent>(this, FName(TEXT("PC_InputComponent0")));
	InputComponent->RegisterComponent();
}

void APlayerController::PlayerTick(float DeltaTime)
{
	if (Pawn)
	{
		Pawn->FaceRotation(GetControlRotation(), DeltaTime);
	}
}

void APlayerController::TickPlayerInput(const float DeltaSeconds, const bool bGamePaused)
{
	if (!PlayerInput)
	{
		return;
	}
	ProcessPlayerInput(DeltaSeconds, bGamePaused);
}

void APlayerController::ProcessPlayerInput(const float DeltaTime, const bool bGamePaused)
{
	// The pass walks this list rather than CurrentInputStack, so a handler may push or pop
	// components without disturbing the walk.
	Headless::TScratchArray<UInputComponent*> InputStack;
	BuildInputStack(InputStack.Get());
	PlayerInput->ProcessInputStack(InputStack.Get(), DeltaTime, bGamePaused);
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	if (IsValid(Pawn) && Pawn->InputEnabled() && IsValid(Pawn->InputComponent))
	{
		InputStack.Add(Pawn->InputComponent);
	}
	if (IsValid(InputComponent))
	{
		InputStack.Add(InputComponent);
	}
	// Components of destroyed actors drop out here.
	CurrentInputStack.RemoveAll([](UInputComponent* Input) { return !IsValid(Input); });
	for (UInputComponent* Input : CurrentInputStack)
	{
		InputStack.Add(Input);
	}
}

// Keeps CurrentInputStack in ascending priority, the newest last among equals. With priorities 0,
// 1, 1, 5, a push of priority 1 stops at the second 1 and goes in at index 3; one of priority -1
// passes them all and goes to the front.
void APlayerController::PushInputComponent(UInputComponent* Input)
{
	if (!Input)
	{
		return;
	}
	// Taken out first, so that pushing a component again moves it to the top of its priority
	// instead of listing it twice.
	CurrentInputStack.Remove(Input);
	for (int32 Index = CurrentInputStack.Num() - 1; Index >= 0; --Index)
	{
		if (CurrentInputStack[Index]->Priority <= Input->Priority)
		{
			CurrentInputStack.Insert(Input, Index + 1);
			return;
		}
	}
	CurrentInputStack.Insert(Input, 0);
}

bool APlayerController::PopInputComponent(UInputComponent* Input)
{
	return Input && CurrentInputStack.Remove(Input) > 0;
}

bool APlayerController::WasInputKeyJustPressed(FKey Key) const
{
	return PlayerInput && PlayerInput->WasJustPressed(Key);
}

bool APlayerController::WasInputKeyJustReleased(FKey Key) const
{
	return PlayerInput && PlayerInput->WasJustReleased(Key);
}

bool APlayerController::IsInputKeyDown(FKey Key) const
{
	return PlayerInput && PlayerInput->IsPressed(Key);
}

float APlayerController::GetInputAnalogKeyState(FKey Key) const
{
	return PlayerInput ? PlayerInput->GetKeyValue(Key) : 0.f;
}

float APlayerController::GetInputAxisValue(const FName InputAxisName) const
{
	// Only the controller's own component is asked, not the pawn's or the pushed ones.
	return InputComponent ? InputComponent->GetAxisValue(InputAxisName) : 0.f;
}

bool APlayerController::GetHitResultUnderCursorByChannel(ETraceTypeQuery TraceChannel, bool bTraceComplex, FHitResult& HitResult) const
{
	return GetHitResultUnderCursor(UEngineTypes::ConvertToCollisionChannel(TraceChannel), bTraceComplex, HitResult);
}

bool APlayerController::GetHitResultUnderCursor(ECollisionChannel TraceChannel, bool bTraceComplex, FHitResult& HitResult) const
{
	UWorld* World = GetWorld();
	if (!bHasMouseRay || !World)
	{
		// Cleared, so that a caller reusing the result does not read an earlier hit.
		HitResult = FHitResult();
		return false;
	}
	const FVector End = MouseRayOrigin + MouseRayDirection * HitResultTraceDistance;
	// Made once: a cursor trace runs every frame, and making a name looks it up in the name table.
	static const FName ClickableTraceTag(TEXT("ClickableTrace"));
	const FCollisionQueryParams Params(ClickableTraceTag, bTraceComplex);
	return World->LineTraceSingleByChannel(HitResult, MouseRayOrigin, End, TraceChannel, Params);
}

bool APlayerController::DeprojectMousePositionToWorld(FVector& WorldLocation, FVector& WorldDirection) const
{
	// Without a ray both outputs keep what the caller had in them.
	if (!bHasMouseRay)
	{
		return false;
	}
	WorldLocation = MouseRayOrigin;
	WorldDirection = MouseRayDirection;
	return true;
}

void APlayerController::SetPause(bool bPause)
{
	UGameplayStatics::SetGamePaused(this, bPause);
}

bool APlayerController::IsPaused() const
{
	return UGameplayStatics::IsGamePaused(this);
}

void APlayerController::SetInputMode(const FInputModeDataBase& InData)
{
	InputModeName = InData.GetDebugDisplayName();
}

void APlayerController::OnPossess(APawn* InPawn)
{
	if (!InPawn)
	{
		return;
	}
	const bool bNewPawn = GetPawn() != InPawn;
	if (GetPawn() && bNewPawn)
	{
		UnPossess();
	}
	// Also when the pawn is already ours: repossessing starts it afresh with a new input component.
	if (InPawn->GetController())
	{
		InPawn->GetController()->UnPossess();
	}
	InPawn->PossessedBy(this);
	// PlayerTick hands the control rotation to FaceRotation, so it starts from the new pawn's own
	// facing; otherwise the direction left from the last pawn would be applied to this one.
	SetControlRotation(InPawn->GetActorRotation());
	SetPawn(InPawn);
	ResetIgnoreInputFlags();
	InPawn->PawnClientRestart();
}

void APlayerController::OnUnPossess()
{
	// The pawn is told while the controller still points to it; the pointer is cleared afterwards.
	if (Pawn)
	{
		Pawn->UnPossessed();
	}
	SetPawn(nullptr);
}

// The player stays, without a pawn, for the game to give it another.
void APlayerController::PawnPendingDestroy(APawn* InPawn)
{
	// The end of a pawn given up earlier must not cost the controller its present one.
	if (InPawn != Pawn)
	{
		return;
	}
	UnPossess();
}
