// The scripted game played to its win: the opening, then a base built on the raids' side of the Nexus, the
// wanderers fought, and the three raids survived, with the base rebuilt and upgraded between them.
#include "SampleScripts.h"

#include "SampleFlow.h"
#include "SampleLevel.h"
#include "SampleScriptPlayer.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/BuildingTypes.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/Building_Tower.h"
#include "BaseDefence/Building_Wall.h"
#include "BaseDefence/CameraBuilding_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Headless/InputSimulation.h"
#include "Headless/Reflection.h"
#include "Kismet/GameplayStatics.h"
#include "Player/HealthComponent.h"
#include "Player/PlayerHealthComponent.h"
#include "Player/MainCharacter.h"

namespace
{
	using namespace QuillmoorSample;
	using namespace QuillmoorSample::Script;

	// Out on the training ground's east side, where the wanderers roam.
	const FVector2D WanderersField(900.0, -450.0);
	// The bend between the base and the wanderers' field: FightWanderers passes through it on the
	// way out and again on the way back.
	const FVector2D WayBack(300.0, 700.0);
	constexpr int32 RaidCount = 3;

	// The raids come from the west: the towers stand behind the walls on that side of the grid.
	const FVector2D FirstTowerTile(4.0, 2.0);
	const FVector2D SecondTowerTile(4.0, 6.0);
	const FVector2D ThirdTowerTile(4.0, 10.0);
	// A chain in each layout, along the grid's west edge.
	struct FChain
	{
		// The tile of the first click, where the chain begins. Chains[0].Start also tells the
		// first upgrade which wall to look for.
		FVector2D Start;
		FVector2D End;
		// Chosen with UseLayout before the first click.
		EWallPlacementMode Layout;
	};
	// MakeWinScript picks these by index: the first two are laid again between raids, the third
	// only once, before raid 0.
	const FChain Chains[] = {{{1.0, 0.0}, {2.0, 2.0}, EWallPlacementMode::HorizontalFirst},
							 {{1.0, 5.0}, {2.0, 7.0}, EWallPlacementMode::VerticalFirst},
							 {{1.0, 10.0}, {1.0, 13.0}, EWallPlacementMode::StraightLine}};

	// Works for a building class that has isActive, isPreview and GetHealthComponent. The world is
	// searched anew on each call, so the pointers are meant for the frame that asked.
	template <typename T> TArray<T*> Standing(UWorld* World)
	{
		TArray<AActor*> Actors;
		UGameplayStatics::GetAllActorsOfClass(World, T::StaticClass(), Actors);
		TArray<T*> Found;
		for (AActor* Actor : Actors)
		{
			T* Building = Cast<T>(Actor);
			UHealthComponent* Health = Building ? Building->GetHealthComponent() : nullptr;
			// A building without a health component counts as standing; only one that has it and
			// reports death is left out. Previews must be dropped, or the walls shown under the
			// cursor would be counted as built.
			if (Building && Building->isActive && !Building->isPreview && !(Health && Health->GetIsDead()))
			{
				Found.Add(Building);
			}
		}
		return Found;
	}

	FString DescribeBase(FScriptFrame& Frame)
	{
		return FString::Printf(TEXT("%d towers and %d walls stand; carrying %s"), Standing<ABuilding_Tower>(Frame.World).Num(),
							   Standing<ABuilding_Wall>(Frame.World).Num(), *DescribeInventory(Frame.Player));
	}

	FString DescribeCamera(FScriptFrame& Frame)
	{
		const APawn* Played = Frame.Controller->GetPawn();
		// The temporary string from GetName lives until the whole Printf expression ends, so the
		// pointer taken from it is still good while the text is made.
		return FString::Printf(TEXT("%s; %s is played"), *Frame.Builder->cameraBuild->GetActorLocation().ToString(),
							   Played ? *Played->GetName() : TEXT("nothing"));
	}

