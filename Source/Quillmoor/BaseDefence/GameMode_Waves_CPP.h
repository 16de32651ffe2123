// The game mode of the base-defence levels: it wires the level's builder, tutorial, build camera and player
// character together, carries the switches that pause the raids and lift building requirements, holds the Nexus
// that enemies steer for, and raises the victory and defeat events for the content.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "GameMode_Waves_CPP.generated.h"

class ABuilder;
class ABuilding_CPP;
class ACameraBuilding_CPP;
class AMainCharacter;
class ATutorial;
class UUserWidget;

UCLASS()
class QUILLMOOR_API AGameMode_Waves_CPP : public AGameModeBase
{
	GENERATED_BODY()

public:
	AGameMode_Waves_CPP();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UUserWidget> VictoryWidget;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UUserWidget> DefeatWidget;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TObjectPtr<UUserWidget> MenuPauseWidget;

	// Registered by the Nexus when it begins play; the enemies steer for it.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	TObjectPtr<ABuilding_CPP> nexus;

	UPROPERTY(BlueprintReadWrite)
	TObjectPtr<AMainCharacter> playerCharacter;

	// Freezes the raid schedule while set.
	UPROPERTY(BlueprintReadWrite)
	bool IsGameInPause = false;

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "true"))
	bool gameWon = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "true"))
	bool gameLose = false;

public:
	UPROPERTY(BlueprintReadWrite)
	TObjectPtr<ACameraBuilding_CPP> cameraBuilding;

	UPROPERTY(BlueprintReadWrite)
	TObjectPtr<ABuilder> builder;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	TObjectPtr<ATutorial> tutorial;

	// Placement and upgrades cost nothing while set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool IgnoreResources = false;

	// Buildings other than the workbench can be placed out of the workbench's range while set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool IgnoreWorkbench = false;

	// Freezes the raid schedule for good while set in the defaults.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool PauseWaveTimer = false;

	// A switch for the content's own cooldown logic.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool IgnoreCooldown = false;

	UFUNCTION(BlueprintImplementableEvent)
	void BP_WinGame();

	UFUNCTION(BlueprintImplementableEvent)
	void BP_LoseGame();

	// The first player controller takes the build camera.
	UFUNCTION(BlueprintCallable)
	void PossessBuildingPawn();

	// The first player controller takes the player character back.
	UFUNCTION(BlueprintCallable)
	void PossessPlayerCharacter();

	// Bound by name to the raids' end of all raids.
	UFUNCTION()
	void WinGame();

	void LoseGame();

	virtual void Tick(float DeltaSeconds) override;

protected:
	virtual void BeginPlay() override;

private:
	void PossessFirstPlayer(APawn* Pawn);
};
