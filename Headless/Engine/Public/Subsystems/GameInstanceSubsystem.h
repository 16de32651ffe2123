#pragma once

#include "CoreMinimal.h"
#include "Subsystems/Subsystem.h"
#include "GameInstanceSubsystem.generated.h"

class UGameInstance;

// Made when the game instance initialises, with the game instance as its outer (so GetGameInstance already
// works in the constructor); lives until the game instance shuts down, across level loads.
UCLASS(Abstract, Within = GameInstance)
class UGameInstanceSubsystem : public USubsystem
{
	GENERATED_BODY()

public:
	UGameInstanceSubsystem();

	UGameInstance* GetGameInstance() const;
};
