/*
 * Plays the game through simulated input, drawing its choices from one seeded stream. Each call of
 * PlayFrame lets go of keys that are due, steers towards the current goal when not building, and
 * then, once the random pause has run out, makes a weighted choice on foot or in building mode.
 * Holding, tapping and releasing meet in ReleaseTimes, one entry per key, so a key has to go
 * through these helpers to be let go again. The number and order of draws shape all later choices,
 * so an added or removed draw changes the whole run for a given seed.
 */
#include "SampleRandomPlayer.h"

#include "SampleActors.h"
#include "SampleLevel.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/Building_Nexus.h"
#include "BaseDefence/Building_Workbench.h"
#include "BaseDefence/BuildingUIButton_CPP.h"
#include "BaseDefence/BuildingUI_CPP.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/Grid_CPP.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Button.h"
#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Headless/InputSimulation.h"
#include "Player/Gatherable_CPP.h"
#include "Player/HealthComponent.h"
#include "Player/InteractComponent.h"
#include "Player/MainCharacter.h"
#include "Player/ResourceBag_CPP.h"

namespace
{
	// Every key the random player uses; its choices name them by index.
	enum EKeyIndex : int32
	{
		// The four movement keys must stay first and side by side: a random walk draws its key
		// with RandRange(KeyForward, KeyRight).
		KeyForward,
		KeyLeft,
		KeyBack,
		KeyRight,
		KeyLeftMouse,
		KeyRightMouse,
		// The three skill keys are drawn as a range as well, so nothing may be put between them.
		KeySkill0,
		KeySkill1,
		KeySkill2,
		KeyInteract,
		KeyRotateLeft,
		KeyInventory,
		KeyInventoryTab,
		KeyBuildingMode,
		KeyWallMode,
		KeyCount,
	};

	const FKey& KeyOf(int32 Index)
	{
		// The order must match EKeyIndex entry for entry; KeyRotateLeft is 10, for instance, and
		// entry 10 is Q.
		static const FKey Keys[KeyCount] = {EKeys::W, EKeys::A, EKeys::S, EKeys::D, EKeys::LeftMouseButton, EKeys::RightMouseButton,
			EKeys::One, EKeys::Two, EKeys::Three, EKeys::E, EKeys::Q, EKeys::I, EKeys::Tab, EKeys::B, EKeys::LeftControl};
		return Keys[Index];
	}

	// The release time of a key that is up.
	constexpr double KeyUp = -1.0;

	// Close enough to gather or strike.
	constexpr double ReachDistance = 170.0;
	// Farther from the Nexus than this, a walk heads home.
	constexpr double HomeRadius = 2500.0;
	// How long a walk towards a goal may take before the player gives it up.
	constexpr double GoalSeconds = 12.0;

	// Null and dying actors fail. An actor without a health component counts as alive, so this
	// test also serves for actors that cannot die.
	bool IsAlive(AActor* Actor)
	{
		if (!IsValid(Actor) || Actor->IsActorBeingDestroyed())
		{
			return false;
		}
		UHealthComponent* Health = Actor->FindComponentByClass<UHealthComponent>();
		return !Health || !Health->GetIsDead();
	}

	// A tree or rock that still has something to give, or a bag.
	bool CanBeGathered(AActor* Actor)
	{
		if (!IsValid(Actor) || Actor->IsActorBeingDestroyed())
		{
			return false;
		}
		if (const AGatherable_CPP* Node = Cast<AGatherable_CPP>(Actor))
		{
			// A hidden mesh means the node has been gathered already, and a node being gathered
			// right now is not a candidate either.
			return Node->mesh && Node->mesh->IsVisible() && !Node->IsGathering();
		}
		return Actor->IsA(AResourceBag_CPP::StaticClass());
	}
}

namespace QuillmoorSample
{
	FSampleRandomPlayer::FSampleRandomPlayer(int32 Seed)
		: Stream(Seed)
	{
		ReleaseTimes.Init(KeyUp, KeyCount);
	}

