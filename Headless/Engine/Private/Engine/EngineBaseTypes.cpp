/*
 * Decides when a tick function runs and with what delta time, and tells the actor it is counted
 * under about registration and interval changes. For interval ticks, IsDueThisFrame must come
 * before CalculateDeltaTime: it runs the cooldown and sets bWasInterval, which the other reads to
 * choose between the frame's delta and the time since the last interval tick.
 */
#include "Engine/EngineBaseTypes.h"

#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"

void FTickFunction::RegisterTickFunction(ULevel* /*Level*/)
{
	if (bRegistered)
	{
		return;
	}
	bRegistered = true;
	bCoolingDown = false;
	// Remembered so that unregistering tells the same actor that was told here, even if
	// GetTickingActor would give another by then.
	CountedActor = GetTickingActor();
	if (CountedActor)
	{
		CountedActor->NoteTickFunctionRegistration(true, GetTickingComponent());
	}
}

void FTickFunction::UnRegisterTickFunction()
{
	// Read before the flags are cleared: the actor is told once per registration, and a repeated
	// call tells nobody.
	const bool bWasRegistered = bRegistered;
	bRegistered = false;
	bCoolingDown = false;
	if (bWasRegistered && CountedActor)
	{
		CountedActor->NoteTickFunctionRegistration(false, GetTickingComponent());
	}
	CountedActor = nullptr;
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
	if (bInEnabled == bEnabled)
	{
		return;
	}
	bEnabled = bInEnabled;
	// Re-enabled functions tick on the next frame and then wait out their interval again.
	bCoolingDown = false;
	if (!bEnabled)
	{
		// A negative time means there is no earlier interval tick to measure from.
		LastTickGameTimeSeconds = -1.0;
	}
}

void FTickFunction::UpdateTickIntervalAndCoolDown(float NewTickInterval)
{
	TickInterval = NewTickInterval;
	// With an interval the function keeps a clock, so the world's pass runs it even when its tick does nothing.
	if (bRegistered && CountedActor)
	{
		CountedActor->NoteTickWorkChanged(GetTickingComponent());
	}
	if (!bCoolingDown)
	{
		return;
	}
	if (TickInterval > 0.f)
	{
		// A wait already under way starts over with the whole new interval; time waited so far is
		// not credited.
		RelativeTickCooldown = TickInterval;
		return;
	}
	bCoolingDown = false;
}

bool FTickFunction::RunTickFunction(const Headless::FTickContext& Context)
{
	float DeltaTime = 0.f;
	if (!StartTickIfDue(Context, DeltaTime))
	{
		return false;
	}
	ExecuteTick(DeltaTime, Context.TickType);
	return true;
}

bool FTickFunction::StartIntervalTickIfDue(const Headless::FTickContext& Context, float& OutDeltaTime)
{
	if (!IsDueThisFrame(Context.DeltaSeconds))
	{
		return false;
	}
	OutDeltaTime = CalculateDeltaTime(Context);
	return true;
}

bool FTickFunction::IsDueThisFrame(float DeltaSeconds)
{
	if (!bCoolingDown)
	{
		bWasInterval = false;
		if (TickInterval > 0.f)
		{
			bCoolingDown = true;
			RelativeTickCooldown = TickInterval;
		}
		return true;
	}
	// The engine's cooldown: due once the remaining cooldown is less than the frame, with the overrun credited
	// to the next wait.
	if (RelativeTickCooldown < DeltaSeconds)
	{
		bWasInterval = true;
		// With an interval of 0.5, 0.1 left and a frame of 0.25, the overrun is 0.15 and the next
		// wait 0.35. An overrun longer than the interval leaves a negative cooldown, which makes
		// the next frame due too.
		RelativeTickCooldown = TickInterval - (DeltaSeconds - RelativeTickCooldown);
		return true;
	}
	RelativeTickCooldown -= DeltaSeconds;
	return false;
}

float FTickFunction::CalculateDeltaTime(const Headless::FTickContext& Context)
{
	if (!bWasInterval)
	{
		LastTickGameTimeSeconds = -1.0;
		return Context.DeltaSeconds;
	}
	const double CurrentTime = bTickEvenWhenPaused ? Context.UnpausedTimeSeconds : Context.WorldTimeSeconds;
	// The first interval tick after a plain one has no earlier time to subtract and takes the
	// frame's delta; later ones get the time since the previous interval tick. Both times must
	// come from one clock, and the unpaused one keeps going through a pause.
	const float DeltaTime = LastTickGameTimeSeconds >= 0.0 ? float(CurrentTime - LastTickGameTimeSeconds) : Context.DeltaSeconds;
	LastTickGameTimeSeconds = CurrentTime;
	return DeltaTime;
}

FString FActorTickFunction::DiagnosticMessage()
{
	return Target ? Target->GetName() + TEXT("[TickActor]") : FString(TEXT("[TickActor]"));
}

AActor* FActorComponentTickFunction::GetTickingActor() const
{
	return Target ? Target->GetOwner() : nullptr;
}

FString FActorComponentTickFunction::DiagnosticMessage()
{
	return Target ? Target->GetPathName() + TEXT("[TickComponent]") : FString(TEXT("[TickComponent]"));
}

bool FTickFunction::AskClassForScriptTick(const UClass* Class, uint32 Generation) const
{
	static const FName NAME_ReceiveTick(TEXT("ReceiveTick"));
	// The answer is stored with the class and generation it was asked for, since it holds for that
	// pair alone. Class must not be null.
	ScriptTickAnswer = FScriptTickAnswer{Class, Generation, Class->FindScriptOverride(NAME_ReceiveTick) != nullptr};
	return ScriptTickAnswer.bHasScriptTick;
}
