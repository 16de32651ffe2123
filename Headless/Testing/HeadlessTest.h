// The test kit: a headless game instance and world at a fixed step, content builders and the event log.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Engine/World.h"
#include "EventLogMatchers.h"
#include "GameFramework/Actor.h"
#include "Headless/ContentClass.h"
#include "Headless/EventLog.h"
#include "InputCoreTypes.h"
#include "Headless/Random.h"
#include "Headless/Reflection.h"
#include "UObject/ScriptDelegates.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>

class AGameModeBase;
class APawn;
class APlayerController;
class UGameInstance;
struct FKey;

namespace Headless::Testing
{
	// Logs "Delegate <Label>(<arguments>)" every time the delegate broadcasts, as one more binding of it.
	UObject* MakeRecorder(const FString& Label, UClass* RecorderClass);

	template<typename... TArgs>
	UObject* Record(TBaseDynamicMulticastDelegate<void(TArgs...)>& Delegate, const char* Label)
	{
		const std::string Text = Label;
		TContentClass<UObject> RecorderClass(*FString::Printf(TEXT("Recorder_%s"), Label));
		RecorderClass.Override(Label, [Text](UObject*, TArgs... Args)
		{
			using FTraits = TSignatureTraits<void, TArgs...>;
			typename FTraits::FParms Parms = FTraits::MakeParms(Args...);
			FEventLog::Get().Add(EEventKind::Delegate, "Delegate " + Text + FTraits::Describe(&Parms));
		});
		UObject* Recorder = MakeRecorder(FString(Label), RecorderClass);
		FScriptDelegate Binding;
		Binding.BindUFunction(Recorder, FName(Label));
		Delegate.Add(Binding);
		return Recorder;
	}

	// A game instance and world, begun play, ticked at a fixed step. The objects of one test are all gone before
	// the next starts, so names, counters and random draws start afresh every time.
	class FWorldTest : public ::testing::Test
	{
	protected:
		void SetUp() override;
		void TearDown() override;

		// Classes used when the world is made; set them in a derived SetUp before calling this one's.
		UClass* GameInstanceClass = nullptr;
		UClass* GameModeClass = nullptr;
		// Actors spawned before the world begins play are the level's placed actors.
		bool bBeginPlayInSetUp = true;
		float DeltaSeconds = 1.f / 60.f;

		void BeginPlay();
		// A level change on the same game instance: every actor of the current level ends play with
		// LevelTransition and is gone (its memory stays readable), then a new world gets the next level's placed
		// actors (PlaceActors spawns them into World), its game mode and player, and begins play. The game
		// instance, its subsystems and the tickables live on.
		void LoadLevel(const std::function<void()>& PlaceActors = {}, FName LevelName = NAME_None);
		void Tick(int32 Frames = 1);
		// Frames until at least this much game time has passed.
		void TickSeconds(double Seconds);

		template<typename T>
		T* Spawn(UClass* Class = T::StaticClass(), const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator)
		{
			return World->SpawnActor<T>(Class, Location, Rotation);
		}

		void ClearLog() { FEventLog::Get().Clear(); }

		// ---- The player: logged in by BeginPlay when a controller class is set or MakePlayerPawn gives a pawn --

		UClass* PlayerControllerClass = nullptr;
		// A placed pawn for the player to possess before play begins; spawn it here (none by default).
		virtual APawn* MakePlayerPawn() { return nullptr; }

		// Keys pressed or released between frames are seen by the next frame.
		void PressKey(const FKey& Key);
		void ReleaseKey(const FKey& Key);
		// Pressed for the next frame, released after it.
		void TapKey(const FKey& Key);
		// The mouse wheel or another relative axis, for the next frame.
		void MoveAxisKey(const FKey& Key, float Delta);
		// The cursor straight above the point, looking down.
		void AimMouseAt(const FVector& WorldPoint);
		void SetMouseRay(const FVector& Origin, const FVector& Direction);

		UWorld* World = nullptr;
		UGameInstance* GameInstance = nullptr;
		AGameModeBase* GameMode = nullptr;
		APlayerController* PlayerController = nullptr;

	private:
		TArray<FKey> TappedKeys;
	};
}