	// The held keys are forgotten without sending releases. Stream is not seeded again, so a
	// second game goes on from where the first left the sequence. GoalGiveUpTime can keep its old
	// value because it is set anew along with each goal.
	void FSampleRandomPlayer::StartGame()
	{
		for (double& ReleaseTime : ReleaseTimes)
		{
			ReleaseTime = KeyUp;
		}
		EarliestRelease = 0.0;
		NextChoiceTime = 0.0;
		Goal = EGoal::None;
		GoalActor = nullptr;
		PlayerLookup.Reset();
		BuilderLookup.Reset();
	}

	void FSampleRandomPlayer::ReleaseDueKeys(APlayerController* Controller, double Time)
	{
		// Hold keeps this bound at or below the release time it sets, so returning here cannot
		// miss a due key.
		if (Time < EarliestRelease)
		{
			return;
		}
		// Keys let go earlier (by a walk's end or a goal) only leave the bound lower than it need be.
		EarliestRelease = TNumericLimits<double>::Max();
		for (int32 Index = 0; Index < KeyCount; ++Index)
		{
			// The bound is rebuilt from the keys that stay down. With keys due at 5.0 and 5.4, a
			// call at 5.1 lets the first go and sets the bound to 5.4; with none left it stays at
			// the maximum until the next Hold.
			if (ReleaseTimes[Index] >= 0.0 && Time >= ReleaseTimes[Index])
			{
				ReleaseTimes[Index] = KeyUp;
				Headless::ReleaseKey(Controller, KeyOf(Index));
			}
			else if (ReleaseTimes[Index] >= 0.0)
			{
				EarliestRelease = FMath::Min(EarliestRelease, ReleaseTimes[Index]);
			}
		}
	}

	void FSampleRandomPlayer::Hold(APlayerController* Controller, int32 KeyIndex, double Time, double Seconds)
	{
		// A press is sent just for a key that is up; holding a key that is already down merely
		// extends it.
		if (ReleaseTimes[KeyIndex] < 0.0)
		{
			Headless::PressKey(Controller, KeyOf(KeyIndex));
		}
		// A shorter hold does not cut a longer one: a key due at 12.0 that is held again at 11.0
		// for 0.3 seconds stays due at 12.0.
		ReleaseTimes[KeyIndex] = FMath::Max(ReleaseTimes[KeyIndex], Time + Seconds);
		EarliestRelease = FMath::Min(EarliestRelease, ReleaseTimes[KeyIndex]);
	}

	// The release time lies a hair after now, so ReleaseDueKeys lets the key go at the start of
	// the next played frame. On a key that is already held this sends no new press.
	void FSampleRandomPlayer::Tap(APlayerController* Controller, int32 KeyIndex, double Time)
	{
		// Down for one frame's input pass, up before the next.
		Hold(Controller, KeyIndex, Time, 1.e-6);
	}

	void FSampleRandomPlayer::ReleaseMovement(APlayerController* Controller)
	{
		for (const int32 Index : {KeyForward, KeyLeft, KeyBack, KeyRight})
		{
			// A release is sent just for keys this player holds, and marking them up keeps
			// ReleaseDueKeys from releasing them a second time.
			if (ReleaseTimes[Index] >= 0.0)
			{
				ReleaseTimes[Index] = KeyUp;
				Headless::ReleaseKey(Controller, KeyOf(Index));
			}
		}
	}

	void FSampleRandomPlayer::PlayFrame(UWorld* World, double Time, double /*DeltaSeconds*/)
	{
		APlayerController* Controller = World->GetFirstPlayerController();
		AMainCharacter* Player = PlayerLookup.Find(World, FWorldStamp::Read(World));
		// Without a controller or a character nothing is drawn from the stream, so waiting for a
		// level to be ready does not shift the later choices.
		if (!Controller || !Player)
		{
			return;
		}
		// Releases come before new presses, so a key tapped last frame is up again and can be
		// pressed anew in this one.
		ReleaseDueKeys(Controller, Time);
		ABuilder* Builder = BuilderLookup.Find(World, FWorldStamp::Read(World));
		const bool bBuilding = Builder && Builder->buildingMode != EBuildingMode::None;
		// A goal is followed on every frame, not just at choice times, because the steering has to
		// keep up with the player and the target. This may clear the goal or move NextChoiceTime,
		// which the checks below then take into account.
		if (Goal != EGoal::None && !bBuilding)
		{
			PursueGoal(World, Controller, Player, Time);
		}
		if (Time < NextChoiceTime)
		{
			return;
		}
		// The pause is drawn even when a running goal means that no choice follows, so the length
		// of a walk also affects the stream.
		NextChoiceTime = Time + Stream.FRandRange(0.1f, 0.7f);
		if (bBuilding)
		{
			// Building mode ends any walk. The stale GoalActor does no harm, since it is read just
			// while a goal is set.
			Goal = EGoal::None;
			ChooseInBuildingMode(World, Controller, Builder, Time);
			return;
		}
		if (Goal == EGoal::None)
		{
			ChooseOnFoot(World, Controller, Player, Time);
		}
	}

