#include "BaseDefence/GameMode_Waves_CPP.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/CameraBuilding_CPP.h"
#include "BaseDefence/Tutorial.h"
#include "Blueprint/UserWidget.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Player/MainCharacter.h"

AGameMode_Waves_CPP::AGameMode_Waves_CPP()
{
	IsGameInPause = false;
}

void AGameMode_Waves_CPP::BeginPlay()
{
	Super::BeginPlay();
}

// The game mode does no per-frame work and passes none on.
void AGameMode_Waves_CPP::Tick(float /*DeltaSeconds*/)
{
}

void AGameMode_Waves_CPP::PossessBuildingPawn()
{
	PossessFirstPlayer(cameraBuilding);
}

void AGameMode_Waves_CPP::PossessPlayerCharacter()
{
	PossessFirstPlayer(playerCharacter);
}

// Content may call the switches before the level has a player or before the pawns are wired.
void AGameMode_Waves_CPP::PossessFirstPlayer(APawn* Pawn)
{
	UWorld* World = GetWorld();
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	if (!PlayerController || !IsValid(Pawn))
	{
		return;
	}
	PlayerController->Possess(Pawn);
}

void AGameMode_Waves_CPP::WinGame()
{
	BP_WinGame();
}

void AGameMode_Waves_CPP::LoseGame()
{
	BP_LoseGame();
}
