// Actors and components whose ticks the world's pass must not mistake for the base ones: overrides declared at
// every access level, inherited ones, and plain classes that keep the base ticks. Each override records
// "<Function> <Name>".
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "WorldTickWorkTestTypes.generated.h"

// Can tick, and keeps the base Tick: only content gives it something to do.
UCLASS()
class AWorldTickWorkPlainActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldTickWorkPlainActor();
};

UCLASS()
class AWorldTickWorkProtectedTickActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldTickWorkProtectedTickActor();

protected:
	void Tick(float DeltaSeconds) override;
};

UCLASS()
class AWorldTickWorkPrivateTickActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldTickWorkPrivateTickActor();

private:
	void Tick(float DeltaSeconds) override;
};

// Runs its parent's Tick without declaring one.
UCLASS()
class AWorldTickWorkInheritedTickActor : public AWorldTickWorkPrivateTickActor
{
	GENERATED_BODY()
};

UCLASS()
class AWorldTickWorkTickActorActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldTickWorkTickActorActor();

	void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction) override;
};

// Can tick, and keeps the base TickComponent.
UCLASS()
class UWorldTickWorkPlainComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UWorldTickWorkPlainComponent();
};

UCLASS()
class UWorldTickWorkPrivateTickComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UWorldTickWorkPrivateTickComponent();

private:
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};
