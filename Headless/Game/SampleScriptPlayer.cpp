/*
 * Runs a script made of step functions, calling the current one each frame until it returns true.
 * Then queues the steps, and Frame fills an FScriptFrame with the world's actors and the step's
 * own clock before handing it over. The functions in the Script namespace build the steps as
 * lambdas that capture their settings and mostly rely on bFirst and StepTime rather than on state
 * of their own. Waits, walks and fights have time limits, after which the script moves on instead
 * of stopping.
 */
#include "SampleScriptPlayer.h"

#include "SampleLevel.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/BuildingUIButton_CPP.h"
#include "BaseDefence/BuildingUI_CPP.h"
#include "BaseDefence/Enemy_CPP.h"
#include "BaseDefence/Grid_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Button.h"
#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Headless/InputSimulation.h"
#include "Headless/Reflection.h"
#include "Kismet/GameplayStatics.h"
#include "Player/Gatherable_CPP.h"
#include "Player/HealthComponent.h"
#include "Player/InteractComponent.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"

namespace
{
	// The engine's walking braking deceleration: how far the character slides once the keys are let go.
	constexpr double BrakingDeceleration = 2048.0;
	// How far a single frame's step of the keys at full speed slides on.
	constexpr double MinimalSlide = 90.0;
	// A walk that has not arrived by then is given up, so that a blocked way cannot hold the script for good.
	constexpr double WalkLimit = 30.0;
	// Near enough to strike with the mace.
	constexpr double StrikeReach = 180.0;
	// How near a point the node to gather must stand.
	constexpr double NodeSearchReach = 200.0;

	// W and S move along +X and -X, D and A along +Y and -Y.
	const FKey& MoveKey(bool bPositive, bool bForwardAxis)
	{
		return bForwardAxis ? (bPositive ? EKeys::W : EKeys::S) : (bPositive ? EKeys::D : EKeys::A);
	}

	void ReleaseMoveKeys(APlayerController* Controller)
	{
		for (const FKey& Key : {EKeys::W, EKeys::S, EKeys::D, EKeys::A})
		{
			Headless::ReleaseKey(Controller, Key);
		}
	}

	// One axis: the key towards the point held, the other let go, both let go once near enough on it.
	void SteerAxis(APlayerController* Controller, double Delta, double DeadZone, bool bForwardAxis)
	{
		// At a Delta of exactly 0 the choice of key does not matter, as the dead zone lets both
		// go.
		const FKey& Towards = MoveKey(Delta > 0.0, bForwardAxis);
		const FKey& Away = MoveKey(Delta <= 0.0, bForwardAxis);
		// The opposite key goes up before the other goes down, so overshooting the point does not
		// leave both held.
		Headless::ReleaseKey(Controller, Away);
		if (FMath::Abs(Delta) > DeadZone)
		{
			Headless::PressKey(Controller, Towards);
		}
		else
		{
			Headless::ReleaseKey(Controller, Towards);
		}
	}

	// Finds the nearest node less than NodeSearchReach from the point, ignoring height, or null.
	// Visibility is not tested, so a node with a hidden mesh is still found; Gather relies on this
	// to see that it has been gathered.
	AGatherable_CPP* FindNode(UWorld* World, const FVector2D& Point)
	{
		TArray<AActor*> Nodes;
		UGameplayStatics::GetAllActorsOfClass(World, AGatherable_CPP::StaticClass(), Nodes);
		AGatherable_CPP* Nearest = nullptr;
		double Best = NodeSearchReach;
		for (AActor* Actor : Nodes)
		{
			const double Distance = FVector2D::Distance(FVector2D(Actor->GetActorLocation().X, Actor->GetActorLocation().Y), Point);
			if (Distance < Best)
			{
				Best = Distance;
				Nearest = Cast<AGatherable_CPP>(Actor);
			}
		}
		return Nearest;
	}

