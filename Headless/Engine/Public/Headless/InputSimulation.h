// Headless-only: the player's keys and mouse, scripted by the test kit and the headless game program in place of
// a viewport. Not engine API. What arrives between frames is seen by the next frame's input pass.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

class APlayerController;

namespace Headless
{
	// A button goes down or up; pressing a held key or releasing a free one is no event.
	void PressKey(APlayerController* PlayerController, const FKey& Key);
	void ReleaseKey(APlayerController* PlayerController, const FKey& Key);
	// A relative axis (the mouse wheel) moves by Delta during the next frame only.
	void MoveAxisKey(APlayerController* PlayerController, const FKey& Key, float Delta);

	// The cursor's ray in the world: what cursor hit tests trace along.
	void SetMouseRay(APlayerController* PlayerController, const FVector& Origin, const FVector& Direction);
	// The cursor leaves the world: hit tests miss.
	void ClearMouseRay(APlayerController* PlayerController);
	// The mode of the last SetInputMode ("Game Only" until then).
	FString GetInputModeName(const APlayerController* PlayerController);
	// Straight down onto the point from high above it, as a top-down camera looks.
	void AimMouseAt(APlayerController* PlayerController, const FVector& WorldPoint);
}

class UButton;

namespace Headless
{
	// A click on a button, as the mouse's press and release over it. It reaches OnClicked (and returns true) only
	// when the button is constructed and enabled, Visible itself (not merely shown: HitTestInvisible and
	// SelfHitTestInvisible buttons cannot be hit), and every widget above it is enabled and lets clicks through
	// to its children (Visible or SelfHitTestInvisible), as the engine's hit test and inherited enabled state do.
	bool ClickButton(UButton* Button);
}
