/*
 * Adds nothing to the actor's own start and tick but ticking enabled.
 */
#include "BaseDefence/Portal_CPP.h"

APortal_CPP::APortal_CPP()
{
	PrimaryActorTick.bCanEverTick = true;
}

void APortal_CPP::BeginPlay()
{
	Super::BeginPlay();
}

void APortal_CPP::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}
