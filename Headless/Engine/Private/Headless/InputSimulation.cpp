/*
 * Feeds a player controller with simulated keys, axis moves and mouse rays, so that its input can
 * be driven from code. Keys and axes go through InputOf to the controller's UPlayerInput, while
 * rays are written straight to the controller's fields. Callers must pass a controller that is not
 * null.
 */
#include "Headless/InputSimulation.h"

#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"

namespace Headless
{
	struct FPlayerControllerAccess
	{
		static void SetMouseRay(APlayerController& PlayerController, const FVector& Origin, const FVector& Direction, bool bHasRay)
		{
			PlayerController.MouseRayOrigin = Origin;
			// GetSafeNormal gives zero for a zero direction instead of dividing by its length,
			// which ClearMouseRay relies on.
			PlayerController.MouseRayDirection = Direction.GetSafeNormal();
			PlayerController.bHasMouseRay = bHasRay;
		}

		static FString GetInputModeName(const APlayerController& PlayerController) { return PlayerController.InputModeName; }
	};

	namespace
	{
		// A controller spawned without the login gets its input on first use.
		UPlayerInput* InputOf(APlayerController* PlayerController)
		{
			check(PlayerController);
			if (!PlayerController->PlayerInput)
			{
				PlayerController->InitInputSystem();
			}
			return PlayerController->PlayerInput;
		}

		// The height a mouse ray aimed at a point starts from.
		constexpr double AimHeight = 10000.0;
	}

	void PressKey(APlayerController* PlayerController, const FKey& Key)
	{
		// Sends the press alone: the matching release is up to the caller, through ReleaseKey.
		InputOf(PlayerController)->InputKey(Key, IE_Pressed, 1.f, false);
	}

	void ReleaseKey(APlayerController* PlayerController, const FKey& Key)
	{
		InputOf(PlayerController)->InputKey(Key, IE_Released, 0.f, false);
	}

	void MoveAxisKey(APlayerController* PlayerController, const FKey& Key, float Delta)
	{
		InputOf(PlayerController)->InputAxis(Key, Delta);
	}

	void SetMouseRay(APlayerController* PlayerController, const FVector& Origin, const FVector& Direction)
	{
		check(PlayerController);
		FPlayerControllerAccess::SetMouseRay(*PlayerController, Origin, Direction, true);
	}

	void ClearMouseRay(APlayerController* PlayerController)
	{
		check(PlayerController);
		FPlayerControllerAccess::SetMouseRay(*PlayerController, FVector::ZeroVector, FVector::ZeroVector, false);
	}

	FString GetInputModeName(const APlayerController* PlayerController)
	{
		check(PlayerController);
		return FPlayerControllerAccess::GetInputModeName(*PlayerController);
	}

	void AimMouseAt(APlayerController* PlayerController, const FVector& WorldPoint)
	{
		// For the point (100, 200, 50) the ray starts at (100, 200, 10050) and falls straight
		// down, so anything above the point on that line is met first.
		SetMouseRay(PlayerController, WorldPoint + FVector(0.0, 0.0, AimHeight), FVector(0.0, 0.0, -1.0));
	}
}