	AEnemy_CPP* FindNearestEnemy(UWorld* World, const FVector& From, double Reach)
	{
		TArray<AActor*> Enemies;
		UGameplayStatics::GetAllActorsOfClass(World, AEnemy_CPP::StaticClass(), Enemies);
		AEnemy_CPP* Nearest = nullptr;
		double Best = Reach;
		for (AActor* Actor : Enemies)
		{
			AEnemy_CPP* Enemy = Cast<AEnemy_CPP>(Actor);
			const double Distance = FVector::Dist2D(Enemy->GetActorLocation(), From);
			// Dead enemies and those without a health component are passed over, so a fight moves
			// on as soon as its target dies.
			if (Distance < Best && Enemy->healthComponent && !Enemy->healthComponent->GetIsDead())
			{
				Best = Distance;
				Nearest = Enemy;
			}
		}
		return Nearest;
	}

	// The point under an actor at the player's feet, where the cursor's plane lies.
	FVector AtFeet(const AMainCharacter* Player, const FVector& Point)
	{
		const double FeetZ = Player->GetActorLocation().Z - Player->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight();
		return FVector(Point.X, Point.Y, FeetZ);
	}
}

namespace QuillmoorSample
{
	FScriptedPlayer& FScriptedPlayer::Then(FScriptStep Step)
	{
		Steps.Add(MoveTemp(Step));
		return *this;
	}

	// The steps are appended in order, which lets a group such as Gather's be chained like a
	// single step.
	FScriptedPlayer& FScriptedPlayer::Then(TArray<FScriptStep> More)
	{
		for (FScriptStep& Step : More)
		{
			Steps.Add(MoveTemp(Step));
		}
		return *this;
	}

	void FScriptedPlayer::Frame(UWorld* World, double Time, double DeltaSeconds)
	{
		// Another world or a clock that has gone back means a new game, so the script starts over.
		// The steps stay in the list and are run again, so any state kept inside one has to be
		// reset on its first call.
		if (World != PlayedWorld || Time < LastTime)
		{
			PlayedWorld = World;
			Current = 0;
			bStepStarted = false;
		}
		LastTime = Time;
		FScriptFrame View;
		View.World = World;
		View.Controller = World->GetFirstPlayerController();
		View.Player = Cast<AMainCharacter>(UGameplayStatics::GetActorOfClass(World, AMainCharacter::StaticClass()));
		View.Builder = Cast<ABuilder>(UGameplayStatics::GetActorOfClass(World, ABuilder::StaticClass()));
		const UGameInstance* GameInstance = World->GetGameInstance();
		View.Raids = GameInstance ? GameInstance->GetSubsystem<URaids_Subsystem>() : nullptr;
		View.Time = Time;
		View.DeltaSeconds = DeltaSeconds;
		// The script waits until all four exist. A step that has not begun does not start its
		// clock here, but the time of one already running goes on.
		if (!View.Controller || !View.Player || !View.Builder || !View.Raids)
		{
			return;
		}
		// Steps that are done at once let the next one run on the same frame.
		while (Steps.IsValidIndex(Current))
		{
			// True for just the first call of each run of a step, which is when steps such as Tap
			// and Hold press their key.
			View.bFirst = !bStepStarted;
			if (!bStepStarted)
			{
				bStepStarted = true;
				StepStart = Time;
			}
			View.StepTime = Time - StepStart;
			// An unfinished step keeps its place and is called again next frame, with a StepTime
			// counted from its own start: begun at 10.0, it sees 2.5 at 12.5.
			if (!Steps[Current](View))
			{
				return;
			}
			++Current;
			bStepStarted = false;
		}
	}
}

namespace QuillmoorSample::Script
{
	// The text is made when the step runs, not when the script is put together, so it can report
	// the state of the game at that moment.
	FScriptStep Say(TFunction<FString(FScriptFrame&)> Text)
	{
		return [Text = MoveTemp(Text)](FScriptFrame& Frame)
		{
			LogScript(TEXT("Script: ") + Text(Frame));
			return true;
		};
	}

