/*
 * Turns ticking on and forwards begin play and each tick to the base class, adding no work of its
 * own.
 */
#include "Player/MinimapIconComponent.h"

UMinimapIconComponent::UMinimapIconComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UMinimapIconComponent::BeginPlay()
{
	Super::BeginPlay();
}

void UMinimapIconComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}
