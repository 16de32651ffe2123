#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "PawnSensingComponent.generated.h"

class AController;
class APawn;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FSeePawnDelegate, APawn*, Pawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FHearNoiseDelegate, APawn*, Instigator, const FVector&, Location, float, Volume);

// Senses pawns for its owner (a pawn, or a controller that senses from its pawn's eyes) every SensingInterval,
// the first update staggered by a draw of FMath::SRand(). A player's pawn (any pawn without bOnlySensePlayers)
// that is not hidden, within SightRadius, inside the peripheral cone and in line of sight raises OnSeePawn at each
// update; beyond 40% of the sight radius a draw may skip it, more often the farther it is. A noise is heard only
// when its maker was not seen.
UCLASS(ClassGroup = AI, meta = (BlueprintSpawnableComponent))
class UPawnSensingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPawnSensingComponent();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float HearingThreshold = 1400.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float LOSHearingThreshold = 2800.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float SightRadius = 5000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float SensingInterval = 0.5f;

	// Seconds a noise stays audible.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float HearingMaxSoundAge = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	bool bEnableSensingUpdates = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	bool bOnlySensePlayers = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	bool bSeePawns = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	bool bHearNoises = true;

	UPROPERTY(BlueprintAssignable)
	FSeePawnDelegate OnSeePawn;

	UPROPERTY(BlueprintAssignable)
	FHearNoiseDelegate OnHearNoise;

	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	void SetPeripheralVisionAngle(const float NewPeripheralVisionAngle);
	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	float GetPeripheralVisionAngle() const { return PeripheralVisionAngle; }
	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	void SetSensingUpdatesEnabled(const bool bEnabled);
	UFUNCTION(BlueprintCallable, Category = "AI|Components|PawnSensing")
	void SetSensingInterval(const float NewSensingInterval);

	virtual bool CouldSeePawn(const APawn* Other, bool bMaySkipChecks = false) const;
	virtual bool HasLineOfSightTo(const AActor* Other) const;
	AActor* GetSensorActor() const;
	AController* GetSensorController() const;
	FVector GetSensorLocation() const;
	FRotator GetSensorRotation() const;

	void InitializeComponent() override;

	// Headless: a noise its maker made, heard at the next update if the maker goes unseen (nothing in the game
	// makes noise; the test kit does).
	void ReportNoise(APawn* NoiseMaker, const FVector& Location, float Volume);

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI")
	float PeripheralVisionAngle = 90.f;

	void OnTimer();
	void SetTimer(const float TimeInterval);
	void UpdateAISensing();
	void SensePawn(APawn& Pawn);
	bool ShouldCheckVisibilityOf(const APawn* Pawn) const;

private:
	struct FNoise
	{
		TWeakObjectPtr<APawn> Maker;
		FVector Location;
		float Volume = 1.f;
		double Time = 0.0;
	};

	bool HearNoiseOf(APawn& Pawn);

	FTimerHandle TimerHandle_OnTimer;
	TArray<FNoise> Noises;
	float PeripheralVisionCosine = 0.f;
};