	void FSampleRandomPlayer::ChooseOnFoot(UWorld* World, APlayerController* Controller, AMainCharacter* Player, double Time)
	{
		const FVector Location = Player->GetActorLocation();
		// Out of 100 rolls: 24 walk, 20 gather, 16 fight, 12 strike, 7 use a skill, 3 toggle the
		// inventory, 11 head for building mode, 3 interact and 4 do nothing.
		const int32 Roll = Stream.RandRange(0, 99);
		if (Roll < 24)
		{
			// A walk: one or two movement keys, homewards when the player has wandered far from the Nexus.
			ReleaseMovement(Controller);
			const double Seconds = Stream.FRandRange(0.3f, 2.f);
			const ABuilding_Nexus* Nexus = QuillmoorSample::FindFirstActor<ABuilding_Nexus>(World);
			if (Nexus && FVector::Dist2D(Location, Nexus->GetActorLocation()) > HomeRadius)
			{
				// Forward is +X and right is +Y. With the Nexus at the origin and the player at
				// (3000, -500), Home is (-3000, 500), so back and right are held.
				const FVector Home = Nexus->GetActorLocation() - Location;
				Hold(Controller, Home.X > 0.0 ? KeyForward : KeyBack, Time, Seconds);
				Hold(Controller, Home.Y > 0.0 ? KeyRight : KeyLeft, Time, Seconds);
				return;
			}
			Hold(Controller, Stream.RandRange(KeyForward, KeyRight), Time, Seconds);
			if (Stream.FRandBool())
			{
				// The second draw may repeat the first key, which changes nothing, or pick the
				// opposite one.
				Hold(Controller, Stream.RandRange(KeyForward, KeyRight), Time, Seconds);
			}
			return;
		}
		if (Roll < 60)
		{
			const EGoal Wanted = Roll < 44 ? EGoal::Gather : EGoal::Fight;
			AActor* Target = PickGoalActor(World, Wanted, Location);
			if (Target)
			{
				LogScript(FString::Printf(TEXT("Random player: walk up to %s to %s"), *Target->GetName(), Wanted == EGoal::Gather ? TEXT("gather") : TEXT("fight")));
				Goal = Wanted;
				GoalActor = Target;
				GoalGiveUpTime = Time + GoalSeconds;
				return;
			}
		}
		// A gather or fight roll that found no target also lands here, since 24 to 59 is below 72,
		// and becomes a strike.
		if (Roll < 72)
		{
			// A strike where the mouse points, held for a moment or tapped.
			AimNear(Controller, Location, 500.0);
			// A hold of zero seconds still lasts until the next frame's releases, which makes it a
			// tap.
			Hold(Controller, KeyLeftMouse, Time, Stream.FRandRange(0.f, 0.6f));
			return;
		}
		if (Roll < 79)
		{
			AimNear(Controller, Location, 500.0);
			Hold(Controller, Stream.RandRange(KeySkill0, KeySkill2), Time, Stream.FRandRange(0.f, 0.4f));
			return;
		}
		if (Roll < 82)
		{
			Tap(Controller, Stream.FRandBool() ? KeyInventory : KeyInventoryTab, Time);
			return;
		}
		if (Roll < 93)
		{
			// Mostly by a workbench first, where the menu's every building can be placed.
			AActor* Workbench = Stream.RandRange(0, 2) > 0 ? PickGoalActor(World, EGoal::Build, Location) : nullptr;
			// Two draws in three look for a workbench. In the remaining case, or when no usable
			// one turns up, building mode is opened where the player stands.
			if (Workbench)
			{
				LogScript(FString::Printf(TEXT("Random player: walk up to %s to build"), *Workbench->GetName()));
				Goal = EGoal::Build;
				GoalActor = Workbench;
				GoalGiveUpTime = Time + GoalSeconds;
				return;
			}
			LogScript(TEXT("Random player: press B (building mode)"));
			// Movement keys go up first so that none is still held when the mode changes.
			ReleaseMovement(Controller);
			Tap(Controller, KeyBuildingMode, Time);
			return;
		}
		if (Roll < 96)
		{
			Tap(Controller, KeyInteract, Time);
			return;
		}
		// Otherwise the player stands and waits.
	}

