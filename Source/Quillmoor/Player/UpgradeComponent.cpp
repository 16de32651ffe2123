/*
 * Turns ticking on and passes begin play and each tick to the base class, leaving counters and
 * costs untouched.
 */
#include "Player/UpgradeComponent.h"

UUpgradeComponent::UUpgradeComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UUpgradeComponent::BeginPlay()
{
	Super::BeginPlay();
}

void UUpgradeComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}
