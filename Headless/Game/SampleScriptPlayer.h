// A scripted player: a list of steps played one after the other, each through what a player can do (keys held
// and tapped, the mouse aimed, buttons clicked) and each saying in the log what it does. The steps read the
// game as a player sees it (where things stand, what the screen shows) to know when they are done.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Templates/Function.h"

class AActor;
class ABuilder;
class AMainCharacter;
class APlayerController;
class URaids_Subsystem;
class UWorld;

namespace QuillmoorSample
{
	// What a step sees on the frame about to run.
	struct FScriptFrame
	{
		UWorld* World = nullptr;
		APlayerController* Controller = nullptr;
		AMainCharacter* Player = nullptr;
		ABuilder* Builder = nullptr;
		URaids_Subsystem* Raids = nullptr;
		double Time = 0.0;
		double DeltaSeconds = 0.0;
		// Since the step began.
		double StepTime = 0.0;
		// The step's first frame.
		bool bFirst = false;
	};

	// Runs on every frame until it answers true.
	using FScriptStep = TFunction<bool(FScriptFrame&)>;

	class FScriptedPlayer
	{
	public:
		FScriptedPlayer& Then(FScriptStep Step);
		FScriptedPlayer& Then(TArray<FScriptStep> More);

		// The steps from the first again whenever a new game starts (another world, or time gone back).
		void Frame(UWorld* World, double Time, double DeltaSeconds);

	private:
		TArray<FScriptStep> Steps;
		int32 Current = 0;
		double StepStart = 0.0;
		bool bStepStarted = false;
		const UWorld* PlayedWorld = nullptr;
		double LastTime = -1.0;
	};

	namespace Script
	{
		// A line of the log, its text made when the step runs.
		FScriptStep Say(TFunction<FString(FScriptFrame&)> Text);
		FScriptStep Say(const FString& Text);
		FScriptStep Wait(double Seconds);
		// Waits until the test holds, or gives up after the time limit with a line saying so.
		FScriptStep WaitUntil(TFunction<bool(FScriptFrame&)> Test, double Limit, const FString& What);
		FScriptStep Press(const FKey& Key);
		FScriptStep Release(const FKey& Key);
		// Down on one frame, up on the next.
		FScriptStep Tap(const FKey& Key);
		FScriptStep Hold(const FKey& Key, double Seconds);
		FScriptStep WheelUp();
		// The movement keys towards the point until the player stands within the reach of it; then they are let go.
		FScriptStep WalkTo(const FVector2D& Point, double Reach = 25.0);
		// The mouse on a point of the world (as the camera shows it: straight down onto it).
		FScriptStep AimAt(TFunction<FVector(FScriptFrame&)> Point);
		FScriptStep AimAtTile(const FVector2D& Tile);
		// A click on a button of the building menu, or on the button inside one of its entries.
		FScriptStep ClickMenu(const FString& Name);
		// Walks to the node nearest the point, waits until it is offered, presses E and waits for the gathering.
		TArray<FScriptStep> Gather(const FVector2D& Point, const FString& What);
		// Holds attack on the nearest enemy within the reach, walking up to it, until none is left near or the
		// time is up.
		FScriptStep FightNearby(double Reach, double Limit);

		// The opening both scripts play: the tutorial's moves, the training dummy, the gathering at the training
		// ground, the inventory screen, and the gathering at the quarry by the base.
		void AddOpening(FScriptedPlayer& Script);
		// The quarry by the base: its three rocks and its tree, one after the other.
		void AddQuarry(FScriptedPlayer& Script);

		// Where the player stands to build: within the range of the level's workbench.
		extern const FVector2D BuildStand;

		// The grid's tile centre in the world.
		FVector TileCentre(UWorld* World, const FVector2D& Tile);
		FString DescribeInventory(const AMainCharacter* Player);
		FString DescribeMode(const ABuilder* Builder);
	}
}