	AActor* FSampleRandomPlayer::PickGoalActor(UWorld* World, EGoal Wanted, const FVector& From)
	{
		// The nearest of a few candidates drawn at random: close things first, yet not always the same one.
		AActor* Best = nullptr;
		double BestDistance = 0.0;
		// Best and BestDistance are shared between calls, so for gathering, nodes and bags compete
		// in one comparison. The three draws may repeat a candidate, and if none is usable Best
		// stays null.
		const auto Consider = [&](const TArray<AActor*>& Candidates, bool bGatherable)
		{
			// An empty list has no index to draw, so it must be left before RandRange.
			if (Candidates.IsEmpty())
			{
				return;
			}
			for (int32 Draw = 0; Draw < 3; ++Draw)
			{
				AActor* Candidate = Candidates[Stream.RandRange(0, Candidates.Num() - 1)];
				const bool bUsable = bGatherable ? CanBeGathered(Candidate) : IsAlive(Candidate);
				const double Distance = bUsable ? FVector::Dist2D(From, Candidate->GetActorLocation()) : 0.0;
				// Usable draws at 900, 400 and 600 units leave the one at 400.
				if (bUsable && (!Best || Distance < BestDistance))
				{
					Best = Candidate;
					BestDistance = Distance;
				}
			}
		};
		if (Wanted == EGoal::Gather)
		{
			Consider(World->GetActorsOfClass(AGatherable_CPP::StaticClass()), true);
			Consider(World->GetActorsOfClass(AResourceBag_CPP::StaticClass()), true);
		}
		else if (Wanted == EGoal::Build)
		{
			Consider(World->GetActorsOfClass(ABuilding_Workbench::StaticClass()), false);
		}
		else
		{
			Consider(World->GetActorsOfClass(AEnemy_CPP::StaticClass()), false);
		}
		return Best;
	}

