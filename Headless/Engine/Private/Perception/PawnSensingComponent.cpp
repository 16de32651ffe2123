/*
 * Lets a pawn notice other pawns by sight and by reported noise, on a timer instead of each frame.
 * The timer fires once, runs UpdateAISensing and is then set again; a candidate pawn goes through
 * SensePawn, which tries sight first and turns to hearing if the pawn was not seen. Noises wait in
 * a list filled by ReportNoise until an update uses or drops them. The component may sit on a pawn
 * or on its controller, and the sensor getters settle whose eyes and whose line-of-sight query are
 * used.
 */
#include "Perception/PawnSensingComponent.h"

#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "TimerManager.h"

UPawnSensingComponent::UPawnSensingComponent()
{
	// Without this flag the engine does not call InitializeComponent, and the timer would not be
	// started.
	bWantsInitializeComponent = true;
	PeripheralVisionCosine = FMath::Cos(FMath::DegreesToRadians(PeripheralVisionAngle));
}

void UPawnSensingComponent::InitializeComponent()
{
	Super::InitializeComponent();
	// The angle may have been changed since the constructor ran, so its cosine is worked out
	// again.
	SetPeripheralVisionAngle(PeripheralVisionAngle);
	if (bEnableSensingUpdates)
	{
		// Forces the first update to be scheduled.
		bEnableSensingUpdates = false;
		SetSensingUpdatesEnabled(true);
	}
}

void UPawnSensingComponent::SetPeripheralVisionAngle(const float NewPeripheralVisionAngle)
{
	PeripheralVisionAngle = NewPeripheralVisionAngle;
	// The cosine is kept so that CouldSeePawn needs no trigonometry per pawn. Changing the angle
	// without this setter would leave the old cone in force.
	PeripheralVisionCosine = FMath::Cos(FMath::DegreesToRadians(PeripheralVisionAngle));
}

// The first update is staggered within one interval, so that sensors do not all update in the same frame.
void UPawnSensingComponent::SetSensingUpdatesEnabled(const bool bEnabled)
{
	if (bEnableSensingUpdates == bEnabled)
	{
		return;
	}
	bEnableSensingUpdates = bEnabled;
	if (bEnabled && SensingInterval > 0.f)
	{
		// With an interval of 0.5 and a draw of 0.3 the first update comes after about 0.15
		// seconds. The small constant keeps the time above zero, which SetTimer would take as a
		// request to stop.
		SetTimer(SensingInterval * FMath::SRand() + UE_KINDA_SMALL_NUMBER);
	}
	else
	{
		SetTimer(0.f);
	}
}

// A running countdown keeps the time it has already waited.
void UPawnSensingComponent::SetSensingInterval(const float NewSensingInterval)
{
	if (SensingInterval == NewSensingInterval)
	{
		return;
	}
	SensingInterval = NewSensingInterval;
	AActor* const Owner = GetOwner();
	if (!IsValid(Owner) || !Owner->GetWorld())
	{
		return;
	}
	// This stops the updates but leaves bEnableSensingUpdates alone, so a later positive interval
	// starts them again.
	if (SensingInterval <= 0.f)
	{
		SetTimer(0.f);
		return;
	}
	if (!bEnableSensingUpdates)
	{
		return;
	}
	// The clamp covers a handle without a running timer, for which the timer manager gives a
	// negative time. Going from 1.0 to 0.5 after 0.3 seconds leaves 0.2 to wait; after 0.7 seconds
	// the update is overdue and comes almost at once.
	const float Elapsed = FMath::Max(0.f, Owner->GetWorldTimerManager().GetTimerElapsed(TimerHandle_OnTimer));
	if (Elapsed < SensingInterval)
	{
		SetTimer(SensingInterval - Elapsed);
	}
	else
	{
		SetTimer(UE_KINDA_SMALL_NUMBER);
	}
}

void UPawnSensingComponent::SetTimer(const float TimeInterval)
{
	AActor* const Owner = GetOwner();
	if (!IsValid(Owner) || !Owner->GetWorld())
	{
		return;
	}
	if (TimeInterval > 0.f)
	{
		// The timer does not loop. OnTimer sets it again with the interval then in force.
		Owner->GetWorldTimerManager().SetTimer(TimerHandle_OnTimer, this, &UPawnSensingComponent::OnTimer, TimeInterval, false);
	}
	else
	{
		Owner->GetWorldTimerManager().ClearTimer(TimerHandle_OnTimer);
	}
}

