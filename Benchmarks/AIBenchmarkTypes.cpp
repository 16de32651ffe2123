/*
 * Sets up a building's footprint as a box without collision plus a navigation modifier, and counts
 * a service's ticks on top of the base class's work.
 */
#include "AIBenchmarkTypes.h"

#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"
#include "NavModifierComponent.h"

ABenchmarkBuilding::ABenchmarkBuilding()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName, false);
	// Half extents: the footprint is 80 x 80.
	Box->InitBoxExtent(FVector(40.f, 40.f, 100.f));
	RootComponent = Box.Get();
	NavModifier = CreateDefaultSubobject<UNavModifierComponent>(TEXT("NavModifier"));
}

void UBenchmarkService::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
	++Ticks;
}