	void FSampleRandomPlayer::PursueGoal(UWorld* /*World*/, APlayerController* Controller, AMainCharacter* Player, double Time)
	{
		AActor* Target = GoalActor.Get();
		// The target is tested again each frame because it can die, be used up or be destroyed on
		// the way. A destroyed actor comes back from the weak pointer as null, which both tests
		// reject.
		const bool bUsable = Goal == EGoal::Gather ? CanBeGathered(Target) : IsAlive(Target);
		if (!bUsable || Time > GoalGiveUpTime)
		{
			Goal = EGoal::None;
			GoalActor = nullptr;
			ReleaseMovement(Controller);
			return;
		}
		const FVector Offset = Target->GetActorLocation() - Player->GetActorLocation();
		if (Offset.Size2D() > ReachDistance)
		{
			// Steer with the movement keys, held until the next frame looks again.
			const double Dead = ReachDistance * 0.4;
			// The dead zone is 68 units per axis. An offset of (300, 40) holds forward alone. With
			// both axes inside it the distance is at most about 96, well within reach, so outside
			// ReachDistance at least one key is held.
			const int32 Steer[4][2] = {{KeyForward, Offset.X > Dead}, {KeyBack, Offset.X < -Dead}, {KeyRight, Offset.Y > Dead}, {KeyLeft, Offset.Y < -Dead}};
			for (const auto& Entry : Steer)
			{
				if (Entry[1])
				{
					// Each frame renews this short hold. If the pursuit stops without releasing
					// the keys, as when building mode opens, they run out by themselves.
					Hold(Controller, Entry[0], Time, 0.1);
				}
				else if (ReleaseTimes[Entry[0]] >= 0.0)
				{
					// A key no longer wanted goes up at once instead of waiting out its 0.1
					// seconds, so it does not work against the opposite key.
					ReleaseTimes[Entry[0]] = KeyUp;
					Headless::ReleaseKey(Controller, KeyOf(Entry[0]));
				}
			}
			return;
		}
		ReleaseMovement(Controller);
		if (Goal == EGoal::Build)
		{
			LogScript(TEXT("Random player: press B (building mode)"));
			Tap(Controller, KeyBuildingMode, Time);
			// The goal ends with the key press; from the frame where the builder reports a mode,
			// ChooseInBuildingMode takes over.
			Goal = EGoal::None;
			GoalActor = nullptr;
			return;
		}
		if (Goal == EGoal::Gather)
		{
			// The content makes what stands in front of the player the current interactable; the key uses it.
			Tap(Controller, KeyInteract, Time);
			Player->InteractComponent->SetInteract(Target);
			Player->InteractComponent->Interact();
			Goal = EGoal::None;
			GoalActor = nullptr;
			// This leaves time for the gathering. PlayFrame checks the time after this returns, so
			// no new choice is made in this frame either.
			NextChoiceTime = Time + 2.0;
			return;
		}
		// The aim point takes the target's X and Y but the height of the player's feet, found by
		// taking the capsule's half height from its centre.
		const float FeetZ = float(Player->GetActorLocation().Z - Player->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight());
		Headless::AimMouseAt(Controller, FVector(Target->GetActorLocation().X, Target->GetActorLocation().Y, FeetZ));
		// While the attack button is up, each frame has a 3 in 10 chance to act: one time in six a
		// skill, otherwise a 0.2 second attack. The goal stays set, so this repeats until the
		// enemy is dead or time runs out.
		if (ReleaseTimes[KeyLeftMouse] < 0.0 && Stream.RandRange(0, 9) < 3)
		{
			Stream.RandRange(0, 5) == 0 ? Tap(Controller, Stream.RandRange(KeySkill0, KeySkill2), Time) : Hold(Controller, KeyLeftMouse, Time, 0.2);
		}
	}

	// The point is drawn from a square of half-width Spread at height 0. A Spread of 0 gives the
	// point itself, yet still takes two draws.
	void FSampleRandomPlayer::AimNear(APlayerController* Controller, const FVector& Point, double Spread)
	{
		const float Radius = float(Spread);
		Headless::AimMouseAt(Controller, FVector(Point.X + Stream.FRandRange(-Radius, Radius), Point.Y + Stream.FRandRange(-Radius, Radius), 0.0));
	}

	void FSampleRandomPlayer::AimAtRandomTile(UWorld* World, APlayerController* Controller)
	{
		const AGrid_CPP* Grid = QuillmoorSample::FindFirstActor<AGrid_CPP>(World);
		// Without any tiles to choose from, the aim goes somewhere around the world's origin.
		if (!Grid || Grid->tiles.IsEmpty())
		{
			AimNear(Controller, FVector::ZeroVector, 1000.0);
			return;
		}
		Headless::AimMouseAt(Controller, FVector(Grid->tiles[Stream.RandRange(0, Grid->tiles.Num() - 1)].PosInWorld));
	}

	bool FSampleRandomPlayer::ClickMenuButton(ABuilder* Builder)
	{
		if (!Builder->building_UI || !Builder->building_UI->WidgetTree)
		{
			return false;
		}
		// The menu's own buttons (its tools) and the button inside each building's entry.
		TArray<UWidget*> Widgets;
		Builder->building_UI->WidgetTree->GetAllWidgets(Widgets);
		// Each pair holds the button to click and the widget whose name goes into the log; for a
		// building's entry these are two different widgets.
		TArray<TPair<UButton*, UWidget*>> Buttons;
		for (UWidget* Widget : Widgets)
		{
			if (const UBuildingUIButton_CPP* Entry = Cast<UBuildingUIButton_CPP>(Widget))
			{
				if (Entry->BuildingBt)
				{
					Buttons.Add(TPair<UButton*, UWidget*>(Entry->BuildingBt, Widget));
				}
			}
			else if (UButton* Button = Cast<UButton>(Widget))
			{
				Buttons.Add(TPair<UButton*, UWidget*>(Button, Widget));
			}
		}
		if (Buttons.IsEmpty())
		{
			return false;
		}
		const TPair<UButton*, UWidget*>& Picked = Buttons[Stream.RandRange(0, Buttons.Num() - 1)];
		const bool bClicked = Headless::ClickButton(Picked.Key);
		LogScript(FString::Printf(TEXT("Random player: click the building menu's %s%s"), *Picked.Value->GetName(),
			bClicked ? TEXT("") : TEXT(" (not clickable)")));
		return bClicked;
	}

