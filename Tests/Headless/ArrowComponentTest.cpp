#include "CorePrinters.h"
#include "WorldTestFixture.h"

#include "Components/ArrowComponent.h"

// A turret as content builds one: the arrow on a turning part. What the game keeps is a reference to the arrow's
// world transform, which must follow every move of the actor and of the parts above the arrow.
TEST_F(FWorldTest, AnArrowsWorldTransformFollowsItsActorAndItsParents)
{
	BeginPlay();
	Headless::TContentClass<AActor> TurretClass(TEXT("BP_Turret"));
	TurretClass.Component<USceneComponent>(TEXT("Root"));
	TurretClass.Component<USceneComponent>(TEXT("Head"), {}, TEXT("Root"));
	TurretClass.Component<UArrowComponent>(TEXT("ShootSpawnPoint"), [](UArrowComponent* Arrow) { Arrow->SetRelativeLocation(FVector(50.f, 0.f, 100.f)); },
										   TEXT("Head"));
	AActor* Turret = World->SpawnActor<AActor>(TurretClass, FVector(100.f, 0.f, 0.f), FRotator::ZeroRotator);

	UArrowComponent* Arrow = Cast<UArrowComponent>(Turret->GetDefaultSubobjectByName(TEXT("ShootSpawnPoint")));
	ASSERT_NE(Arrow, nullptr);
	EXPECT_TRUE(Arrow->bHiddenInGame);
	const FTransform& SpawnPoint = Arrow->GetComponentTransform();
	EXPECT_EQ(SpawnPoint.GetLocation(), FVector(150.f, 0.f, 100.f));

	Turret->SetActorLocation(FVector(0.f, 200.f, 0.f));
	EXPECT_EQ(SpawnPoint.GetLocation(), FVector(50.f, 200.f, 100.f));

	Cast<USceneComponent>(Turret->GetDefaultSubobjectByName(TEXT("Head")))->SetRelativeRotation(FRotator(0.f, 90.f, 0.f));
	EXPECT_TRUE(SpawnPoint.GetLocation().Equals(FVector(0.f, 250.f, 100.f), 1e-3));
	EXPECT_TRUE(SpawnPoint.Rotator().Equals(FRotator(0.f, 90.f, 0.f), 1e-3f));
}
