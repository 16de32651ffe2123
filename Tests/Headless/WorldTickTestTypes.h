// An actor and a component for the tick pass tests: each ticks, records "Tick <Name>" or
// "TickComponent <Owner>.<Name>", and runs what a test gave it on its first tick.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include <functional>
#include "WorldTickTestTypes.generated.h"

UCLASS()
class UWorldTickTestComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UWorldTickTestComponent();

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	std::function<void()> OnFirstTick;
};

UCLASS()
class AWorldTickTestActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldTickTestActor();

	void Tick(float DeltaSeconds) override;

	std::function<void()> OnFirstTick;
};
