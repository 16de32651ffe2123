/*
 * Floats the bag on a cosine around a point fixed at begin play and, on an interaction, offers its
 * resources to the first player's inventory and keeps what comes back. Two pieces of state last
 * between calls: floatOrigin, set by BeginPlay and read by each tick, and resources, replaced by
 * the remainder until it is empty and the actor destroys itself. The outline works through a
 * stencil value, which needs the custom depth switched on in the constructor.
 */
#include "Player/ResourceBag_CPP.h"

#include "Components/SceneComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"

namespace
{
	const float HoverHeight = 90.f;
	const float BobAmplitude = 20.f;
}

AResourceBag_CPP::AResourceBag_CPP()
{
	PrimaryActorTick.bCanEverTick = true;

	root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	root->SetupAttachment(GetRootComponent());
	mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	mesh->SetupAttachment(root);
	mesh->SetRenderCustomDepth(true);
	collider = CreateDefaultSubobject<USphereComponent>(TEXT("Collider"));
	collider->SetupAttachment(root);
}

void AResourceBag_CPP::BeginPlay()
{
	Super::BeginPlay();
	floatOrigin = GetActorLocation() + FVector(0.f, 0.f, HoverHeight);
}

void AResourceBag_CPP::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	// Starts at the top of the bob: the cosine is 1 at creation.
	const float Time = GetGameTimeSinceCreation();
	const float Offset = BobAmplitude * FMath::Cos(Time);
	// Computed from the fixed origin, so offsets do not add up: the bag moves between 70 and 110
	// above its starting point.
	SetActorLocation(FVector(floatOrigin.X, floatOrigin.Y, floatOrigin.Z + Offset));
}

FString AResourceBag_CPP::GetInteractText_Implementation()
{
	return TEXT("Pick up");
}

void AResourceBag_CPP::SetOutlineActive_Implementation(bool _enable)
{
	mesh->SetCustomDepthStencilValue(_enable ? OutlineStencilValue : 0);
}

void AResourceBag_CPP::Interact_Implementation()
{
	if (!GetWorld())
	{
		return;
	}
	AMainCharacter* Character = Cast<AMainCharacter>(UGameplayStatics::GetPlayerCharacter(this, 0));
	if (!Character)
	{
		return;
	}
	UInventoryComponent* Inventory = Cast<UInventoryComponent>(Character->GetComponentByClass(UInventoryComponent::StaticClass()));
	// A full inventory refuses silently: the player sees the bag stay.
	if (!Inventory || Inventory->GetWeightRatio() >= 1.f)
	{
		return;
	}
	// The remainder must replace the map, or the units just taken could be collected again.
	resources = Inventory->AddResources(resources);
	if (resources.Num() == 0)
	{
		Destroy();
	}
}
