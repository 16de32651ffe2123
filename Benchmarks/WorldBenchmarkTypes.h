// A plain ticking actor with three ticking components: the shape of most of the game's actors.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "WorldBenchmarkTypes.generated.h"

UCLASS()
class UBenchmarkTickComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBenchmarkTickComponent();

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	double Accumulated = 0.0;
};

UCLASS()
class ABenchmarkTickActor : public AActor
{
	GENERATED_BODY()

public:
	ABenchmarkTickActor();

	virtual void Tick(float DeltaSeconds) override;

	UPROPERTY()
	UBenchmarkTickComponent* First = nullptr;
	UPROPERTY()
	UBenchmarkTickComponent* Second = nullptr;
	UPROPERTY()
	UBenchmarkTickComponent* Third = nullptr;

	double Accumulated = 0.0;
};