	FScriptStep Say(const FString& Text)
	{
		return [Text](FScriptFrame&)
		{
			LogScript(TEXT("Script: ") + Text);
			return true;
		};
	}

	FScriptStep Wait(double Seconds)
	{
		return [Seconds](FScriptFrame& Frame)
		{
			// Half a frame is added so that the wait ends on the frame nearest to Seconds. With
			// frames of 0.1, a wait of 0.42 ends at 0.4, where 0.45 is enough, rather than at 0.5.
			return Frame.StepTime + Frame.DeltaSeconds * 0.5 >= Seconds;
		};
	}

	FScriptStep WaitUntil(TFunction<bool(FScriptFrame&)> Test, double Limit, const FString& What)
	{
		return [Test = MoveTemp(Test), Limit, What](FScriptFrame& Frame)
		{
			// The test comes before the limit, so a condition met on the last frame still counts.
			// Running out of time also returns true, and the script goes on.
			if (Test(Frame))
			{
				return true;
			}
			if (Frame.StepTime >= Limit)
			{
				LogScript(FString::Printf(TEXT("Script: gave up waiting for %s after %.0f s"), *What, Limit));
				return true;
			}
			return false;
		};
	}

	// The key stays down across the following steps until something releases it.
	FScriptStep Press(const FKey& Key)
	{
		return [Key](FScriptFrame& Frame)
		{
			Headless::PressKey(Frame.Controller, Key);
			return true;
		};
	}

	FScriptStep Release(const FKey& Key)
	{
		return [Key](FScriptFrame& Frame)
		{
			Headless::ReleaseKey(Frame.Controller, Key);
			return true;
		};
	}

	FScriptStep Tap(const FKey& Key)
	{
		return [Key](FScriptFrame& Frame)
		{
			if (Frame.bFirst)
			{
				Headless::PressKey(Frame.Controller, Key);
				// Returning false lets a game frame pass with the key down. The release comes on
				// the next call, and the following step starts in that same frame.
				return false;
			}
			Headless::ReleaseKey(Frame.Controller, Key);
			return true;
		};
	}

	FScriptStep Hold(const FKey& Key, double Seconds)
	{
		return [Key, Seconds](FScriptFrame& Frame)
		{
			if (Frame.bFirst)
			{
				Headless::PressKey(Frame.Controller, Key);
			}
			// Rounded to the nearest frame as in Wait. Seconds has to be more than half a frame,
			// or the press and the release fall into one call.
			if (Frame.StepTime + Frame.DeltaSeconds * 0.5 < Seconds)
			{
				return false;
			}
			Headless::ReleaseKey(Frame.Controller, Key);
			return true;
		};
	}

	FScriptStep WheelUp()
	{
		return [](FScriptFrame& Frame)
		{
			Headless::MoveAxisKey(Frame.Controller, EKeys::MouseWheelAxis, 1.f);
			return true;
		};
	}

