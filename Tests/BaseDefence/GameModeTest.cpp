/*
 * Tests how the wave game mode ties a level together when play begins. It must link the builder,
 * tutorial, build camera and player character it finds, register itself with the raids subsystem
 * and bind the win and loss events. The fixture holds play back so that a test can first place
 * actors; BeginPlayWithGameMode then spawns the game mode, lets the test adjust it and starts
 * play. Raid progress is read from log lines that the content's handlers write with the schedule
 * at that moment. The raids subsystem belongs to the game instance, so it outlives a level while
 * the game mode does not.
 */
#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_Nexus.h"
#include "BaseDefence/CameraBuilding_CPP.h"
#include "BaseDefence/GameMode_Waves_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "BaseDefence/Tutorial.h"
#include "Engine/GameInstance.h"
#include "FlowReflection.h"
#include "GameFramework/PlayerController.h"
#include "Headless/WorldSetup.h"
#include "HeadlessTest.h"
#include "Player/MainCharacter.h"
#include "UObject/ScriptDelegates.h"
#include <functional>
#include <string>

using namespace Headless::Testing;
using Headless::TContentClass;

namespace
{
	// The content's game mode, whose start of play hooks two handlers of its own to the raids before the native
	// wiring registers it; they show what the raids' own handlers left.
	class FGameModeTest : public FWorldTest
	{
	protected:
		void SetUp() override
		{
			DeltaSeconds = 1.f / 64.f;
			// Play must not start yet: the game mode looks for its actors at begin play, so the
			// tests have to spawn them first.
			bBeginPlayInSetUp = false;
			FWorldTest::SetUp();
			Raids = GameInstance->GetSubsystem<URaids_Subsystem>();
			ASSERT_NE(Raids, nullptr);
			TContentClass<AGameMode_Waves_CPP> ContentGameMode(TEXT("BP_GameMode_Waves"));
			ContentGameMode.Override(TEXT("ReceiveBeginPlay"), [this](AGameMode_Waves_CPP* Self)
			{
				Bind(Raids->OnStartRaid, Self, TEXT("ShowRaidStart"));
				Bind(Raids->OnRaidEnded, Self, TEXT("ShowRaidEnd"));
			});
			// The handler reads the schedule when it runs, so its line shows whether the raids'
			// own handler has already changed the state.
			ContentGameMode.Override(TEXT("ShowRaidStart"), [this](AGameMode_Waves_CPP*) { LogStep("content: raid start, " + Schedule()); });
			ContentGameMode.Override(TEXT("ShowRaidEnd"), [this](AGameMode_Waves_CPP*) { LogStep("content: raid end, " + Schedule()); });
			GameModeClass = ContentGameMode;
		}

		static void Bind(FOnActionRaid& Delegate, UObject* Object, const TCHAR* Function)
		{
			FScriptDelegate Binding;
			Binding.BindUFunction(Object, FName(Function));
			Delegate.Add(Binding);
		}

		std::string Schedule() const
		{
			// With %g whole countdowns print short, as "120" or "0", while the time keeps four
			// decimals, enough for a tick count such as 20/64 = 0.3125.
			return std::string(*FString::Printf(TEXT("raid %d %s at %.4f, next raid %g"), Raids->raidIndex, Raids->ongoingRaid ? TEXT("on") : TEXT("off"),
				World->GetTimeSeconds(), Raids->timeBeforeNextRaid));
		}

		// Null until a game mode has been spawned, and also if the spawned one is of another
		// class.
		AGameMode_Waves_CPP* WavesGameMode() const { return Cast<AGameMode_Waves_CPP>(GameMode); }

		// The game mode spawned after the level's actors, given pointers of its own, then play begins.
		void BeginPlayWithGameMode(const std::function<void(AGameMode_Waves_CPP*)>& Prepare = {})
		{
			GameMode = Headless::SpawnGameMode(World, GameModeClass);
			if (Prepare)
			{
				// Runs between spawn and begin play, the one moment when pointers can be set
				// before the game mode starts looking for actors.
				Prepare(WavesGameMode());
			}
			World->BeginPlay();
		}

		URaids_Subsystem* Raids = nullptr;
	};

	// The four actors that the game mode looks for.
	struct FLevelActors
	{
		ABuilder* Builder = nullptr;
		ATutorial* Tutorial = nullptr;
		ACameraBuilding_CPP* Camera = nullptr;
		AMainCharacter* Player = nullptr;