	// Only queues steps; nothing is pressed until the script plays them. The walk comes first
	// because building needs the workbench within range, and the wait gives the camera its flight
	// before the log describes it.
	void OpenBuildingMode(FScriptedPlayer& Script)
	{
		Script.Then(WalkTo(BuildStand, 40.0))
			.Then(Say(TEXT("press B (building mode)")))
			.Then(Tap(EKeys::B))
			.Then(Wait(1.2))
			.Then(Say(
				[](FScriptFrame& Frame) {
					return FString::Printf(TEXT("the build camera has flown in; the builder is in mode %s"), *DescribeMode(Frame.Builder));
				}));
	}

	// Taps the same key that opens building mode, so it belongs only after OpenBuildingMode, with
	// the mode still open.
	void CloseBuildingMode(FScriptedPlayer& Script)
	{
		Script.Then(Say(TEXT("press B (close building mode)")))
			.Then(Tap(EKeys::B))
			.Then(Wait(1.3))
			.Then(
				Say([](FScriptFrame& Frame) { return FString::Printf(TEXT("the character is played again; %s"), *DescribeBase(Frame)); }));
	}

	void PlaceTower(FScriptedPlayer& Script, const FVector2D& Tile)
	{
		// The tile's text is made now, while the script is put together, with the coordinates cut
		// to whole numbers: (4.0, 2.0) is logged as (4,2). DescribeBase sits in a lambda instead,
		// so that it counts the towers after the click and not at this moment.
		Script.Then(Say(TEXT("click the menu's tower")))
			.Then(ClickMenu(TEXT("TowerEntry")))
			.Then(AimAtTile(Tile))
			.Then(Wait(0.2))
			.Then(Say(FString::Printf(TEXT("click on tile (%d,%d)"), int32(Tile.X), int32(Tile.Y))))
			.Then(Tap(EKeys::LeftMouseButton))
			.Then(Wait(0.1))
			.Then(Say([](FScriptFrame& Frame) { return DescribeBase(Frame); }));
	}

	// Left Ctrl until the menu shows the layout.
	FScriptStep UseLayout(EWallPlacementMode Layout)
	{
		// The key's state lives in the closure, hence mutable. Each press takes two frames, down
		// and then up, and the layout is compared only on a frame where the key is not held. If
		// two presses are needed, frames 1 and 2 make the first, 3 and 4 the second, and frame 5
		// finds the layout and ends the step.
		return [Layout, bHeld = false](FScriptFrame& Frame) mutable
		{
			// The same step object is played again in the next game. If the last game stopped
			// while the key was down, the flag would still be set, and this step would begin with
			// a release instead of a look at the layout.
			bHeld = bHeld && !Frame.bFirst;
			if (bHeld)
			{
				Headless::ReleaseKey(Frame.Controller, EKeys::LeftControl);
				bHeld = false;
				// Ends the frame here, so the layout is read on the next one, after the game has
				// had the release.
				return false;
			}
			if (Frame.Builder->wallMode == Layout)
			{
				return true;
			}
			LogScript(TEXT("Script: press Left Ctrl (the next wall layout)"));
			Headless::PressKey(Frame.Controller, EKeys::LeftControl);
			bHeld = true;
			return false;
		};
	}

	// The order matters: the layout is set before the chain starts, the first click fixes its
	// start, the second lays it, and the right click lets go of it so that the next chain does not
	// carry on from this one.
	void PlaceChain(FScriptedPlayer& Script, const FChain& Chain)
	{
		Script.Then(Say(TEXT("click the menu's wall")))
			.Then(ClickMenu(TEXT("WallEntry")))
			.Then(UseLayout(Chain.Layout))
			.Then(AimAtTile(Chain.Start))
			.Then(Wait(0.2))
			.Then(Say(FString::Printf(TEXT("click on tile (%d,%d): the chain starts there"), int32(Chain.Start.X), int32(Chain.Start.Y))))
			.Then(Tap(EKeys::LeftMouseButton))
			.Then(AimAtTile(Chain.End))
			.Then(Wait(0.2))
			.Then(Say(
				[End = Chain.End](FScriptFrame& Frame)
				{
					// Read before the second click, while the previews still show what that click
					// will lay. End is copied into the lambda because the step runs long after
					// this function has returned.
					return FString::Printf(TEXT("the cursor on tile (%d,%d): %s lays %d walls; click"), int32(End.X), int32(End.Y),
										   *FString(Headless::DescribeValue(Frame.Builder->wallMode).c_str()),
										   Frame.Builder->buildingPreviewList.Num());
				}))
			.Then(Tap(EKeys::LeftMouseButton))
			.Then(Wait(0.1))
			.Then(Say([](FScriptFrame& Frame) { return DescribeBase(Frame) + TEXT("; right click (a new chain)"); }))
			.Then(Tap(EKeys::RightMouseButton))
			.Then(Wait(0.1));
	}

