// The player's volume settings, kept for the whole game; the content applies them to its sound mix.
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "SoundsSubSystem.generated.h"

UCLASS()
class QUILLMOOR_API USoundsSubSystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	float ui_Volume = 1.f;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	float fx_Volume = 1.f;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	float music_Volume = 1.f;
};
