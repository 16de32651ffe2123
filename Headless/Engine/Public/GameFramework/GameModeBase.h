#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "GameFramework/Pawn.h"
#include "Templates/SubclassOf.h"
#include "GameModeBase.generated.h"

class AHUD;
class APlayerController;

// The rules of the game in a world. It is spawned after the level's actors and starts play (StartPlay); the
// classes it names are what the player framework spawns for each player.
UCLASS(BlueprintType, Blueprintable)
class AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase();

	// Begins play of every actor in the world, in list order.
	virtual void StartPlay();
	bool HasMatchStarted() const;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<APawn> DefaultPawnClass;

	// Not reflected yet: the player controller and HUD classes arrive with the player framework.
	TSubclassOf<APlayerController> PlayerControllerClass;
	TSubclassOf<AHUD> HUDClass;
};
