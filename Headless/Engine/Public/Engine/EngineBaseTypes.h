// Tick functions: what actors and components register so that the world's frame ticks them.
#pragma once

#include "CoreMinimal.h"

class AActor;
class UActorComponent;
class ULevel;
class UClass;

enum ELevelTick
{
	// Only time advances.
	LEVELTICK_TimeOnly = 0,
	LEVELTICK_ViewportsOnly = 1,
	LEVELTICK_All = 2,
	// A paused frame: only what ticks when paused runs.
	LEVELTICK_PauseTick = 3,
};

// Kept for the engine's code that sets it; the headless frame ticks in the world's actor-list order.
enum ETickingGroup
{
	TG_PrePhysics,
	TG_StartPhysics,
	TG_DuringPhysics,
	TG_EndPhysics,
	TG_PostPhysics,
	TG_PostUpdateWork,
	TG_LastDemotable,
	TG_NewlySpawned,
	TG_MAX,
};

namespace Headless
{
	// What the world's frame hands each tick function.
	struct FTickContext
	{
		float DeltaSeconds = 0.f;
		ELevelTick TickType = LEVELTICK_All;
		bool bWorldPaused = false;
		// The clocks an interval tick measures its own delta with.
		double WorldTimeSeconds = 0.0;
		double UnpausedTimeSeconds = 0.0;
	};
}

struct FTickFunction
{
public:
	ETickingGroup TickGroup = TG_PrePhysics;
	ETickingGroup EndTickGroup = TG_PrePhysics;
	bool bTickEvenWhenPaused = false;
	bool bCanEverTick = false;
	bool bStartWithTickEnabled = true;
	bool bAllowTickOnDedicatedServer = true;
	bool bHighPriority = false;
	bool bRunOnAnyThread = false;
	// Seconds between ticks; 0 ticks every frame.
	float TickInterval = 0.f;

	FTickFunction() = default;
	virtual ~FTickFunction() = default;

	// The level is unused: the headless world has one level, and its frame walks the actor list.
	void RegisterTickFunction(ULevel* Level);
	void UnRegisterTickFunction();
	bool IsTickFunctionRegistered() const { return bRegistered; }

	void SetTickFunctionEnable(bool bInEnabled);
	bool IsTickFunctionEnabled() const { return bEnabled; }
	void UpdateTickIntervalAndCoolDown(float NewTickInterval);
	double GetLastTickGameTimeSeconds() const { return LastTickGameTimeSeconds; }

	// The task-graph arguments of the engine's signature are gone: ticks run on the game thread, in order.
	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) = 0;
	virtual FString DiagnosticMessage() { return TEXT("FTickFunction"); }

	// Headless: the world's frame offers every tick function one tick per frame through this; it runs the tick
	// when the function is registered, enabled, allowed while paused and done cooling down. True when it ran.
	bool RunTickFunction(const Headless::FTickContext& Context);
	// Headless: RunTickFunction's decision alone: true when the tick is to run this frame, with its delta.
	// The world's pass calls the actor's or component's ExecuteTick itself, without going through the table.
	bool StartTickIfDue(const Headless::FTickContext& Context, float& OutDeltaTime)
	{
		if (!bRegistered || !bEnabled || (Context.bWorldPaused && !bTickEvenWhenPaused))
		{
			return false;
		}
		if (bCoolingDown || TickInterval > 0.f)
		{
			return StartIntervalTickIfDue(Context, OutDeltaTime);
		}
		// Every frame and without a clock of its own: the frame's delta.
		bWasInterval = false;
		LastTickGameTimeSeconds = -1.0;
		OutDeltaTime = Context.DeltaSeconds;
		return true;
	}

	// Headless: whether Class has content for its tick event (ReceiveTick); Generation is the content overrides'
	// current one (UClass::GetScriptOverridesGeneration). The answer is remembered for the class until an override
	// is added or a class goes away, so the tick need not ask the class every frame: inline, since every tick of
	// every actor asks.
	bool ClassHasScriptTick(const UClass* Class, uint32 Generation) const
	{
		if (ScriptTickAnswer.Generation == Generation && ScriptTickAnswer.Class == Class)
		{
			return ScriptTickAnswer.bHasScriptTick;
		}
		return AskClassForScriptTick(Class, Generation);
	}

protected:
	// Headless: the actor whose ticks this function belongs to; the world's tick pass walks the registered
	// functions of the actors in its list.
	virtual AActor* GetTickingActor() const { return nullptr; }
	// Headless: the component this function ticks, if it is a component's.
	virtual UActorComponent* GetTickingComponent() const { return nullptr; }

private:
	bool StartIntervalTickIfDue(const Headless::FTickContext& Context, float& OutDeltaTime);
	bool IsDueThisFrame(float DeltaSeconds);
	float CalculateDeltaTime(const Headless::FTickContext& Context);
	bool AskClassForScriptTick(const UClass* Class, uint32 Generation) const;

	bool bRegistered = false;
	bool bEnabled = false;
	// Waiting out TickInterval after a tick; a freshly enabled function ticks on the next frame.
	bool bCoolingDown = false;
	// The tick came off the cooldown: its delta is the time since its last interval tick.
	bool bWasInterval = false;
	float RelativeTickCooldown = 0.f;
	double LastTickGameTimeSeconds = -1.0;
	// The actor counted at registration, so that unregistering uncounts the same one.
	AActor* CountedActor = nullptr;

	struct FScriptTickAnswer
	{
		const UClass* Class = nullptr;
		uint32 Generation = 0;
		bool bHasScriptTick = false;
	};
	mutable FScriptTickAnswer ScriptTickAnswer;
};

struct FActorTickFunction : public FTickFunction
{
	AActor* Target = nullptr;

	void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
	FString DiagnosticMessage() override;

protected:
	AActor* GetTickingActor() const override { return Target; }
};

struct FActorComponentTickFunction : public FTickFunction
{
	UActorComponent* Target = nullptr;

	void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
	FString DiagnosticMessage() override;

protected:
	AActor* GetTickingActor() const override;
	UActorComponent* GetTickingComponent() const override { return Target; }
};

// What happened to a key; action bindings name the event they fire on.
enum EInputEvent
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};

// Whether the viewport keeps the mouse inside it.
enum class EMouseLockMode : uint8
{
	DoNotLock,
	LockOnCapture,
	LockAlways,
	LockInFullscreen,
};
