/*
 * Marks a box-shaped region, hidden and without collision, in which navigation is to be built, and
 * hands itself to the world's navigation system once its components are initialised.
 */
#include "NavMesh/NavMeshBoundsVolume.h"

#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"
#include "NavigationSystem.h"

ANavMeshBoundsVolume::ANavMeshBoundsVolume()
{
	BrushComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("BrushComponent"));
	BrushComponent->SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName, false);
	BrushComponent->SetGenerateOverlapEvents(false);
	BrushComponent->InitBoxExtent(FVector(100.f, 100.f, 100.f));
	RootComponent = BrushComponent.Get();
	SetHidden(true);
}

void ANavMeshBoundsVolume::SetBoxExtent(const FVector& Extent)
{
	BrushComponent->SetBoxExtent(Extent, false);
}

FBox ANavMeshBoundsVolume::GetBounds() const
{
	const FVector Center = BrushComponent->GetComponentLocation();
	const FVector Extent = BrushComponent->GetScaledBoxExtent();
	// The box comes from the centre and scaled extent alone, with no rotation applied: centre 0
	// and extent 100 give -100 to 100 on an axis.
	return FBox(Center - Extent, Center + Extent);
}

void ANavMeshBoundsVolume::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent(GetWorld()))
	{
		NavSys->RegisterBoundsVolume(this);
	}
}