void UPawnSensingComponent::OnTimer()
{
	AActor* const Owner = GetOwner();
	if (!IsValid(Owner) || !IsValid(Owner->GetWorld()))
	{
		return;
	}
	if (bSeePawns || bHearNoises)
	{
		UpdateAISensing();
	}
	// Set again even when both senses are off, so that switching one on later takes effect without
	// restarting anything. An interval of zero clears the timer instead.
	SetTimer(SensingInterval);
}

AActor* UPawnSensingComponent::GetSensorActor() const
{
	AActor* SensorActor = GetOwner();
	// On a controller, the pawn senses.
	if (const AController* Controller = Cast<AController>(SensorActor); IsValid(Controller))
	{
		SensorActor = Controller->GetPawn();
	}
	// Null for a controller that has no pawn at the moment.
	return IsValid(SensorActor) ? SensorActor : nullptr;
}

AController* UPawnSensingComponent::GetSensorController() const
{
	AActor* Owner = GetOwner();
	// Unlike GetSensorActor, this turns a pawn owner into its controller, because the
	// line-of-sight query belongs to the controller.
	if (AController* Controller = Cast<AController>(Owner))
	{
		return Controller;
	}
	const APawn* Pawn = Cast<APawn>(Owner);
	return Pawn ? Pawn->GetController() : nullptr;
}

FVector UPawnSensingComponent::GetSensorLocation() const
{
	// Stays at the origin when there is no sensor actor.
	FVector Location = FVector::ZeroVector;
	FRotator Rotation;
	if (const AActor* SensorActor = GetSensorActor())
	{
		SensorActor->GetActorEyesViewPoint(Location, Rotation);
	}
	return Location;
}

FRotator UPawnSensingComponent::GetSensorRotation() const
{
	FVector Location;
	FRotator Rotation = FRotator::ZeroRotator;
	if (const AActor* SensorActor = GetSensorActor())
	{
		SensorActor->GetActorEyesViewPoint(Location, Rotation);
	}
	return Rotation;
}

void UPawnSensingComponent::UpdateAISensing()
{
	const AActor* const Owner = GetOwner();
	UWorld* World = Owner ? Owner->GetWorld() : nullptr;
	if (!World)
	{
		return;
	}
	// Player pawns are reached through the player controllers, which avoids a walk over all the
	// actors of the world.
	if (bOnlySensePlayers)
	{
		for (FConstPlayerControllerIterator Iterator = World->GetPlayerControllerIterator(); Iterator; ++Iterator)
		{
			const APlayerController* PlayerController = Iterator->Get();
			APawn* Pawn = PlayerController ? PlayerController->GetPawn() : nullptr;
			// The sensor does not sense its own pawn.
			if (IsValid(Pawn) && Pawn != GetSensorActor())
			{
				SensePawn(*Pawn);
			}
		}
		return;
	}
	for (AActor* Actor : World->GetActors())
	{
		APawn* Pawn = Cast<APawn>(Actor);
		if (IsValid(Pawn) && Pawn != GetSensorActor())
		{
			SensePawn(*Pawn);
		}
	}
}

bool UPawnSensingComponent::ShouldCheckVisibilityOf(const APawn* Pawn) const
{
	const bool bPawnIsPlayer = Pawn->IsPlayerControlled();
	// Hidden pawns are not seen but may still be heard, since SensePawn then goes on to the
	// noises.
	return bSeePawns && (!bOnlySensePlayers || bPawnIsPlayer) && !Pawn->IsHidden();
}