	FScriptStep WalkTo(const FVector2D& Point, double Reach)
	{
		return [Point, Reach, bCoasting = false](FScriptFrame& Frame) mutable
		{
			// The lambda keeps bCoasting between calls, so a script that starts over must clear
			// what its last run left behind.
			bCoasting = bCoasting && !Frame.bFirst;
			const FVector Location = Frame.Player->GetActorLocation();
			const FVector2D Delta = Point - FVector2D(Location.X, Location.Y);
			const double Speed = Frame.Player->GetVelocity().Size2D();
			// Stopping distance is speed squared over twice the deceleration: at 600 units a
			// second, 360000 / 4096 is about 88. With a Reach of 20 the keys are then let go about
			// 108 units before the point.
			const double Slide = Speed * Speed / (2.0 * BrakingDeceleration);
			if (Frame.StepTime >= WalkLimit)
			{
				ReleaseMoveKeys(Frame.Controller);
				LogScript(FString::Printf(TEXT("Script: gave up walking to %s"), *Point.ToString()));
				return true;
			}
			// Let go in time for the slide to end there, and let it end before looking again; once standing,
			// the length of one step's slide is near enough.
			if (bCoasting || Delta.Size() <= Reach + Slide)
			{
				ReleaseMoveKeys(Frame.Controller);
				// While the player still slides, no steering happens. Once the speed falls below 1
				// the arrival check below decides whether to stop or set off again.
				bCoasting = Speed >= 1.0;
				if (bCoasting)
				{
					return false;
				}
			}
			// Standing within MinimalSlide is accepted even for a smaller Reach, because a further
			// step could slide past the point again. With a Reach of 20, stopping 70 units away is
			// an arrival, while at 100 the keys go down again.
			if (Speed < 1.0 && Delta.Size() <= FMath::Max(Reach, MinimalSlide))
			{
				return true;
			}
			// With half of Reach as the dead zone on each axis, a player inside both is within
			// about 0.71 of Reach, so farther out than Reach at least one key is held.
			SteerAxis(Frame.Controller, Delta.X, Reach * 0.5, true);
			SteerAxis(Frame.Controller, Delta.Y, Reach * 0.5, false);
			return false;
		};
	}

	FScriptStep AimAt(TFunction<FVector(FScriptFrame&)> Point)
	{
		return [Point = MoveTemp(Point)](FScriptFrame& Frame)
		{
			// The point is worked out once, when the step runs; the aim does not follow a target
			// that moves later.
			Headless::AimMouseAt(Frame.Controller, Point(Frame));
			return true;
		};
	}

	FScriptStep AimAtTile(const FVector2D& Tile)
	{
		return AimAt([Tile](FScriptFrame& Frame) { return TileCentre(Frame.World, Tile); });
	}

	FScriptStep ClickMenu(const FString& Name)
	{
		return [Name](FScriptFrame& Frame)
		{
			UBuildingUI_CPP* Menu = Frame.Builder->building_UI;
			UWidget* Widget = Menu && Menu->WidgetTree ? Menu->WidgetTree->FindWidget(FName(*Name)) : nullptr;
			UButton* Button = Cast<UButton>(Widget);
			// A building's entry is not itself the button, so the one inside it takes the click.
			if (const UBuildingUIButton_CPP* Entry = Cast<UBuildingUIButton_CPP>(Widget))
			{
				Button = Entry->BuildingBt;
			}
			// A missing menu, an unknown name and a refused click all end here: they are logged
			// and the script carries on.
			if (!Button || !Headless::ClickButton(Button))
			{
				LogScript(FString::Printf(TEXT("Script: the menu's %s does not take the click"), *Name));
			}
			return true;
		};
	}

	TArray<FScriptStep> Gather(const FVector2D& Point, const FString& What)
	{
		TArray<FScriptStep> Steps;
		Steps.Add(Say(FString::Printf(TEXT("walk to the %s"), *What)));
		// The player is sent to a spot 60 units short of the node along X, for example (90, -200)
		// for a tree at (150, -200).
		Steps.Add(WalkTo(Point - FVector2D(60.0, 0.0), 20.0));
		// The key is of use once the interact component has this very node as its latest actor and
		// the player has come to rest. After 3 seconds the script presses it regardless.
		Steps.Add(WaitUntil(
			[Point](FScriptFrame& Frame)
			{
				const AGatherable_CPP* Node = FindNode(Frame.World, Point);
				return Node && Frame.Player->InteractComponent->latestActor == Node && Frame.Player->GetVelocity().IsNearlyZero();
			},
			3.0, TEXT("the ") + What + TEXT(" to be in reach")));
		Steps.Add(Say([What](FScriptFrame& Frame)
					  { return FString::Printf(TEXT("press E at the %s, carrying %s"), *What, *DescribeInventory(Frame.Player)); }));
		Steps.Add(Tap(EKeys::E));
		Steps.Add(WaitUntil(
			[Point](FScriptFrame& Frame)
			{
				const AGatherable_CPP* Node = FindNode(Frame.World, Point);
				// A node that is gone or whose mesh is hidden counts as gathered; the null test
				// must come first.
				return !Node || !Node->mesh->IsVisible();
			},
			4.0, TEXT("the gathering of the ") + What));
		Steps.Add(Say([What](FScriptFrame& Frame)
					  { return FString::Printf(TEXT("the %s is gathered; carrying %s"), *What, *DescribeInventory(Frame.Player)); }));
		return Steps;
	}

