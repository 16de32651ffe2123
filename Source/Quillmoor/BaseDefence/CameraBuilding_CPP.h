// The pawn that building mode is played through: a top-down camera that flies between the character's view and
// the build view and forwards the building inputs to the builder.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "CameraBuilding_CPP.generated.h"

class AGameMode_Waves_CPP;

UCLASS()
class QUILLMOOR_API ACameraBuilding_CPP : public APawn
{
	GENERATED_BODY()

public:
	ACameraBuilding_CPP();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TObjectPtr<AGameMode_Waves_CPP> gameMode;
};