// Within the sight radius and the cone; beyond 40% of the radius a draw may skip the pawn, more often the
// farther it is (as the engine does to spread the cost of far sightings).
bool UPawnSensingComponent::CouldSeePawn(const APawn* Other, bool bMaySkipChecks) const
{
	if (!Other || !GetOwner())
	{
		return false;
	}
	const FVector SelfToOther = Other->GetActorLocation() - GetSensorLocation();
	const double SelfToOtherDistSquared = SelfToOther.SizeSquared();
	if (SelfToOtherDistSquared > FMath::Square(double(SightRadius)))
	{
		return false;
	}
	// Both sides are squared, so the pawn is skipped when draw times distance exceeds 0.4 of the
	// radius. At the full radius draws above 0.4 skip it, about 60% of them; at half the radius
	// draws above 0.8 do, about 20%.
	if (bMaySkipChecks && double(FMath::Square(FMath::FRand())) * SelfToOtherDistSquared > FMath::Square(0.4 * SightRadius))
	{
		return false;
	}
	const FVector SelfToOtherDir = SelfToOther.GetSafeNormal();
	const FVector MyFacingDir = GetSensorRotation().Vector();
	// A cosine falls as its angle grows, so a larger product means closer to straight ahead. The
	// angle is measured from the facing direction to the edge of the cone: 90 degrees lets through
	// everything not behind the sensor.
	return FVector::DotProduct(SelfToOtherDir, MyFacingDir) >= PeripheralVisionCosine;
}

bool UPawnSensingComponent::HasLineOfSightTo(const AActor* Other) const
{
	const AController* SensorController = GetSensorController();
	// Without a controller nothing is in line of sight, so such a sensor sees no pawn and hears
	// within the shorter threshold alone.
	return SensorController && SensorController->LineOfSightTo(Other, FVector::ZeroVector, true);
}

void UPawnSensingComponent::SensePawn(APawn& Pawn)
{
	// The arithmetic tests come first, so that the costlier line-of-sight query runs just for
	// pawns that pass them.
	if (bSeePawns && ShouldCheckVisibilityOf(&Pawn) && CouldSeePawn(&Pawn, true) && HasLineOfSightTo(&Pawn))
	{
		OnSeePawn.Broadcast(&Pawn);
		// No need to hear what was seen: its noises are dropped.
		Noises.RemoveAll([&Pawn](const FNoise& Noise) { return Noise.Maker.Get() == &Pawn; });
		return;
	}
	if (bHearNoises && OnHearNoise.IsBound())
	{
		HearNoiseOf(Pawn);
	}
}

// The latest noise of the pawn that is young enough, within the hearing threshold (or, in line of sight, the
// longer one), scaled by its volume.
bool UPawnSensingComponent::HearNoiseOf(APawn& Pawn)
{
	const UWorld* World = GetWorld();
	const double Now = World ? World->GetTimeSeconds() : 0.0;
	// ReportNoise appends, so walking backwards meets the newest noise first. It also lets
	// RemoveAt drop an entry without shifting those still to be visited.
	for (int32 Index = Noises.Num() - 1; Index >= 0; --Index)
	{
		// A copy, because the entry is removed from the list before its values are used.
		const FNoise Noise = Noises[Index];
		if (Noise.Maker.Get() != &Pawn)
		{
			continue;
		}
		// The noise is used up whether or not it is heard: one that was out of range is not tried
		// again when the sensor comes nearer.
		Noises.RemoveAt(Index);
		if (Now - Noise.Time > HearingMaxSoundAge)
		{
			continue;
		}
		const double DistSq = FVector::DistSquared(Noise.Location, GetSensorLocation());
		// With a threshold of 1000 a noise of volume 0.5 carries 500 units. Distance is taken to
		// where the noise was made, but line of sight to the pawn where it is now, and that query
		// runs only for noises beyond the short range and within the long one.
		const bool bInRange = DistSq <= FMath::Square(double(HearingThreshold) * Noise.Volume) ||
							  (DistSq <= FMath::Square(double(LOSHearingThreshold) * Noise.Volume) && HasLineOfSightTo(&Pawn));
		if (bInRange)
		{
			OnHearNoise.Broadcast(&Pawn, Noise.Location, Noise.Volume);
			// Older noises of the same pawn go too, so an update reports at most one noise per
			// pawn.
			Noises.RemoveAll([&Pawn](const FNoise& Other) { return Other.Maker.Get() == &Pawn; });
			return true;
		}
	}
	return false;
}

void UPawnSensingComponent::ReportNoise(APawn* NoiseMaker, const FVector& Location, float Volume)
{
	if (!NoiseMaker)
	{
		return;
	}
	const UWorld* World = GetWorld();
	// Nothing is broadcast here. The noise waits for the next update, and its time stamp lets
	// HearNoiseOf discard it once it is older than HearingMaxSoundAge.
	Noises.Add(FNoise{NoiseMaker, Location, Volume, World ? World->GetTimeSeconds() : 0.0});
}
