// The game mode of the base-defence levels. It runs the level's game flow; for now it only names the class the
// level's actors point back to.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "GameMode_Waves_CPP.generated.h"

UCLASS()
class QUILLMOOR_API AGameMode_Waves_CPP : public AGameModeBase
{
	GENERATED_BODY()
};
