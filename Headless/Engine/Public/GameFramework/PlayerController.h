#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Controller.h"
#include "InputCoreTypes.h"
#include "PlayerController.generated.h"

class UInputComponent;
class UPlayerInput;
struct FHitResult;

namespace Headless
{
	struct FPlayerControllerAccess;
}

// Who gets the player's input: the game, the user interface, or both. There is no viewport or widget focus here:
// the controller keeps the mode for the game and the test kit to read.
struct FInputModeDataBase
{
	virtual ~FInputModeDataBase() = default;
	virtual const TCHAR* GetDebugDisplayName() const = 0;
};

struct FInputModeGameOnly : public FInputModeDataBase
{
	FInputModeGameOnly& SetConsumeCaptureMouseDown(bool bInConsumeCaptureMouseDown)
	{
		bConsumeCaptureMouseDown = bInConsumeCaptureMouseDown;
		return *this;
	}
	const TCHAR* GetDebugDisplayName() const override { return TEXT("Game Only"); }

	bool bConsumeCaptureMouseDown = true;
};

struct FInputModeGameAndUI : public FInputModeDataBase
{
	FInputModeGameAndUI& SetLockMouseToViewportBehavior(EMouseLockMode InMouseLockMode)
	{
		MouseLockMode = InMouseLockMode;
		return *this;
	}
	FInputModeGameAndUI& SetHideCursorDuringCapture(bool bInHideCursorDuringCapture)
	{
		bHideCursorDuringCapture = bInHideCursorDuringCapture;
		return *this;
	}
	const TCHAR* GetDebugDisplayName() const override { return TEXT("Game and UI"); }

	EMouseLockMode MouseLockMode = EMouseLockMode::DoNotLock;
	bool bHideCursorDuringCapture = true;
};

struct FInputModeUIOnly : public FInputModeDataBase
{
	FInputModeUIOnly& SetLockMouseToViewportBehavior(EMouseLockMode InMouseLockMode)
	{
		MouseLockMode = InMouseLockMode;
		return *this;
	}
	const TCHAR* GetDebugDisplayName() const override { return TEXT("UI Only"); }

	EMouseLockMode MouseLockMode = EMouseLockMode::LockInFullscreen;
};

// A human player's controller: its own input component and the input stack it processes every frame, the
// cursor, and hit tests under the cursor along the mouse ray.
UCLASS()
class APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController();

	UPROPERTY(Transient)
	UPlayerInput* PlayerInput = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MouseInterface")
	bool bShowMouseCursor = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MouseInterface")
	bool bEnableClickEvents = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MouseInterface")
	bool bEnableMouseOverEvents = false;

	// How far cursor hit tests reach.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	float HitResultTraceDistance = 100000.f;

	// Makes the player input and the controller's own input component; the login runs it.
	virtual void InitInputSystem();

	// Every frame in the world's player-controller pass, after the frame's input, also while paused.
	virtual void PlayerTick(float DeltaTime);

	bool IsLocalPlayerController() const override { return true; }
	bool IsLocalController() const { return true; }

	// Higher priorities go higher on the stack; equal ones stack in push order.
	virtual void PushInputComponent(UInputComponent* Input);
	virtual bool PopInputComponent(UInputComponent* Input);

	UFUNCTION(BlueprintCallable, Category = "Game|Player")
	bool WasInputKeyJustPressed(FKey Key) const;
	UFUNCTION(BlueprintCallable, Category = "Game|Player")
	bool WasInputKeyJustReleased(FKey Key) const;
	UFUNCTION(BlueprintCallable, Category = "Game|Player")
	bool IsInputKeyDown(FKey Key) const;
	UFUNCTION(BlueprintCallable, Category = "Game|Player")
	float GetInputAnalogKeyState(FKey Key) const;
	// The named axis on the controller's own input component.
	float GetInputAxisValue(const FName InputAxisName) const;

	// Trace along the mouse ray; false with a reset hit when there is no ray or nothing blocks the channel.
	bool GetHitResultUnderCursorByChannel(ETraceTypeQuery TraceChannel, bool bTraceComplex, FHitResult& HitResult) const;
	bool GetHitResultUnderCursor(ECollisionChannel TraceChannel, bool bTraceComplex, FHitResult& HitResult) const;
	// The mouse ray's origin and direction; false when there is none.
	bool DeprojectMousePositionToWorld(FVector& WorldLocation, FVector& WorldDirection) const;

	UFUNCTION(BlueprintCallable, Category = "Game|Player")
	virtual void SetPause(bool bPause);
	UFUNCTION(BlueprintCallable, Category = "Game|Player")
	bool IsPaused() const;

	// Kept as its display name ("Game Only", "Game and UI", "UI Only"); game only until set.
	virtual void SetInputMode(const FInputModeDataBase& InData);

	void PawnPendingDestroy(APawn* InPawn) override;

protected:
	// Makes the controller's own input component; overrides call Super first and then bind to InputComponent.
	virtual void SetupInputComponent();
	// The stack bottom first: the possessed pawn's component while its input is enabled, the controller's own,
	// then the components pushed by actors that enabled input.
	virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);
	virtual void ProcessPlayerInput(const float DeltaTime, const bool bGamePaused);
	virtual void TickPlayerInput(const float DeltaSeconds, const bool bGamePaused);

	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;

private:
	friend class UWorld;
	friend struct Headless::FPlayerControllerAccess;

	TArray<UInputComponent*> CurrentInputStack;
	// Set by the test kit or the headless game program, standing in for the viewport's cursor.
	FVector MouseRayOrigin = FVector::ZeroVector;
	FVector MouseRayDirection = FVector::ZeroVector;
	bool bHasMouseRay = false;
	FString InputModeName = TEXT("Game Only");
};