	// The upgrade tool on the building nearest the point.
	template <typename T> void Upgrade(FScriptedPlayer& Script, const FVector2D& Tile, const TCHAR* What)
	{
		// Tile is captured by value, as the steps outlive the reference. The steps share this
		// search and repeat it whenever they run, rather than keep a pointer to a building that
		// may fall in the meantime.
		const auto Target = [Tile](FScriptFrame& Frame) -> T*
		{
			const FVector Near = TileCentre(Frame.World, Tile);
			T* Best = nullptr;
			for (T* Building : Standing<T>(Frame.World))
			{
				// Height is ignored, and on equal distances the building found first stays.
				if (!Best || FVector::Dist2D(Building->GetActorLocation(), Near) < FVector::Dist2D(Best->GetActorLocation(), Near))
				{
					Best = Building;
				}
			}
			return Best;
		};
		Script.Then(Say(FString::Printf(TEXT("click the menu's upgrade tool and aim at the %s"), What)))
			.Then(ClickMenu(TEXT("UpgradeBt")))
			.Then(AimAt(
				[Target](FScriptFrame& Frame)
				{
					const T* Building = Target(Frame);
					// With no such building standing, the mouse goes to the world's origin, and
					// the last line of the log gives level 0.
					return Building ? Building->GetActorLocation() : FVector::ZeroVector;
				}))
			.Then(Wait(0.2))
			.Then(Say(
				[](FScriptFrame& Frame)
				{
					// This is the builder's own target, not the one Target finds, so the log shows
					// what the game itself has under the cursor.
					return FString::Printf(TEXT("mode %s, the cursor on %s; click"), *DescribeMode(Frame.Builder),
										   Frame.Builder->buildingTarget ? *Frame.Builder->buildingTarget->GetName() : TEXT("nothing"));
				}))
			.Then(Tap(EKeys::LeftMouseButton))
			.Then(Wait(0.1))
			.Then(Say(
				[Target, What](FScriptFrame& Frame)
				{
					// What is kept as a bare pointer until this step runs, so callers must pass
					// text that lives as long as the script, such as a literal.
					const T* Building = Target(Frame);
					return FString::Printf(TEXT("the %s is at level %d; carrying %s"), What, Building ? Building->level : 0,
										   *DescribeInventory(Frame.Player));
				}));
	}

	void FightWanderers(FScriptedPlayer& Script)
	{
		Script.Then(Say(TEXT("walk out to the wanderers' field")))
			.Then(WalkTo(WayBack, 60.0))
			.Then(WalkTo(WanderersField, 40.0))
			.Then(Say(TEXT("fight the wanderers that come")))
			.Then(FightNearby(700.0, 30.0))
			.Then(Say(
				[](FScriptFrame& Frame) {
					return FString::Printf(TEXT("the wanderers are beaten; the player has %.0f health"),
										   Frame.Player->GetHealthComponent()->GetHealth());
				}))
			.Then(WalkTo(WayBack, 60.0));
	}

