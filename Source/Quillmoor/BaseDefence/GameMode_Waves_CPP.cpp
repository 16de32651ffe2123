#include "BaseDefence/GameMode_Waves_CPP.h"

#include "BaseDefence/Builder.h"
#include "BaseDefence/Building_CPP.h"
#include "BaseDefence/CameraBuilding_CPP.h"
#include "BaseDefence/Raids_Subsystem.h"
#include "BaseDefence/Tutorial.h"
#include "Blueprint/UserWidget.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Player/MainCharacter.h"

namespace
{
	// The level's one actor of the slot's class, told about its game mode. A level without one leaves the slot
	// as it was; a lookup that gives an actor of another class clears it.
	template<typename T>
	void LinkLevelActor(UWorld* World, AGameMode_Waves_CPP* GameMode, TObjectPtr<T>& Slot)
	{
		AActor* Found = UGameplayStatics::GetActorOfClass(World, T::StaticClass());
		if (!Found)
		{
			return;
		}
		Slot = Cast<T>(Found);
		if (Slot)
		{
			Slot->gameMode = GameMode;
		}
	}
}

AGameMode_Waves_CPP::AGameMode_Waves_CPP()
{
	IsGameInPause = false;
}

void AGameMode_Waves_CPP::BeginPlay()
{
	Super::BeginPlay();
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	LinkLevelActor(World, this, builder);
	LinkLevelActor(World, this, tutorial);
	LinkLevelActor(World, this, cameraBuilding);
	if (AActor* Found = UGameplayStatics::GetActorOfClass(World, AMainCharacter::StaticClass()))
	{
		playerCharacter = Cast<AMainCharacter>(Found);
	}

	UGameInstance* GameInstance = World->GetGameInstance();
	URaids_Subsystem* Raids = GameInstance ? GameInstance->GetSubsystem<URaids_Subsystem>() : nullptr;
	if (!IsValid(Raids))
	{
		return;
	}
	// Bound before the raids learn of this game mode: the schedule may end the last raid from its next tick on.
	Raids->OnAllRaidsEnded.AddDynamic(this, &AGameMode_Waves_CPP::WinGame);
	Raids->GM_ref = this;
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
