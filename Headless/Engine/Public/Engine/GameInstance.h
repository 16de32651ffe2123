#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/SubsystemCollection.h"
#include "GameInstance.generated.h"

class UWorld;

// The game's one long-lived object: made first, it outlives every world (level) and owns the game-instance
// subsystems.
UCLASS(BlueprintType, Blueprintable)
class UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance();

	// Makes the subsystems; an override that calls Super::Init first can use them.
	virtual void Init();
	// Deinitialises the subsystems.
	virtual void Shutdown();

	UWorld* GetWorld() const override { return CurrentWorld; }

	template <typename TSubsystemClass> TSubsystemClass* GetSubsystem() const
	{
		return SubsystemCollection.GetSubsystem<TSubsystemClass>(TSubsystemClass::StaticClass());
	}

	template <typename TSubsystemClass> static TSubsystemClass* GetSubsystem(const UGameInstance* GameInstance)
	{
		return GameInstance ? GameInstance->GetSubsystem<TSubsystemClass>() : nullptr;
	}

	UGameInstanceSubsystem* GetSubsystemBase(TSubclassOf<UGameInstanceSubsystem> SubsystemClass) const;

	// Headless: the world setup makes this the instance's current world (the engine's world context).
	void SetWorld(UWorld* InWorld) { CurrentWorld = InWorld; }

private:
	FSubsystemCollection<UGameInstanceSubsystem> SubsystemCollection;
	UWorld* CurrentWorld = nullptr;
};
