/*
 * Turns ticking on for these actors and components and has each overridden tick write one line to
 * the event log, so that a test can read from the log which ticks the world ran. An override calls
 * Super first and records afterwards. The plain actor and the plain component record nothing
 * themselves.
 */
#include "WorldTickWorkTestTypes.h"

#include "WorldTestTypes.h"

AWorldTickWorkPlainActor::AWorldTickWorkPlainActor()
{
	PrimaryActorTick.bCanEverTick = true;
}

AWorldTickWorkProtectedTickActor::AWorldTickWorkProtectedTickActor()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AWorldTickWorkProtectedTickActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	WorldTest::Record("Tick " + std::string(*GetName()));
}

// AWorldTickWorkInheritedTickActor declares no constructor, so ticking is enabled for it here too,
// and its log line comes from the Tick below under its own instance name.
AWorldTickWorkPrivateTickActor::AWorldTickWorkPrivateTickActor()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AWorldTickWorkPrivateTickActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	WorldTest::Record("Tick " + std::string(*GetName()));
}

AWorldTickWorkTickActorActor::AWorldTickWorkTickActorActor()
{
	PrimaryActorTick.bCanEverTick = true;
}

// Records under its own function name, which tells this entry point apart from a Tick override in
// the log.
void AWorldTickWorkTickActorActor::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	Super::TickActor(DeltaTime, TickType, ThisTickFunction);
	WorldTest::Record("TickActor " + std::string(*GetName()));
}

UWorldTickWorkPlainComponent::UWorldTickWorkPlainComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

UWorldTickWorkPrivateTickComponent::UWorldTickWorkPrivateTickComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UWorldTickWorkPrivateTickComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	WorldTest::Record("TickComponent " + std::string(*GetOwner()->GetName()) + "." + std::string(*GetName()));
}