	FScriptStep FightNearby(double Reach, double Limit)
	{
		return [Reach, Limit](FScriptFrame& Frame)
		{
			AMainCharacter* Player = Frame.Player;
			// The nearest enemy is looked up anew each frame, so the target can change in the
			// middle of a fight.
			AEnemy_CPP* Enemy = FindNearestEnemy(Frame.World, Player->GetActorLocation(), Reach);
			if (!Enemy || Frame.StepTime >= Limit)
			{
				// All keys this step may have pressed are let go on the way out, so that neither
				// walking nor attacking carries over into the next step.
				ReleaseMoveKeys(Frame.Controller);
				Headless::ReleaseKey(Frame.Controller, EKeys::LeftMouseButton);
				return true;
			}
			Headless::AimMouseAt(Frame.Controller, AtFeet(Player, Enemy->GetActorLocation()));
			const FVector Delta = Enemy->GetActorLocation() - Player->GetActorLocation();
			if (Delta.Size2D() > StrikeReach)
			{
				// The attack is let go while closing in. The dead zone below is 45 units per axis,
				// so beyond StrikeReach at least one movement key is held.
				Headless::ReleaseKey(Frame.Controller, EKeys::LeftMouseButton);
				SteerAxis(Frame.Controller, Delta.X, StrikeReach * 0.25, true);
				SteerAxis(Frame.Controller, Delta.Y, StrikeReach * 0.25, false);
				return false;
			}
			ReleaseMoveKeys(Frame.Controller);
			// Swings in bursts: held for a combo, let go for a moment, held again.
			const double Phase = FMath::Fmod(Frame.StepTime, 1.5);
			// The rhythm counts from the start of the step, not from reaching the enemy: at 4.0
			// seconds the phase is 1.0 and the button is held, at 4.4 it is 1.4 and the button is
			// up.
			if (Phase < 1.3)
			{
				Headless::PressKey(Frame.Controller, EKeys::LeftMouseButton);
			}
			else
			{
				Headless::ReleaseKey(Frame.Controller, EKeys::LeftMouseButton);
			}
			return false;
		};
	}

	FVector TileCentre(UWorld* World, const FVector2D& Tile)
	{
		AGrid_CPP* Grid = Cast<AGrid_CPP>(UGameplayStatics::GetActorOfClass(World, AGrid_CPP::StaticClass()));
		// Without a grid the result is the world's origin, which callers cannot tell from a real
		// tile position.
		return Grid ? FVector(Grid->GetTileWorldPos(Tile)) + FVector(50.0, 50.0, 0.0) : FVector::ZeroVector;
	}

	FString DescribeInventory(const AMainCharacter* Player)
	{
		const UInventoryComponent* Inventory = Player->InventoryComponent;
		// FindRef gives 0 for a resource that has no entry, so an empty inventory can be described
		// too.
		return FString::Printf(TEXT("Stone %d, Acacia %d, weight %d of %d"), Inventory->resources.FindRef(EResources::Res_Stone),
							   Inventory->resources.FindRef(EResources::Res_Acacia), Inventory->totalWeight, Inventory->maxWeight);
	}

	FString DescribeMode(const ABuilder* Builder)
	{
		return FString(Headless::DescribeValue(Builder->buildingMode).c_str());
	}
}
