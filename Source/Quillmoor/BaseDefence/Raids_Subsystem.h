// Schedules the game's raids and the waves inside each raid, across the levels of one game.
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Raids_Subsystem.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnActionRaid);

UCLASS()
class QUILLMOOR_API URaids_Subsystem : public UGameInstanceSubsystem
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable)
	FOnActionRaid OnStartRaid;

	// A raid is in progress: building mode stays closed meanwhile.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	bool ongoingRaid = false;
};
