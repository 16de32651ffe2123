/*
 * Gives the world benchmarks something cheap to tick. The constructors turn ticking on, since
 * neither type would otherwise be ticked, and the actor creates its three components; each tick
 * just adds its delta to a running sum.
 */
#include "WorldBenchmarkTypes.h"

UBenchmarkTickComponent::UBenchmarkTickComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UBenchmarkTickComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	Accumulated += DeltaTime;
}

ABenchmarkTickActor::ABenchmarkTickActor()
{
	PrimaryActorTick.bCanEverTick = true;
	First = CreateDefaultSubobject<UBenchmarkTickComponent>(TEXT("First"));
	Second = CreateDefaultSubobject<UBenchmarkTickComponent>(TEXT("Second"));
	Third = CreateDefaultSubobject<UBenchmarkTickComponent>(TEXT("Third"));
}

void ABenchmarkTickActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	Accumulated += DeltaSeconds;
}
