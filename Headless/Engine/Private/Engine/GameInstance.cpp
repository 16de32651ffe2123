/*
 * Ties the subsystems to the game instance's life: Init brings the collection up, Shutdown takes
 * it down, and lookups by class go to that same collection.
 */
#include "Engine/GameInstance.h"

UGameInstance::UGameInstance() {}

void UGameInstance::Init()
{
	SubsystemCollection.Initialize(this);
}

void UGameInstance::Shutdown()
{
	SubsystemCollection.Deinitialize();
}

UGameInstanceSubsystem* UGameInstance::GetSubsystemBase(TSubclassOf<UGameInstanceSubsystem> SubsystemClass) const
{
	return SubsystemCollection.GetSubsystem<UGameInstanceSubsystem>(SubsystemClass);
}
