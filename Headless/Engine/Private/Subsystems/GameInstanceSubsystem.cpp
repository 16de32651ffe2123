/*
 * Reads a subsystem's game instance from its outer, null for another type.
 */
#include "Subsystems/GameInstanceSubsystem.h"

#include "Engine/GameInstance.h"

UGameInstanceSubsystem::UGameInstanceSubsystem() {}

UGameInstance* UGameInstanceSubsystem::GetGameInstance() const
{
	return Cast<UGameInstance>(GetOuter());
}