	// Building mode is refused while the raid is on; the player waits for the towers to finish it.
	void SurviveRaid(FScriptedPlayer& Script, int32 Raid)
	{
		// Raid serves only the log's text; the waits look at whether any raid is on. The calls
		// must therefore follow the order of the raids for the numbers to be right.
		Script.Then(Say(FString::Printf(TEXT("wait for raid %d"), Raid)))
			.Then(WaitUntil([](FScriptFrame& Frame) { return Frame.Raids->ongoingRaid; }, 240.0, FString::Printf(TEXT("raid %d"), Raid)))
			.Then(Wait(0.5))
			.Then(Say(
				[](FScriptFrame& Frame) {
					return FString::Printf(TEXT("the builder is in mode %s, the camera at %s"), *DescribeMode(Frame.Builder),
										   *DescribeCamera(Frame));
				}))
			.Then(Say(FString::Printf(TEXT("raid %d is on: press B"), Raid)))
			.Then(Tap(EKeys::B))
			.Then(Wait(0.1))
			.Then(Say(
				[](FScriptFrame& Frame)
				{ return FString::Printf(TEXT("building mode is refused: the builder stays in mode %s"), *DescribeMode(Frame.Builder)); }))
			.Then(WaitUntil([](FScriptFrame& Frame) { return !Frame.Raids->ongoingRaid; }, 240.0,
							FString::Printf(TEXT("the end of raid %d"), Raid)))
			.Then(Say(FString::Printf(TEXT("raid %d is beaten"), Raid)))
			.Then(Say([](FScriptFrame& Frame) { return DescribeBase(Frame); }));
	}

	FScriptedPlayer MakeWinScript()
	{
		FScriptedPlayer Script;
		AddOpening(Script);

		// The first defences: two towers, a chain of walls in each layout, one wall upgraded.
		OpenBuildingMode(Script);
		PlaceTower(Script, FirstTowerTile);
		PlaceTower(Script, SecondTowerTile);
		PlaceChain(Script, Chains[0]);
		PlaceChain(Script, Chains[1]);
		PlaceChain(Script, Chains[2]);
		Upgrade<ABuilding_Wall>(Script, Chains[0].Start, TEXT("first wall"));
		CloseBuildingMode(Script);
		FightWanderers(Script);

		// The loop runs while the script is put together, not during play. Raid 0 is followed by
		// the quarry, two chains, the first tower's upgrade and closing the mode; raid 1 by the
		// quarry, two chains, a third tower, the second tower's upgrade and staying in the mode;
		// raid 2 by nothing, as the loop breaks.
		for (int32 Raid = 0; Raid < RaidCount; ++Raid)
		{
			SurviveRaid(Script, Raid);
			if (Raid == RaidCount - 1)
			{
				break;
			}
			// Between raids: the quarry again, the fallen walls laid anew, and a tower more or a tower upgraded.
			AddQuarry(Script);
			OpenBuildingMode(Script);
			PlaceChain(Script, Chains[0]);
			PlaceChain(Script, Chains[1]);
			// The upgrade tool last: building again would take building mode closed and opened.
			if (Raid == 0)
			{
				Upgrade<ABuilding_Tower>(Script, FirstTowerTile, TEXT("first tower"));
			}
			else
			{
				PlaceTower(Script, ThirdTowerTile);
				Upgrade<ABuilding_Tower>(Script, SecondTowerTile, TEXT("second tower"));
			}
			// True only after raid 0 (1 < 2). After raid 1 it is 2 < 2, and the mode is left open.
			if (Raid + 1 < RaidCount - 1)
			{
				CloseBuildingMode(Script);
				continue;
			}
			// Before the last raid the player stays in building mode: the raid's start closes it and the build
			// camera flies back.
			Script.Then(Say(FString::Printf(TEXT("stay in building mode until raid %d comes"), Raid + 1)));
		}
		// Any outcome ends this wait, a loss as well as a win.
		Script.Then(WaitUntil([](FScriptFrame&) { return GetSampleOutcome().Outcome != ESampleOutcome::None; }, 60.0, TEXT("the outcome")))
			.Then(Say([](FScriptFrame& Frame) { return FString::Printf(TEXT("the game is over; %s"), *DescribeBase(Frame)); }));
		return Script;
	}
}

namespace QuillmoorSample
{
	void ScriptWinFrame(UWorld* World, double Time, double DeltaSeconds)
	{
		// Built on the first call and kept for the whole run, since the script remembers its
		// current step between frames and goes back to the first one for a new game.
		static FScriptedPlayer Script = MakeWinScript();
		Script.Frame(World, Time, DeltaSeconds);
	}
}
