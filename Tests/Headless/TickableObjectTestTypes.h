// An object that is also a tickable: records "Tickable <Name>" and runs what a test gave it on its next tick.
#pragma once

#include "CoreMinimal.h"
#include "Tickable.h"
#include "UObject/Object.h"
#include <functional>
#include "TickableObjectTestTypes.generated.h"

UCLASS()
class UTickableTestObject : public UObject, public FTickableGameObject
{
	GENERATED_BODY()

public:
	void Tick(float DeltaTime) override;
	// The class default object registers too, as the engine's do, but stays out of the pass.
	bool IsTickable() const override { return !HasAnyFlags(RF_ClassDefaultObject); }
	TStatId GetStatId() const override { RETURN_QUICK_DECLARE_CYCLE_STAT(UTickableTestObject, STATGROUP_Tickables); }

	std::function<void()> OnNextTick;
};