	void FSampleRandomPlayer::ChooseInBuildingMode(UWorld* World, APlayerController* Controller, ABuilder* Builder, double Time)
	{
		// In the upgrade and destroy modes half the choices go to picking a building; the other
		// half use the general roll below.
		const bool bPicking = Builder->buildingMode == EBuildingMode::Upgrade || Builder->buildingMode == EBuildingMode::Destroy;
		if (bPicking && Stream.FRandBool())
		{
			// Picking a building: point straight at one, then click it.
			const TArray<AActor*>& Buildings = World->GetActorsOfClass(ABuilding_CPP::StaticClass());
			AActor* Target = Buildings.IsEmpty() ? nullptr : Buildings[Stream.RandRange(0, Buildings.Num() - 1)];
			if (IsValid(Target))
			{
				Headless::AimMouseAt(Controller, Target->GetActorLocation());
			}
			// Half the time the mouse only points. When it clicks, the aim above has been set
			// first.
			if (Stream.FRandBool())
			{
				LogScript(FString::Printf(TEXT("Random player: press the left mouse button (%s %s)"),
					Builder->buildingMode == EBuildingMode::Upgrade ? TEXT("upgrade") : TEXT("destroy"), Builder->buildingTarget ? *Builder->buildingTarget->GetName() : TEXT("nothing")));
				Tap(Controller, KeyLeftMouse, Time);
			}
			return;
		}
		// Out of 100 rolls: 18 aim at a tile, 16 aim near a building, 20 click to build, 4
		// right-click, 7 press Q or E, 4 press the wall key, 5 turn the wheel, 14 click the menu,
		// 6 hold a movement key and 6 press B.
		const int32 Roll = Stream.RandRange(0, 99);
		if (Roll < 18)
		{
			AimAtRandomTile(World, Controller);
			return;
		}
		if (Roll < 34)
		{
			// Near what is built already: the workbench's range is where most buildings may go.
			const TArray<AActor*>& Buildings = World->GetActorsOfClass(ABuilding_CPP::StaticClass());
			AActor* Near = Buildings.IsEmpty() ? nullptr : Buildings[Stream.RandRange(0, Buildings.Num() - 1)];
			if (IsValid(Near))
			{
				// Half the time the aim is exactly on the building, otherwise up to 500 units away
				// on each axis.
				AimNear(Controller, Near->GetActorLocation(), Stream.FRandBool() ? 0.0 : 500.0);
			}
			return;
		}
		if (Roll < 54)
		{
			LogScript(FString::Printf(TEXT("Random player: press the left mouse button (build) at tile %s"), *Builder->tileTarget.PosOnGrid.ToString()));
			Tap(Controller, KeyLeftMouse, Time);
			return;
		}
		if (Roll < 58)
		{
			Tap(Controller, KeyRightMouse, Time);
			return;
		}
		if (Roll < 65)
		{
			Tap(Controller, Stream.FRandBool() ? KeyRotateLeft : KeyInteract, Time);
			return;
		}
		if (Roll < 69)
		{
			Tap(Controller, KeyWallMode, Time);
			return;
		}
		if (Roll < 74)
		{
			// The wheel zooms the build camera.
			Headless::MoveAxisKey(Controller, EKeys::MouseWheelAxis, Stream.FRandBool() ? 1.f : -1.f);
			return;
		}
		if (Roll < 88)
		{
			ClickMenuButton(Builder);
			return;
		}
		if (Roll < 94)
		{
			Hold(Controller, Stream.RandRange(KeyForward, KeyRight), Time, Stream.FRandRange(0.1f, 0.8f));
			return;
		}
		LogScript(TEXT("Random player: press B (building mode)"));
		ReleaseMovement(Controller);
		Tap(Controller, KeyBuildingMode, Time);
	}
}
