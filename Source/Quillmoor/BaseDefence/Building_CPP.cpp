#include "BaseDefence/Building_CPP.h"

#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Player/HealthComponent.h"
#include "Player/StatsComponent.h"

ABuilding_CPP::ABuilding_CPP()
{
	PrimaryActorTick.bCanEverTick = true;

	actorRoot = CreateDefaultSubobject<USceneComponent>(TEXT("MainRoot"));
	meshRoot = CreateDefaultSubobject<USceneComponent>(TEXT("MeshRoot"));
	smeshBuilding = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("SMeshBuilding"));
	baseBuilding = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("BaseBuilding"));
	actorRoot->SetupAttachment(GetRootComponent());
	meshRoot->SetupAttachment(actorRoot);
	smeshBuilding->SetupAttachment(meshRoot);
	baseBuilding->SetupAttachment(meshRoot);

	Stats = CreateDefaultSubobject<UStatsComponent>(TEXT("StatsComponent"));
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	HealthComponent->SetTeam(ETeam::ALLY);
}

void ABuilding_CPP::BeginPlay()
{
	Super::BeginPlay();
	// The building's health lives in its statistics.
	HealthComponent->cStats = Stats;
}

void ABuilding_CPP::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void ABuilding_CPP::SetOutlineActive_Implementation(bool _enable)
{
	smeshBuilding->SetCustomDepthStencilValue(_enable ? OutlineStencilValue : 0);
}