		static FLevelActors SpawnInto(UWorld* Level)
		{
			FLevelActors Actors;
			Actors.Builder = Level->SpawnActor<ABuilder>(ABuilder::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
			Actors.Tutorial = Level->SpawnActor<ATutorial>(ATutorial::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
			Actors.Camera = Level->SpawnActor<ACameraBuilding_CPP>(ACameraBuilding_CPP::StaticClass(), FVector(0.0, 0.0, 1500.0), FRotator::ZeroRotator);
			Actors.Player = Level->SpawnActor<AMainCharacter>(AMainCharacter::StaticClass(), FVector(500.0, 0.0, 100.0), FRotator::ZeroRotator);
			return Actors;
		}
	};
}

TEST_F(FGameModeTest, AtPlayItLinksTheLevelsActorsAndKeepsWhatTheLevelLacks)
{
	struct FCase
	{
		const char* Name;
		bool bActorsInTheLevel;
	};
	for (const FCase& Case : {FCase{"all four in the level", true}, FCase{"none in the level", false}})
	{
		SCOPED_TRACE(Case.Name);
		// Each case needs a fresh world and game instance, or the first case's actors would be
		// found in the second. GoogleTest has already called SetUp once, hence the TearDown first.
		TearDown();
		SetUp();
		// A level without them: the game mode keeps the actors it was given, which it did not find and leaves alone.
		UWorld* Elsewhere = Case.bActorsInTheLevel ? nullptr : Headless::CreateWorld(nullptr, TEXT("Elsewhere"));
		// In the second case the actors exist, but in a world the game mode does not search, so a
		// pointer can be valid without having been found.
		const FLevelActors Actors = FLevelActors::SpawnInto(Case.bActorsInTheLevel ? World : Elsewhere);
		BeginPlayWithGameMode([&Actors, &Case](AGameMode_Waves_CPP* Mode)
		{
			if (!Case.bActorsInTheLevel)
			{
				Mode->builder = Actors.Builder;
				Mode->tutorial = Actors.Tutorial;
				Mode->cameraBuilding = Actors.Camera;
				Mode->playerCharacter = Actors.Player;
			}
		});

		AGameMode_Waves_CPP* Mode = WavesGameMode();
		// The back pointer is set only on actors that were found; those merely handed over keep a
		// null gameMode.
		AGameMode_Waves_CPP* Linked = Case.bActorsInTheLevel ? Mode : nullptr;
		EXPECT_EQ(Mode->builder, Actors.Builder);
		EXPECT_EQ(Mode->tutorial, Actors.Tutorial);
		EXPECT_EQ(Mode->cameraBuilding, Actors.Camera);
		EXPECT_EQ(Mode->playerCharacter, Actors.Player);
		EXPECT_EQ(Actors.Builder->gameMode, Linked);
		EXPECT_EQ(Actors.Tutorial->gameMode, Linked);
		EXPECT_EQ(Actors.Camera->gameMode, Linked);
		EXPECT_EQ(Raids->GM_ref, Mode);
		if (Elsewhere)
		{
			// This world was made by the test itself and is destroyed here, after the last check
			// that reads its actors.
			Headless::DestroyWorld(Elsewhere);
		}
	}
}

TEST_F(FGameModeTest, TheOpeningRaidRunsFromTheGameModesStartOfPlayWithTheRaidsOwnHandlersFirst)
{
	FLevelActors::SpawnInto(World);
	BeginPlayWithGameMode();
	ClearLog();

	// Nineteen ticks of 1/64 s reach 0.2969 s and the twentieth 0.3125 s. The logged -0.0125 is
	// what a countdown of 0.3 leaves at that point, so the raid starts on the first tick past it.
	Tick(19);
	EXPECT_EVENT_LOG({});
	Tick();
	// The content's handlers were bound before the raids knew the game mode, yet after the raids' own.
	EXPECT_EVENT_LOG({
		"Step content: raid start, raid -1 on at 0.3125, next raid -0.0125",
		"Step content: raid end, raid 0 off at 0.3125, next raid 120",
	});
	ClearLog();
	// More than twice the 120 s countdown, so a countdown that ran would have started further
	// raids.
	TickSeconds(300.0);
	// The tutorial is not done: the countdown holds.
	EXPECT_EVENT_LOG({});
	EXPECT_EQ(Raids->raidIndex, 0);
	EXPECT_EQ(Raids->timeBeforeNextRaid, 120.f);
	EXPECT_FALSE(Raids->ongoingRaid);
}

TEST_F(FGameModeTest, VictoryIsBoundOnceAndOnlyToTheCurrentLevelsGameMode)
{
	BeginPlayWithGameMode();
	ClearLog();
	// Broadcast directly, without playing any raids. A double binding would log BP_WinGame twice.
	Raids->OnAllRaidsEnded.Broadcast();
	EXPECT_EVENT_LOG({"BP BP_GameMode_Waves_C_0.BP_WinGame()"});

	// The next level's game mode binds its own; the first one's went with its level.
	LoadLevel();
	ClearLog();
	Raids->OnAllRaidsEnded.Broadcast();
	EXPECT_EVENT_LOG({"BP BP_GameMode_Waves_C_1.BP_WinGame()"});
	EXPECT_EQ(Raids->GM_ref, GameMode);
}

TEST_F(FGameModeTest, TheNexussDeathRaisesOnlyTheLossAndTheRaidsGoOn)
{
	FLevelActors::SpawnInto(World);
	// Spawned before play begins, so that the game mode can find it and listen for its death.
	ABuilding_Nexus* Nexus = Spawn<ABuilding_Nexus>(TContentClass<ABuilding_Nexus>(TEXT("BP_Nexus")));
	BeginPlayWithGameMode();
	// Possible only after begin play, which links the tutorial pointer. Once the tutorial is done
	// the countdown runs.
	WavesGameMode()->tutorial->isTutoDone = true;
	// The opening raid ends at 0.3125 s and sets the countdown to 120, so the next is due at
	// 120.3125 s. Stopping at 60 s and clearing the log keeps the opening raid out of the
	// comparison; the 61 s that follow pass the due time once.
	TickSeconds(60.0);
	ClearLog();

	Nexus->DamageSelf(100000.f);
	TickSeconds(61.0);

	// Defeat stops nothing: the next raid still comes on its countdown.
	EXPECT_EVENT_LOG({
		"BP BP_GameMode_Waves_C_0.BP_LoseGame()",
		"Step content: raid start, raid 0 on at 120.3125, next raid 0",
		"Step content: raid end, raid 1 off at 120.3125, next raid 120",
	});
	EXPECT_EQ(WavesGameMode()->nexus, Nexus);
	// The loss event has been raised by now, yet neither flag of the game mode changes with it.
	EXPECT_FALSE(FlowTest::ReflectedValue<bool>(WavesGameMode(), TEXT("gameLose")));
	EXPECT_FALSE(FlowTest::ReflectedValue<bool>(WavesGameMode(), TEXT("gameWon")));
}

TEST_F(FGameModeTest, ThePossessionSwitchesNeedAPlayerAndALivePawn)
{
	PlayerControllerClass = APlayerController::StaticClass();
	const FLevelActors Actors = FLevelActors::SpawnInto(World);
	// The fixture's own BeginPlay is used here instead of the helper, because these cases also
	// need a PlayerController to switch.
	FWorldTest::BeginPlay();
	AGameMode_Waves_CPP* Mode = WavesGameMode();
	ASSERT_EQ(Mode->cameraBuilding, Actors.Camera);
	ASSERT_EQ(Mode->playerCharacter, Actors.Player);

	struct FCase
	{
		const char* Name;
		std::function<void()> Prepare;
		void (AGameMode_Waves_CPP::*Switch)();
		APawn* Expected;
	};
	// The cases share one controller and build on each other. The second leaves the character
	// possessed, and the last two must keep it so: a missing or destroyed camera may not take the
	// player's pawn away.
	const FCase Cases[] = {
		{"to the build camera", [] {}, &AGameMode_Waves_CPP::PossessBuildingPawn, Actors.Camera},
		{"back to the character", [] {}, &AGameMode_Waves_CPP::PossessPlayerCharacter, Actors.Player},
		{"no build camera linked", [Mode] { Mode->cameraBuilding = nullptr; }, &AGameMode_Waves_CPP::PossessBuildingPawn, Actors.Player},
		{"the build camera destroyed", [Mode, &Actors] { Mode->cameraBuilding = Actors.Camera; Actors.Camera->Destroy(); },
			&AGameMode_Waves_CPP::PossessBuildingPawn, Actors.Player},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Case.Prepare();
		(Mode->*Case.Switch)();
		EXPECT_EQ(PlayerController->GetPawn(), Case.Expected);
	}

	// Without a player controller there is nobody to switch.
	PlayerController->Destroy();
	// Both calls must return quietly without a controller, and the character must stay
	// unpossessed.
	Mode->PossessPlayerCharacter();
	Mode->PossessBuildingPawn();
	EXPECT_EQ(Actors.Player->GetController(), nullptr);
}
