/*
 * Runs a timed harvest of a resource node by the first local player. Interact only raises
 * isGathering; Tick then adds up the time and in each frame cancels, waits or completes.
 * Completion hands the resources to the player's inventory and switches the node off through
 * SetGatherable, while cancelling leaves the node available for another try. Both reset the timer,
 * so the next gathering starts from zero.
 */
#include "Player/Gatherable_CPP.h"

#include "Components/SceneComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "InputCoreTypes.h"
#include "Kismet/GameplayStatics.h"
#include "Player/InventoryComponent.h"
#include "Player/MainCharacter.h"

AGatherable_CPP::AGatherable_CPP()
{
	PrimaryActorTick.bCanEverTick = true;

	root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	root->SetupAttachment(GetRootComponent());
	mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	mesh->SetupAttachment(root);
	// Custom depth stays on for good; SetOutlineActive then only has to change the stencil value.
	mesh->SetRenderCustomDepth(true);
	collider = CreateDefaultSubobject<USphereComponent>(TEXT("Collider"));
	collider->SetupAttachment(root);

	resources.Add(EResources::Res_Acacia, 1);
}

void AGatherable_CPP::BeginPlay()
{
	Super::BeginPlay();
}

FString AGatherable_CPP::GetInteractText_Implementation()
{
	return TEXT("Collect");
}

AMainCharacter* AGatherable_CPP::GetPlayerCharacter(const UObject* WorldContext)
{
	// The cast gives null when the player controls a pawn of another class, so callers must check
	// the result.
	return Cast<AMainCharacter>(UGameplayStatics::GetPlayerCharacter(WorldContext, 0));
}

UInventoryComponent* AGatherable_CPP::GetInventory(AMainCharacter* _character)
{
	if (!_character)
	{
		return nullptr;
	}
	return Cast<UInventoryComponent>(_character->GetComponentByClass(UInventoryComponent::StaticClass()));
}

void AGatherable_CPP::ShowMessage(const FString& Text)
{
	if (GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Purple, Text);
	}
}

void AGatherable_CPP::Interact_Implementation()
{
	UInventoryComponent* Inventory = GetInventory(GetPlayerCharacter(this));
	if (!Inventory)
	{
		return;
	}
	// Weight is tested only before the start, and without counting what the node will give: at 49
	// of 50 the gathering begins, at 50 of 50 it is refused.
	if (Inventory->totalWeight >= Inventory->maxWeight)
	{
		ShowMessage(TEXT("Full Weight Remove resource from inventory"));
		return;
	}
	// A hidden node has nothing to give: nothing starts, as for a player without an inventory.
	if (!bIsGatherable)
	{
		return;
	}
	isGathering = true;
}

void AGatherable_CPP::SetOutlineActive_Implementation(bool _enable)
{
	mesh->SetCustomDepthStencilValue(_enable ? OutlineStencilValue : 0);
}

bool AGatherable_CPP::WasCancelKeyPressed(bool& bOutCanTest) const
{
	// Tells the caller whether the keys could be read at all. A false return alone could mean
	// either that no cancel key was pressed or that there was no controller to ask.
	bOutCanTest = false;
	const UInputSettings* Settings = UInputSettings::GetInputSettings();
	UWorld* World = GetWorld();
	if (!Settings || !World)
	{
		return false;
	}
	APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0);
	if (!Controller)
	{
		return false;
	}
	bOutCanTest = true;

	TArray<FInputActionKeyMapping> Mappings;
	Settings->GetActionMappingByName(TEXT("Interaction"), Mappings);
	// Without a mapped key the interaction key is simply never pressed, so any key cancels.
	const bool bInteractionPressed = Mappings.Num() > 0 && Controller->WasInputKeyJustPressed(Mappings[0].Key);
	const bool bAnyKeyPressed = Controller->WasInputKeyJustPressed(EKeys::AnyKey);
	// Another key alone gives true and false, which cancels. The interaction key sets both to
	// true, so the press that started the gathering does not cancel it, even if another key goes
	// down in the same frame.
	return bAnyKeyPressed != bInteractionPressed;
}

void AGatherable_CPP::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	if (!isGathering)
	{
		return;
	}
	gatheringTimer += DeltaTime;

	bool bCanTest = false;
	// Cancelling is tested before completion, so a key pressed in the very frame the time runs out
	// still loses the harvest.
	if (WasCancelKeyPressed(bCanTest))
	{
		CancelGathering();
		return;
	}
	// With a gatheringTime of 2, a timer at 1.9 waits and one at 2.0 completes. While the keys
	// cannot be read the timer still grows, but completion is held back.
	if (!bCanTest || gatheringTime > gatheringTimer)
	{
		return;
	}
	CompleteGathering();
}

void AGatherable_CPP::CompleteGathering()
{
	// Looked up again because the player's pawn may have changed since Interact. Without an
	// inventory the state is left alone, so the next Tick tries again.
	UInventoryComponent* Inventory = GetInventory(GetPlayerCharacter(this));
	if (!Inventory)
	{
		return;
	}
	Inventory->AddResourcesOrSpawnBag(resources, this);
	isGathering = false;
	SetGatherable(false);
	BP_PlayFX();
	gatheringTimer = 0.f;
}

void AGatherable_CPP::CancelGathering()
{
	isGathering = false;
	gatheringTimer = 0.f;
	// With the build camera possessed there is no character to stop; the gathering state is cleared all the same.
	AMainCharacter* Character = GetPlayerCharacter(this);
	if (!Character)
	{
		return;
	}
	Character->StopAnimMontage();
	Character->BP_HideAxe();
}

void AGatherable_CPP::SetGatherable(bool bActivate)
{
	// The actor stays in the world and is only switched off, so the same call with true brings it
	// back. Visibility also reaches the components attached to the mesh.
	mesh->SetVisibility(bActivate, true);
	mesh->SetCollisionEnabled(bActivate ? ECollisionEnabled::QueryAndPhysics : ECollisionEnabled::NoCollision);
	collider->SetCollisionEnabled(bActivate ? ECollisionEnabled::QueryOnly : ECollisionEnabled::NoCollision);
	mesh->SetGenerateOverlapEvents(bActivate);
	collider->SetGenerateOverlapEvents(bActivate);
	bIsGatherable = bActivate;
}
